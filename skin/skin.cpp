/*
 * Names the parts and treats their pixel storage as a whole: emptying it, and telling whether the
 * skinned window can draw from it.
 */
#include "skin/skin.h"

namespace vorn {

// Indexed by PartId, so the order matters: findPart picks the part at the position of the matching
// name.
const std::array<const char*, kPartCount> kPartNames = {
    "background",
    "menu",
    "caption-left",
    "caption-center",
    "caption-right",
    "min",
    "max",
    "close",
    "frame-right-top",
    "frame-right-center",
    "frame-right-bottom",
    "frame-bottom-right",
    "frame-bottom-center",
    "frame-bottom-left",
    "frame-left-bottom",
    "frame-left-center",
    "frame-left-top",
    "vscroll-up",
    "vscroll-background",
    "vscroll-bar-top",
    "vscroll-bar-center",
    "vscroll-bar-bottom",
    "vscroll-down",
};

void clearSkin(Skin& skin)
{
    for (SkinPart& part : skin.parts)
        releasePart(part);
}

bool isSkinComplete(const Skin& skin)
{
    for (const SkinPart& part : skin.parts) {
        // Without this a part of size 0 would pass below, since its empty pixel vectors also hold
        // 0 bytes.
        if (part.width == 0 || part.height == 0)
            return false;
        for (const PartStateImage& s : part.state) {
            if (s.pixels.size() != static_cast<std::size_t>(part.width) * part.height * kPixelBytes)
                return false;
        }
    }
    return true;
}

} // namespace vorn
