/*
 * Reads spinvane-cli's command line and hands it to a command. Leading quiet options are taken off
 * first, then the first word picks version, help or a command. A command's arguments are split
 * into options, help and files, the files are counted against what the command takes, and they go
 * to that command's runner. Every usage mistake ends in one line on standard error, a pointer to
 * the help and the Usage status.
 */
#include "cli/run_cli.h"

#include "cli/build_command.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/cli_texts.h"
#include "cli/export_command.h"
#include "cli/info_command.h"
#include "cli/send_command.h"
#include "cli/thumbnail_command.h"

namespace {

QSet<QString> QuietOptions()
{
    return {QStringLiteral("-q"), QStringLiteral("--quiet")};
}

// With a command name the hint reads "Run 'spinvane-cli export --help'"; with an empty one, "Run
// 'spinvane-cli --help'".
ExitStatus UsageError(CliContext& context, const QString& problem, const QString& helpCommand)
{
    Report(context.err, problem.toStdU16String());
    context.err << "Run 'spinvane-cli " << Utf8(helpCommand.isEmpty() ? QString() : helpCommand + u' ')
                << "--help' for how to use it.\n";
    return ExitStatus::Usage;
}

// The number of file names each command takes: exactly that many, or at least `minimum` for build.
struct FileCount {
    qsizetype minimum;
    bool orMore;
};

// Example: export takes exactly 2 files, build 2 or more, and info 1 or more. The return after the
// switch covers a value outside the enum.
FileCount FilesOf(CliCommand command)
{
    switch (command) {
    case CliCommand::Info:
        return {1, true};
    case CliCommand::Send:
        return {1, false};
    case CliCommand::Export:
        return {2, false};
    case CliCommand::Build:
        return {2, true};
    case CliCommand::Thumbnail:
        return {3, false};
    }
    return {1, false};
}

ExitStatus RunCommand(CliCommand command, const QString& name, const QStringList& arguments, CliContext& context)
{
    // Only build has options of its own; the quiet options are added to every set, so they are
    // taken anywhere among a command's arguments.
    QSet<QString> options = command == CliCommand::Build ? BuildOptions() : QSet<QString>{};
    options.unite(QuietOptions());
    const CommandArguments split = SplitArguments(arguments, options);
    if (split.options.intersects(QuietOptions()))
        context.quiet = true;
    // Help is answered before option and count checks, so "export --help" works without any files.
    if (split.help) {
        WriteCommandHelp(context.out, command);
        return ExitStatus::Ok;
    }
    if (!split.unknownOption.isEmpty())
        return UsageError(context, QStringLiteral("unknown option %1").arg(split.unknownOption), name);
    const FileCount count = FilesOf(command);
    const qsizetype given = split.files.size();
    // Example: build with 1 file is under its minimum of 2; send with 2 files fails because orMore
    // is false and 2 > 1.
    if (given < count.minimum || (!count.orMore && given > count.minimum))
        return UsageError(context, QStringLiteral("wrong number of arguments for %1").arg(name), name);

    switch (command) {
    case CliCommand::Info:
        return RunInfo(split.files, context);
    case CliCommand::Export:
        // The count check above makes sure split.files has every index used in these calls.
        return RunExport(split.files[0], split.files[1], context);
    case CliCommand::Build:
        return RunBuild(BuildRequestOf(split.files, split.options), context);
    case CliCommand::Send:
        return RunSend(split.files[0], context);
    case CliCommand::Thumbnail:
        return RunThumbnail(split.files[0], split.files[1], split.files[2], context);
    }
    return ExitStatus::Usage;
}

} // namespace

ExitStatus RunCli(QStringList arguments, CliContext& context)
{
    // Any number of quiet options before the command are taken off here; those after it are
    // handled in RunCommand.
    while (!arguments.isEmpty() && QuietOptions().contains(arguments.front())) {
        context.quiet = true;
        arguments.removeFirst();
    }
    if (arguments.isEmpty())
        return UsageError(context, QStringLiteral("no command given"), {});
    const QString& first = arguments.front();
    // --version and help are recognised only as the first word left after the quiet options.
    if (first == QLatin1String("--version")) {
        context.out << "spinvane-cli " << ProgramVersion() << '\n';
        return ExitStatus::Ok;
    }
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        // "help export" prints that command's help; an unknown name after help is a usage error.
        if (arguments.size() > 1) {
            if (const auto command = CommandNamed(arguments[1])) {
                WriteCommandHelp(context.out, *command);
                return ExitStatus::Ok;
            }
            return UsageError(context, QStringLiteral("unknown command %1").arg(arguments[1]), {});
        }
        WriteProgramHelp(context.out);
        return ExitStatus::Ok;
    }
    const auto command = CommandNamed(first);
    if (!command)
        return UsageError(context, QStringLiteral("unknown command %1").arg(first), {});
    // The command word is passed on as the name used in messages and is dropped from its
    // arguments.
    return RunCommand(*command, first, arguments.mid(1), context);
}

const char* ProgramVersion()
{
    // SPINVANE_VERSION comes from the build as a macro.
    return SPINVANE_VERSION;
}
