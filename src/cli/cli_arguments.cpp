/*
 * Sorts each argument, in one pass, into file names, known options, the help flag or the first
 * unknown option.
 */
#include "cli/cli_arguments.h"

CommandArguments SplitArguments(const QStringList& arguments, const QSet<QString>& known)
{
    CommandArguments split;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // This test comes first, so once "--" was seen even "--help" or "-h" is taken as a file
        // name.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(u'-'))
            split.files << argument;
        else if (argument == QLatin1String("--"))
            optionsEnded = true;
        else if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            split.help = true;
        else if (known.contains(argument))
            split.options << argument;
        else if (split.unknownOption.isEmpty())
            split.unknownOption = argument;
    }
    return split;
}
