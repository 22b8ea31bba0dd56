/*
 * Turns recovered work and recovery problems into the texts the user sees, and reads and reports
 * the scripted answer used when the program is tested as a process. Times are shown in local time
 * as year-month-day hours:minutes. Names pass through DisplayName, and each message is filled from
 * the language's added texts by FormatMessageText.
 */
#include "app/recovery_texts.h"

#include "device/device_image.h"
#include "lang/added_texts.h"
#include "lang/file_messages.h"
#include "lang/message_format.h"
#include "platform/display_name.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int kLastShownYear = 9999;

std::u16string Formatted(std::u16string_view format, std::initializer_list<FormatArg> args)
{
    // The initializer list is viewed as a span over its own elements, so the arguments are only
    // valid for this call.
    return FormatMessageText(format, std::span(args.begin(), args.size()));
}

std::u16string Shown(const std::filesystem::path& path)
{
    // The path is re-encoded as UTF-8 through QString, and DisplayName is given a path built from
    // those bytes.
    return DisplayName(std::filesystem::path(QString::fromStdU16String(path.u16string()).toStdString()));
}

} // namespace

std::u16string ShownTime(const LangTable& language, std::int64_t msSinceEpoch)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(msSinceEpoch).toLocalTime();
    // A time that QDateTime cannot hold, or one before year 1 or after 9999, shows the
    // unknown-time text instead of a date that would not fit four digits.
    if (!time.isValid() || time.date().year() < 1 || time.date().year() > kLastShownYear)
        return std::u16string(AddedTextOf(language, AddedText::UnknownTime));
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdU16String();
}

KeptWorkText KeptWorkTextOf(const LangTable& language, const RecoveredWork& work)
{
    const QString name = QFileInfo(QString::fromStdU16String(work.projectPath)).fileName();
    KeptWorkText text;
    text.time = ShownTime(language, work.takenAtMs);
    text.project = name.isEmpty() ? std::u16string(AddedTextOf(language, AddedText::UnsavedWork))
                                  : DisplayName(std::filesystem::path(name.toStdString()));
    // A project too short to reach kScreenCountByte counts as having no screens, and the byte at
    // that index gives the count.
    text.screens = work.project.size() > kScreenCountByte ? work.project[kScreenCountByte] : 0;
    return text;
}

std::u16string RecoveryProblemText(const LangTable& language, const RecoveryProblem& problem)
{
    using Kind = RecoveryProblem::Kind;
    const std::u16string where = Shown(problem.where);
    switch (problem.kind) {
    case Kind::FolderIsLink:
        return Formatted(AddedTextOf(language, AddedText::RecoveryFolderIsLink), {where});
    case Kind::FolderOfAnotherUser:
        return Formatted(AddedTextOf(language, AddedText::RecoveryFolderOfAnotherUser), {where});
    case Kind::FolderUnusable:
        return Formatted(AddedTextOf(language, AddedText::RecoveryFolderUnusable),
                         {where, FileProblemText(language, problem.why)});
    case Kind::CopyNotWritten:
        return Formatted(AddedTextOf(language, AddedText::RecoveryCopyNotWritten),
                         {where, FileProblemText(language, problem.why)});
    }
    // Reached only for a kind outside the enumeration, which gives an empty text.
    return {};
}

std::optional<bool> ScriptedRecoveryAnswer()
{
    const QString answer = qEnvironmentVariable("SPINVANE_RECOVERY_ANSWER");
    if (answer == u"yes" || answer == u"no")
        return answer == u"yes";
    return std::nullopt;
}

void TellScriptedAnswer(const LangTable& language, const RecoveredWork& work, const char* answer)
{
    const KeptWorkText text = KeptWorkTextOf(language, work);
    const std::u16string question =
        Formatted(AddedTextOf(language, AddedText::RecoverWork), {std::u16string_view(text.time), std::u16string_view(text.project)});
    std::fprintf(stderr, "%s %s\n", QString::fromStdU16String(question).toLocal8Bit().constData(), answer);
}
