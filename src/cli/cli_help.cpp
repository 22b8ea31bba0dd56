/*
 * Builds the program's help and each command's help from one static table of commands, which also
 * turns a typed command name into its CliCommand. An entry carries the name, the synopsis and
 * summary that the program help lists, the details of the command's own help, and the statuses
 * particular to that command. The program help lists every status from ExitStatusTable. A
 * command's help adds Usage and ReportLost to its own list and sorts the result by code. Every
 * status line comes out of WriteStatus in one aligned layout.
 */
#include "cli/cli_help.h"

#include "cli/exit_status.h"

#include <array>
#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// One command's entry: name is the word CommandNamed matches, synopsis and summary are its two
// lines in the program help, and details is the body of its own help, each line ending in a
// newline.
struct CommandHelp {
    CliCommand command;
    std::string_view name;
    std::string_view synopsis;
    std::string_view summary;
    std::string_view details;
    // Besides the usage error and the lost report, which every command may end with.
    std::vector<ExitStatus> statuses;
};

// A function-local static, built on the first call. It has one entry per CliCommand value, and its
// order is the order in which the program help lists the commands and the lookups scan them.
const std::array<CommandHelp, 5>& Commands()
{
    // Each details text ends in a newline, so the "\n" that WriteCommandHelp puts before "Exit
    // statuses:" leaves exactly one blank line.
    static const std::array<CommandHelp, 5> kCommands{{
        {CliCommand::Info, "info", "info FILE.Bin...", "whether project files are valid, their screens and direction",
         "Checks each project file as the editor's Open does. When the editor\n"
         "would open it, prints\n"
         "  valid: yes\n  screens: <0..21>\n  direction: clockwise | counter-clockwise\n  bytes: <file length>\n"
         "otherwise\n"
         "  valid: no\n  problem: <the editor's message> <file>: <why>\n"
         "and the same message on standard error (a file shorter than its\n"
         "screens need is \"cut short\"). Of several files, each block starts\n"
         "with 'file: NAME'. Ends with the status of the first refusal, or 0.\n",
         {ExitStatus::Ok, ExitStatus::CannotOpen, ExitStatus::WrongLength, ExitStatus::ReadError,
          ExitStatus::WrongFormat}},
        {CliCommand::Export, "export", "export FILE.Bin DIR", "every screen as PNG pictures",
         "Writes every screen n of the project into DIR (made when missing) as\n"
         "two PNG files:\n"
         "  screenNN.png        the disc as the editor shows it, 560 x 560\n"
         "  screenNN-strip.png  256 x 32, a pixel per LED, the outermost ring\n"
         "                      at the top\n"
         "NN is the screen's number from 01. The written files are listed on\n"
         "standard output. The pictures of an earlier export of more screens\n"
         "(screenNN beyond this project's last screen) are removed in the same\n"
         "step, each named on standard error, so that DIR holds this project's\n"
         "screens and no other's.\n"
         "Every picture is made before the first is written. Should a write\n"
         "fail, or SIGINT, SIGTERM or SIGHUP come before the end, the run is\n"
         "taken back: the files it wrote are removed, those it replaced or\n"
         "removed get their previous content back, and a folder it made goes;\n"
         "a stopped run then ends by its signal. Meanwhile the previous\n"
         "contents wait in hidden files (.screenNN.png.previous); the run\n"
         "removes them at its end, with those a killed run left.\n",
         {ExitStatus::Ok, ExitStatus::CannotOpen, ExitStatus::WrongLength, ExitStatus::ReadError,
          ExitStatus::WrongFormat, ExitStatus::NoScreens, ExitStatus::WriteError}},
        {CliCommand::Build, "build", "build OUT.Bin PICTURE... [--ccw] [--dither]",
         "pictures into the screens of a new project",
         "Makes a project of one screen per picture, in the order given, each\n"
         "imported onto a black screen exactly as the editor's Import puts it\n"
         "there: scaled to the disc at the standard zoom, centred, and reduced\n"
         "to the eight LED colours. An animated picture (GIF, ...) gives one\n"
         "screen per frame, a screen's picture file (.PIC) one screen as Load\n"
         "PIC reads it. A picture that is cut short, damaged or larger than\n"
         "16384 x 16384 pixels is refused. A project holds at most 21 screens:\n"
         "the first 21 are kept and the number left out is said on standard\n"
         "error.\n"
         "  --ccw     the fan turns counter-clockwise (default: clockwise)\n"
         "  --dither  reduce the colours by error diffusion, not the threshold\n"
         "  --        every argument after it is a file name\n"
         "OUT.Bin is written only when every picture was read, through a\n"
         "temporary file that replaces it whole; its folder is made when\n"
         "missing. It must be a project file or a new name ending in .Bin, and\n"
         "none of the pictures: anything else is refused, never written over.\n"
         "SIGINT, SIGTERM or SIGHUP before the end leaves OUT.Bin as it was;\n"
         "the tool then ends by that signal.\n",
         {ExitStatus::Ok, ExitStatus::CannotOpen, ExitStatus::WriteError}},
        {CliCommand::Send, "send", "send FILE.Bin", "sends a project to the fan",
         "Sends the project to the fan over USB as the editor's Send does, in\n"
         "the file's rotation direction, drawing the progress on standard\n"
         "error and printing \"Send OK.\" when every chunk was echoed. With\n"
         "SPINVANE_FAN=simulator in the environment it talks to the simulated\n"
         "fan instead, as the editor does. SPINVANE_FAN_VENDOR=xxxx (the vendor\n"
         "id in hex, as lsusb shows it) takes only that vendor's fan.\n",
         {ExitStatus::Ok, ExitStatus::CannotOpen, ExitStatus::WrongLength, ExitStatus::ReadError,
          ExitStatus::WrongFormat, ExitStatus::NoScreens, ExitStatus::FanAbsent, ExitStatus::HandshakeNoAnswer,
          ExitStatus::HandshakeFailed, ExitStatus::ChunkNoAnswer, ExitStatus::ChunkWrongEcho,
          ExitStatus::FanAccessDenied}},
        {CliCommand::Thumbnail, "thumbnail", "thumbnail IN OUT SIZE", "the first screen as a PNG thumbnail",
         "Draws the first screen of the project IN (.Bin), or the screen of the\n"
         "picture file IN (.PIC), as the fan shows it while turning: round LEDs\n"
         "on a black disc, SIZE x SIZE pixels (16 to 1024), transparent beyond\n"
         "the disc. Writes it as the PNG file OUT, which replaces a file there\n"
         "only when all of it is written. A project without screens gives the\n"
         "dark disc. File managers call it through the installed .thumbnailer\n"
         "file.\n",
         {ExitStatus::Ok, ExitStatus::CannotOpen, ExitStatus::WrongLength, ExitStatus::ReadError,
          ExitStatus::WrongFormat, ExitStatus::WriteError}},
    }};
    return kCommands;
}

const CommandHelp& HelpOf(CliCommand command)
{
    for (const CommandHelp& help : Commands())
        if (help.command == command)
            return help;
    // Reached only by a value outside the five the table covers; the first entry, info, is
    // returned so the caller still gets a reference.
    return Commands().front();
}

std::string_view MeaningOf(ExitStatus status)
{
    for (const ExitStatusLine& line : ExitStatusTable())
        if (line.status == status)
            return line.meaning;
    // An empty view for a status missing from the table, so WriteStatus then prints its code with
    // nothing after it.
    return {};
}

void WriteStatus(std::ostream& out, ExitStatus status)
{
    const int code = Code(status);
    // Pads every code to four characters: 7 gives "   7" and 13 gives "  13", then two spaces and
    // the meaning. This keeps the column aligned for codes up to 99.
    out << (code < 10 ? "   " : "  ") << code << "  " << MeaningOf(status) << '\n';
}

} // namespace

std::optional<CliCommand> CommandNamed(const QString& name)
{
    // The QLatin1String is built from the view's pointer and size, since a string_view need not
    // end in a null. The match is exact and case-sensitive, so "Info" finds nothing.
    for (const CommandHelp& help : Commands())
        if (name == QLatin1String(help.name.data(), static_cast<qsizetype>(help.name.size())))
            return help.command;
    // Any other name, an empty one included, gives no command.
    return std::nullopt;
}

void WriteProgramHelp(std::ostream& out)
{
    out << "Usage: spinvane-cli [-q] COMMAND ARGUMENTS...\n\n"
           "Works with the projects (.Bin) of a rotating LED display fan from\n"
           "scripts, as the Spinvane editor does.\n\nCommands:\n";
    // Each command takes two lines: its synopsis indented by two spaces, its summary by six.
    for (const CommandHelp& help : Commands())
        out << "  " << help.synopsis << "\n      " << help.summary << '\n';
    out << "\nOptions of every command:\n"
           "  -q, --quiet  leave out progress and notes; errors are still said\n"
           "  --version    (alone) the program's version\n"
           "\n'spinvane-cli COMMAND --help' tells more about a command.\n\nExit statuses:\n";
    // All fifteen statuses in table order, which is the order of their codes.
    for (const ExitStatusLine& line : ExitStatusTable())
        WriteStatus(out, line.status);
}

// Prints the synopsis, the details and then the statuses this command can end with.
void WriteCommandHelp(std::ostream& out, CliCommand command)
{
    const CommandHelp& help = HelpOf(command);
    out << "Usage: spinvane-cli " << help.synopsis << "\n\n" << help.details << "\nExit statuses:\n";
    // A copy, so the shared static table keeps its list unchanged.
    std::vector<ExitStatus> statuses = help.statuses;
    statuses.push_back(ExitStatus::Usage);
    statuses.push_back(ExitStatus::ReportLost);
    // Sorted by the enum's numbers: build's list of Ok, CannotOpen and WriteError, with the two
    // added statuses, comes out as 0, 1, 2, 7, 14.
    std::sort(statuses.begin(), statuses.end());
    for (ExitStatus status : statuses)
        WriteStatus(out, status);
}
