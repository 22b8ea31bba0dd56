/*
 * Rebuilds the arrow's menu each time it is about to show: a disabled placeholder when the list is
 * empty, one numbered entry per path in the order the source gives, then a separator and the entry
 * for the kept work. Choosing a path passes it to the `chosen` callback.
 */
#include "ui/main/recent_projects_button.h"

#include "platform/qt_text.h"

#include <QDir>
#include <QFontMetrics>

namespace {

constexpr int kLongestItemPixels = 480;

} // namespace

RecentProjectsButton::RecentProjectsButton(QWidget& openButton, ListSource list, Choice chosen,
                                           std::function<void()> recoverWork)
    : EdgeMenuButton(openButton)
    , m_list(std::move(list))
    , m_chosen(std::move(chosen))
    , m_recoverWork(std::move(recoverWork))
{
    connect(&Menu(), &QMenu::aboutToShow, this, &RecentProjectsButton::Fill);
}

void RecentProjectsButton::SetTexts(const QString& tip, const QString& empty, const QString& recoverWork)
{
    setToolTip(tip);
    m_empty = empty;
    m_recoverWorkText = recoverWork;
}

void RecentProjectsButton::Fill()
{
    // The entries from the previous opening are removed, so they do not pile up.
    Menu().clear();
    const std::vector<std::u16string>& paths = m_list();
    if (paths.empty())
        Menu().addAction(m_empty)->setEnabled(false);
    AddRecentProjects(paths);
    Menu().addSeparator();
    connect(Menu().addAction(m_recoverWorkText), &QAction::triggered, this, [this] { m_recoverWork(); });
}

void RecentProjectsButton::AddRecentProjects(const std::vector<std::u16string>& paths)
{
    const QFontMetrics metrics(Menu().font());
    int number = 1;
    for (const std::u16string& path : paths) {
        const QString shown = QDir::toNativeSeparators(ToQString(path));
        // Eliding in the middle to 480 pixels keeps both the start of the path and the file name;
        // the tooltip holds the full path.
        const QString text = metrics.elidedText(shown, Qt::ElideMiddle, kLongestItemPixels);
        // The number is the mnemonic, and each '&' in the path is doubled so it shows as itself: a
        // third path "C:\A&B\x" becomes "&3 C:\A&&B\x", shown as "3 C:\A&B\x" with the 3
        // underlined.
        QAction* action = Menu().addAction(QStringLiteral("&%1 %2").arg(number++).arg(QString(text).replace(u'&', QStringLiteral("&&"))));
        action->setToolTip(shown);
        // The path is captured by value because the vector the source returned need not last until
        // the entry is chosen.
        connect(action, &QAction::triggered, this, [this, path] { m_chosen(path); });
    }
}
