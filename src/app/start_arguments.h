#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the editor is started with: `spinvane [FILE]`, the file opening as its button opens it (see
// ReadNamedFile). Read before the window system is reached, so that the help, the version and a
// refusal answer where there is no display.
struct StartArguments {
    enum class Outcome {
        Run,
        Help,
        Version,
        // Several files or an option the program does not know: `problem` says which.
        Usage,
    };
    Outcome outcome = Outcome::Run;
    // The file to open, made absolute against the current folder; empty when none was named.
    std::u16string file;
    // The options Qt's application object reads itself (-platform NAME, -style NAME, -reverse, ...),
    // each with its value, in the order given.
    std::vector<std::string> qtOptions;
    std::string problem;
};

// Reads the arguments that follow the program's name. An argument starting with "-" is an option,
// except a lone "-" and everything after "--", which are file names.
StartArguments ReadStartArguments(std::span<const char* const> arguments);

// `spinvane --help`: how the program is called, for the standard output.
std::string_view StartHelp();

// A refusal of the arguments, for the error output: the problem, the usage line and where to learn
// more.
std::string StartUsageError(std::string_view problem);

// The status the program ends with when its arguments are refused.
constexpr int kStartUsageStatus = 2;
