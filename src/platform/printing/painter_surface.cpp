/*
 * Draws the shared drawing model with a QPainter. setScale stores an origin and a separate scale
 * for each axis, and toDevice applies them to every point drawn. The font is handed to the painter
 * only when a text or a line height needs it, and its ascent and height are kept until a size
 * change or font() marks them stale. The pen changes colour only when a drawing needs a different
 * one, and a fill brush is set only for the length of a wedge.
 */
#include "platform/printing/painter_surface.h"

#include "platform/text/fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lukana::platform {

QColor paletteColor(int index) {
    static const QColor palette[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    return index >= 0 && index < 16 ? palette[index] : QColor(0, 0, 0);
}

PainterSurface::PainterSurface(QPainter& painter, QRectF area, PenUnit penUnit)
    : painter_(painter), area_(area), penUnit_(penUnit), font_(pageFont()) {
    font_.setPointSizeF(10);
    painter_.setBrush(Qt::NoBrush);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(penUnit == PenUnit::Pixel);
    painter_.setPen(pen);
    // By default one user unit is one device unit from the area's corner. setLineWidth then turns
    // the plain 1-unit pen into the chosen unit.
    setScale(QPointF(0, 0), QPointF(area.width(), area.height()));
    setLineWidth(1);
}

void PainterSurface::setScale(QPointF topLeft, QPointF bottomRight) {
    const double width = bottomRight.x() - topLeft.x();
    const double height = bottomRight.y() - topLeft.y();
    if (width == 0 || height == 0)
        return; // a scale without extent would put everything at infinity
    origin_ = topLeft;
    // An area 1000 device units wide with x from 0 to 100 gives scaleX_ 10, so x 50 lands 500
    // units right of the area's left edge. A top of 100 and a bottom of 0 make scaleY_ negative,
    // so y grows upwards.
    scaleX_ = area_.width() / width;
    scaleY_ = area_.height() / height;
}

QPointF PainterSurface::toDevice(QPointF user) const {
    return {area_.left() + (user.x() - origin_.x()) * scaleX_,
            area_.top() + (user.y() - origin_.y()) * scaleY_};
}

void PainterSurface::setFontSize(double points) {
    // A size of 0 or less is ignored, and the same size keeps the cached metrics valid.
    if (points > 0 && points != font_.pointSizeF()) {
        font_.setPointSizeF(points);
        fontApplied_ = false;
    }
}

QFont& PainterSurface::font() {
    // Whoever gets the font may change it, so the next text applies and measures it again.
    fontApplied_ = false;
    return font_;
}

// A chart draws hundreds of texts in one font: hand it to the painter and measure it once.
void PainterSurface::applyFont() const {
    if (fontApplied_)
        return;
    painter_.setFont(font_);
    // These are measured on the painter's own font and device, so the cached ascent matches what
    // drawText renders.
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    ascent_ = metrics.ascent();
    height_ = metrics.height();
    fontApplied_ = true;
}

void PainterSurface::text(QPointF topLeft, const QString& text) {
    applyFont();
    usePenColor(foreColor_);
    const QPointF at = toDevice(topLeft);
    // drawText places text by its baseline, so the ascent moves the given top-left corner down
    // onto it.
    painter_.drawText(QPointF(at.x(), at.y() + ascent_), text);
}

double PainterSurface::textWidth(const QString& text) const {
    // Device width is turned into user units: 200 device units at scaleX_ 10 is 20.
    return QFontMetricsF(font_, painter_.device()).horizontalAdvance(text) / scaleX_;
}

double PainterSurface::lineHeight() const {
    applyFont();
    return height_ / scaleY_;
}

void PainterSurface::print(const QString& text) {
    this->text(position_, text);
    // lineHeight is in user units, so the position moves down one line even when y grows upwards.
    position_ = QPointF(origin_.x(), position_.y() + lineHeight());
}

void PainterSurface::setLineWidth(int width) {
    QPen pen = painter_.pen();
    if (penUnit_ == PenUnit::Pixel) {
        pen.setWidth(std::max(1, width));
    } else {
        // There are 254 tenths of a millimetre in an inch. At 600 dpi that is about 2.36 dots
        // each, so a width of 3 becomes about 7.1 dots.
        const double dotsPerTenthMm = painter_.device()->logicalDpiX() / 254.0;
        // Never thinner than one dot, or a thin line would vanish on a coarse device.
        pen.setWidthF(std::max(1.0, std::max(1, width) * dotsPerTenthMm));
    }
    painter_.setPen(pen);
}

void PainterSurface::setForeColor(QColor color) {
    foreColor_ = color;
    usePenColor(color);
}

// A line chart draws hundreds of segments in a colour of their own: the pen keeps that colour
// until a drawing in the fore colour needs it back, rather than changing twice a segment.
void PainterSurface::usePenColor(QColor color) {
    if (painter_.pen().color() == color)
        return;
    QPen pen = painter_.pen();
    pen.setColor(color);
    painter_.setPen(pen);
}

void PainterSurface::line(QPointF from, QPointF to) {
    usePenColor(foreColor_);
    painter_.drawLine(toDevice(from), toDevice(to));
}

void PainterSurface::line(QPointF from, QPointF to, QColor color) {
    usePenColor(color);
    painter_.drawLine(toDevice(from), toDevice(to));
}

void PainterSurface::box(QPointF corner, QPointF opposite) {
    usePenColor(foreColor_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(toDevice(corner), toDevice(opposite)).normalized());
}

void PainterSurface::filledBox(QPointF corner, QPointF opposite, QColor color) {
    QRectF r = QRectF(toDevice(corner), toDevice(opposite)).normalized();
    // Corners at 2.5 and 4.2 become 2 and 5, covering pixels 2, 3 and 4.
    if (penUnit_ == PenUnit::Pixel) // both corners' pixels belong to the box
        r = QRectF(QPointF(std::floor(r.left()), std::floor(r.top())),
                   QPointF(std::floor(r.right()) + 1, std::floor(r.bottom()) + 1));
    painter_.fillRect(r, color);
}

void PainterSurface::pie(QPointF centre, double radius, double start, double end) {
    const QPointF c = toDevice(centre);
    const double r = std::abs(radius * scaleX_);
    const QRectF square(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt counts angles in sixteenths of a degree, so π/2 becomes 1440.
    constexpr double sixteenthsPerRadian = 180.0 * 16 / std::numbers::pi;
    usePenColor(foreColor_);
    painter_.setBrush(fillSolid_ ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
    painter_.drawPie(square, int(std::lround(start * sixteenthsPerRadian)),
                     int(std::lround((end - start) * sixteenthsPerRadian)));
    // The brush is cleared so later drawings stay unfilled.
    painter_.setBrush(Qt::NoBrush);
}

} // namespace lukana::platform
