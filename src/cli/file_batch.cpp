#include "cli/file_batch.h"

#include "cli/cli_texts.h"
#include "lang/lang_table.h"
#include "platform/display_name.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <optional>
#include <span>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAsideEnd = ".previous";

std::span<const std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// ".screen01.png.previous", then ".previous2", ...: the names a file's previous content waits
// under.
std::string AsideName(const fs::path& target, int n)
{
    return "." + target.filename().string() + std::string(kAsideEnd) + (n == 1 ? "" : std::to_string(n));
}

// Where a file's previous content waits while the run writes it: a hidden name beside it that is
// free.
std::optional<fs::path> FreeAsideName(const fs::path& target)
{
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = target;
        aside.replace_filename(AsideName(target, n));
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

// A file the run touched: where it is, where its previous content waits, and whether the run gave
// it new content or removes it.
struct Touched {
    fs::path target;
    std::optional<fs::path> aside;
    // The previous content is linked aside: the target held it until it was written.
    bool linked = false;
    bool written = true;
};

// Puts the file back as it was before the run; a line saying what it holds when that fails.
std::optional<std::u16string> TakeBack(const Touched& file)
{
    std::error_code error;
    if (file.aside) {
        fs::rename(*file.aside, file.target, error);
        if (!error)
            return std::nullopt;
        return DisplayName(file.target) + (file.written ? u" holds what this run wrote" : u" was removed") +
               u"; its previous content is in " + DisplayName(*file.aside);
    }
    if (fs::remove(file.target, error) || !error)
        return std::nullopt;
    return DisplayName(file.target) + u" holds what this run wrote and was not there before";
}

// Keeps the target's previous content aside: linked when the file system can, renamed otherwise
// (`keepInPlace` false: always renamed).
FileProblem PutAside(Touched& file, bool keepInPlace)
{
    file.aside = FreeAsideName(file.target);
    if (!file.aside)
        return FileProblem::SystemError(EEXIST);
    std::error_code error;
    if (keepInPlace) {
        fs::create_hard_link(file.target, *file.aside, error);
        file.linked = !error;
        if (file.linked)
            return {};
    }
    error.clear();
    fs::rename(file.target, *file.aside, error);
    if (error) {
        file.aside.reset();
        return FileProblem::SystemError(error.value());
    }
    return {};
}

FileProblem WriteOne(const PlannedFile& planned, Touched& file)
{
    file.target = WrittenPath(planned.path);
    if (KindOf(file.target) == FileKind::Regular)
        if (FileProblem problem = PutAside(file, true); !problem.Ok())
            return problem;
    return WriteFileSafely(file.target, Bytes(planned.bytes));
}

} // namespace

std::string OriginalName(std::string name)
{
    while (name.starts_with('.')) {
        const std::size_t end = name.rfind(kAsideEnd);
        if (end == std::string::npos || end < 2 ||
            name.find_first_not_of("0123456789", end + kAsideEnd.size()) != std::string::npos)
            break;
        name = name.substr(1, end - 1);
    }
    return name;
}

std::vector<fs::path> FilesNamed(const fs::path& folder, const std::function<bool(const std::string&)>& wanted)
{
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        const fs::file_type type = entry->symlink_status(ignored).type();
        if ((type == fs::file_type::regular || type == fs::file_type::symlink) &&
            wanted(entry->path().filename().string()))
            found.push_back(entry->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

BatchOutcome PutInPlace(const BatchPlan& plan, const std::function<bool()>& stopRequested)
{
    BatchOutcome outcome;
    for (const PlannedFile& file : plan.files) {
        if (FileProblem refused = WritableTarget(file.path); !refused.Ok()) {
            outcome.result = BatchOutcome::Result::Failed;
            outcome.failedFile = file.path;
            outcome.problem = std::move(refused);
            return outcome;
        }
    }
    std::vector<Touched> touched;
    const auto takeBack = [&touched, &outcome] {
        for (auto back = touched.rbegin(); back != touched.rend(); ++back)
            if (auto left = TakeBack(*back))
                outcome.leftBehind.push_back(std::move(*left));
    };
    const auto fail = [&](const fs::path& path, FileProblem problem) {
        outcome.result = BatchOutcome::Result::Failed;
        outcome.failedFile = path;
        outcome.problem = std::move(problem);
        takeBack();
        return outcome;
    };

    for (const fs::path& path : plan.removed) {
        Touched file;
        file.target = path;
        file.written = false;
        if (FileProblem problem = PutAside(file, false); !problem.Ok())
            return fail(path, std::move(problem));
        touched.push_back(std::move(file));
    }
    for (const PlannedFile& planned : plan.files) {
        Touched& file = touched.emplace_back();
        if (FileProblem problem = WriteOne(planned, file); !problem.Ok()) {
            // The file that failed got nothing new: it still holds its previous content when that
            // was linked aside, and is renamed back when it was renamed there.
            if (file.linked) {
                std::error_code ignored;
                fs::remove(*file.aside, ignored);
            }
            if (!file.aside || file.linked)
                touched.pop_back();
            return fail(planned.path, std::move(problem));
        }
        if (stopRequested && stopRequested()) {
            outcome.result = BatchOutcome::Result::Stopped;
            takeBack();
            return outcome;
        }
    }
    for (const Touched& file : touched) {
        std::error_code ignored;
        if (file.aside)
            fs::remove(*file.aside, ignored);
    }
    return outcome;
}

void ReportNotDone(std::ostream& err, const BatchOutcome& outcome, std::u16string_view stopped)
{
    if (outcome.result == BatchOutcome::Result::Stopped)
        Report(err, stopped);
    else
        ReportFileFailure(err, kMsgWriteFileError, outcome.failedFile, outcome.problem);
    for (const std::u16string& left : outcome.leftBehind)
        Report(err, u"could not take back: " + left);
}
