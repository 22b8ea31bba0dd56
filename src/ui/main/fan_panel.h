#pragma once

#include "device/fan_transfer.h"
#include "device/fan_transfer_listener.h"
#include "platform/hid_link.h"
#include "platform/ui_poster.h"

#include <QObject>
#include <QPixmap>
#include <QTimer>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QWidget;

// The main window's side of sending to the fan: the indicator, the Send command, the progress bar
// with the share sent and the time left, the Cancel command, the presence polling every second,
// and the list and the editor frame put out of reach while a transfer runs.
class FanPanel final : public QObject, private FanTransferListener {
public:
    struct Controls {
        QLabel& indicator;
        // The Send command, which its button follows.
        QAction& send;
        QProgressBar& progress;
        // The Cancel command beside the progress bar, enabled only while a transfer can be stopped.
        QAction& cancel;
        QWidget& list;
        QWidget& editorFrame;
    };

    // Starts the presence polling; the indicator shows the absent fan until a poll finds it. The
    // link is the one the environment chooses unless one is given; the clock times the start-up
    // guard and the transfer's pauses.
    FanPanel(QWidget& window, const Controls& controls, std::unique_ptr<HidLink> link = nullptr,
             TransferClock& clock = SystemTransferClock());
    ~FanPanel() override;

    // The Send button, with the direction already read from the window.
    void Send(const CCBmpData& screens, bool counterClockwise, ProjectImages& images);
    // The Cancel button and Escape: the transfer stops once the chunk on its way has been echoed,
    // and the user is told that the fan holds only part of the screens.
    void CancelSend();
    // A transfer runs: Open, Save, Clear and Save picture do nothing, closing the window asks first.
    bool IsBusy() const { return m_pTransfer->IsBusy(); }
    // Closing the window during a transfer asks "Stop sending and exit?": Yes stops it and runs
    // `close` once it is over and its result was answered (at once when it ended meanwhile); No
    // leaves it running. Once it is stopping, a close waits for it without asking again; a later
    // call takes the place of an earlier one still waiting.
    void StopBeforeClosing(std::function<void()> close);
    // After the window's tooltips were set for a new language: the indicator of a fan this user may
    // not open says so in that language.
    void Retranslate();

private:
    void ShowFanPresent(bool present) override;
    void ShowFanDenied(bool denied) override;
    void EnableSend(bool enable) override;
    void ShowProgress(const TransferProgress& progress) override;
    void OnTransferNotice(TransferNotice notice) override;
    void ShowMessage(FanMessage message) override;
    void OnTransferFinished() override;

    Controls m_controls;
    QPixmap m_bmpUsbOff;
    QPixmap m_bmpUsbOn;
    QPixmap m_bmpUsbDenied;
    bool m_bDenied = false;
    std::unique_ptr<HidLink> m_pLink;
    QtUiPoster m_poster;
    QTimer m_pollTimer;
    std::function<void()> m_afterTransfer;
    // Last, so that a running transfer ends before the link and the controls it reports to go.
    std::unique_ptr<FanTransfer> m_pTransfer;
};
