#include "bar_chart.h"

#include "core/headline.h"
#include "platform/printing/surface.h"
#include "platform/text/screen_fit.h"
#include "platform/text/text.h"
#include "platform/text/text_fit.h"
#include "storage/display_format.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace lukana {
namespace {

using platform::paletteColor;
using platform::Surface;

constexpr double kBand = 100;     // logical units a key
constexpr double kFullBar = 2000; // the length of the largest value
constexpr double kFontPoints = 9;
// The texts surface's scale, from the labels' room left of the frame to past its right edge:
// what is seen of it.
constexpr double kTextsLeft = -850, kTextsWidth = 3000;
constexpr double kTextsRight = kTextsLeft + kTextsWidth;

// Each key's band is 100 units high; the surface gets 6 twips a unit plus room for the
// headline and the scale.
int surfaceHeightTwips(int n) {
    return 600 * n + 1500;
}

void drawFrame(Surface& s, int n) {
    const double bottom = kBand * n;
    s.setForeColor(paletteColor(9));
    s.setLineWidth(3);
    s.line({0, 0}, {kFullBar, 0});
    s.line({0, bottom}, {kFullBar, bottom});
    s.line({kFullBar, 0}, {kFullBar, bottom});
    s.line({0, 0}, {0, bottom});
    s.line({kFullBar / 2, 10}, {kFullBar / 2, 0});
    s.line({kFullBar / 2, bottom}, {kFullBar / 2, bottom - 10});
    s.setForeColor(paletteColor(0));
    s.setLineWidth(1);
}

// Labels of the texts surface: left of the frame at x = 0, up to 16 characters on one line,
// a longer label smaller, cut into lines 25 units apart.
const KeyLabelPlace kScreenLabels{-830, 0, 40, 20, 25, 100, 11, platform::kSmallestScreenPoints};

// The scale values along the top edge of the frame: bottom, middle cut to one decimal, top;
// the top one moved left as far as it takes to end half a digit before the surface's edge.
void drawScale(Surface& s, const RankingScale& scale) {
    const double middle = std::floor((scale.min + (scale.max - scale.min) / 2) * 10) / 10;
    s.setFontSize(10);
    s.text({-50, -70}, platform::toQString(Str(scale.min)));
    s.text({950, -70}, platform::toQString(Str(middle)));
    const QString top = platform::toQString(Str(scale.max));
    const double room = kTextsRight - s.textWidth(QStringLiteral("0")) / 2;
    s.text({std::min(1950.0, room - s.textWidth(top)), -70}, top);
    s.setFontSize(kFontPoints);
}

void drawPass(Surface& s, const std::vector<RankingRow>& rows, const RankingScale& scale,
              bool withTexts) {
    s.setFontSize(kFontPoints);
    const std::optional<KeyLabels> labels =
        withTexts ? std::optional<KeyLabels>(std::in_place, s, kScreenLabels) : std::nullopt;
    const std::optional<BarValues> values =
        withTexts ? std::optional<BarValues>(std::in_place, s, kFullBar, kTextsRight)
                  : std::nullopt;
    const double range = scale.max - scale.min;
    if (range > 0)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double top = kBand * double(i);
            const double length = double(rows[i].value) / range * kFullBar;
            if (labels)
                labels->draw(rows[i].label, top);
            s.filledBox({length, top + 20}, {0, top + 80}, paletteColor(12));
            if (values)
                values->draw(double(rows[i].value), {length, top + 35});
        }
    if (withTexts)
        drawScale(s, scale);
    s.refresh();
}

} // namespace

// Half a digit clear of the frame, whose pen is wider than a hair.
KeyLabels::KeyLabels(platform::DrawingSurface& surface, const KeyLabelPlace& place)
    : surface_(surface), place_(place),
      room_(place.frame - surface.textWidth(QStringLiteral("0")) / 2 - place.left) {}

void KeyLabels::draw(const std::string& label, double bandTop) const {
    using platform::fitText;
    using platform::TextKeep;
    FontInForce font(surface_, kFontPoints);
    const platform::TextWidthAt widthAt = font.widthAt();
    const ChartLabelLines shaped =
        chartLabelLines(label, place_.lineBase, LabelBreaks::BetweenWords);
    if (!shaped.wrapped()) {
        const QString line = platform::toQString(shaped.lines[0]);
        if (shaped.points == kFontPoints && fitsByAdvances(line)) {
            surface_.text({place_.left, bandTop + place_.oneLine}, line);
            return;
        }
        const platform::FittedText fitted =
            fitText(line, room_, shaped.points, place_.smallest, TextKeep::Start, widthAt);
        font.use(fitted.points);
        surface_.text({place_.left, bandTop + place_.oneLine}, fitted.text);
        font.use(kFontPoints);
        return;
    }
    // Lines no higher than their pitch, down to the floor; then one size for all the lines,
    // the one the widest needs.
    const auto heightAt = [&](double size) {
        font.use(size);
        return surface_.lineHeight();
    };
    const double points = linesFitAt(
        shaped, room_, sizeWithinPitch(std::max(double(shaped.points), place_.least), heightAt),
        place_.smallest, widthAt);
    // Lines still higher than their pitch stand a line and the gap apart, as many as the label's
    // depth holds.
    const double height = heightAt(points);
    const double pitch = height > place_.pitch ? height + place_.gap : place_.pitch;
    const auto kept = std::max<qsizetype>(1, qsizetype((place_.depth - height) / pitch) + 1);
    const QStringList lines =
        linesInRoom(shaped, LabelBreaks::BetweenWords, kept, room_, points, widthAt);
    font.use(points);
    for (qsizetype j = 0; j < lines.size(); ++j)
        surface_.text({place_.left, bandTop + place_.firstLine + pitch * double(j)}, lines[j]);
    font.use(kFontPoints);
}

bool KeyLabels::fitsByAdvances(const QString& text) const {
    // Laid out, a text may kern or join its characters; a tenth of the room covers that.
    double width = 0;
    for (const QChar c : text) {
        if (c.isSurrogate())
            return false;
        auto at = advances_.find(c);
        if (at == advances_.end())
            at = advances_.insert(c, surface_.textWidth(QString(c)));
        width += *at;
    }
    return width <= 0.9 * room_;
}

// On the quarter points, as the widths are fitted: first where the heights' proportion points,
// then down from there.
double KeyLabels::sizeWithinPitch(double points,
                                  const std::function<double(double)>& heightAt) const {
    constexpr double kStep = 0.25;
    const double height = heightAt(points);
    if (height <= place_.pitch)
        return points;
    const double smallest = std::min(place_.smallest, points);
    const double guess = std::floor(points * place_.pitch / height / kStep) * kStep;
    double size = std::max(smallest, std::min(points - kStep, guess));
    while (size > smallest && heightAt(size) > place_.pitch)
        size = std::max(smallest, size - kStep);
    return size;
}

// "W" is wider than any digit, sign or point.
BarValues::BarValues(platform::DrawingSurface& surface, double frameRight, double seenRight)
    : surface_(surface), frameRight_(frameRight), seenRight_(seenRight),
      widest_(surface.textWidth(QStringLiteral("W"))) {}

void BarValues::draw(double value, QPointF barEnd) const {
    const QString figure = platform::toQString(Str(value) + " ");
    // Most bars end too far from the frame for their figure to need measuring.
    const double room = frameRight_ - barEnd.x();
    const double most = double(figure.size()) * widest_;
    if (most <= room) {
        surface_.text(barEnd, figure);
        return;
    }
    const double width = surface_.textWidth(figure);
    double x = barEnd.x();
    if (width > room) {
        x = std::max(x, frameRight_);
        // Its trailing space keeps it clear of the frame's edge.
        if (x + width > seenRight_)
            x = frameRight_ - width;
    }
    surface_.text({x, barEnd.y()}, figure);
}

int rankingScrollMaximum(int heightTwips) {
    if (heightTwips < kRankingViewportTwips)
        return 0;
    return static_cast<int>(std::nearbyint((heightTwips - kRankingViewportTwips) / 100.0));
}

std::optional<int> drawBarChart(Surface& figure, Surface& texts, const Analysis& analysis,
                                RankingScale& scale) {
    figure.clear();
    texts.clear();
    const std::vector<RankingRow>& rows = analysis.rows();
    const int n = static_cast<int>(rows.size());
    if (n == 0)
        return std::nullopt;
    scale.count = n;
    for (Surface* s : {&figure, &texts})
        s->setHeightTwips(surfaceHeightTwips(n));
    const double height = kBand * n + 500;
    figure.setScaleBy(-50, -100, 2100, height);
    texts.setScaleBy(kTextsLeft, -300, kTextsWidth, height);

    texts.text({-800, -250}, platform::toQString(analysis.periodLine()));
    texts.text({-400, -180}, platform::toQString(analysis.conditionLine(false)));
    drawFrame(figure, n);
    drawFrame(texts, n);
    scale.max = double(rows.front().value);
    scale.min = 0;
    drawPass(figure, rows, scale, false);
    drawPass(texts, rows, scale, true);
    return rankingScrollMaximum(texts.heightTwips());
}

} // namespace lukana
