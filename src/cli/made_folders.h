#pragma once

#include "platform/file_problem.h"

#include <filesystem>
#include <vector>

// The folders a run makes for its output, so that a run that fails leaves none of them behind.
class MadeFolders {
public:
    // Makes `folder` and every folder missing above it. On failure the problem says why, and what
    // was made is removed again.
    FileProblem Make(const std::filesystem::path& folder);
    // Removes the folders Make made, the innermost first, each only while it is empty.
    void Remove();

private:
    // The outermost first.
    std::vector<std::filesystem::path> m_made;
};
