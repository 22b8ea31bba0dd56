/*
 * Writes the `info` report: each project is opened as the editor opens it, and either its facts or
 * its refusal go to standard output as "name: value" lines, after a line naming the file when
 * there are several. Every file is reported, but the status returned is the first one that is not
 * Ok.
 */
#include "cli/info_command.h"

#include "cli/cli_texts.h"
#include "cli/project_opening.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

ExitStatus WriteInfo(const QString& project, CliContext& context)
{
    const auto opened = std::make_unique<OpenedProject>();
    std::ostringstream refusal;
    // The refusal is gathered in a local stream first so the same text can go whole to standard
    // error and, trimmed, into the file's block.
    if (const ExitStatus status = OpenProject(project, refusal, *opened); status != ExitStatus::Ok) {
        // Said on standard error as every refusal is, and in the file's block without the
        // program's name.
        const std::string said = refusal.str();
        context.err << said;
        constexpr std::string_view kPrefix = "spinvane-cli: ";
        std::string_view problem = said;
        // Takes off the program's prefix and one trailing newline, so "spinvane-cli: X\n" becomes
        // "problem: X".
        if (problem.starts_with(kPrefix))
            problem.remove_prefix(kPrefix.size());
        if (problem.ends_with('\n'))
            problem.remove_suffix(1);
        context.out << "valid: no\n"
                    << "problem: " << problem << '\n';
        return status;
    }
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
        // A later status never replaces an earlier refusal: a refused first file followed by a
        // good one still returns the refusal.
        if (first == ExitStatus::Ok)
            first = status;
    }
    return first;
}
