/*
 * Shows the editor's status line. From left to right it holds the row and column of the cell under
 * the pointer, the zoom, one swatch each for the drawing and background colours, and the file name
 * in the remaining width. Labels are looked up from the current language's tips on each update.
 * The shown cell and zoom are stored so that Retranslate can rebuild their texts after a language
 * change.
 */
#include "frame/status_line.h"

#include "app/vanecraft_app.h"
#include "platform/qt_text.h"

#include <QHBoxLayout>

namespace {

constexpr int kSwatchSize = 14;

void ShowSwatch(QLabel& swatch, COLORREF colour)
{
    // The swatch is coloured by a style sheet built from the COLORREF's red, green and blue
    // channels.
    swatch.setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); border: 1px solid gray;")
                             .arg(GetRValue(colour))
                             .arg(GetGValue(colour))
                             .arg(GetBValue(colour)));
}

// Looked up on every call, so the text always follows the language current at that moment.
QString Label(TipText text)
{
    return ToQString(CVanecraftApp::Instance().m_languages.CurrentTips().Text(text));
}

} // namespace

CStatusLine::CStatusLine(QWidget* parent)
    : QWidget(parent)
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
    // Stretch factor 1 gives the file name all the spare width.
    layout->addWidget(&m_fileName, 1);
    setFixedHeight(kHeight);
    Retranslate();
}

void CStatusLine::SetCell(std::optional<CellIndex> cell)
{
    m_shownCell = cell;
    // With no cell, the text is emptied rather than left at the last cell.
    m_cell.setText(cell ? QStringLiteral("%1 %2  %3 %4")
                              .arg(Label(kStatusRing))
                              .arg(cell->row)
                              .arg(Label(kStatusColumn))
                              .arg(cell->column)
                        : QString());
}

void CStatusLine::SetZoom(int zoom)
{
    m_nZoom = zoom;
    m_zoom.setText(QStringLiteral("%1 %2").arg(Label(kStatusZoom)).arg(zoom));
}

void CStatusLine::SetColours(COLORREF drawing, COLORREF background)
{
    // A swatch is restyled only when its colour differs from the stored one, so the editor's
    // repeated calls with unchanged colours do not touch the style sheets.
    if (drawing != m_drawingColour)
        ShowSwatch(m_drawing, m_drawingColour = drawing);
    if (background != m_backgroundColour)
        ShowSwatch(m_background, m_backgroundColour = background);
}

void CStatusLine::SetFileName(const QString& name)
{
    m_fileName.setText(name);
}

void CStatusLine::Retranslate()
{
    // Reuses the stored cell and zoom, so only the labels change.
    SetCell(m_shownCell);
    SetZoom(m_nZoom);
    m_drawing.setToolTip(Label(kTipColour));
    m_background.setToolTip(Label(kTipBackground));
}
