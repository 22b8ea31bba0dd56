/*
 * Tests UiWorker, which runs a function on a worker thread and passes calls from there to the
 * user-interface thread through a QtUiPoster tied to a QObject. Post hands over a call, Call also
 * waits until it has run, and Join waits for the worker. Hear records each call and notes whether
 * it ran on the thread that built the fixture. The tests run queued Qt events with processEvents
 * instead of an event loop.
 */
#include "platform/ui_worker.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

// Runs Qt's queued calls on this thread until the condition holds.
template <typename Condition>
void ProcessEventsUntil(Condition done)
{
    // Each pass handles events for at most 10 ms, so queued calls keep running while the condition
    // is polled.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct UiWorkerTest : ::testing::Test {
    QObject context;
    QtUiPoster poster{&context};
    // The thread that builds the fixture also runs processEvents, so it stands for the
    // user-interface thread.
    const std::thread::id uiThread = std::this_thread::get_id();
    // Written only by calls that run on the user-interface thread.
    std::vector<std::string> heard;
    bool allOnUiThread = true;

    std::function<void()> Hear(std::string what)
    {
        return [this, what] {
            // A single call off that thread turns this false for good.
            allOnUiThread = allOnUiThread && std::this_thread::get_id() == uiThread;
            heard.push_back(what);
        };
    }
};

TEST_F(UiWorkerTest, PostedAndAwaitedCallsRunOnTheUiThreadInOrder)
{
    UiWorker worker(poster);
    std::atomic<bool> finished = false;
    worker.Start([&] {
        worker.Post(Hear("first"));
        worker.Call(Hear("question"));
        worker.Post(Hear("after the answer"));
        finished = true;
    });

    ProcessEventsUntil([&] { return finished.load(); });
    worker.Join();
    // Delivers the last Post, which may still be queued after the worker has finished.
    QCoreApplication::processEvents();

    EXPECT_EQ(heard, (std::vector<std::string>{"first", "question", "after the answer"}));
    EXPECT_TRUE(allOnUiThread);
}

TEST_F(UiWorkerTest, TheWorkerWaitsUntilItsCallHasReturned)
{
    UiWorker worker(poster);
    std::atomic<bool> answered = false;
    std::atomic<bool> sawAnswer = false;
    worker.Start([&] {
        worker.Call([&] { answered = true; });
        // Read as soon as Call returns, so it is true only if Call waited for the call to run.
        sawAnswer = answered.load();
    });

    worker.Join();
    EXPECT_TRUE(sawAnswer);
}

// The owner waits without running an event loop: the call the worker waits for runs in `Join`.
TEST_F(UiWorkerTest, JoinNeverWaitsForAnEventLoop)
{
    UiWorker worker(poster);
    worker.Start([&] {
        worker.Call(Hear("first question"));
        worker.Call(Hear("second question"));
    });

    worker.Join();
    EXPECT_EQ(heard, (std::vector<std::string>{"first question", "second question"}));
    EXPECT_TRUE(allOnUiThread);

    // The queued copies of the calls find them answered.
    QCoreApplication::processEvents();
    // Still two entries, so no call ran twice.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UiWorkerTest, StartingAgainWaitsForThePreviousWork)
{
    UiWorker worker(poster);
    std::atomic<int> runs = 0;
    // Start is called three times without Join in between; all three runs must finish, and a
    // second Join must still return.
    for (int i = 0; i < 3; ++i)
        worker.Start([&] {
            worker.Call([] {});
            ++runs;
        });
    worker.Join();
    worker.Join();
    EXPECT_EQ(runs, 3);
}

TEST_F(UiWorkerTest, CallsStillQueuedWhenTheirContextGoesAreDropped)
{
    auto shortLived = std::make_unique<QObject>();
    QtUiPoster shortPoster(shortLived.get());
    bool ran = false;
    shortPoster.Post([&] { ran = true; });
    // The context is deleted before any events run, so the queued call never runs.
    shortLived.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

} // namespace
