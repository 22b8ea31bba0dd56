#include "app/recovery_folder.h"

#include "device/input_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <system_error>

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
    qint64 pid = 0;
    QString host;
    QString program;
    std::error_code ec;
    const auto written = fs::last_write_time(path, ec);
    if (lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&pid, &host, &program) && !ec &&
        fs::file_time_type::clock::now() - written > kUnreadableLockAge && lock->removeStaleLockFile() &&
        lock->tryLock(0))
        return lock;
    return nullptr;
}

bool IsRegularFile(const fs::directory_entry& entry)
{
    std::error_code ec;
    return entry.symlink_status(ec).type() == fs::file_type::regular;
}

std::optional<RecoveredWork> ReadCopy(const fs::path& file)
{
    InputFile input(file);
    if (!input.IsOpen() || input.Length() > kMaxRecoveryFileBytes)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(input.Length()));
    if (ReadBytes(input.Stream(), bytes) != bytes.size())
        return std::nullopt;
    return DecodeRecoveredWork(bytes);
}

} // namespace

RecoveryFolder::RecoveryFolder(fs::path folder)
    : m_folder(std::move(folder))
{
}

std::optional<RecoveryFolder::Slot> RecoveryFolder::ClaimSlot() const
{
    std::error_code ec;
    if (!fs::is_directory(m_folder, ec)) {
        fs::create_directories(m_folder, ec);
        if (ec)
            return std::nullopt;
        // The copies hold the user's drawings.
        fs::permissions(m_folder, fs::perms::owner_all, ec);
    }
    const std::string name = "work-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                             std::to_string(QDateTime::currentMSecsSinceEpoch()) + std::string(kCopyExtension);
    Slot slot{m_folder / name, nullptr};
    slot.lock = TryLock(LockOf(slot.file));
    if (!slot.lock)
        return std::nullopt;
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
            if (!ReadCopy(path))
                continue;
            auto lock = TryLock(LockOf(path));
            if (!lock)
                continue;
            // Read again under the lock: its program may have written once more before it ended.
            if (auto work = ReadCopy(path))
                orphans.push_back({path, std::move(*work), std::move(lock)});
        } else if (EndsWith(name, std::string(kCopyExtension) + std::string(kLockExtension))) {
            // The lock of a program that ended before its first copy: taken, it goes.
            const fs::path copy = fs::path(path).replace_extension();
            if (!fs::exists(copy, ec))
                TryLock(path);
        }
    }
    std::sort(orphans.begin(), orphans.end(),
              [](const Orphan& a, const Orphan& b) { return a.work.takenAtMs > b.work.takenAtMs; });
    return orphans;
}

void RecoveryFolder::Discard(Orphan& orphan) const
{
    const fs::path discarded = m_folder / "discarded";
    std::error_code ec;
    fs::create_directories(discarded, ec);
    const fs::path target = discarded / orphan.file.filename();
    fs::rename(orphan.file, target, ec);
    // Kept for a week from now, not from when the copy was taken.
    if (!ec)
        fs::last_write_time(target, fs::file_time_type::clock::now(), ec);
    orphan.lock.reset();
}

void RecoveryFolder::PruneDiscarded(std::chrono::system_clock::time_point now) const
{
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder / "discarded", ec)) {
        if (!IsRegularFile(entry) || !EndsWith(entry.path().filename().string(), kCopyExtension))
            continue;
        std::error_code timeError;
        const auto written = fs::file_time_type::clock::to_sys(entry.last_write_time(timeError));
        if (!timeError && now - written > kDiscardedKeptFor)
            fs::remove(entry.path(), timeError);
    }
}

bool RecoveryFolder::Adopt(Orphan& orphan, const Slot& slot)
{
    std::error_code ec;
    fs::rename(orphan.file, slot.file, ec);
    orphan.lock.reset();
    return !ec;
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
