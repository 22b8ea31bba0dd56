#include "device/input_file.h"

#include <cerrno>
#include <system_error>

InputFile::InputFile(const std::filesystem::path& path)
{
    // A pipe or a device is never opened: opening it could wait, and reading it go on for ever.
    if (const FileKind kind = KindOf(path); kind != FileKind::Missing && kind != FileKind::Regular) {
        m_problem = FileProblem::NotRegular(kind);
        return;
    }
    std::error_code error;
    m_nLength = std::filesystem::file_size(path, error);
    if (error) {
        m_problem = FileProblem::SystemError(error.value());
        return;
    }
    errno = 0;
    m_file.open(path, std::ios::binary);
    if (!m_file.is_open())
        m_problem = FileProblem::SystemError(errno != 0 ? errno : EIO);
}

std::size_t ReadBytes(std::istream& from, std::span<std::uint8_t> into)
{
    from.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
    return static_cast<std::size_t>(from.gcount());
}
