#include "ui/text/font_combo_box.h"

#include "res/resources.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStylePainter>

#include <algorithm>

CFontItemDelegate::CFontItemDelegate(std::shared_ptr<const FontList> list, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_fontList(std::move(list))
{
}

const CFontInfo* CFontItemDelegate::Entry(const QModelIndex& index) const
{
    bool valid = false;
    const int entry = index.data(Qt::UserRole).toInt(&valid);
    // Null for an invalid index, for user data that is not an integer, and for an index outside
    // the list's entries.
    if (!index.isValid() || !valid || entry < 0 || entry >= static_cast<int>(m_fontList->Entries().size()))
        return nullptr;
    return &m_fontList->Entries()[static_cast<std::size_t>(entry)];
}

QFont CFontItemDelegate::NameFont(const QModelIndex& index, const QFont& interfaceFont) const
{
    const CFontInfo* entry = Entry(index);
    // Lines without an entry are drawn in the interface font.
    return entry ? ItemFont(*entry, interfaceFont) : interfaceFont;
}

void CFontItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The delegate paints the whole line itself, background included, in the highlight when the
    // line is selected.
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // Only the QStyleOption part of the item option is copied into the focus option.
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    QRect text = option.rect;
    if (const CFontInfo* entry = Entry(index)) {
        // A negative mark means no mark image, but the text is still indented so all names line
        // up.
        const int mark = TypeMarkImage(*entry);
        if (mark >= 0)
            painter->drawPixmap(text.left(), text.top() + (text.height() - kMarkSize) / 2,
                                StripImage(kBmpFontTypes, mark, painter->device()->devicePixelRatioF()));
        text.setLeft(text.left() + kTextIndent);
    }
    painter->setFont(NameFont(index, option.font));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
    painter->restore();
}

QSize CFontItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The line takes the full width offered and is never lower than kMinItemHeight.
    return {option.rect.width(), std::max(kMinItemHeight, option.fontMetrics.height())};
}

CFontComboBox::CFontComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_fontList(AcquireSharedFontList())
    , m_pDelegate(new CFontItemDelegate(m_fontList, this))
{
    setItemDelegate(m_pDelegate);
    // The tool tip always repeats the current line's text.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
    FillList();
}

void CFontComboBox::FillList()
{
    clear();
    m_items = ListItems(*m_fontList);
    for (const FontListItem& item : m_items)
        addItem(item.text, item.entry);
    // After a fill no line is current, so the closed box shows only its frame until a face is
    // selected.
    setCurrentIndex(-1);
}

bool CFontComboBox::SelectFace(const QString& face)
{
    const int found = FindFace(m_items, *m_fontList, face);
    if (found < 0)
        return false;
    setCurrentIndex(found);
    return true;
}

bool CFontComboBox::SelectDrawingFace(const QString& face)
{
    return SelectFace(face) || SelectFace(StandInFace(*m_fontList, face));
}

int CFontComboBox::PopupWidth() const
{
    // The scroll bar and the list's frame take a little room beside the lines.
    const int chrome = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * view()->frameWidth() + 8;
    // Starting from the box's width keeps the popup from being narrower than the box. Each line is
    // then measured in its own font, plus the indent and the chrome.
    int widest = width();
    for (int i = 0; i < count(); ++i) {
        const QModelIndex line = model()->index(i, modelColumn(), rootModelIndex());
        const QFontMetrics metrics(m_pDelegate->NameFont(line, font()));
        widest = std::max(widest, CFontItemDelegate::kTextIndent + metrics.horizontalAdvance(itemText(i)) + chrome);
    }
    return widest;
}

void CFontComboBox::showPopup()
{
    view()->setMinimumWidth(PopupWidth());
    QComboBox::showPopup();
}

void CFontComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox frame;
    initStyleOption(&frame);
    painter.drawComplexControl(QStyle::CC_ComboBox, frame);
    // With no current line only the empty frame is drawn.
    if (currentIndex() < 0)
        return;
    QStyleOptionViewItem line;
    line.initFrom(this);
    line.rect = style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
    line.font = font();
    // Selection and focus are cleared, the base made transparent and the text given the button's
    // text colour, so the name sits in the box's edit field like a plain label.
    line.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    line.palette.setBrush(QPalette::Base, Qt::transparent);
    line.palette.setColor(QPalette::Text, palette().color(QPalette::ButtonText));
    m_pDelegate->paint(&painter, line, model()->index(currentIndex(), modelColumn(), rootModelIndex()));
}
