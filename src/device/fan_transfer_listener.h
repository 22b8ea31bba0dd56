#pragma once

#include "device/transfer_progress.h"

// What the transfer tells the main window. Every call arrives on the user-interface thread.

// The messages of a send; the window shows each in the current language, "Send OK." with the
// information icon and the others with the warning icon.
enum class FanMessage {
    NoDataSend,      // "No Data Send!"
    UsbReadError,    // "USB Read Data Error!"
    HandshakeFailed, // "Handshake was not successful,communication failure!"
    SendFailure,     // "Send Failure!"
    SendOk,          // "Send OK."
    // The user stopped the transfer: the fan holds only the chunks it echoed before the stop.
    SendStopped,
};

// The news of a running transfer.
enum class TransferNotice {
    // Disable the screen list and the editor frame, show the wait cursor; the transfer can be
    // stopped from now on.
    Started,
    // End the wait cursor, enable the screen list and the editor frame again; nothing is left to stop.
    Ended,
};

class FanTransferListener {
public:
    virtual ~FanTransferListener() = default;

    // The connection indicator: the green plug when the fan is present, the red one when not.
    // Called only when it changes; the window starts with the red one.
    virtual void ShowFanPresent(bool present) = 0;
    // The third look of the indicator: a fan is connected, but this user may not open it. Called
    // only when it changes, after ShowFanPresent; Send stays disabled meanwhile.
    virtual void ShowFanDenied(bool denied) = 0;
    virtual void EnableSend(bool enable) = 0;
    // The progress bar: before each chunk, once more when the fan holds all it will get (with no
    // time left), and empty (no chunks) once the result was answered.
    virtual void ShowProgress(const TransferProgress& progress) = 0;
    virtual void OnTransferNotice(TransferNotice notice) = 0;
    // Shows the message and returns when the user has answered it.
    virtual void ShowMessage(FanMessage message) = 0;
    // The transfer is over: its result was answered, it is no longer busy and all its other news
    // has arrived. What waited for its end (closing the window) goes on from here.
    virtual void OnTransferFinished() = 0;
};
