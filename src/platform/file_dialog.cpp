#include "platform/file_dialog.h"

#include "platform/qt_text.h"
#include "platform/replaceable.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>

namespace {

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<std::u16string> Ask(const FileDialogRequest& request) override
    {
        const bool open = request.kind == FileDialogRequest::Kind::Open;
        QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title));
        dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setNameFilters(ToQString(QtNameFilters(request.filter)).split(QStringLiteral(";;")));
        dialog.setDefaultSuffix(ToQString(request.defaultExtension));
        const QString initial = ToQString(request.initialName);
        if (!initial.isEmpty() && !initial.contains(u'*') && !initial.contains(u'?'))
            dialog.selectFile(initial);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst().toStdU16String();
    }
};

QtFileDialogs g_qtDialogs;
Replaceable<FileDialogs> g_dialogs(g_qtDialogs);

} // namespace

FileDialogs& CurrentFileDialogs()
{
    return g_dialogs.Current();
}

FileDialogs* InstallFileDialogs(FileDialogs* dialogs)
{
    return g_dialogs.Install(dialogs);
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
