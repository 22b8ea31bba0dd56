/*
 * Ties a FanTransfer to the main window's controls. The panel owns the HID link, the poster and
 * the transfer; the transfer reports back through the FanTransferListener overrides, which set the
 * indicator's picture and tooltip, enable Send and Cancel, fill the progress bar and take the list
 * and the editor frame out of reach while a transfer runs. A timer asks the transfer to poll the
 * device. StopBeforeClosing stores a close callback that OnTransferFinished runs once. The
 * destructor stops polling and waits for the transfer to end.
 */
#include "ui/main/fan_panel.h"

#include "app/main_layout.h"
#include "app/tool_tip_text.h"
#include "app/vanecraft_app.h"
#include "device/transfer_clock.h"
#include "lang/lang_table.h"
#include "lang/messages.h"
#include "lang/progress_text.h"
#include "platform/fan_link.h"
#include "platform/qt_text.h"
#include "res/resources.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <utility>

namespace {

constexpr int kIndicatorSize = 20;

} // namespace

// Members are built in declaration order, so the link and the poster exist before the transfer
// that refers to them is made.
FanPanel::FanPanel(QWidget& window, const Controls& controls, std::unique_ptr<HidLink> link, TransferClock& clock)
    : m_controls(controls)
    , m_bmpUsbOff(ResourcePixmap(kBmpUsbOff, kIndicatorSize, window.devicePixelRatioF()))
    , m_bmpUsbOn(ResourcePixmap(kBmpUsbOn, kIndicatorSize, window.devicePixelRatioF()))
    , m_bmpUsbDenied(ResourcePixmap(kBmpUsbDenied, kIndicatorSize, window.devicePixelRatioF()))
    , m_pLink(link ? std::move(link) : CreateFanLink(CVanecraftApp::Instance().m_fanVendor))
    , m_poster(this)
    , m_pTransfer(std::make_unique<FanTransfer>(*m_pLink, static_cast<FanTransferListener&>(*this), m_poster, clock))
{
    m_controls.indicator.setPixmap(m_bmpUsbOff);
    // Both commands stay disabled until the transfer enables them through EnableSend or the
    // Started notice.
    m_controls.send.setEnabled(false);
    m_controls.cancel.setEnabled(false);
    // QTimer takes milliseconds, so the count of kPollPeriod is used as milliseconds.
    m_pollTimer.setInterval(static_cast<int>(FanTiming::kPollPeriod.count()));
    connect(&m_pollTimer, &QTimer::timeout, this, [this] { m_pTransfer->PollDevice(); });
    m_pollTimer.start();
}

FanPanel::~FanPanel()
{
    // The timer stops first so that no poll starts while the transfer is being waited for.
    m_pollTimer.stop();
    m_pTransfer->WaitForEnd();
}

void FanPanel::Send(const CCBmpData& screens, bool counterClockwise, ProjectImages& images)
{
    m_pTransfer->OnSend(screens, counterClockwise, images);
}

void FanPanel::CancelSend()
{
    m_controls.cancel.setEnabled(false);
    m_pTransfer->CancelSend();
}

void FanPanel::StopBeforeClosing(std::function<void()> close)
{
    // A transfer already stopping is not asked about again; on No the function returns, leaving
    // the transfer running and storing no callback.
    if (!m_pTransfer->IsStopping()) {
        const CVanecraftApp& app = CVanecraftApp::Instance();
        if (ShowQuestion(app.Text(AddedText::StopSendingAndExit), MessageButtons::YesNo) != IDYES)
            return;
        CancelSend();
    }
    // With nothing running, for instance because the transfer ended while the question was open,
    // the window closes at once; otherwise the callback replaces any earlier one.
    if (!IsBusy()) {
        close();
        return;
    }
    m_afterTransfer = std::move(close);
}

void FanPanel::OnTransferFinished()
{
    // The member is cleared before the call, so the callback runs only once even if it leads to
    // another StopBeforeClosing; an empty function tests false and is skipped.
    if (const std::function<void()> then = std::exchange(m_afterTransfer, nullptr))
        then();
}

void FanPanel::ShowFanPresent(bool present)
{
    m_controls.indicator.setPixmap(present ? m_bmpUsbOn : m_bmpUsbOff);
}

void FanPanel::ShowFanDenied(bool denied)
{
    // The flag lets Retranslate set the denied tooltip again after a language change; once access
    // is back, the indicator returns to present or absent with its usual tooltip.
    m_bDenied = denied;
    if (denied) {
        m_controls.indicator.setPixmap(m_bmpUsbDenied);
    } else {
        m_controls.indicator.setPixmap(m_pTransfer->IsFanPresent() ? m_bmpUsbOn : m_bmpUsbOff);
        const LanguageBlocks& languages = CVanecraftApp::Instance().m_languages;
        m_controls.indicator.setToolTip(ToolTipOf(kIdUsbIndicator, languages.CurrentTips(), languages.Current()));
    }
    Retranslate();
}

void FanPanel::Retranslate()
{
    if (m_bDenied)
        m_controls.indicator.setToolTip(ToQString(CVanecraftApp::Instance().Text(AddedText::FanAccessDenied)));
}

void FanPanel::EnableSend(bool enable)
{
    m_controls.send.setEnabled(enable);
}

void FanPanel::ShowProgress(const TransferProgress& progress)
{
    QProgressBar& bar = m_controls.progress;
    // Zero chunks means there is nothing to show: the bar is emptied and its text hidden. With 40
    // chunks and 10 echoed, the bar stands at a quarter.
    if (progress.chunks == 0) {
        bar.reset();
        bar.setTextVisible(false);
        return;
    }
    bar.setRange(0, progress.chunks);
    bar.setValue(progress.echoed);
    bar.setFormat(ToQString(TransferProgressText(CVanecraftApp::Instance().m_languages.Current(), progress)));
    bar.setTextVisible(true);
}

void FanPanel::OnTransferNotice(TransferNotice notice)
{
    switch (notice) {
    case TransferNotice::Started:
        m_controls.list.setEnabled(false);
        m_controls.editorFrame.setEnabled(false);
        m_controls.cancel.setEnabled(true);
        // The override cursor is pushed once here and popped once at Ended, so the two notices
        // must come in pairs.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        break;
    case TransferNotice::Ended:
        QApplication::restoreOverrideCursor();
        m_controls.cancel.setEnabled(false);
        m_controls.list.setEnabled(true);
        m_controls.editorFrame.setEnabled(true);
        break;
    }
}

void FanPanel::ShowMessage(FanMessage message)
{
    // Each message becomes a warning, except SendOk, which is shown as information.
    const CVanecraftApp& app = CVanecraftApp::Instance();
    switch (message) {
    case FanMessage::NoDataSend:
        ShowWarning(app.Text(kMsgNoDataSend));
        break;
    case FanMessage::UsbReadError:
        ShowWarning(app.Text(kMsgUsbReadError));
        break;
    case FanMessage::HandshakeFailed:
        ShowWarning(app.Text(kMsgHandshakeFailed));
        break;
    case FanMessage::SendFailure:
        ShowWarning(app.Text(kMsgSendFailure));
        break;
    case FanMessage::SendOk:
        ShowInfo(app.Text(kMsgSendOk));
        break;
    case FanMessage::SendStopped:
        ShowWarning(app.Text(AddedText::SendStopped));
        break;
    }
}
