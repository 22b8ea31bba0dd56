#include "device/input_file.h"

#include <system_error>

InputFile::InputFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    m_nLength = std::filesystem::file_size(path, error);
    if (error)
        return;
    m_file.open(path, std::ios::binary);
    m_bOpen = m_file.is_open();
}

std::size_t ReadBytes(std::istream& from, std::span<std::uint8_t> into)
{
    from.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
    return static_cast<std::size_t>(from.gcount());
}
