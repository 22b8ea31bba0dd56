#pragma once

#include "device/fan_transfer.h"
#include "device/hid_report.h"
#include "platform/fan_simulator.h"

#include "support/instant_clock.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

// What happened, in order, across threads.
class Journal {
public:
    void Add(std::string entry)
    {
        const std::lock_guard lock(m_mutex);
        m_entries.push_back(std::move(entry));
    }
    std::vector<std::string> Entries() const
    {
        const std::lock_guard lock(m_mutex);
        return m_entries;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

// A clock that never waits, each wait noted in the journal.
class FakeClock final : public InstantClock {
public:
    explicit FakeClock(Journal& journal)
        : m_journal(journal)
    {
    }
    void Wait(std::chrono::milliseconds duration) override
    {
        InstantClock::Wait(duration);
        m_journal.Add("wait " + std::to_string(duration.count()));
    }

private:
    Journal& m_journal;
};

// The simulated fan, each call of the link noted in the journal.
class JournalLink final : public HidLink {
public:
    JournalLink(FanSimulator& fan, Journal& journal)
        : m_fan(fan)
        , m_journal(journal)
    {
    }
    int FindUsb(int id) override
    {
        m_journal.Add("find");
        return m_fan.FindUsb(id);
    }
    bool Write(unsigned char* report) override
    {
        m_journal.Add("write");
        return m_fan.Write(report);
    }
    bool Read(unsigned char* report) override
    {
        m_journal.Add("read");
        return m_fan.Read(report);
    }
    bool AccessDenied() const override { return denied; }

    // A fan is connected that this user may not open (the simulated fan then is absent).
    bool denied = false;

private:
    FanSimulator& m_fan;
    Journal& m_journal;
};

// The test thread's event queue: calls posted from any thread run when the test runs them.
class QueuedCalls final : public UiPoster {
public:
    void Post(std::function<void()> call) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_calls.push_back(std::move(call));
        }
        m_posted.notify_all();
    }
    // Runs the oldest queued call, waiting a little for one when there is none.
    void RunNext()
    {
        std::function<void()> call;
        {
            std::unique_lock lock(m_mutex);
            if (!m_posted.wait_for(lock, 10ms, [this] { return !m_calls.empty(); }))
                return;
            call = std::move(m_calls.front());
            m_calls.pop_front();
        }
        call();
    }
    void RunAll()
    {
        while (!Empty())
            RunNext();
    }
    bool Empty() const
    {
        const std::lock_guard lock(m_mutex);
        return m_calls.empty();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_calls;
};

inline std::string NameOf(FanMessage message)
{
    switch (message) {
    case FanMessage::NoDataSend:
        return "NoDataSend";
    case FanMessage::UsbReadError:
        return "UsbReadError";
    case FanMessage::HandshakeFailed:
        return "HandshakeFailed";
    case FanMessage::SendFailure:
        return "SendFailure";
    case FanMessage::SendOk:
        return "SendOk";
    case FanMessage::SendStopped:
        return "SendStopped";
    }
    return "?";
}

// Notes every call as text and whether all came on the thread that created it. It keeps no lock:
// a call from another thread is a data race the thread sanitizer reports.
class RecordingListener final : public FanTransferListener {
public:
    void ShowFanPresent(bool present) override { Note("present " + std::to_string(present)); }
    void ShowFanDenied(bool denied) override { Note("denied " + std::to_string(denied)); }
    void EnableSend(bool enable) override { Note("send " + std::to_string(enable)); }
    void ShowProgress(const TransferProgress& shown) override
    {
        progress.push_back(shown);
        Note(shown.chunks == 0 ? "bar empty"
                               : "progress " + std::to_string(shown.echoed) + "/" + std::to_string(shown.chunks));
    }
    void OnTransferNotice(TransferNotice notice) override
    {
        Note(notice == TransferNotice::Started ? "started" : "ended");
    }
    void ShowMessage(FanMessage message) override
    {
        Note("message " + NameOf(message));
        if (onMessage)
            onMessage(message);
    }
    void OnTransferFinished() override
    {
        allOnUiThread = allOnUiThread && std::this_thread::get_id() == m_uiThread;
        finishedAfter.push_back(events.size());
        if (onFinished)
            onFinished();
    }

    std::vector<std::string> events;
    // Every state of the progress bar, in order.
    std::vector<TransferProgress> progress;
    // For each end of a transfer, the number of events noted before it.
    std::vector<std::size_t> finishedAfter;
    bool allOnUiThread = true;
    std::function<void(FanMessage)> onMessage;
    std::function<void()> onFinished;

private:
    void Note(std::string event)
    {
        allOnUiThread = allOnUiThread && std::this_thread::get_id() == m_uiThread;
        events.push_back(std::move(event));
    }

    const std::thread::id m_uiThread = std::this_thread::get_id();
};

// Runs the queued calls as the window's event loop would, until the transfer has ended and all
// its news has arrived.
inline void RunTransfer(FanTransfer& transfer, QueuedCalls& ui)
{
    while (transfer.IsBusy())
        ui.RunNext();
    transfer.WaitForEnd();
    ui.RunAll();
}

// The events of a transfer of `chunks` chunks up to the writing of chunk `last`: the bar before
// each chunk shows those echoed so far.
inline std::vector<std::string> TransferEvents(int chunks, int last)
{
    std::vector<std::string> events{"send 0", "started"};
    for (int k = 1; k <= last; ++k)
        events.push_back("progress " + std::to_string(k - 1) + "/" + std::to_string(chunks));
    return events;
}

// The payloads the fan received, one after another, the handshake first.
inline std::vector<std::uint8_t> PayloadsReceived(const FanSimulator& fan)
{
    std::vector<std::uint8_t> bytes;
    for (const FanSimulator::Report& report : fan.ReceivedReports())
        bytes.insert(bytes.end(), report.begin() + kPayloadByte, report.begin() + kPayloadByte + kPayloadBytes);
    return bytes;
}
