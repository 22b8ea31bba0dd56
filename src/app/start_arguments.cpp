/*
 * Reads the arguments after the program's name into a StartArguments: Run with at most one
 * absolute file name, Help, Version, or Usage with a problem text. Options other than help and
 * version are checked against a fixed table of Qt's options and collected with their values, so
 * that they can be passed on to Qt. StartHelp and StartUsageError give the texts printed for Help
 * and for a refusal.
 */
#include "app/start_arguments.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// The options Qt's application object takes on every Linux desktop, named without their dashes.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
// Found by an exact, case-sensitive name match; only "reverse" and "widgetcount" take no value.
constexpr std::array<QtOption, 15> kQtOptions{{
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"session", true},
    {"display", true},    {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"qmljsdebugger", true}, {"reverse", false},        {"widgetcount", false},
}};

const QtOption* QtOptionNamed(std::string_view name)
{
    const auto* found = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                     [name](const QtOption& option) { return option.name == name; });
    return found == kQtOptions.end() ? nullptr : found;
}

// A refusal keeps no file and no Qt options, only the outcome and the problem.
StartArguments Refused(std::string problem)
{
    StartArguments refused;
    refused.outcome = StartArguments::Outcome::Usage;
    refused.problem = std::move(problem);
    return refused;
}

} // namespace

StartArguments ReadStartArguments(std::span<const char* const> arguments)
{
    StartArguments read;
    std::vector<std::string_view> files;
    // Once "--" is seen, every later argument is a file, even "--help".
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An empty argument does not start with '-', so it is collected as a file and refused
        // below as an empty name.
        if (onlyFiles || argument == "-" || !argument.starts_with('-')) {
            files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFiles = true;
            continue;
        }
        // Help and version return at once, before the file count is checked, so "spinvane a b
        // --help" still gives Help.
        if (argument == "--help" || argument == "-h") {
            read.outcome = StartArguments::Outcome::Help;
            return read;
        }
        if (argument == "--version") {
            read.outcome = StartArguments::Outcome::Version;
            return read;
        }
        // Qt takes its options with one dash or two, and a value after "=" or as the next argument.
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        // Example: "--style=fusion" gives "style" with a value attached, so it is accepted.
        // "-reverse=1" is refused because reverse takes no value, and "---style" is refused
        // because "-style" is not in the table.
        const bool valueAttached = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        const QtOption* option = QtOptionNamed(name);
        if (option == nullptr || (valueAttached && !option->takesValue))
            return Refused("unknown option " + std::string(argument));
        // The argument is kept as written, with its dashes and any attached value.
        read.qtOptions.emplace_back(argument);
        if (option->takesValue && !valueAttached) {
            // Whatever follows is taken as the value, even if it starts with '-': "-style
            // -reverse" passes "-reverse" as the style.
            if (i + 1 == arguments.size())
                return Refused("the option " + std::string(argument) + " needs a value");
            read.qtOptions.emplace_back(arguments[++i]);
        }
    }
    // This check runs only after the loop, so an unknown option anywhere is reported instead of
    // too many files.
    if (files.size() > 1)
        return Refused("only one file can be opened at a time, " + std::to_string(files.size()) + " were given");
    if (!files.empty()) {
        if (files[0].empty())
            return Refused("the file name is empty");
        // The name's bytes as the system gives them to the program, which Qt's files take as text.
        const QString name = QFile::decodeName(QByteArray(files[0].data(), static_cast<qsizetype>(files[0].size())));
        // A relative name is resolved against the current folder at the time of reading.
        read.file = QFileInfo(name).absoluteFilePath().toStdU16String();
    }
    return read;
}

std::string_view StartHelp()
{
    return "Usage: spinvane [FILE]\n"
           "\n"
           "Draws the pictures of a rotating LED display fan and sends them to the fan.\n"
           "\n"
           "FILE opens as its button opens it: a project (.Bin) as Open, a screen's\n"
           "picture file (.PIC) as Load PIC, any other picture as Import.\n"
           "\n"
           "Options:\n"
           "  -h, --help  this help\n"
           "  --version   the program's version\n"
           "  --          every argument after it is a file name\n"
           "Qt's own options (-platform NAME, -style NAME, -reverse, ...) are passed on\n"
           "to Qt.\n"
           "\n"
           "spinvane-cli does the editor's work on project files from scripts.\n";
}

std::string StartUsageError(std::string_view problem)
{
    // Example: "the file name is empty" becomes "spinvane: the file name is empty", followed by
    // the usage line and the pointer to --help.
    return "spinvane: " + std::string(problem) +
           "\nUsage: spinvane [FILE]\nRun 'spinvane --help' for how to use it.\n";
}
