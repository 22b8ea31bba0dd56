/*
 * Carries out the send command. RunSend opens the project and refuses one without screens with the
 * editor's message. It then looks for the fan by its product id, telling a fan the system denies
 * access to apart from no fan at all, and builds the working image in the project's rotation
 * direction. SendImage performs the handshake and waits the fan's pause after it. It then sends
 * the chunks with a progress display on standard error and turns each handshake and chunk outcome
 * into an exit status and the editor's messages.
 */
#include "cli/send_command.h"

#include "cli/cli_texts.h"
#include "cli/project_opening.h"
#include "cli/terminal_progress.h"
#include "device/chunk_transfer.h"
#include "device/handshake.h"
#include "device/project_images.h"
#include "lang/added_texts.h"
#include "lang/lang_table.h"

#include <memory>

namespace {

// Where the editor keeps Send disabled, the tool has to say why it cannot send.
constexpr std::u16string_view kNoFan = u"No fan is connected (a USB HID device with product id 0xAC01).";

// No chunk goes out until the handshake is accepted. A read failure and a differing echo give
// separate exit statuses.
ExitStatus SendImage(HidLink& link, const ProjectImages& images, CliContext& context)
{
    switch (Handshake(link, context.clock)) {
    case HandshakeResult::ReadFailed:
        Report(context.err, EditorText(kMsgUsbReadError));
        return ExitStatus::HandshakeNoAnswer;
    case HandshakeResult::EchoDiffers:
        Report(context.err, EditorText(kMsgHandshakeFailed));
        return ExitStatus::HandshakeFailed;
    case HandshakeResult::Accepted:
        break;
    }
    context.clock.Wait(FanTiming::kAfterHandshake);

    const int length = images.ImageLength();
    const int chunks = ChunkCount(length);
    TerminalProgress progress(context.err, context.errIsTerminal, chunks, context.quiet);
    // Drawing 0 here puts the empty bar up before the first write and wait. The callback's Show(0)
    // for chunk 1 then draws nothing, since the value is unchanged.
    progress.Show(0);
    // The callback hears chunk numbers from 1, so chunk k shows k − 1 done: the bar counts only
    // chunks already echoed.
    const ChunkOutcome outcome = SendChunks(link, context.clock, images.WorkingImage(), length,
                                            [&progress](int chunk) { progress.Show(chunk - 1); });
    // No callback follows the last chunk's echo, so the full count is drawn only here and only on
    // success. A failure leaves the bar at the chunks echoed before it.
    if (outcome == ChunkOutcome::AllEchoed)
        progress.Show(chunks);
    // The bar's line is ended before any message, so a message starts on a line of its own.
    progress.Finish();
    switch (outcome) {
    case ChunkOutcome::AllEchoed:
        context.out << Utf8(EditorText(kMsgSendOk)) << '\n';
        return ExitStatus::Ok;
    case ChunkOutcome::NoAnswer:
        Report(context.err, EditorText(kMsgUsbReadError));
        Report(context.err, EditorText(kMsgSendFailure));
        return ExitStatus::ChunkNoAnswer;
    case ChunkOutcome::WrongAnswer:
    // The tool asks for no stop.
    case ChunkOutcome::Stopped:
        break;
    }
    // WrongAnswer, like Stopped if it comes, reports only the send failure, without the USB read
    // error that NoAnswer adds.
    Report(context.err, EditorText(kMsgSendFailure));
    return ExitStatus::ChunkWrongEcho;
}

} // namespace

ExitStatus RunSend(const QString& project, CliContext& context)
{
    const auto opened = std::make_unique<OpenedProject>();
    // OpenProjectWithScreens fills *opened and reports its own problem. A project without screens
    // gets the editor's no-data-to-send message.
    if (const ExitStatus status = OpenProjectWithScreens(project, context.err, EditorText(kMsgNoDataSend), *opened);
        status != ExitStatus::Ok)
        return status;
    const std::unique_ptr<HidLink> link = context.makeLink();
    // FindUsb returning 0 means no fan was found. Only then is access denial looked at, and a
    // denied fan gets its own status and a built-in English text instead of the no-fan line.
    if (link->FindUsb(kFanProductId) == 0) {
        if (link->AccessDenied()) {
            Report(context.err, AddedTextOf(BuiltInEnglish(), AddedText::FanAccessDenied));
            return ExitStatus::FanAccessDenied;
        }
        Report(context.err, kNoFan);
        return ExitStatus::FanAbsent;
    }
    ProjectImages& images = opened->images;
    // The image is built only after the fan was found, in the direction the project stores.
    images.BuildWorkingImage(opened->project.Screens(), opened->project.CounterClockwise());
    return SendImage(*link, images, context);
}
