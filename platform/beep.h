#pragma once

namespace vorn {

// The system's default beep (MessageBeep in the Win32 build; silent natively).
void beep();

} // namespace vorn
