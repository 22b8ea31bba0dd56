#pragma once

#include "device/device_image.h"
#include "device/fan_transfer_listener.h"
#include "device/transfer_clock.h"
#include "platform/hid_link.h"
#include "platform/ui_worker.h"

#include <atomic>
#include <memory>

class CCBmpData;
class ProjectImages;

// Sending the screens to the fan, the main window's part below its controls: the presence polling
// behind the indicator and the Send button, the handshake, and the transfer on a worker thread
// that tells the window its progress and its result through the listener, by calls queued on the
// user-interface thread. Every function is for the user-interface thread.
//
// Create it when the main window opens (the presence polling counts its start-up guard from then)
// and keep the link, the listener and the poster alive longer than it.
class FanTransfer {
public:
    FanTransfer(HidLink& link, FanTransferListener& listener, UiPoster& poster,
                TransferClock& clock = SystemTransferClock());
    // Waits for a running transfer to end.
    ~FanTransfer();
    FanTransfer(const FanTransfer&) = delete;
    FanTransfer& operator=(const FanTransfer&) = delete;

    // The presence timer's tick (every FanTiming::kPollPeriod). Does nothing during the start-up
    // guard and while a transfer runs; otherwise looks for the fan, updates the indicator and
    // enables Send exactly when the fan is present.
    void PollDevice();

    // The Send button, after the window has read the direction into `counterClockwise`. Builds the
    // working image, performs the handshake (blocking for about 420 ms) and starts the transfer.
    // True when the transfer started; otherwise the listener heard why, if there is a message.
    bool OnSend(const CCBmpData& screens, bool counterClockwise, ProjectImages& images);

    // The Cancel button: the transfer stops once the chunk on its way has been echoed, and ends as
    // a failed one does, with its own message. Safe from any thread; a stop asked for while no
    // transfer runs is forgotten by the next send.
    void CancelSend() { m_bStopRequested = true; }
    // A stop was asked of the running transfer, which may still finish the chunk on its way.
    bool IsStopping() const { return IsBusy() && m_bStopRequested.load(); }

    // A transfer runs: no second one, no polling, the window's Open, Save, Clear and Save picture
    // do nothing and closing the window asks first. Cleared by the worker once its result message
    // has been answered; the listener then hears OnTransferFinished.
    bool IsBusy() const { return m_bBusy.load(); }
    // The last result of the presence polling.
    bool IsFanPresent() const { return m_bDevicePresent; }
    // The length of the image last sent.
    int ImageLength() const { return m_nImageLen; }

    // Returns when the worker has ended; a result message it waits for meanwhile is shown from here.
    void WaitForEnd();

private:
    void SendThread();
    void PostNotice(TransferNotice notice);
    void PostProgress(const TransferProgress& progress);
    void ShowFromWorker(FanMessage message);

    HidLink& m_link;
    FanTransferListener& m_listener;
    TransferClock& m_clock;
    const TransferClock::TimePoint m_opened;
    bool m_bDevicePresent = false;
    bool m_bIndicatorPresent = false;
    bool m_bIndicatorDenied = false;
    std::atomic<bool> m_bBusy{false};
    // Asked for from any thread, read by the worker between chunks.
    std::atomic<bool> m_bStopRequested{false};
    // The worker's own copy of the working image, so that nothing the window builds meanwhile
    // changes what is sent.
    std::unique_ptr<ImageBuffer> m_pImage;
    int m_nImageLen = 0;
    // Last, so that it is the first to go: the worker ends before the state it reads.
    UiWorker m_worker;
};
