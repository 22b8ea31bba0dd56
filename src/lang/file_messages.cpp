/*
 * Turns the ways a project file or any other file can be refused into text of the current
 * language, and shows it. Project file errors map to language entries of the blocks. Problems with
 * a file on disk map to AddedText messages, which AddedTextOf gives in English or Simplified
 * Chinese. The damaged and too-large messages get their values through FormatMessageText.
 * ShowFileError joins the entry's own message with the file's display name and the problem text.
 */
#include "lang/file_messages.h"

#include "lang/added_texts.h"
#include "lang/lang_table.h"
#include "lang/messages.h"
#include "platform/display_name.h"

namespace {

// Only the five kinds with a message of their own get it; Missing, Regular and Special, and any
// value not listed, fall through to the general FileIsSpecial text.
AddedText KindText(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder:
        return AddedText::FileIsFolder;
    case FileKind::Fifo:
        return AddedText::FileIsFifo;
    case FileKind::CharacterDevice:
        return AddedText::FileIsCharacterDevice;
    case FileKind::BlockDevice:
        return AddedText::FileIsBlockDevice;
    case FileKind::Socket:
        return AddedText::FileIsSocket;
    case FileKind::Missing:
    case FileKind::Regular:
    case FileKind::Special:
        break;
    }
    return AddedText::FileIsSpecial;
}

} // namespace

int ProjectFileMessage(ProjectFileError error)
{
    switch (error) {
    case ProjectFileError::Length:
        return kMsgFileLength;
    case ProjectFileError::Read:
        return kMsgFileRead;
    case ProjectFileError::Format:
        return kMsgWrongFormat;
    case ProjectFileError::None:
    case ProjectFileError::Open:
        break;
    }
    // Open is not reported, so it shares 0 with success and with any unlisted value;
    // ShowProjectFileError takes 0 as nothing to show.
    return 0;
}

void ShowProjectFileError(const LangTable& language, ProjectFileError error)
{
    if (const int entry = ProjectFileMessage(error))
        ShowError(language.Text(entry));
}

std::u16string FileProblemText(const LangTable& language, const FileProblem& problem)
{
    switch (problem.cause) {
    case FileProblem::Cause::None:
        break;
    case FileProblem::Cause::NotRegular:
        return std::u16string(AddedTextOf(language, KindText(problem.kind)));
    case FileProblem::Cause::System:
        // The system's or decoder's own words are passed on as they stand, untranslated.
        return problem.text;
    case FileProblem::Cause::Empty:
        return std::u16string(AddedTextOf(language, AddedText::FileEmpty));
    case FileProblem::Cause::NotScreenPicture:
        return std::u16string(AddedTextOf(language, AddedText::FileNotScreenPicture));
    case FileProblem::Cause::NotPicture:
        return std::u16string(AddedTextOf(language, AddedText::FileNotPicture));
    case FileProblem::Cause::CutShort:
        return std::u16string(AddedTextOf(language, AddedText::PictureCutShort));
    case FileProblem::Cause::Damaged: {
        const FormatArg said[] = {std::u16string_view(problem.text)};
        return FormatMessageText(AddedTextOf(language, AddedText::PictureDamaged), said);
    }
    case FileProblem::Cause::TooLarge: {
        // Four numbers fill the message in this order: the picture's width and height, then the
        // largest side allowed, given twice.
        const FormatArg sizes[] = {problem.size.width(), problem.size.height(), kMaxPictureSide, kMaxPictureSide};
        return FormatMessageText(AddedTextOf(language, AddedText::PictureTooLarge), sizes);
    }
    }
    // Reached for None and for any value not listed: an empty text.
    return {};
}

void ShowFileError(const LangTable& language, int entry, const std::filesystem::path& path,
                   const FileProblem& problem)
{
    // The entry text is read with no limit, so a message that runs on into the entry after it
    // comes out whole.
    const std::u16string format = std::u16string(language.Text(entry)) + u"\n%s: %s";
    ShowError(format, {std::u16string_view(DisplayName(path)), std::u16string_view(FileProblemText(language, problem))});
}
