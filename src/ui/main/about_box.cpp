/*
 * Builds the About dialog: the program icon on the left and, beside it, a column of four labels
 * (the bold name, the version, the description and the licences line), with an OK button below.
 * The texts come from the language table given to the constructor; the version and licences lines
 * fill placeholders through Formatted. Text joins the four labels' texts in the order they are
 * shown, one per line.
 */
#include "ui/main/about_box.h"

#include "lang/added_texts.h"
#include "lang/message_format.h"
#include "platform/qt_text.h"
#include "res/resources.h"

#include <hidapi/hidapi.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int kIconSize = 64;
constexpr int kTextWidth = 380;

// Fills up to two placeholders of an added text. The values are converted into local u16strings
// first because the string_views in `args` must point at storage that lives through
// FormatMessageText. A call with one value, such as the version's, leaves the second as an empty
// QString.
QString Formatted(const LangTable& language, AddedText text, const std::array<QString, 2>& values)
{
    const std::u16string first = values[0].toStdU16String();
    const std::u16string second = values[1].toStdU16String();
    const FormatArg args[] = {std::u16string_view(first), std::u16string_view(second)};
    return ToQString(FormatMessageText(AddedTextOf(language, text), args));
}

// A fixed width with word wrap makes a long text grow downward instead of widening the fixed-size
// dialog; the text is selectable so it can be copied.
QLabel* WrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AboutBox::AboutBox(const LangTable& language, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(ToQString(AddedTextOf(language, AddedText::AboutTitle)));

    auto* icon = new QLabel(this);
    icon->setPixmap(ResourcePixmap(kIconProgram, kIconSize, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);

    m_pName = new QLabel(QStringLiteral("Spinvane"), this);
    QFont nameFont = m_pName->font();
    nameFont.setBold(true);
    // For example, a 9 point font becomes 12.6 points.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
    m_pName->setFont(nameFont);
    m_pVersion = new QLabel(Formatted(language, AddedText::AboutVersion, {QCoreApplication::applicationVersion()}), this);
    m_pWhat = WrappedLabel(ToQString(AddedTextOf(language, AddedText::AboutWhat)), this);
    m_pLicences = WrappedLabel(
        Formatted(language, AddedText::AboutLicences, {QString::fromLatin1(qVersion()), QStringLiteral(HID_API_VERSION_STR)}),
        this);

    auto* texts = new QVBoxLayout;
    for (QLabel* label : {m_pName, m_pVersion, m_pWhat, m_pLicences})
        texts->addWidget(label);
    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addLayout(texts);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // The dialog takes the size its content asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString AboutBox::Text() const
{
    return QStringList{m_pName->text(), m_pVersion->text(), m_pWhat->text(), m_pLicences->text()}.join(u'\n');
}
