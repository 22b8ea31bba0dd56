#pragma once

#include "support/file_fixtures.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

// Runs `write` in a child process for which `folder` is read-only while the files in it stay
// writable: no file can be created beside them. Root ignores folder permissions, so a child of
// root first becomes the unprivileged user "nobody". With a limit, no file of the child can grow
// beyond it.
enum class ChildWrite { Written, Failed, CannotDropRoot, Crashed };

inline ChildWrite WriteInReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& write,
                                                 rlim_t fileSizeLimit = RLIM_INFINITY)
{
    constexpr int kCannotDropRoot = 2;
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(kCannotDropRoot);
        std::optional<FileSizeLimit> limit;
        if (fileSizeLimit != RLIM_INFINITY)
            limit.emplace(fileSizeLimit);
        _exit(write() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(folder, fs::perms::owner_all);
    if (!WIFEXITED(status))
        return ChildWrite::Crashed;
    const int code = WEXITSTATUS(status);
    return code == 0 ? ChildWrite::Written : code == kCannotDropRoot ? ChildWrite::CannotDropRoot : ChildWrite::Failed;
}
