#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <span>

// A file the user chose to open, with the length it has when opened. Not open when the path names
// no regular file or the file cannot be read.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path);

    bool IsOpen() const { return m_bOpen; }
    std::uintmax_t Length() const { return m_nLength; }
    std::istream& Stream() { return m_file; }

private:
    std::ifstream m_file;
    std::uintmax_t m_nLength = 0;
    bool m_bOpen = false;
};

// Reads into `into` until it is full or the stream ends; returns how many bytes arrived.
std::size_t ReadBytes(std::istream& from, std::span<std::uint8_t> into);
