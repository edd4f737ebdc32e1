/*
 * Searches the flags in two runs, first on the preferred side of a position, nearest first, then
 * on the other side.
 */
#include "app/sessionorder.h"

namespace vorn {

size_t findHiddenIndex(const std::vector<bool>& hidden, size_t current, bool backward)
{
    const size_t n = hidden.size();
    if (!backward) {
        // A current of kNoSession plus 1 overflows to 0, so this run covers the whole list.
        for (size_t i = current + 1; i < n; ++i)
            if (hidden[i])
                return i;
        for (size_t i = 0; i < current && i < n; ++i)
            if (hidden[i])
                return i;
        return kNoSession;
    }
    // Comparing before the decrement stops the unsigned index at 0.
    for (size_t i = current < n ? current : n; i-- > 0;)
        if (hidden[i])
            return i;
    for (size_t i = n; i-- > current + 1;)
        if (hidden[i])
            return i;
    return kNoSession;
}

size_t successorIndex(const std::vector<bool>& hidden, size_t position)
{
    const size_t n = hidden.size();
    for (size_t i = position < n ? position : n; i-- > 0;)
        if (hidden[i])
            return i;
    for (size_t i = position; i < n; ++i)
        if (hidden[i])
            return i;
    return kNoSession;
}

} // namespace vorn
