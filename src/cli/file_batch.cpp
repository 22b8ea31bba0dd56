#include "cli/file_batch.h"

#include "platform/safe_file.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <span>

namespace {

std::span<const std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

bool WriteSafely(const QString& path, const QByteArray& bytes)
{
    return WriteFileSafely(path.toStdU16String(), Bytes(bytes));
}

// What a target holds before it is written: nothing when there is no such file. A file that is
// there but cannot be read could not be put back, so it is not written over.
struct Previous {
    bool readable = true;
    std::optional<QByteArray> bytes;
};

Previous PreviousOf(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {false, std::nullopt};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, std::nullopt};
    return {true, std::move(bytes)};
}

} // namespace

int WriteAllOrNothing(const std::vector<PlannedFile>& files)
{
    std::vector<std::optional<QByteArray>> previous;
    previous.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        Previous before = PreviousOf(files[i].path);
        previous.push_back(std::move(before.bytes));
        if (before.readable && WriteSafely(files[i].path, files[i].bytes))
            continue;
        for (std::size_t done = 0; done < i; ++done) {
            if (previous[done])
                WriteSafely(files[done].path, *previous[done]);
            else
                QFile::remove(files[done].path);
        }
        return static_cast<int>(i);
    }
    return -1;
}
