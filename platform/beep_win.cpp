/*
 * Plays the MB_OK system sound; MessageBeep queues it and returns without waiting.
 */
#include "platform/beep.h"

#include <windows.h>

namespace vorn {

void beep() { MessageBeep(MB_OK); }

} // namespace vorn
