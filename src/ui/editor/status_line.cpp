/*
 * Builds the fixed-height row under the editor and keeps it in step with the editor settings, the
 * project and the current language. The constructor lays out the labels, connects the zoom and
 * colour signals to ShowZoom and ShowColours, and fills the line once. SetProject registers the
 * line as the project's observer, so a change of path renews the file name; the destructor passes
 * null to unregister. Retranslate rebuilds every language-bound text and reuses the last cell
 * given to SetCell.
 */
#include "ui/editor/status_line.h"

#include "app/vanecraft_app.h"
#include "editor/editor_settings.h"
#include "model/project.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>

namespace {

constexpr int kSwatchSize = 14;

void ShowSwatch(QLabel& swatch, COLORREF colour)
{
    // Only the red, green and blue bytes go into the style sheet: RGB(10, 10, 150) becomes
    // "rgb(10, 10, 150)".
    swatch.setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); border: 1px solid gray;")
                             .arg(GetRValue(colour))
                             .arg(GetGValue(colour))
                             .arg(GetBValue(colour)));
}

QString Label(TipText text)
{
    // The text is looked up in the current language's tips on each call, so Retranslate shows a
    // new language without caching anything.
    return ToQString(CVanecraftApp::Instance().m_languages.CurrentTips().Text(text));
}

} // namespace

CStatusLine::CStatusLine(const EditorSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(10);
    m_cell.setMinimumWidth(150);
    m_zoom.setMinimumWidth(60);
    for (QLabel* swatch : {&m_drawing, &m_background})
        swatch->setFixedSize(kSwatchSize, kSwatchSize);
    layout->addWidget(&m_cell);
    layout->addWidget(&m_zoom);
    layout->addWidget(&m_drawing);
    layout->addWidget(&m_background);
    layout->addWidget(&m_fileName, 1);
    // With kHeight 22 the mark is 16 pixels square, inside the 2-pixel top and bottom margins.
    const int mark = kHeight - 6;
    m_warning.setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(mark, mark));
    m_warning.setFixedSize(mark, mark);
    m_warning.hide();
    layout->addWidget(&m_warning);
    setFixedHeight(kHeight);
    connect(&settings, &EditorSettings::ZoomChanged, this, &CStatusLine::ShowZoom);
    connect(&settings, &EditorSettings::DrawingColourChanged, this, &CStatusLine::ShowColours);
    connect(&settings, &EditorSettings::BackgroundColourChanged, this, &CStatusLine::ShowColours);
    // The stored colours start at 0xFFFFFFFF, so this first call paints both swatches unless a
    // setting holds that very value.
    ShowColours();
    Retranslate();
}

void CStatusLine::SetCell(std::optional<CellIndex> cell)
{
    // Kept so that Retranslate can rebuild the text in another language; nullopt clears the label.
    m_shownCell = cell;
    m_cell.setText(cell ? QStringLiteral("%1 %2  %3 %4")
                              .arg(Label(kStatusRing))
                              .arg(cell->row)
                              .arg(Label(kStatusColumn))
                              .arg(cell->column)
                        : QString());
}

void CStatusLine::ShowZoom()
{
    m_zoom.setText(QStringLiteral("%1 %2").arg(Label(kStatusZoom)).arg(m_settings.Zoom()));
}

void CStatusLine::ShowColours()
{
    const COLORREF drawing = m_settings.DrawingColour();
    const COLORREF background = m_settings.BackgroundColour();
    // A swatch's style sheet is set only when its colour differs from the one shown, and the
    // member records what DrawingSwatch and BackgroundSwatch report.
    if (drawing != m_drawingColour)
        ShowSwatch(m_drawing, m_drawingColour = drawing);
    if (background != m_backgroundColour)
        ShowSwatch(m_background, m_backgroundColour = background);
}

CStatusLine::~CStatusLine()
{
    // Unregisters from the project through the same path as any other change of project.
    SetProject(nullptr);
}

void CStatusLine::SetProject(Project* project)
{
    if (m_pProject)
        m_pProject->RemoveObserver(this);
    m_pProject = project;
    if (m_pProject)
        m_pProject->AddObserver(this);
    ShowFileName();
}

void CStatusLine::ProjectChanged(const ProjectChange& change)
{
    // Only a change of path affects the line; other kinds are ignored.
    if (change.kind == ProjectChange::Kind::Path)
        ShowFileName();
}

void CStatusLine::ShowFileName()
{
    // Only the last part of the path is shown, so "/a/b/show.vc" appears as "show.vc".
    m_fileName.setText(m_pProject ? QFileInfo(ToQString(m_pProject->Path())).fileName() : QString());
}

void CStatusLine::Retranslate()
{
    SetCell(m_shownCell);
    ShowZoom();
    m_drawing.setToolTip(Label(kTipColour));
    m_background.setToolTip(Label(kTipBackground));
}

void CStatusLine::SetWarning(const QString& reason)
{
    m_warning.setToolTip(reason);
    m_warning.setAccessibleDescription(reason);
    // The reason is also the accessible description; an empty reason hides the mark but is still
    // stored as the tooltip.
    m_warning.setVisible(!reason.isEmpty());
}
