#pragma once

#include <span>
#include <string_view>

// What spinvane-cli ends with. Each refusal has a status of its own, so that a script can tell
// them apart without reading the message.
enum class ExitStatus : int {
    Ok = 0,
    // A file to read cannot be opened (a project), or cannot be read as a picture.
    CannotOpen = 1,
    // Unknown command or option, or the wrong number of arguments.
    Usage = 2,
    // The project file is shorter than its header or longer than the fan's memory.
    WrongLength = 3,
    // The project file could not be read to its end.
    ReadError = 4,
    // Not a project file: more than 21 screens, too short for its screens, or wrong screen offsets.
    WrongFormat = 5,
    // The project holds no screen: nothing to export or to send.
    NoScreens = 6,
    // An output file could not be written; nothing of this run is left behind.
    WriteError = 7,
    // No fan is connected.
    FanAbsent = 8,
    // The fan did not answer the handshake.
    HandshakeNoAnswer = 9,
    // The fan answered the handshake wrongly.
    HandshakeFailed = 10,
    // A chunk of the transfer got no answer.
    ChunkNoAnswer = 11,
    // A chunk of the transfer was echoed wrongly.
    ChunkWrongEcho = 12,
    // A fan is connected, but this user may not open it.
    FanAccessDenied = 13,
    // The work is done (the files written, the project sent), but its report never reached standard
    // output (a full disk, /dev/full, a closed file).
    ReportLost = 14,
};

constexpr int Code(ExitStatus status)
{
    return static_cast<int>(status);
}

struct ExitStatusLine {
    ExitStatus status;
    std::string_view meaning;
};

// Every status with what it means, in the order of their numbers, for the help text.
std::span<const ExitStatusLine> ExitStatusTable();
