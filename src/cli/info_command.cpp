#include "cli/info_command.h"

#include "cli/cli_texts.h"
#include "cli/project_opening.h"

#include <memory>

namespace {

ExitStatus WriteInfo(const QString& project, CliContext& context)
{
    const auto opened = std::make_unique<OpenedProject>();
    if (const ExitStatus status = OpenProject(project, context.err, *opened); status != ExitStatus::Ok)
        return status;
    context.out << "valid: yes\n"
                << "screens: " << opened->project.Count() << '\n'
                << "direction: " << (opened->project.CounterClockwise() ? "counter-clockwise" : "clockwise") << '\n'
                << "bytes: " << opened->images.ImageLength() << '\n';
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
