#pragma once
// The hyperlinks of OSC 8: each distinct link (its id= parameter and URI) stored once, under a
// number that cells carry in their style (0 is no link).

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorn {

class LinkTable {
public:
    // Longest URI accepted, in bytes (as UTF-8).
    static constexpr size_t kMaxUri = 2083;
    // Bounds on the table: further new links are not taken once either is reached.
    static constexpr size_t kMaxLinks = 65535;
    static constexpr size_t kMaxBytes = size_t(4) << 20;

    // The number of the link (id, uri), 1 or more; the same pair always gets the same number.
    // 0 when the table is full.
    uint32_t intern(const std::u16string& id, const std::u16string& uri);
    // The URI of link number link; null for 0 and unknown numbers.
    const std::u16string* uri(uint32_t link) const;
    size_t size() const { return uris_.size(); }

private:
    std::vector<std::u16string> uris_;
    std::unordered_map<std::u16string, uint32_t> index_;
    size_t bytes_ = 0;
};

} // namespace vorn
