/*
 * A small arrow button laid over the right end of the Open button that pops up a menu of recent
 * projects. The menu is rebuilt from the list source each time it is about to show, so it always
 * reflects the current list. Choosing an item hands that item's path to the choice callback.
 */
#include "app/recent_projects_button.h"

#include "platform/qt_text.h"

#include <QDir>
#include <QFontMetrics>

namespace {

constexpr int kArrowWidth = 16;
constexpr int kArrowMargin = 3;
constexpr int kLongestItemPixels = 480;

} // namespace

// The Open button is the parent, so the geometry set by Place is relative to it.
RecentProjectsButton::RecentProjectsButton(QWidget& openButton, ListSource list, Choice chosen)
    : QToolButton(&openButton)
    , m_menu(this)
    , m_list(std::move(list))
    , m_chosen(std::move(chosen))
{
    setArrowType(Qt::DownArrow);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    // The menu opens under the arrow on a click; given to the button as its menu it would add a
    // second, smaller arrow.
    connect(this, &QToolButton::clicked, this, [this] { m_menu.popup(mapToGlobal(QPoint(0, height()))); });
    m_menu.setToolTipsVisible(true);
    connect(&m_menu, &QMenu::aboutToShow, this, &RecentProjectsButton::Fill);
    // Place sizes the arrow from the Open button's size at this moment.
    Place();
}

void RecentProjectsButton::SetTexts(const QString& tip, const QString& empty)
{
    setToolTip(tip);
    m_empty = empty;
}

void RecentProjectsButton::Place()
{
    const QWidget* open = parentWidget();
    // For an Open button 96 × 49, the arrow sits at x 77, y 3, and is 16 wide and 43 high.
    setGeometry(open->width() - kArrowWidth - kArrowMargin, kArrowMargin, kArrowWidth,
                open->height() - 2 * kArrowMargin);
}

void RecentProjectsButton::Fill()
{
    m_menu.clear();
    const std::vector<std::u16string>& paths = m_list();
    if (paths.empty()) {
        // A single disabled item carries the empty-list text given by SetTexts, which stays empty
        // until SetTexts is called.
        m_menu.addAction(m_empty)->setEnabled(false);
        return;
    }
    const QFontMetrics metrics(m_menu.font());
    int number = 1;
    for (const std::u16string& path : paths) {
        const QString shown = QDir::toNativeSeparators(ToQString(path));
        // Eliding in the middle to 480 pixels keeps both the start of the path and the file name
        // visible. The tooltip holds the full path.
        const QString text = metrics.elidedText(shown, Qt::ElideMiddle, kLongestItemPixels);
        // The number after & gives the item a keyboard accelerator, 1 for the newest. Ampersands
        // in the path are doubled so they show instead of marking one.
        QAction* action = m_menu.addAction(QStringLiteral("&%1 %2").arg(number++).arg(QString(text).replace(u'&', QStringLiteral("&&"))));
        action->setToolTip(shown);
        // The path is captured by value, so the item keeps its path even if the list changes while
        // the menu is open.
        connect(action, &QAction::triggered, this, [this, path] { m_chosen(path); });
    }
}
