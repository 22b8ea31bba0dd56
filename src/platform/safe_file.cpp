#include "platform/safe_file.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString QtPath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

} // namespace

bool WriteFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> bytes)
{
    QSaveFile file(QtPath(target));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(data, size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path)
{
    QFile file(QtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::vector<std::uint8_t>(content.begin(), content.end());
}
