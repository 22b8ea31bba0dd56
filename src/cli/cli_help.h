#pragma once

#include <QString>

#include <optional>
#include <ostream>

// The commands of spinvane-cli.
enum class CliCommand { Info, Export, Build, Send, Thumbnail };

// The command of that name ("info", "export", "build", "send", "thumbnail").
std::optional<CliCommand> CommandNamed(const QString& name);

// The program's help: its commands, and every exit status with its meaning.
void WriteProgramHelp(std::ostream& out);
// A command's help: how it is called, what it does and the statuses it ends with.
void WriteCommandHelp(std::ostream& out, CliCommand command);
