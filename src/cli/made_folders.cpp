/*
 * Makes an output folder with any missing folders above it, recording only those this run created
 * so that Remove takes back exactly those, the deepest first.
 */
#include "cli/made_folders.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

FileProblem MadeFolders::Make(const std::filesystem::path& folder)
{
    const std::filesystem::path absolute = std::filesystem::absolute(folder).lexically_normal();
    std::vector<std::filesystem::path> missing;
    // Walks up from the target, collecting paths that do not exist; it ends at the first one that
    // exists or at the root, whose parent is itself. Reversing puts parents before children.
    for (std::filesystem::path path = absolute; KindOf(path) == FileKind::Missing && path != path.parent_path();
         path = path.parent_path())
        missing.push_back(path);
    std::reverse(missing.begin(), missing.end());
    for (const std::filesystem::path& path : missing) {
        std::error_code error;
        // create_directory gives false with no error when the folder is already there; such a
        // folder is not recorded, so Remove leaves it.
        if (std::filesystem::create_directory(path, error)) {
            m_made.push_back(path);
        } else if (error) {
            Remove();
            return FileProblem::SystemError(error.value());
        }
    }
    // Catches a target that exists but is not a folder, told as ENOTDIR.
    if (KindOf(absolute) != FileKind::Folder)
        return FileProblem::SystemError(ENOTDIR);
    return {};
}

void MadeFolders::Remove()
{
    for (auto made = m_made.rbegin(); made != m_made.rend(); ++made) {
        std::error_code error;
        // Stops at the first folder that cannot be removed, such as one that is not empty, since
        // the folders above it hold it.
        if (!std::filesystem::remove(*made, error))
            break;
    }
    m_made.clear();
}
