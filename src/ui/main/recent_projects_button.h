#pragma once

#include "ui/main/edge_menu_button.h"

#include <functional>
#include <string>
#include <vector>

// The drop-down part of the Open button: a small arrow at its right edge that offers the recent
// projects in a menu, the newest first. A click on the rest of the button opens as before.
class RecentProjectsButton : public EdgeMenuButton {
    Q_OBJECT

public:
    using ListSource = std::function<const std::vector<std::u16string>&()>;
    using Choice = std::function<void(const std::u16string& path)>;

    // Lies over the right edge of `openButton`; `list` gives the paths each time the menu opens.
    RecentProjectsButton(QWidget& openButton, ListSource list, Choice chosen);

    // The tooltip and the text of an empty list, in the current language.
    void SetTexts(const QString& tip, const QString& empty);
private:
    void Fill();

    ListSource m_list;
    Choice m_chosen;
    QString m_empty;
};
