/*
 * Implements the program's message-box and file-dialog interfaces with Qt, each parented to the
 * active window. A message box maps the button set onto Qt's standard buttons and maps the pressed
 * button back to IDYES, IDNO, IDCANCEL or IDOK. The file dialog is configured from a request by
 * PrepareFileDialog and yields the first selected path. UseQtDialogs registers one static instance
 * of each.
 */
#include "ui/common/qt_dialogs.h"

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class QtMessageBoxes final : public MessageBoxes {
public:
    int Show(MessageIcon icon, MessageButtons buttons, std::u16string_view text) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QApplication::applicationName());
        box.setText(ToQString(text));
        box.setIcon(QtIcon(icon));
        switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Cancel:
            return IDCANCEL;
        default:
            // Any other result, such as OK or closing a box that has no Cancel button, counts as
            // IDOK for an Ok box and as IDCANCEL otherwise.
            return buttons == MessageButtons::Ok ? IDOK : IDCANCEL;
        }
    }

private:
    static QMessageBox::Icon QtIcon(MessageIcon icon)
    {
        switch (icon) {
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        }
        // Reached only for a value outside the enum's listed cases.
        return QMessageBox::NoIcon;
    }
};

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<std::u16string> Ask(const FileDialogRequest& request) override
    {
        QFileDialog dialog(QApplication::activeWindow());
        PrepareFileDialog(dialog, request);
        // Cancelling, or accepting with nothing selected, gives nothing.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst().toStdU16String();
    }
};

} // namespace

void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request)
{
    const bool open = request.kind == FileDialogRequest::Kind::Open;
    dialog.setWindowTitle(ToQString(request.title));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The filter is turned into Qt's ";;"-separated form, then split into one entry per file type.
    dialog.setNameFilters(ToQString(QtNameFilters(request.filter)).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    // The entry that QtNameFilterFor gives for the initial name is preselected; an empty result
    // leaves Qt's default choice.
    const std::u16string kind = QtNameFilterFor(request.filter, request.initialName);
    if (!kind.empty())
        dialog.selectNameFilter(ToQString(kind));
    const QString initial = ToQString(request.initialName);
    // A name with wildcards is a pattern, not a file, so it is not preselected.
    if (!initial.isEmpty() && !initial.contains(u'*') && !initial.contains(u'?'))
        dialog.selectFile(initial);
}

void UseQtDialogs()
{
    // Function-local statics live until the program ends, so the registered references stay valid,
    // and repeated calls register the same objects.
    static QtMessageBoxes boxes;
    static QtFileDialogs dialogs;
    SetStandardMessageBoxes(boxes);
    SetStandardFileDialogs(dialogs);
}
