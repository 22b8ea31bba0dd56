#pragma once

#include "cli/cli_context.h"
#include "cli/exit_status.h"

#include <QSet>
#include <QString>
#include <QStringList>

struct BuildRequest {
    QString output;
    QStringList pictures;
    bool counterClockwise = false;
    bool dither = false;
};

// The options of build: "--ccw" and "--dither".
QSet<QString> BuildOptions();
// The request of build's file names (the output first, then the pictures) and options.
BuildRequest BuildRequestOf(const QStringList& files, const QSet<QString>& options);

// `build OUT.Bin PICTURE... [--ccw] [--dither]`: one screen per picture, or per frame of an
// animated one, in order, each imported onto a black screen exactly as the editor's Import drops a
// picture in the middle at the standard zoom, dithered first when asked. A project holds at most 21
// screens: the first 21 are kept and how many were left out is said. Every picture is read before
// anything is written; the project is written as the editor saves one, through a temporary file.
ExitStatus RunBuild(const BuildRequest& request, CliContext& context);
