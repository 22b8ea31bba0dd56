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

// The main window's side of sending to the fan: the indicator, the Send command, the progress bar,
// the presence polling every second, and the list and the editor frame put out of reach while a
// transfer runs.
class FanPanel final : public QObject, private FanTransferListener {
public:
    struct Controls {
        QLabel& indicator;
        // The Send command, which its button follows.
        QAction& send;
        QProgressBar& progress;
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
    // A transfer runs: Open, Save, Clear and Save picture do nothing, closing the window waits.
    bool IsBusy() const { return m_pTransfer->IsBusy(); }
    // Runs `then` once the running transfer is over and its result was answered (at once when
    // none runs). A later call takes the place of an earlier one still waiting.
    void AfterTransfer(std::function<void()> then);
    // After the window's tooltips were set for a new language: the indicator of a fan this user may
    // not open says so in that language.
    void Retranslate();

private:
    void ShowFanPresent(bool present) override;
    void ShowFanDenied(bool denied) override;
    void EnableSend(bool enable) override;
    void SetProgressRange(int chunks) override;
    void OnTransferNotice(TransferNotice notice, int chunk) override;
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
