#pragma once

#include "ui/main/edge_menu_button.h"

#include <functional>
#include <string>
#include <vector>

// The drop-down part of the Open button: a small arrow at its right edge that offers the recent
// projects in a menu, the newest first, and under them the work kept by the recovery copies. A
// click on the rest of the button opens as before.
class RecentProjectsButton : public EdgeMenuButton {
    Q_OBJECT

public:
    using ListSource = std::function<const std::vector<std::u16string>&()>;
    using Choice = std::function<void(const std::u16string& path)>;

    // Lies over the right edge of `openButton`; `list` gives the paths each time the menu opens;
    // `recoverWork` is called by the entry of the kept work.
    RecentProjectsButton(QWidget& openButton, ListSource list, Choice chosen, std::function<void()> recoverWork);

    // The tooltip, the text of an empty list and that of the kept work's entry, in the current language.
    void SetTexts(const QString& tip, const QString& empty, const QString& recoverWork);
private:
    void Fill();
    void AddRecentProjects(const std::vector<std::u16string>& paths);

    ListSource m_list;
    Choice m_chosen;
    std::function<void()> m_recoverWork;
    QString m_empty;
    QString m_recoverWorkText;
};
