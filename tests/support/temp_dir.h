/*
 * Gives each test a private temporary folder and moves whole files in and out of it as bytes. It
 * also builds and reads the FF FE, UTF-16 little-endian form of the settings file, so a test can
 * write that file or check what was stored.
 */
#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A folder of its own for one test, removed with it.
class TempDir {
public:
    // Only joins the name onto the folder; nothing is created until something is written to the
    // path.
    std::filesystem::path Path(const std::string& name) const
    {
        return std::filesystem::path(m_dir.path().toStdString()) / name;
    }

private:
    QTemporaryDir m_dir;
};

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk when
    // this returns; a file that fails to open is not reported.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a text as the settings file stores it: FF FE, then UTF-16 little-endian.
inline std::vector<std::uint8_t> Utf16File(std::u16string_view text)
{
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    for (char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        // Low byte first: u'é' (0x00E9) becomes E9 00.
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}

inline std::u16string Utf16Text(const std::vector<std::uint8_t>& bytes)
{
    std::u16string text;
    // The first two bytes are skipped unchecked, and a last odd byte is dropped: of 5 bytes, only
    // those at 2 and 3 make a unit.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return text;
}
