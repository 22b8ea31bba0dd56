/*
 * Classifies what a path names and turns system error numbers into FileProblem texts.
 */
#include "platform/file_problem.h"

#include <QString>

#include <cstring>
#include <system_error>

FileKind KindOf(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code overload never throws. Status follows links, and an error other than absence
    // reports type none, which is likewise treated as Missing.
    switch (std::filesystem::status(path, error).type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
        return FileKind::Missing;
    case std::filesystem::file_type::regular:
        return FileKind::Regular;
    case std::filesystem::file_type::directory:
        return FileKind::Folder;
    case std::filesystem::file_type::fifo:
        return FileKind::Fifo;
    case std::filesystem::file_type::character:
        return FileKind::CharacterDevice;
    case std::filesystem::file_type::block:
        return FileKind::BlockDevice;
    case std::filesystem::file_type::socket:
        return FileKind::Socket;
    default:
        return FileKind::Special;
    }
}

FileProblem FileProblem::SystemError(int number)
{
    // The C library's message is read in the local 8-bit encoding and converted to UTF-16.
    return System(QString::fromLocal8Bit(std::strerror(number)).toStdU16String());
}
