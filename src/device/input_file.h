#pragma once

#include "platform/file_problem.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <span>

// A file the user chose to open, with the length it has when opened. Not open when the path names
// no regular file or the file cannot be read, and the problem says why.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path);

    bool IsOpen() const { return m_problem.Ok(); }
    const FileProblem& Problem() const { return m_problem; }
    std::uintmax_t Length() const { return m_nLength; }
    std::istream& Stream() { return m_file; }

private:
    std::ifstream m_file;
    std::uintmax_t m_nLength = 0;
    FileProblem m_problem;
};

// Reads into `into` until it is full or the stream ends; returns how many bytes arrived.
std::size_t ReadBytes(std::istream& from, std::span<std::uint8_t> into);
