/*
 * Drives the window's fan transfer. PollDevice keeps the presence and access-denied indicators and
 * the Send button in step with FindUsb. OnSend builds and copies the image, performs the handshake
 * on the calling thread and starts SendThread on the worker. The worker sends the chunks, posts
 * notices and progress to the listener through the UiWorker, shows its result message through
 * Call, then clears m_bBusy. The busy and stop flags are atomics shared by the user-interface
 * thread and the worker.
 */
#include "device/fan_transfer.h"

#include "device/chunk_transfer.h"
#include "device/handshake.h"
#include "device/project_images.h"
#include "model/ccbmp_data.h"

FanTransfer::FanTransfer(HidLink& link, FanTransferListener& listener, UiPoster& poster, TransferClock& clock)
    : m_link(link)
    , m_listener(listener)
    , m_clock(clock)
    , m_opened(clock.Now())
    , m_pImage(std::make_unique<ImageBuffer>())
    , m_worker(poster)
{
}

FanTransfer::~FanTransfer()
{
    WaitForEnd();
}

void FanTransfer::PollDevice()
{
    // FindUsb is not called before the start-up guard has passed since construction, nor while the
    // worker uses the link.
    if (m_clock.Now() - m_opened < FanTiming::kPollStartGuard || IsBusy())
        return;
    m_bDevicePresent = m_link.FindUsb(kFanProductId) != 0;
    // The indicators hear only a change of state, while EnableSend is repeated on every tick.
    if (m_bDevicePresent != m_bIndicatorPresent) {
        m_bIndicatorPresent = m_bDevicePresent;
        m_listener.ShowFanPresent(m_bDevicePresent);
    }
    // Denial shows only while no fan is found, so a fan that appears clears it.
    const bool denied = !m_bDevicePresent && m_link.AccessDenied();
    if (denied != m_bIndicatorDenied) {
        m_bIndicatorDenied = denied;
        m_listener.ShowFanDenied(denied);
    }
    m_listener.EnableSend(m_bDevicePresent);
}

bool FanTransfer::OnSend(const CCBmpData& screens, bool counterClockwise, ProjectImages& images)
{
    if (!m_bDevicePresent || IsBusy())
        return false;
    if (screens.m_nCount == 0) {
        m_listener.ShowMessage(FanMessage::NoDataSend);
        return false;
    }
    // The previous worker has cleared the busy flag and is at most posting its last news.
    m_worker.Join();
    m_nImageLen = images.BuildWorkingImage(screens, counterClockwise);
    *m_pImage = images.WorkingImage();
    // The result is not looked at; presence was already checked through m_bDevicePresent.
    m_link.FindUsb(kFanProductId);
    switch (Handshake(m_link, m_clock)) {
    case HandshakeResult::ReadFailed:
        m_listener.ShowMessage(FanMessage::UsbReadError);
        return false;
    case HandshakeResult::EchoDiffers:
        m_listener.ShowMessage(FanMessage::HandshakeFailed);
        return false;
    case HandshakeResult::Accepted:
        break;
    }
    m_clock.Wait(FanTiming::kAfterHandshake);
    m_listener.EnableSend(false);
    // The stop flag is cleared only here, so a Cancel pressed while idle is forgotten. m_bBusy is
    // set before Start, so polling and a second OnSend see the transfer before the worker runs.
    m_bStopRequested = false;
    m_bBusy = true;
    m_worker.Start([this] { SendThread(); });
    return true;
}

void FanTransfer::WaitForEnd()
{
    m_worker.Join();
}

void FanTransfer::SendThread()
{
    FanTransferListener& listener = m_listener;
    const int chunks = ChunkCount(m_nImageLen);
    PostNotice(TransferNotice::Started);
    const TransferPace pace(chunks, m_clock.Now());
    // After a stop lastChunk is the last chunk echoed, because the stop is checked before the
    // callback. A stop asked during chunk 5 lets chunk 5 finish, and the bar then shows 5 of the
    // total.
    int lastChunk = 0;
    const ChunkOutcome outcome = SendChunks(
        m_link, m_clock, *m_pImage, m_nImageLen,
        [&](int chunk) {
            lastChunk = chunk;
            PostProgress(pace.At(chunk - 1, m_clock.Now()));
        },
        &m_bStopRequested);
    // While its result is read, the bar shows what the fan holds: all of it, or what came before the stop.
    if (outcome == ChunkOutcome::AllEchoed || outcome == ChunkOutcome::Stopped)
        PostProgress({lastChunk, chunks, {}});
    PostNotice(TransferNotice::Ended);
    switch (outcome) {
    case ChunkOutcome::AllEchoed:
        ShowFromWorker(FanMessage::SendOk);
        // Send is not re-enabled after success; the next poll enables it while the fan is present.
        m_bBusy = false;
        break;
    case ChunkOutcome::NoAnswer:
        ShowFromWorker(FanMessage::UsbReadError);
        [[fallthrough]];
    case ChunkOutcome::WrongAnswer:
    case ChunkOutcome::Stopped:
        ShowFromWorker(outcome == ChunkOutcome::Stopped ? FanMessage::SendStopped : FanMessage::SendFailure);
        m_bBusy = false;
        // After a failure or a stop, Send comes back at once through a posted call.
        m_worker.Post([&listener] { listener.EnableSend(true); });
        break;
    }
    // The empty progress follows the result. OnTransferFinished is posted last, once m_bBusy is
    // already false.
    PostProgress({});
    m_worker.Post([&listener] { listener.OnTransferFinished(); });
}

void FanTransfer::PostNotice(TransferNotice notice)
{
    FanTransferListener& listener = m_listener;
    m_worker.Post([&listener, notice] { listener.OnTransferNotice(notice); });
}

void FanTransfer::PostProgress(const TransferProgress& progress)
{
    FanTransferListener& listener = m_listener;
    m_worker.Post([&listener, progress] { listener.ShowProgress(progress); });
}

void FanTransfer::ShowFromWorker(FanMessage message)
{
    FanTransferListener& listener = m_listener;
    m_worker.Call([&listener, message] { listener.ShowMessage(message); });
}
