/*
 * Builds the local time and project name that the recovery question names, then asks the question.
 * With SPINVANE_RECOVERY_ANSWER set to yes or no, it shows no dialog: it writes the filled-in
 * question and that answer to the error output and returns the answer.
 */
#include "app/recovery_question.h"

#include "lang/added_texts.h"
#include "lang/messages.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdio>

RecoveryQuestionArgs RecoveryQuestionArgsOf(const LangTable& language, const RecoveredWork& work)
{
    const QString name = QFileInfo(QString::fromStdU16String(work.projectPath)).fileName();
    return {QDateTime::fromMSecsSinceEpoch(work.takenAtMs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdU16String(),
            name.isEmpty() ? std::u16string(AddedTextOf(language, AddedText::UnsavedWork)) : name.toStdU16String()};
}

bool AskToRecover(const LangTable& language, const RecoveredWork& work)
{
    const RecoveryQuestionArgs args = RecoveryQuestionArgsOf(language, work);
    const std::u16string_view question = AddedTextOf(language, AddedText::RecoverWork);
    const QString answer = qEnvironmentVariable("SPINVANE_RECOVERY_ANSWER");
    const std::u16string_view time = args.time;
    const std::u16string_view project = args.project;
    // Any other value of the variable, including none at all, shows the Yes/No dialog, and only
    // Yes gives true.
    if (answer != u"yes" && answer != u"no")
        return ShowQuestion(question, MessageButtons::YesNo, {time, project}) == IDYES;
    const FormatArg values[] = {time, project};
    std::fprintf(stderr, "%s %s\n", QString::fromStdU16String(FormatMessageText(question, values)).toLocal8Bit().constData(),
                 answer.toLocal8Bit().constData());
    return answer == u"yes";
}
