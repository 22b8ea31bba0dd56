#pragma once

// The disc drawn with QPainter, the reference the editor's own rendering is measured against,
// and the warm-up every benchmark program that measures it runs first.

#include "editor/cell_painting.h"
#include "editor/disc_canvas.h"
#include "editor/disc_geometry.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <span>
#include <vector>

inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The picture of the disc with QPainter: the outside colour, every cell an aliased polygon in its
// colour, then the grid layer composed over it with an opacity of 160/255.
class QPainterDisc {
public:
    explicit QPainterDisc(const DiscGeometry& geometry)
        : m_geometry(geometry),
          m_grid(geometry.CanvasWidth(), geometry.CanvasWidth(), QImage::Format_ARGB32_Premultiplied),
          m_canvas(geometry.CanvasWidth(), geometry.CanvasWidth(), QImage::Format_RGB32)
    {
        m_cells.reserve(kScreenPixels);
        for (int row = 0; row < kScreenRows; ++row) {
            for (int column = 0; column < kScreenColumns; ++column) {
                const auto& q = geometry.Corners(row, column).q;
                m_cells.push_back(QPolygon({QPoint(q[0].x, q[0].y), QPoint(q[1].x, q[1].y), QPoint(q[2].x, q[2].y), QPoint(q[3].x, q[3].y)}));
            }
        }
        DrawGridLines();
    }

    void DrawGridLines()
    {
        m_grid.fill(Qt::transparent);
        QPainter painter(&m_grid);
        for (int row = 0; row < kScreenRows; ++row) {
            for (int column = 0; column < kScreenColumns; ++column) {
                const auto& q = m_geometry.Corners(row, column).q;
                painter.setPen(ToQColor(kRadialGridColour));
                painter.drawLine(q[0].x, q[0].y, q[1].x, q[1].y);
                painter.setPen(ToQColor(kRingGridColour));
                painter.drawLine(q[1].x, q[1].y, q[2].x, q[2].y);
            }
        }
    }

    void Render(std::span<const COLORREF, kScreenPixels> screen)
    {
        QPainter painter(&m_canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(m_canvas.rect(), ToQColor(kOutsideColour));
        painter.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            painter.setBrush(ToQColor(screen[i]));
            painter.drawPolygon(m_cells[i]);
        }
        painter.setOpacity(kGridOpacity / 255.0);
        painter.drawImage(0, 0, m_grid);
    }

    const QImage& Canvas() const { return m_canvas; }

private:
    const DiscGeometry& m_geometry;
    std::vector<QPolygon> m_cells;
    QImage m_grid;
    QImage m_canvas;
};
