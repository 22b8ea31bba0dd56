#pragma once

#include "cli/cli_context.h"
#include "cli/exit_status.h"
#include "model/screen_format.h"
#include "platform/colorref.h"

#include <QImage>
#include <QString>

#include <span>

// The thumbnails file managers show, from 16 to 1024 pixels square.
constexpr int kThumbnailMinSize = 16;
constexpr int kThumbnailMaxSize = 1024;

// A screen as the fan shows it while the blade turns (the spin preview's disc: round LEDs on black),
// `size` pixels square and transparent beyond the disc's round edge.
QImage FanDiscThumbnail(std::span<const COLORREF, kScreenPixels> colours, int size);

// `thumbnail IN OUT SIZE`: the first screen of a project (.Bin), or the screen of a picture file
// (.PIC), drawn by FanDiscThumbnail into the PNG file OUT, which replaces a file there only when
// all of it is written. A project without screens shows the dark disc. The input is checked as
// the editor's Open and Load PIC check it, with the same messages and the statuses of info.
ExitStatus RunThumbnail(const QString& input, const QString& output, const QString& size, CliContext& context);
