// Window operations (ESC [ n t): move and resize requests for the window, and size reports.

#include "core/parser.h"

namespace vorn {

void windowOp(Terminal& t, const std::vector<int32_t>& params)
{
    if (params.empty())
        return;
    const Screen& s = *t.currentScreen;
    switch (params[0]) {
    case 3: // move to x, y in pixels
        if (params.size() >= 3 && params[1] >= 0 && params[1] <= 0xFFFF && params[2] >= 0 && params[2] <= 0xFFFF) {
            t.moveRequest = (uint32_t(params[1]) << 16) | uint32_t(params[2]);
            t.notifyBits |= NOTIFY_MOVE;
        }
        break;
    case 8: // resize to rows, columns
        if (params.size() >= 3 && params[1] >= 1 && params[1] <= 0xFFFF && params[2] >= 1 && params[2] <= 0xFFFF) {
            t.resizeRequest = (uint32_t(params[2]) << 16) | uint32_t(params[1]);
            t.notifyBits |= NOTIFY_RESIZE;
        }
        break;
    case 11: // never iconified
        queueReply(t, "\x1b[1t");
        break;
    case 13: // position, not known to the shell's side
        queueReply(t, "\x1b[3;0;0t");
        break;
    case 14: // size in pixels, likewise
        queueReply(t, "\x1b[4;0;0t");
        break;
    case 18: // size in cells
        queueReply(t, "\x1b[8;%d;%dt", int(s.pageH), int(s.pageW));
        break;
    default:
        break;
    }
}

} // namespace vorn
