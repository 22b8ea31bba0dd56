#pragma once

#include <QToolButton>

#include <memory>

class CSpinPreviewWnd;
class QRadioButton;
class Project;
class ScreenList;

// The main window's button of the spin preview, at the right end of the rotation direction's
// group: its command opens the preview and closes it again, and it stays pressed while the preview
// is open.
// The preview window is made the first time it is opened and follows the direction's radio button.
class SpinPreviewButton : public QToolButton {
    Q_OBJECT

public:
    SpinPreviewButton(QWidget& window, Project& project, ScreenList& list, QRadioButton& counterClockwise);
    ~SpinPreviewButton() override;

    // Opens the preview (also out of its minimized state), or closes it when it is open.
    void Toggle();
    // Keeps to the right end of the direction group, `group` in the window's pixels.
    void Place(const QRect& group);
    // The preview's texts in the current language.
    void Retranslate();
    // The preview window; null until it was first opened.
    CSpinPreviewWnd* Preview() { return m_pPreview.get(); }

private:
    // Beside the main window where the screen has room, else over its far side under its top row.
    void PlacePreview();

    QWidget& m_window;
    Project& m_project;
    ScreenList& m_list;
    QRadioButton& m_counterClockwise;
    std::unique_ptr<CSpinPreviewWnd> m_pPreview;
};
