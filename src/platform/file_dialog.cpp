#include "platform/file_dialog.h"

#include "platform/qt_text.h"
#include "platform/replaceable.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

// Without windows there is no one to choose a file.
class NoFileDialogs final : public FileDialogs {
public:
    std::optional<std::u16string> Ask(const FileDialogRequest&) override { return std::nullopt; }
};

NoFileDialogs g_noDialogs;
Replaceable<FileDialogs> g_dialogs(g_noDialogs);

} // namespace

FileDialogs& CurrentFileDialogs()
{
    return g_dialogs.Current();
}

FileDialogs* InstallFileDialogs(FileDialogs* dialogs)
{
    return g_dialogs.Install(dialogs);
}

void SetStandardFileDialogs(FileDialogs& dialogs)
{
    g_dialogs.SetStandard(dialogs);
}

namespace {

struct FilterEntry {
    QString description;
    QStringList patterns;
};

// The pairs of a filter in the Windows form, up to the empty pair that ends it.
QList<FilterEntry> FilterEntries(std::u16string_view windowsFilter)
{
    const QStringList parts = ToQString(windowsFilter).split(u'|');
    QList<FilterEntry> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            break;
        entries.append({parts[i], parts[i + 1].split(u';', Qt::SkipEmptyParts)});
    }
    return entries;
}

// Each pattern as written and in lower and upper case: the file systems here tell the cases apart,
// and some dialogs match the patterns as they are written.
QStringList EveryCase(const QStringList& patterns)
{
    QStringList spelt;
    for (const QString& pattern : patterns)
        spelt << pattern << pattern.toLower() << pattern.toUpper();
    spelt.removeDuplicates();
    return spelt;
}

QString QtNameFilter(const FilterEntry& entry)
{
    return QStringLiteral("%1(%2)").arg(entry.description, EveryCase(entry.patterns).join(u' '));
}

} // namespace

std::u16string QtNameFilters(std::u16string_view windowsFilter)
{
    QStringList filters;
    for (const FilterEntry& entry : FilterEntries(windowsFilter))
        filters << QtNameFilter(entry);
    return filters.join(QStringLiteral(";;")).toStdU16String();
}

std::u16string QtNameFilterFor(std::u16string_view windowsFilter, std::u16string_view fileName)
{
    const QString name = QFileInfo(ToQString(fileName)).fileName();
    for (const FilterEntry& entry : FilterEntries(windowsFilter))
        for (const QString& pattern : entry.patterns) {
            const QRegularExpression glob(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
            if (glob.match(name).hasMatch())
                return QtNameFilter(entry).toStdU16String();
        }
    return {};
}
