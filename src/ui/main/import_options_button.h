#pragma once

#include "ui/main/edge_menu_button.h"

#include <QAction>

class ImportOptions;

// The drop-down part of the Import button: a menu with the choice of dithering imported pictures
// instead of reducing them to the LEDs by the threshold, kept in the import options.
class ImportOptionsButton : public EdgeMenuButton {
    Q_OBJECT

public:
    ImportOptionsButton(QWidget& importButton, ImportOptions& options);

    // The tooltip and the menu entry's text, in the current language.
    void SetTexts(const QString& tip, const QString& dither);

    QAction& DitherAction() { return m_dither; }

private:
    QAction m_dither;
};
