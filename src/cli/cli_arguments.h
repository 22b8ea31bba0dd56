#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// A command's arguments split into file names and options. An argument starting with "-" is an
// option, except a lone "-" and everything after "--", which are file names.
struct CommandArguments {
    QStringList files;
    QSet<QString> options;
    // "--help" or "-h" was given.
    bool help = false;
    // The first option the command does not know; empty when there is none.
    QString unknownOption;
};

// Splits `arguments` (the command's name left out); `known` lists the options the command takes.
CommandArguments SplitArguments(const QStringList& arguments, const QSet<QString>& known = {});
