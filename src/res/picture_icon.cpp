/*
 * Implements PictureIcon with an icon engine that draws each requested size once through the
 * supplied function. It keeps the pixmap per size and mode. Other modes are derived from the
 * normal pixmap through a plain QIcon. Painting asks for the rectangle's size scaled by the
 * device's pixel ratio.
 */
#include "res/picture_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <tuple>
#include <utility>

namespace {

class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(std::function<QImage(QSize)> draw)
        : m_draw(std::move(draw))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The key leaves out the state, so every state shares one picture. The reference survives
        // the recursive call because insertions into a std::map keep references valid.
        QPixmap& kept = m_pixmaps[{size.width(), size.height(), mode}];
        if (!kept.isNull())
            return kept;
        const QPixmap normal = mode == QIcon::Normal ? QPixmap::fromImage(m_draw(size)) : pixmap(size, QIcon::Normal, state);
        kept = mode == QIcon::Normal ? normal : QIcon(normal).pixmap(size, mode, state);
        return kept;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QIconEngine* clone() const override { return new PictureIconEngine(*this); }
    bool isNull() override { return false; }

private:
    std::function<QImage(QSize)> m_draw;
    std::map<std::tuple<int, int, int>, QPixmap> m_pixmaps;
};

} // namespace

QIcon PictureIcon(std::function<QImage(QSize)> draw)
{
    return QIcon(new PictureIconEngine(std::move(draw)));
}
