#include "app/recovery_folder.h"

#include "platform/safe_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCopyExtension = ".recovery";
constexpr std::string_view kLockExtension = ".lock";
constexpr auto kUnreadableLockAge = std::chrono::minutes(1);

bool EndsWith(const std::string& text, std::string_view end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

fs::path LockOf(const fs::path& copy)
{
    return fs::path(copy).concat(kLockExtension);
}

QString QtPath(const fs::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

// A lock of this program's kind: a lock held by a program that still runs is never taken, however
// old it is.
std::unique_ptr<QLockFile> TryLock(const fs::path& path)
{
    auto lock = std::make_unique<QLockFile>(QtPath(path));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    // A lock that does not name its program (cut short as it was made, when its program was killed)
    // would hide its copy for ever: once it is clearly older than a lock being made, it goes.
    // A lock that names another computer cannot be checked either: after a day it goes too.
    qint64 pid = 0;
    QString host;
    QString program;
    std::error_code ec;
    const auto age = fs::file_time_type::clock::now() - fs::last_write_time(path, ec);
    if (ec || lock->error() != QLockFile::LockFailedError)
        return nullptr;
    const bool readable = lock->getLockInfo(&pid, &host, &program);
    const bool stale = readable ? host != QSysInfo::machineHostName() && age > RecoveryFolder::kForeignLockKeptFor
                                : age > kUnreadableLockAge;
    if (stale && lock->removeStaleLockFile() && lock->tryLock(0))
        return lock;
    return nullptr;
}

bool IsRegularFile(const fs::directory_entry& entry)
{
    std::error_code ec;
    return entry.symlink_status(ec).type() == fs::file_type::regular;
}

// The newest first.
template <typename Copy>
void SortNewestFirst(std::vector<Copy>& copies)
{
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return a.work.takenAtMs > b.work.takenAtMs; });
}

#ifdef Q_OS_UNIX
std::optional<RecoveryProblem> Refused(RecoveryProblem::Kind kind, const fs::path& folder, int error = 0)
{
    return RecoveryProblem{kind, folder, error != 0 ? FileProblem::SystemError(error) : FileProblem{}};
}
#endif

} // namespace

RecoveryFolder::RecoveryFolder(fs::path folder)
    : m_folder(std::move(folder))
{
}

std::variant<RecoveryFolder::Slot, RecoveryProblem> RecoveryFolder::ClaimSlot() const
{
    if (auto refused = MakePrivateFolder(m_folder))
        return std::move(*refused);
    // Two claims in one millisecond (a program that opens its folder again) must not meet on one
    // name, or the second would find its own lock taken.
    const std::string stem = "work-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                             std::to_string(QDateTime::currentMSecsSinceEpoch());
    Slot slot{m_folder / (stem + std::string(kCopyExtension)), nullptr};
    slot.lock = TryLock(LockOf(slot.file));
    for (int again = 1; !slot.lock && again < 16; ++again) {
        slot.file = m_folder / (stem + "-" + std::to_string(again) + std::string(kCopyExtension));
        slot.lock = TryLock(LockOf(slot.file));
    }
    if (!slot.lock)
        return RecoveryProblem{RecoveryProblem::Kind::FolderUnusable, m_folder,
                               FileProblem::System(QtPath(LockOf(slot.file)).toStdU16String() + u": the lock cannot be made")};
    return slot;
}

std::vector<RecoveryFolder::Orphan> RecoveryFolder::Orphans() const
{
    std::vector<Orphan> orphans;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, ec)) {
        const fs::path& path = entry.path();
        const std::string name = path.filename().string();
        if (!IsRegularFile(entry))
            continue;
        if (EndsWith(name, kCopyExtension)) {
            // A file that is no copy is left alone, without even a lock beside it.
            if (!ReadRecoveredWork(path))
                continue;
            auto lock = TryLock(LockOf(path));
            if (!lock)
                continue;
            // Read again under the lock: its program may have written once more before it ended.
            if (auto work = ReadRecoveredWork(path))
                orphans.push_back({path, std::move(*work), std::move(lock)});
        } else if (EndsWith(name, std::string(kCopyExtension) + std::string(kLockExtension))) {
            // The lock of a program that ended before its first copy: taken, it goes.
            const fs::path copy = fs::path(path).replace_extension();
            if (!fs::exists(copy, ec))
                TryLock(path);
        }
    }
    SortNewestFirst(orphans);
    return orphans;
}

std::vector<RecoveryFolder::DiscardedCopy> RecoveryFolder::Discarded() const
{
    std::vector<DiscardedCopy> copies;
    if (!UsableDiscardedFolder())
        return copies;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(DiscardedPath(), ec)) {
        if (!IsRegularFile(entry) || !EndsWith(entry.path().filename().string(), kCopyExtension))
            continue;
        if (auto work = ReadRecoveredWork(entry.path()))
            copies.push_back({entry.path(), std::move(*work)});
    }
    SortNewestFirst(copies);
    return copies;
}

bool RecoveryFolder::UsableDiscardedFolder() const
{
    std::error_code ec;
    return fs::symlink_status(DiscardedPath(), ec).type() != fs::file_type::not_found && !MakePrivateFolder(DiscardedPath());
}

bool RecoveryFolder::Discard(const fs::path& file) const
{
    if (MakePrivateFolder(DiscardedPath()))
        return false;
    const fs::path target = DiscardedPath() / file.filename();
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec)
        return false;
    // Kept for a week from now, not from when the copy was taken.
    fs::last_write_time(target, fs::file_time_type::clock::now(), ec);
    return true;
}

bool RecoveryFolder::WriteDiscarded(const fs::path& name, std::span<const std::uint8_t> bytes) const
{
    return !MakePrivateFolder(DiscardedPath()) &&
           WriteFileSafely(DiscardedPath() / name, bytes, InPlaceFallback::Never, FileReaders::OwnerOnly).Ok();
}

void RecoveryFolder::PruneDiscarded(std::chrono::system_clock::time_point now) const
{
    std::error_code ec;
    if (!UsableDiscardedFolder())
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(DiscardedPath(), ec)) {
        if (!IsRegularFile(entry) || !EndsWith(entry.path().filename().string(), kCopyExtension))
            continue;
        std::error_code timeError;
        const auto written = fs::file_time_type::clock::to_sys(entry.last_write_time(timeError));
        if (!timeError && now - written > kDiscardedKeptFor)
            fs::remove(entry.path(), timeError);
    }
}

bool RecoveryFolder::Adopt(const fs::path& file, const Slot& slot)
{
    std::error_code ec;
    fs::rename(file, slot.file, ec);
    return !ec;
}

std::optional<RecoveryProblem> MakePrivateFolder(const fs::path& folder)
{
#ifdef Q_OS_UNIX
    using Kind = RecoveryProblem::Kind;
    std::error_code ec;
    fs::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return Refused(Kind::FolderUnusable, folder, errno);
    // Opened without following a link, so that what is checked is what is changed.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        if (::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return Refused(Kind::FolderIsLink, folder);
        return Refused(Kind::FolderUnusable, folder, error);
    }
    struct stat status {};
    std::optional<RecoveryProblem> refused;
    if (::fstat(fd, &status) != 0)
        refused = Refused(Kind::FolderUnusable, folder, errno);
    else if (status.st_uid != ::geteuid())
        refused = Refused(Kind::FolderOfAnotherUser, folder);
    else if ((status.st_mode & 07777) != S_IRWXU && ::fchmod(fd, S_IRWXU) != 0)
        refused = Refused(Kind::FolderUnusable, folder, errno);
    ::close(fd);
    return refused;
#else
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return RecoveryProblem{RecoveryProblem::Kind::FolderUnusable, folder, FileProblem::SystemError(ec.value())};
    return std::nullopt;
#endif
}

fs::path DefaultRecoveryFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The XDG base folders: relative values do not count.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return fs::path((state + QStringLiteral("/spinvane/recovery")).toStdU16String());
#else
    return fs::path(
        (QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery"))
            .toStdU16String());
#endif
}
