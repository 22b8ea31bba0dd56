#pragma once

#include "platform/file_problem.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Something a test names where a file is expected, that is not one.
struct SpecialFile {
    std::filesystem::path path;
    FileKind kind;
};

// A FIFO and, where the test runs as root, a device node like /dev/null (character device 1, 3)
// and a link to that node, made in `folder` under names starting with `stem`; a folder as well.
inline std::vector<SpecialFile> MakeSpecialFiles(const std::filesystem::path& folder, const std::string& stem)
{
    std::vector<SpecialFile> made;
    const auto fifo = folder / (stem + "-fifo");
    if (mkfifo(fifo.c_str(), 0600) == 0)
        made.push_back({fifo, FileKind::Fifo});
    const auto device = folder / (stem + "-null");
    if (geteuid() == 0 && mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        made.push_back({device, FileKind::CharacterDevice});
        const auto link = folder / (stem + "-link-to-null");
        std::filesystem::create_symlink(device, link);
        made.push_back({link, FileKind::CharacterDevice});
    }
    const auto subfolder = folder / (stem + "-folder");
    std::filesystem::create_directory(subfolder);
    made.push_back({subfolder, FileKind::Folder});
    return made;
}

// Whether the path still names what it did: a special file of that kind (never replaced by a file).
inline bool StillThere(const SpecialFile& special)
{
    return KindOf(special.path) == special.kind;
}
