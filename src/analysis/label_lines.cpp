/*
 * Fits shaped chart labels into a given width on a drawing surface. FontInForce tracks the
 * surface's point size and changes it only when a measurement asks for a different size; widthAt
 * passes this measuring to the platform fitting routines. linesFitAt finds the size, no larger
 * than the one given, at which every shaped line fits. linesInRoom re-breaks a label line by line
 * against measured widths. Its last line takes the whole rest, shortened to fit, with the trailing
 * figure kept intact.
 */
#include "label_lines.h"

#include "platform/printing/drawing.h"
#include "platform/text/text.h"

#include <string>
#include <string_view>

namespace lukana {

FontInForce::FontInForce(platform::DrawingSurface& surface, double points)
    : surface_(surface), points_(points) {}

void FontInForce::use(double points) {
    // Skipping an unchanged size avoids setting the surface's font again for each measurement.
    if (points != points_)
        surface_.setFontSize(points);
    points_ = points;
}

platform::TextWidthAt FontInForce::widthAt() {
    return [this](const QString& text, double points) {
        use(points);
        return surface_.textWidth(text);
    };
}

double linesFitAt(const ChartLabelLines& shaped, double room, double points, double smallest,
                  const platform::TextWidthAt& widthAt) {
    // The size only shrinks from line to line, and the smallest allowed size never exceeds the
    // current one.
    for (const std::string& line : shaped.lines)
        points = std::min(points, platform::fitText(platform::toQString(line), room, points,
                                                    std::min(smallest, points),
                                                    platform::TextKeep::Start, widthAt)
                                      .points);
    return points;
}

QStringList linesInRoom(const ChartLabelLines& shaped, LabelBreaks breaks, qsizetype maxLines,
                        double room, double points, const platform::TextWidthAt& widthAt) {
    const auto fits = [&](const QString& text) { return widthAt(text, points) <= room; };
    const std::string_view label = shaped.label;
    const QString figure = platform::toQString(shaped.whole());
    // The tail is counted in characters because labelLines counts characters, not bytes.
    const auto whole = static_cast<std::size_t>(figure.toUcs4().size());
    QStringList lines;
    std::size_t at = 0; // where the rest of the label starts, in bytes
    while (lines.size() + 1 < maxLines && at < label.size()) {
        // The most characters up to the shaped line's that fit; a run of digits wider than the
        // room goes on the last line, cut.
        ChartLabelLines line;
        // Tries shorter lines until the first line of the re-broken rest fits the room.
        for (int n = shaped.perLine; n > 0 && line.lines.empty(); --n) {
            ChartLabelLines broken = labelLines(label.substr(at), n, breaks, whole);
            if (fits(platform::toQString(broken.lines[0])))
                line = std::move(broken);
        }
        if (line.lines.empty())
            break;
        lines << platform::toQString(line.lines[0]);
        if (!line.wrapped())
            return lines;
        // starts[1] lies after any spaces skipped at the break, so the rest begins at real text.
        at += line.starts[1];
    }
    const QString rest = platform::toQString(std::string(label.substr(at)));
    // A rest that fits, or that is no longer than the figure, is only shortened. Otherwise the
    // figure's width is reserved, and the text before it is cut to fit with the figure appended
    // whole.
    if (fits(rest) || rest.size() <= figure.size()) {
        lines << platform::fitText(rest, room, points, points, platform::TextKeep::Start, widthAt)
                     .text;
        return lines;
    }
    lines << platform::fitText(rest.chopped(figure.size()), room - widthAt(figure, points), points,
                               points, platform::TextKeep::Start, widthAt)
                     .text +
                 figure;
    return lines;
}

} // namespace lukana
