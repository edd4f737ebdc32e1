/*
 * Splits text into tokens at any of a set of delimiter characters, and joins tokens again with
 * commas.
 */
#include "config/values.h"

namespace vorn {

std::vector<std::string> splitList(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string> tokens;
    size_t pos = 0;
    while (pos < text.size()) {
        // Runs of delimiters are skipped whole, so no token is empty: ",a,,b" split at commas
        // gives "a" and "b".
        size_t start = text.find_first_not_of(delimiters, pos);
        if (start == std::string_view::npos)
            break;
        size_t end = text.find_first_of(delimiters, start);
        if (end == std::string_view::npos)
            end = text.size();
        tokens.emplace_back(text.substr(start, end - start));
        pos = end;
    }
    return tokens;
}

std::string joinList(const std::vector<std::string>& tokens)
{
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0)
            out += ',';
        out += tokens[i];
    }
    return out;
}

} // namespace vorn
