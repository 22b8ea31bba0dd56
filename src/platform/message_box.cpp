#include "platform/message_box.h"

#include "platform/qt_text.h"
#include "platform/replaceable.h"

#include <QApplication>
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
        return QMessageBox::NoIcon;
    }
};

QtMessageBoxes g_qtBoxes;
Replaceable<MessageBoxes> g_boxes(g_qtBoxes);

} // namespace

MessageBoxes& CurrentMessageBoxes()
{
    return g_boxes.Current();
}

MessageBoxes* InstallMessageBoxes(MessageBoxes* boxes)
{
    return g_boxes.Install(boxes);
}
