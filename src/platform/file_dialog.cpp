#include "platform/file_dialog.h"

#include "platform/qt_text.h"
#include "platform/replaceable.h"

#include <QStringList>
#include <QString>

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

std::u16string QtNameFilters(std::u16string_view windowsFilter)
{
    const QStringList parts = ToQString(windowsFilter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = parts[i + 1];
        if (description.isEmpty() && patterns.isEmpty())
            break;
        // Qt reads the patterns from the parentheses at the end of the description.
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        if (description.endsWith(shown))
            description.chop(shown.size());
        filters << QStringLiteral("%1(%2)").arg(description, QString(patterns).replace(u';', u' '));
    }
    return filters.join(QStringLiteral(";;")).toStdU16String();
}
