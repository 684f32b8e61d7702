#pragma once
// What a drawing relies on that was set before it: the scale, the text size, the pen and the
// fill. A page drawn again, or a drawing moved onto another surface, is given them first.
#include "drawing.h"

#include <QColor>
#include <QPointF>

#include <optional>
#include <utility>

namespace lukana::platform {

// At first what every surface starts with.
struct DrawingSettings {
    std::optional<std::pair<QPointF, QPointF>> scale; // the last one with an extent
    double points = 10;
    int lineWidth = 1;
    QColor fore = Qt::black;
    QColor fill = Qt::black;
    bool solid = false;

    // As the surface takes them: a scale without extent and a size of 0 change nothing.
    void setScale(QPointF topLeft, QPointF bottomRight) {
        if (bottomRight.x() != topLeft.x() && bottomRight.y() != topLeft.y())
            scale = {topLeft, bottomRight};
    }
    void setFontSize(double size) {
        if (size > 0)
            points = size;
    }
    double left() const { return scale ? scale->first.x() : 0; }

    // Sets on `surface`, which holds `held`, what differs from these; `held` follows.
    void bring(DrawingSurface& surface, DrawingSettings& held) const {
        if (scale && scale != held.scale)
            surface.setScale(scale->first, scale->second);
        if (points != held.points)
            surface.setFontSize(points);
        if (lineWidth != held.lineWidth)
            surface.setLineWidth(lineWidth);
        if (fore != held.fore)
            surface.setForeColor(fore);
        if (fill != held.fill)
            surface.setFillColor(fill);
        if (solid != held.solid)
            surface.setFillSolid(solid);
        const auto heldScale = held.scale;
        held = *this;
        if (!scale)
            held.scale = heldScale;
    }
};

} // namespace lukana::platform
