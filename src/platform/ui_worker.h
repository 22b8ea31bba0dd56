#pragma once

#include "platform/ui_poster.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// One worker thread at a time that reaches the user-interface thread only through queued calls:
// `Post` for news the worker does not wait for, `Call` for a question it waits to have answered
// (a message box). The owner, on the user-interface thread, can always wait for the work to end:
// `Join` runs the call the worker waits for itself, so it needs no running event loop.
class UiWorker {
public:
    explicit UiWorker(UiPoster& poster);
    // Waits for the work to end.
    ~UiWorker();
    UiWorker(const UiWorker&) = delete;
    UiWorker& operator=(const UiWorker&) = delete;

    // User-interface thread: starts the work on a new thread, once the previous work has ended.
    void Start(std::function<void()> work);
    // User-interface thread: returns when the work has ended (at once when none was started).
    void Join();

    // Worker: queues the call on the user-interface thread and goes on.
    void Post(std::function<void()> call);
    // Worker: runs the call on the user-interface thread and returns when it has returned.
    void Call(std::function<void()> call);

private:
    class PendingCall;

    UiPoster& m_poster;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex: the call the worker waits for, and whether the work has ended.
    std::shared_ptr<PendingCall> m_pPending;
    bool m_bFinished = false;
};
