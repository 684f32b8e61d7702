#pragma once
// The ranking as a horizontal bar chart, one bar a ranked key, the best at the top: on the
// figure surface the frame and the bars alone, on the texts surface the same chart with the
// headline, the key labels, the values and the scale.
#include "core/analysis.h"
#include "label_lines.h"
#include "ranking_scale.h"

#include <QHash>
#include <QPointF>

#include <functional>
#include <optional>
#include <string>

namespace lukana::platform {
class DrawingSurface;
class Surface;
} // namespace lukana::platform

namespace lukana {

// The scroll bar reaches the bottom of the texts surface from a viewport this high.
inline constexpr int kRankingViewportTwips = 5080;

// Steps of 100 twips that a picture `heightTwips` high reaches past the ranking viewport.
int rankingScrollMaximum(int heightTwips);

// Where the key labels of a bar chart go, on screen or on paper, in the surface's units.
struct KeyLabelPlace {
    double left;      // every line's left edge
    double frame;     // the frame's left edge, which every line ends before
    double oneLine;   // the top of a label of one line, from its band's top
    double firstLine; // the top of the first of several lines, from its band's top
    double pitch;     // from one line's top to the next
    double depth;     // from the first line's top to the next label's first line
    int lineBase;     // characters a line of a label of two 16-character pieces
    double smallest;  // the size a text too wide may be drawn in before it is cut
    double least = 0; // no line smaller, however long its label (paper)
    double gap = 0;   // between lines higher than their pitch: on paper clear at any resolution
};

// Key labels in the sizes and lines their length gives where they fit, never below the least;
// else smaller, no wider than the room before the frame and their lines no higher than their
// pitch. Lines that the floor leaves higher than their pitch are drawn a line and the gap apart,
// as many as the label's depth holds; lines still too wide take fewer characters, the last kept one
// the rest of the label, cut with "…".
class KeyLabels {
  public:
    // The surface is at 9 points, as it is whenever a label is drawn and again after.
    KeyLabels(platform::DrawingSurface& surface, const KeyLabelPlace& place);
    void draw(const std::string& label, double bandTop) const;

  private:
    // The largest size from points down whose line is no higher than the pitch; the floor
    // where none is.
    double sizeWithinPitch(double points, const std::function<double(double)>& heightAt) const;
    // True when the text, at 9 points, is no wider than the room by a margin that its
    // characters' advances added up leave: most labels fit so, and need not be laid out to
    // be measured.
    bool fitsByAdvances(const QString& text) const;

    platform::DrawingSurface& surface_;
    KeyLabelPlace place_;
    double room_;                           // from the labels' left edge to just before the frame
    mutable QHash<QChar, double> advances_; // at 9 points
};

// Each bar's value behind the bar's end, or behind the frame where it would run into the
// frame's right edge, on screen and on paper alike; where it would run past the right edge of
// what is seen there, it ends before the frame's right edge instead, over its bar, whole.
class BarValues {
  public:
    // The surface is at the size the values are drawn in.
    BarValues(platform::DrawingSurface& surface, double frameRight, double seenRight);
    void draw(double value, QPointF barEnd) const;

  private:
    platform::DrawingSurface& surface_;
    double frameRight_;
    double seenRight_;
    double widest_; // a character of a figure at most
};

// Clears both surfaces and draws the chart. An empty ranking leaves them blank, the scale as it
// was and gives no scroll maximum; otherwise the scale is set and the scroll maximum returned.
std::optional<int> drawBarChart(platform::Surface& figure, platform::Surface& texts,
                                const Analysis& analysis, RankingScale& scale);

} // namespace lukana
