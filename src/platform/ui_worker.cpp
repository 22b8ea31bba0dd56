/*
 * Lets one worker thread reach the user-interface thread through queued calls while that thread
 * can still wait for it. The worker thread sets m_bFinished when its work returns. Call publishes
 * a shared PendingCall in m_pPending, posts it and blocks until it has run. Join waits on
 * m_changed and runs a published call itself, so a call still queued behind a waiting
 * user-interface thread completes.
 */
#include "platform/ui_worker.h"

// A call the worker waits for. It runs once, from the posted queue or from `Join`, whichever
// comes first.
class UiWorker::PendingCall {
public:
    explicit PendingCall(std::function<void()> call)
        : m_call(std::move(call))
    {
    }

    void Run()
    {
        {
            const std::lock_guard lock(m_mutex);
            // Whichever of the queued copy and Join arrives second returns here without running
            // the call again.
            if (m_bTaken)
                return;
            m_bTaken = true;
        }
        m_call();
        {
            const std::lock_guard lock(m_mutex);
            m_bDone = true;
        }
        m_done.notify_all();
    }

    void WaitUntilDone()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_bDone; });
    }

private:
    std::function<void()> m_call;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_bTaken = false;
    bool m_bDone = false;
};

UiWorker::UiWorker(UiPoster& poster)
    : m_poster(poster)
{
}

UiWorker::~UiWorker()
{
    Join();
}

void UiWorker::Start(std::function<void()> work)
{
    // Assigning to a still joinable std::thread ends the program, so the previous work is joined
    // first.
    Join();
    m_thread = std::thread([this, work = std::move(work)] {
        work();
        {
            const std::lock_guard lock(m_mutex);
            m_bFinished = true;
        }
        m_changed.notify_all();
    });
}

void UiWorker::Join()
{
    if (!m_thread.joinable())
        return;
    for (;;) {
        std::shared_ptr<PendingCall> call;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_bFinished || m_pPending; });
            // The published call is run before joining, because the worker stays blocked in Call
            // until it has run.
            if (!m_pPending)
                break;
            call = std::move(m_pPending);
        }
        call->Run();
    }
    m_thread.join();
    const std::lock_guard lock(m_mutex);
    m_bFinished = false;
}

void UiWorker::Post(std::function<void()> call)
{
    m_poster.Post(std::move(call));
}

void UiWorker::Call(std::function<void()> call)
{
    auto pending = std::make_shared<PendingCall>(std::move(call));
    {
        const std::lock_guard lock(m_mutex);
        m_pPending = pending;
    }
    m_changed.notify_all();
    m_poster.Post([pending] { pending->Run(); });
    pending->WaitUntilDone();
    const std::lock_guard lock(m_mutex);
    // Join may already have moved the pointer out.
    if (m_pPending == pending)
        m_pPending.reset();
}
