/*
 * Picks the settings file's place by asking a SettingsFolders whether the program's folder can be
 * written and where the user's config folder is. The file-system version answers through QFileInfo
 * and QStandardPaths.
 */
#include "app/settings_place.h"

#include "app/vanecraft_app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace {

class FileSystemFolders final : public SettingsFolders {
public:
    bool CanWrite(const std::u16string& folder) const override
    {
        const QFileInfo info(QString::fromStdU16String(folder));
        return info.isDir() && info.isWritable();
    }
    std::u16string UserConfigFolder() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdU16String();
    }
};

} // namespace

const SettingsFolders& SystemSettingsFolders()
{
    static const FileSystemFolders folders;
    return folders;
}

std::u16string SettingsIniPath(std::u16string_view programPath, const SettingsFolders& folders)
{
    const std::u16string beside = IniPathBeside(programPath);
    if (folders.CanWrite(ProgramFolder(programPath)))
        return beside;

    const QString folder = QString::fromStdU16String(folders.UserConfigFolder());
    const QString ini = folder + QStringLiteral("/Spinvane.ini");
    // The folder is made before the copy, which needs it. A failure to make it is not reported,
    // and the path is returned anyway.
    QDir().mkpath(folder);
    const QString shipped = QString::fromStdU16String(beside);
    // An ini already in the user's folder is never overwritten, so the shipped file seeds it only
    // the first time.
    if (!QFileInfo::exists(ini) && QFileInfo::exists(shipped) && QFile::copy(shipped, ini))
        // The shipped file may be read-only; the user's copy is theirs to write at exit.
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return ini.toStdU16String();
}
