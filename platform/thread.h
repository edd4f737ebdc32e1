#pragma once
// Threads and the stop/wake event of a session's reader thread.
// Thread: made with CreateThread in the Win32 build (it posts window messages), a std::thread natively.
// Event: auto-reset, initially not signalled.

namespace vorn {

class Event;
class Thread;

} // namespace vorn
