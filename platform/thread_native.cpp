/*
 * Runs a routine on a std::thread and adds the timed wait that std::thread lacks: the new thread
 * sets a flag under the mutex once the routine returns, and join() waits for that flag before it
 * joins.
 */
#include "platform/thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

namespace vorn {

struct Thread::State {
    Routine routine;
    void* argument;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread thread;
};

Thread* Thread::start(Routine routine, void* argument)
{
    Thread* t = new (std::nothrow) Thread();
    if (!t)
        return nullptr;
    t->state_ = new (std::nothrow) State{routine, argument, {}, {}, false, {}};
    if (!t->state_) {
        delete t;
        return nullptr;
    }
    State* s = t->state_;
    try {
        s->thread = std::thread([s] {
            s->routine(s->argument);
            std::lock_guard<std::mutex> g(s->mutex);
            s->done = true;
            s->ended.notify_all();
        });
    } catch (...) {
        delete t;
        return nullptr;
    }
    return t;
}

Thread::~Thread()
{
    // Destroying a std::thread that is still joinable ends the program, so the join comes before
    // the delete. state_ is null when start() could not allocate it.
    if (state_ && state_->thread.joinable())
        state_->thread.join();
    delete state_;
}

bool Thread::join(unsigned milliseconds)
{
    {
        std::unique_lock<std::mutex> g(state_->mutex);
        if (!state_->ended.wait_for(g, std::chrono::milliseconds(milliseconds), [this] { return state_->done; }))
            return false;
    }
    // The flag is set as the thread's last work, so this join is short. A repeated call finds
    // nothing joinable and returns true.
    if (state_->thread.joinable())
        state_->thread.join();
    return true;
}

void Thread::terminate()
{
    if (state_->thread.joinable())
        state_->thread.join();
}

} // namespace vorn
