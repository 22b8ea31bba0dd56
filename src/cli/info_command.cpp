#include "cli/info_command.h"

#include "cli/cli_texts.h"
#include "cli/project_reading.h"
#include "model/screen_set.h"

namespace {

ExitStatus WriteInfo(const QString& project, CliContext& context)
{
    const ReadProject read = ReadProjectFile(project, context.err);
    if (read.status != ExitStatus::Ok)
        return read.status;
    context.out << "valid: yes\n"
                << "screens: " << read.screens->m_nCount << '\n'
                << "direction: " << (read.counterClockwise ? "counter-clockwise" : "clockwise") << '\n'
                << "bytes: " << read.length << '\n';
    return ExitStatus::Ok;
}

} // namespace

ExitStatus RunInfo(const QStringList& projects, CliContext& context)
{
    ExitStatus first = ExitStatus::Ok;
    for (qsizetype i = 0; i < projects.size(); ++i) {
        if (projects.size() > 1)
            context.out << (i > 0 ? "\n" : "") << "file: " << Utf8(Shown(projects[i])) << '\n';
        const ExitStatus status = WriteInfo(projects[i], context);
        if (first == ExitStatus::Ok)
            first = status;
    }
    return first;
}
