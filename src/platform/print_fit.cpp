#include "print_fit.h"

#include "text_fit.h"

#include <algorithm>
#include <functional>

namespace lukana::platform {

namespace {

// Measures on the surface; the size measured last stays in force, and the text is drawn in
// its fitted size, after which the column's size is set again.
class SurfaceFit {
  public:
    SurfaceFit(DrawingSurface& surface, double points)
        : surface_(surface), points_(points), inForce_(points) {}

    FittedText fit(const QString& text, double room, TextKeep keep) {
        return fitFrom(text, room, keep, points_, kSmallestPrintPoints);
    }
    // Drawn smaller than the least size rather than cut.
    FittedText fitWhole(const QString& text, double room, TextKeep keep) {
        const FittedText fitted = fit(text, room, keep);
        return fitted.cut ? fitFrom(text, room, keep, fitted.points, kSmallestWholePrintPoints)
                          : fitted;
    }
    // Cut, not made smaller, at that size.
    FittedText cutAt(const QString& text, double room, double size) {
        return fitFrom(text, room, TextKeep::Start, size, size);
    }
    double width(const QString& text, double size) {
        setSize(size);
        return surface_.textWidth(text);
    }

    void draw(double x, double top, const FittedText& fitted) {
        setSize(fitted.points);
        surface_.text({x, top}, fitted.text);
        setSize(points_);
    }

  private:
    FittedText fitFrom(const QString& text, double room, TextKeep keep, double from,
                       double smallest) {
        return fitText(text, room, from, smallest, keep,
                       [this](const QString& t, double size) { return width(t, size); });
    }

    void setSize(double size) {
        if (size != inForce_)
            surface_.setFontSize(size);
        inForce_ = size;
    }

    DrawingSurface& surface_;
    double points_;
    double inForce_;
};

// The widest a name may be drawn so that names of these widths take no more than room
// together: the narrower names stay whole and the wider ones share what they leave.
double nameCap(std::vector<double> widths, double room) {
    std::sort(widths.begin(), widths.end());
    for (size_t i = 0; i < widths.size(); ++i) {
        const double left = static_cast<double>(widths.size() - i);
        if (widths[i] * left > room)
            return std::max(0.0, room / left);
        room -= widths[i];
    }
    return widths.empty() ? 0 : widths.back();
}

// The heading at size, its names cut so that it fits room, where the whole line does not fit
// even at the smallest size.
FittedText headingWithNamesCut(SurfaceFit& fit, const Heading& heading, double room, double size) {
    std::vector<double> names;
    double words = 0;
    for (const HeadingPart& part : heading)
        if (part.kind == HeadingPart::Name)
            names.push_back(fit.width(part.text, size));
        else
            words += fit.width(part.text, size);
    // The parts are measured apart; joined they may come out a little wider, so the names'
    // share is lowered by the difference until the line fits.
    double share = room - words;
    QString line;
    double width = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const double cap = nameCap(names, share);
        line.clear();
        size_t n = 0;
        for (const HeadingPart& part : heading)
            line += part.kind == HeadingPart::Name && names[n++] > cap
                        ? fit.cutAt(part.text, cap, size).text
                        : part.text;
        width = fit.width(line, size);
        if (width <= room)
            break;
        share -= std::max(width - room, room / 100);
    }
    return {line, size, width, true};
}

double quarterDigit(const DrawingSurface& surface) {
    return surface.textWidth(QStringLiteral("0")) / 4;
}

} // namespace

void textBeforeNextRule(DrawingSurface& surface, double x, double rule, double top,
                        const QString& text, double points, PrintedText kind) {
    if (text.isEmpty())
        return;
    const double margin = quarterDigit(surface);
    SurfaceFit fit(surface, points);
    const double room = rule - margin - x;
    const FittedText fitted = kind == PrintedText::Whole ? fit.fitWhole(text, room, TextKeep::Start)
                                                         : fit.fit(text, room, TextKeep::Start);
    fit.draw(x, top, fitted);
}

void textBetweenRules(DrawingSurface& surface, double leftRule, double rule, double top,
                      const QString& text, double points) {
    if (text.isEmpty())
        return;
    const double margin = quarterDigit(surface);
    SurfaceFit fit(surface, points);
    const FittedText fitted = fit.fitWhole(text, rule - leftRule - 2 * margin, TextKeep::End);
    fit.draw(rule - margin - fitted.width, top, fitted);
}

double widthBetweenRules(DrawingSurface& surface, const QString& text, double points) {
    surface.setFontSize(points);
    return surface.textWidth(text) + 2 * quarterDigit(surface);
}

std::vector<double> fittedColumnWidths(const std::vector<TableColumn>& columns) {
    std::vector<double> widths;
    double total = 0, lacking = 0;
    for (const TableColumn& column : columns) {
        widths.push_back(column.whole ? std::max(column.width, column.need) : column.width);
        total += column.width;
        lacking += widths.back() - column.width;
    }
    // Room taken from the columns that can give it, in proportion to what each can give.
    auto give = [&](const std::function<double(size_t)>& canGive) {
        double can = 0;
        for (size_t i = 0; i < columns.size(); ++i)
            can += canGive(i);
        if (lacking <= 0 || can <= 0)
            return;
        const double part = std::min(1.0, lacking / can);
        for (size_t i = 0; i < columns.size(); ++i)
            widths[i] -= canGive(i) * part;
        lacking = std::max(0.0, lacking - can * part);
    };
    give([&](size_t i) {
        const TableColumn& c = columns[i];
        return c.whole ? 0 : std::max(0.0, widths[i] - std::min(c.least, c.width));
    });
    give([&](size_t i) {
        const TableColumn& c = columns[i];
        return c.whole ? std::max(0.0, widths[i] - c.need) : 0;
    });
    if (lacking > 0) {
        double names = 0, needs = 0;
        for (size_t i = 0; i < columns.size(); ++i)
            (columns[i].whole ? needs : names) += widths[i];
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].whole && needs > 0)
                widths[i] *= (total - names) / needs;
    }
    return widths;
}

void headingBefore(DrawingSurface& surface, double x, double right, double top,
                   const Heading& heading, double points) {
    QString line;
    for (const HeadingPart& part : heading)
        line += part.text;
    if (line.isEmpty())
        return;
    SurfaceFit fit(surface, points);
    FittedText fitted = fit.fit(line, right - x, TextKeep::Start);
    if (fitted.cut)
        fitted = headingWithNamesCut(fit, heading, right - x, fitted.points);
    fit.draw(x, top, fitted);
}

double placeAmongMovedRules(const std::vector<double>& rules, const std::vector<double>& moved,
                            double x) {
    for (size_t i = 0; i + 1 < rules.size(); ++i) {
        if (x == rules[i])
            return moved[i];
        if (x < rules[i + 1]) {
            const double scale = (moved[i + 1] - moved[i]) / (rules[i + 1] - rules[i]);
            return moved[i] + (x - rules[i]) * std::min(1.0, scale);
        }
    }
    return !rules.empty() && x == rules.back() ? moved.back() : x;
}

} // namespace lukana::platform
