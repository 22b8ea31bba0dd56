#include "platform/safe_file.h"

#include "platform/native_path.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString QtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

FileProblem ProblemOf(const QFileDevice& file)
{
    return FileProblem::System(file.errorString().toStdU16String());
}

// The file is opened unbuffered, so each write reaches the file system at once and its failure is
// seen here rather than lost in a flush at the end. A write the system takes only in part is
// followed by one for the rest, which fails with the system's reason (a full disk, a file too large).
bool WriteAll(QFileDevice& file, std::span<const std::uint8_t> bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    for (qint64 done = 0; done < size;) {
        const qint64 written = file.write(reinterpret_cast<const char*>(bytes.data()) + done, size - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Qt's files take names as text: a name whose bytes are not UTF-8 would be written under another
// name, so it is refused.
bool IsUtf8(const std::string& bytes)
{
    char32_t character = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8CharacterLength(std::string_view(bytes).substr(at), character);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// A file system that accepts the writes may still refuse the data when it goes to the disk (a full
// disk found late, a network share): syncing first makes that refusal a failed write. Elsewhere
// the disk's space is taken when the data is written, and the commit flushes the file itself.
FileProblem SyncToDisk([[maybe_unused]] const QFileDevice& file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return FileProblem::SystemError(errno);
#endif
    return {};
}

// Writes the bytes and syncs them; the problem of the first step that failed.
FileProblem WriteAndSync(QFileDevice& file, std::span<const std::uint8_t> bytes)
{
    if (!WriteAll(file, bytes))
        return ProblemOf(file);
    return SyncToDisk(file);
}

FileProblem WriteInPlace(const QString& path, std::span<const std::uint8_t> bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return ProblemOf(file);
    const QByteArray previous = file.readAll();
    if (file.error() != QFileDevice::NoError || !file.seek(0))
        return ProblemOf(file);
    FileProblem problem = WriteAndSync(file, bytes);
    if (problem.Ok() && !file.resize(static_cast<qint64>(bytes.size())))
        problem = ProblemOf(file);
    if (problem.Ok())
        return {};
    // The previous bytes filled this file before, so they fit in its place again.
    const auto* old = reinterpret_cast<const std::uint8_t*>(previous.constData());
    if (file.seek(0) && WriteAll(file, std::span(old, static_cast<std::size_t>(previous.size()))) &&
        file.resize(previous.size()))
        SyncToDisk(file);
    return problem;
}

// The file's owner alone may read it, before a byte of it is written.
FileProblem KeepToOwner([[maybe_unused]] const QFileDevice& file)
{
#ifdef Q_OS_UNIX
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0)
        return FileProblem::SystemError(errno);
#endif
    return {};
}

} // namespace

FileProblem WritableTarget(const std::filesystem::path& target)
{
    const FileKind kind = KindOf(target);
    if (kind == FileKind::Missing || kind == FileKind::Regular)
        return {};
    return FileProblem::NotRegular(kind);
}

FileProblem WriteFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                            InPlaceFallback fallback, FileReaders readers)
{
    if (FileProblem refused = WritableTarget(target); !refused.Ok())
        return refused;
    if (!IsUtf8(target.string()))
        return FileProblem::System(u"the name is not UTF-8: files are written only under names that are, never under another");
    const QString path = QtPath(target);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (fallback == InPlaceFallback::WhenNoTemporaryFile && QFileInfo(path).isFile())
            return WriteInPlace(path, bytes);
        return ProblemOf(file);
    }
    if (readers == FileReaders::OwnerOnly) {
        if (FileProblem problem = KeepToOwner(file); !problem.Ok()) {
            file.cancelWriting();
            return problem;
        }
    }
    if (FileProblem problem = WriteAndSync(file, bytes); !problem.Ok()) {
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return ProblemOf(file);
    return {};
}
