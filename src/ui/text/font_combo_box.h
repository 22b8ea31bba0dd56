#pragma once

#include "text/font_list.h"

#include <QComboBox>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

// Draws a line of the font list: the type mark at the left, then the face's name in the face
// itself.
class CFontItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kMarkSize = 16;
    static constexpr int kTextIndent = 22;
    static constexpr int kMinItemHeight = 16;

    CFontItemDelegate(std::shared_ptr<const FontList> list, QObject* parent);

    // The entry a line shows, or null for a line that shows none.
    const CFontInfo* Entry(const QModelIndex& index) const;
    // The font the line's name is drawn in, given the interface font of the list.
    QFont NameFont(const QModelIndex& index, const QFont& interfaceFont) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::shared_ptr<const FontList> m_fontList;
};

// The font face list of the text dialog: every family of the system once, sorted without regard
// to case, each name shown in its own face with its type mark. All lists share one enumeration of
// the system's fonts, made when the first list is built.
class CFontComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CFontComboBox(QWidget* parent = nullptr);

    // Puts every entry into the list; nothing is selected after.
    void FillList();
    // Selects the line whose face is exactly `face` (with case); false leaves the selection as it was.
    bool SelectFace(const QString& face);
    // Selects the face, or for a face that is not installed the listed face that draws in its
    // place (StandInFace), so that the list shows the face the text is drawn in; false, with the
    // selection as it was, when neither is listed.
    bool SelectDrawingFace(const QString& face);

    const CFontItemDelegate& ItemDelegate() const { return *m_pDelegate; }

    // The width the open list takes: its longest name drawn as its line draws it, after the type
    // mark, so that every name shows whole however narrow the closed list is.
    int PopupWidth() const;

protected:
    // The closed list shows its chosen line the way the open list draws it; its tooltip names the
    // chosen face whole.
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;

private:
    std::shared_ptr<const FontList> m_fontList;
    std::vector<FontListItem> m_items;
    CFontItemDelegate* m_pDelegate;
};
