#pragma once

#include "editor/disc_geometry.h"
#include "model/project_observer.h"
#include "platform/colorref.h"

#include <QLabel>
#include <QWidget>

#include <optional>

class EditorSettings;
class Project;

// The line under the editor: the ring and column of the LED under the pointer, the zoom, the
// drawing and background colours as two swatches, the open project's file name, and a warning mark
// while unsaved work is not protected, whose tooltip says why. The zoom and
// the colours follow the editor's settings, the file name the project; the labels follow the
// current language.
class CStatusLine : public QWidget, private ProjectObserver {
    Q_OBJECT

public:
    static constexpr int kHeight = 22;

    explicit CStatusLine(const EditorSettings& settings, QWidget* parent = nullptr);
    ~CStatusLine() override;

    // The project whose file name the line shows; none shows no name.
    void SetProject(Project* project);
    void SetCell(std::optional<CellIndex> cell);
    // Shows the labels in the current language again.
    void Retranslate();
    // Shows the warning mark with the reason as its tooltip; an empty reason hides it.
    void SetWarning(const QString& reason);

    bool WarningShown() const { return !m_warning.isHidden(); }
    QString WarningText() const { return m_warning.toolTip(); }
    QString CellText() const { return m_cell.text(); }
    QString ZoomText() const { return m_zoom.text(); }
    QString FileNameText() const { return m_fileName.text(); }
    COLORREF DrawingSwatch() const { return m_drawingColour; }
    COLORREF BackgroundSwatch() const { return m_backgroundColour; }

private:
    void ShowZoom();
    void ShowColours();
    void ShowFileName();
    void ProjectChanged(const ProjectChange& change) override;

    const EditorSettings& m_settings;
    Project* m_pProject = nullptr;
    QLabel m_cell;
    QLabel m_zoom;
    QLabel m_drawing;
    QLabel m_background;
    QLabel m_fileName;
    QLabel m_warning;
    std::optional<CellIndex> m_shownCell;
    COLORREF m_drawingColour = 0xFFFFFFFF;
    COLORREF m_backgroundColour = 0xFFFFFFFF;
};
