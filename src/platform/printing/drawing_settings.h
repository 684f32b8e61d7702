#pragma once
// What a drawing relies on that was set before it: the scale, the text size, the pen and the
// fill. A page drawn again, or a drawing moved onto another surface, is given them first. Every
// setting of the drawing interface is listed here once: as a call kept to be made again
// (DrawingSetting), as the record that follows it (DrawingSettings) and as the setters of a
// page writer that passes its drawing on (SettingsPassing).
#include "platform/printing/drawing.h"

#include <QColor>
#include <QPointF>

#include <optional>
#include <utility>

namespace lukana::platform {

// One setting call, kept to be made again.
struct DrawingSetting {
    enum class Kind { Scale, FontSize, LineWidth, ForeColor, FillColor, FillSolid, Count };
    Kind kind;
    QPointF a{}, b{};  // a scale's corners
    double value = 0;  // a size, a width, or solid as 1
    QColor color = {}; // a colour set

    void makeOn(DrawingSurface& surface) const {
        switch (kind) {
        case Kind::Scale:
            surface.setScale(a, b);
            break;
        case Kind::FontSize:
            surface.setFontSize(value);
            break;
        case Kind::LineWidth:
            surface.setLineWidth(static_cast<int>(value));
            break;
        case Kind::ForeColor:
            surface.setForeColor(color);
            break;
        case Kind::FillColor:
            surface.setFillColor(color);
            break;
        case Kind::FillSolid:
            surface.setFillSolid(value != 0);
            break;
        case Kind::Count:
            break;
        }
    }
};

// The settings in force. At first what every surface starts with.
struct DrawingSettings {
    std::optional<std::pair<QPointF, QPointF>> scale; // the last one with an extent
    double points = 10;
    int lineWidth = 1;
    QColor fore = Qt::black;
    QColor fill = Qt::black;
    bool solid = false;

    // Follows a setting as the surface takes it: a scale without extent and a size of 0 change
    // nothing.
    void take(const DrawingSetting& setting) {
        using Kind = DrawingSetting::Kind;
        switch (setting.kind) {
        case Kind::Scale:
            if (setting.b.x() != setting.a.x() && setting.b.y() != setting.a.y())
                scale = {setting.a, setting.b};
            break;
        case Kind::FontSize:
            if (setting.value > 0)
                points = setting.value;
            break;
        case Kind::LineWidth:
            lineWidth = static_cast<int>(setting.value);
            break;
        case Kind::ForeColor:
            fore = setting.color;
            break;
        case Kind::FillColor:
            fill = setting.color;
            break;
        case Kind::FillSolid:
            solid = setting.value != 0;
            break;
        case Kind::Count:
            break;
        }
    }
    double left() const { return scale ? scale->first.x() : 0; }

    // Sets on `surface`, which holds `held`, what differs from these; `held` follows.
    void bring(DrawingSurface& surface, DrawingSettings& held) const {
        using Kind = DrawingSetting::Kind;
        const auto make = [&](const DrawingSetting& setting) {
            setting.makeOn(surface);
            held.take(setting);
        };
        if (scale && scale != held.scale)
            make({Kind::Scale, scale->first, scale->second});
        if (points != held.points)
            make({Kind::FontSize, {}, {}, points});
        if (lineWidth != held.lineWidth)
            make({Kind::LineWidth, {}, {}, double(lineWidth)});
        if (fore != held.fore)
            make({Kind::ForeColor, {}, {}, 0, fore});
        if (fill != held.fill)
            make({Kind::FillColor, {}, {}, 0, fill});
        if (solid != held.solid)
            make({Kind::FillSolid, {}, {}, solid ? 1.0 : 0.0});
    }
};

// A page writer that passes its drawing on elsewhere: each setting of the drawing interface
// reaches it as the one call `set`.
class SettingsPassing : public PageWriter {
  public:
    using Kind = DrawingSetting::Kind;
    void setScale(QPointF topLeft, QPointF bottomRight) final {
        set({Kind::Scale, topLeft, bottomRight});
    }
    void setFontSize(double points) final { set({Kind::FontSize, {}, {}, points}); }
    void setLineWidth(int width) final { set({Kind::LineWidth, {}, {}, double(width)}); }
    void setForeColor(QColor color) final { set({Kind::ForeColor, {}, {}, 0, color}); }
    void setFillColor(QColor color) final { set({Kind::FillColor, {}, {}, 0, color}); }
    void setFillSolid(bool solid) final { set({Kind::FillSolid, {}, {}, solid ? 1.0 : 0.0}); }

  protected:
    virtual void set(const DrawingSetting& setting) = 0;
};

} // namespace lukana::platform
