#pragma once
// Which session a window turns to, by position in the App's list of sessions. hidden[i] tells
// whether session i has no window. Kept apart from the window system so the rules can be checked.

#include <cstddef>
#include <vector>

namespace vorn {

constexpr size_t kNoSession = static_cast<size_t>(-1);

// Forward: the first hidden session after current, else the first before it (wrapping).
// Backward: the last hidden session before current, else the last after it. Never current;
// kNoSession when no other session is hidden.
size_t findHiddenIndex(const std::vector<bool>& hidden, size_t current, bool backward);

// The session a window shows after its own session, which stood at position, left the list
// (hidden describes the list without it): the last hidden one before that position, else the
// first hidden one at or after it, else kNoSession.
size_t successorIndex(const std::vector<bool>& hidden, size_t position);

} // namespace vorn
