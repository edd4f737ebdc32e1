/*
 * Numbers links in order of arrival and removes none, so numbers stay valid; a full table still
 * finds known links.
 */
#include "core/linktable.h"

namespace vorn {

uint32_t LinkTable::intern(const std::u16string& id, const std::u16string& uri)
{
    // The id comes first and never holds the separator: ";" ends the parameters.
    std::u16string key = id;
    key.push_back(u';');
    key += uri;
    auto found = index_.find(key);
    if (found != index_.end())
        return found->second;
    // The URI counts twice: key and uris_ both hold it.
    const size_t cost = 2 * (key.size() + uri.size()) + 64;
    if (uris_.size() >= kMaxLinks || bytes_ + cost > kMaxBytes)
        return 0;
    uris_.push_back(uri);
    bytes_ += cost;
    const uint32_t link = static_cast<uint32_t>(uris_.size());
    index_.emplace(std::move(key), link);
    return link;
}

const std::u16string* LinkTable::uri(uint32_t link) const
{
    if (link == 0 || link > uris_.size())
        return nullptr;
    // Valid until intern next adds a link, which may move the strings.
    return &uris_[link - 1];
}

} // namespace vorn
