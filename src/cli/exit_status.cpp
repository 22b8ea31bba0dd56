/*
 * Keeps the single table of exit statuses and their meanings that the help texts print and search.
 */
#include "cli/exit_status.h"

#include <array>

std::span<const ExitStatusLine> ExitStatusTable()
{
    // Fifteen entries in the order of their codes, from Ok (0) to ReportLost (14). The program
    // help prints them as they stand, so this order is the order shown, and MeaningOf scans them
    // for one status.
    static constexpr std::array<ExitStatusLine, 15> kTable{{
        {ExitStatus::Ok, "success"},
        {ExitStatus::CannotOpen, "a file cannot be opened, or a picture cannot be read"},
        {ExitStatus::Usage, "unknown command or option, or wrong arguments"},
        {ExitStatus::WrongLength, "the project file's length is not right"},
        {ExitStatus::ReadError, "the project file could not be read whole"},
        {ExitStatus::WrongFormat, "the file is not a project file (wrong file format)"},
        {ExitStatus::NoScreens, "the project holds no screen"},
        {ExitStatus::WriteError, "an output file could not be written (nothing is left behind)"},
        {ExitStatus::FanAbsent, "no fan is connected"},
        {ExitStatus::HandshakeNoAnswer, "the fan did not answer the handshake"},
        {ExitStatus::HandshakeFailed, "the fan answered the handshake wrongly"},
        {ExitStatus::ChunkNoAnswer, "a chunk of the transfer got no answer"},
        {ExitStatus::ChunkWrongEcho, "a chunk of the transfer was echoed wrongly"},
        {ExitStatus::FanAccessDenied, "a fan is connected, but this user may not open it"},
        {ExitStatus::ReportLost, "the work is done, but standard output could not be written"},
    }};
    // The span points at the static array, so it stays valid after the call returns.
    return kTable;
}
