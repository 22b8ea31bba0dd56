#pragma once

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <sys/resource.h>

// How many files lie in the folder of `path`, itself included.
inline std::size_t EntriesBeside(const std::filesystem::path& path)
{
    const std::filesystem::directory_iterator entries(path.parent_path());
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// While it lives, no file of this process can grow beyond `bytes`: a write past the limit fails
// half-way, as on a full disk, instead of raising the signal that would end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
