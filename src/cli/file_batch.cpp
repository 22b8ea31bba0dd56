#include "cli/file_batch.h"

#include "platform/display_name.h"
#include "platform/safe_file.h"

#include <optional>
#include <span>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Where a file's previous content waits while the run writes it: a hidden name beside it that is
// free.
std::optional<fs::path> FreeAsideName(const fs::path& target)
{
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = target;
        aside.replace_filename("." + target.filename().string() + ".previous" + (n == 1 ? "" : std::to_string(n)));
        std::error_code error;
        if (fs::symlink_status(aside, error).type() == fs::file_type::not_found)
            return aside;
    }
    return std::nullopt;
}

// A link to a file has the file it names written, so that the link stays.
fs::path WrittenPath(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return path;
    const fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved;
}

// A file of the run: where it is written and where its previous content waits.
struct Written {
    fs::path target;
    std::optional<fs::path> aside;
};

// Puts the file back as it was before the run; a line saying what it holds when that fails.
std::optional<std::u16string> TakeBack(const Written& file)
{
    std::error_code error;
    if (file.aside) {
        fs::rename(*file.aside, file.target, error);
        if (!error)
            return std::nullopt;
        return DisplayName(file.target) + u" holds the new picture; its previous content is in " + DisplayName(*file.aside);
    }
    if (fs::remove(file.target, error) || !error)
        return std::nullopt;
    return DisplayName(file.target) + u" holds the new picture and was there not before";
}

// Renames the target aside when it is there, then writes it.
FileProblem WriteOne(const PlannedFile& file, Written& written)
{
    written.target = WrittenPath(file.path);
    if (KindOf(written.target) == FileKind::Regular) {
        written.aside = FreeAsideName(written.target);
        if (!written.aside)
            return FileProblem::SystemError(EEXIST);
        std::error_code error;
        fs::rename(written.target, *written.aside, error);
        if (error) {
            written.aside.reset();
            return FileProblem::SystemError(error.value());
        }
    }
    return WriteFileSafely(written.target, Bytes(file.bytes));
}

} // namespace

BatchOutcome WriteAllOrNothing(const std::vector<PlannedFile>& files)
{
    BatchOutcome outcome;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (FileProblem refused = WritableTarget(files[i].path); !refused.Ok()) {
            outcome.failed = static_cast<int>(i);
            outcome.problem = std::move(refused);
            return outcome;
        }
    }
    std::vector<Written> written;
    for (std::size_t i = 0; i < files.size(); ++i) {
        Written& file = written.emplace_back();
        outcome.problem = WriteOne(files[i], file);
        if (outcome.problem.Ok())
            continue;
        outcome.failed = static_cast<int>(i);
        // The file that failed holds nothing new, only its previous content waits aside.
        if (!file.aside)
            written.pop_back();
        for (auto back = written.rbegin(); back != written.rend(); ++back)
            if (auto left = TakeBack(*back))
                outcome.leftBehind.push_back(std::move(*left));
        return outcome;
    }
    for (const Written& file : written) {
        std::error_code ignored;
        if (file.aside)
            fs::remove(*file.aside, ignored);
    }
    return outcome;
}
