// SGR: attributes and the 16 and 256 colour palette indices of the screen's written cells.

#include "core/parser.h"

namespace vorn {

namespace {

constexpr uint16_t kAttrBits = 0xFFC0; // keeps everything but the six attribute bits

} // namespace

void applySgr(Screen& s, const std::vector<int32_t>& params)
{
    if (params.empty()) {
        s.curAttr &= kAttrBits;
        return;
    }
    for (size_t i = 0; i < params.size(); ++i) {
        int32_t v = params[i];
        if (v < 0 || v > 107)
            continue;
        if (v >= 30 && v <= 37) {
            s.curFg = uint8_t(v - 30);
            s.curAttr |= ATTR_FG;
        } else if (v >= 40 && v <= 47) {
            s.curBg = uint8_t(v - 40);
            s.curAttr |= ATTR_BG;
        } else if (v >= 90 && v <= 97) {
            s.curFg = uint8_t(v - 82);
            s.curAttr |= ATTR_FG;
        } else if (v >= 100 && v <= 107) {
            s.curBg = uint8_t(v - 92);
            s.curAttr |= ATTR_BG;
        } else if (v == 38 || v == 48) {
            // Only the 256-colour form 38;5;n is understood; any other form skips the 38 alone.
            if (i + 2 < params.size() && params[i + 1] == 5) {
                uint8_t index = uint8_t(uint32_t(params[i + 2]) & 0xFF);
                if (v == 38) {
                    s.curFg = index;
                    s.curAttr |= ATTR_FG;
                } else {
                    s.curBg = index;
                    s.curAttr |= ATTR_BG;
                }
                i += 2;
            }
        } else {
            switch (v) {
            case 0:
                s.curAttr &= kAttrBits;
                break;
            case 1:
                s.curAttr |= ATTR_BOLD;
                break;
            case 4:
                s.curAttr |= ATTR_UNDERLINE;
                break;
            case 5:
                s.curAttr |= ATTR_BLINK;
                break;
            case 7:
                s.curAttr |= ATTR_REVERSE;
                break;
            case 22:
                s.curAttr &= uint16_t(~ATTR_BOLD);
                break;
            case 24:
                s.curAttr &= uint16_t(~ATTR_UNDERLINE);
                break;
            case 25:
                s.curAttr &= uint16_t(~ATTR_BLINK);
                break;
            case 27:
                s.curAttr &= uint16_t(~ATTR_REVERSE);
                break;
            case 39:
                s.curAttr &= uint16_t(~ATTR_FG);
                break;
            case 49:
                s.curAttr &= uint16_t(~ATTR_BG);
                break;
            default:
                break;
            }
        }
    }
}

} // namespace vorn
