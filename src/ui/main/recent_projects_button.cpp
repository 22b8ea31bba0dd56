#include "ui/main/recent_projects_button.h"

#include "platform/qt_text.h"

#include <QDir>
#include <QFontMetrics>

namespace {

constexpr int kLongestItemPixels = 480;

} // namespace

RecentProjectsButton::RecentProjectsButton(QWidget& openButton, ListSource list, Choice chosen)
    : EdgeMenuButton(openButton)
    , m_list(std::move(list))
    , m_chosen(std::move(chosen))
{
    connect(&Menu(), &QMenu::aboutToShow, this, &RecentProjectsButton::Fill);
}

void RecentProjectsButton::SetTexts(const QString& tip, const QString& empty)
{
    setToolTip(tip);
    m_empty = empty;
}

void RecentProjectsButton::Fill()
{
    Menu().clear();
    const std::vector<std::u16string>& paths = m_list();
    if (paths.empty()) {
        Menu().addAction(m_empty)->setEnabled(false);
        return;
    }
    const QFontMetrics metrics(Menu().font());
    int number = 1;
    for (const std::u16string& path : paths) {
        const QString shown = QDir::toNativeSeparators(ToQString(path));
        const QString text = metrics.elidedText(shown, Qt::ElideMiddle, kLongestItemPixels);
        QAction* action = Menu().addAction(QStringLiteral("&%1 %2").arg(number++).arg(QString(text).replace(u'&', QStringLiteral("&&"))));
        action->setToolTip(shown);
        connect(action, &QAction::triggered, this, [this, path] { m_chosen(path); });
    }
}
