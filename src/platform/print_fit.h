#pragma once
// Texts of a printed table kept between the rules of their column. A text too wide for its
// column is drawn smaller, down to kSmallestPrintPoints; what is still too wide is cut with an
// ellipsis (text_fit.h), so that no text ever runs across a rule. A page's title keeps within
// the page by the same rule, cutting only its names.
#include "drawing.h"

#include <QString>

#include <vector>

namespace lukana::platform {

inline constexpr double kSmallestPrintPoints = 5;

// A text from its left edge x, ending a quarter digit before the rule right of it. points is
// the column's font size, in force when called and again on return. A cut text keeps its start.
void textBeforeNextRule(DrawingSurface& surface, double x, double rule, double top,
                        const QString& text, double points);

// A right-aligned text, a figure most often, ending a quarter digit before rule and starting a
// quarter digit after leftRule. A cut figure keeps its sign and yen mark before the ellipsis and
// its last digits after it.
void textBetweenRules(DrawingSurface& surface, double leftRule, double rule, double top,
                      const QString& text, double points);

// A part of a printed heading or page title. Words, dates, periods and page counts are drawn
// whole; a name may be cut.
struct HeadingPart {
    enum Kind { Whole, Name };
    QString text;
    Kind kind = Whole;
};
using Heading = std::vector<HeadingPart>;

// A heading from its left edge x, ending at right at the latest: at points where it fits, else
// the whole line smaller, down to kSmallestPrintPoints; still too wide there, its names are cut
// with "…", the longest first, each keeping its start, so that the rest reads whole. points is
// in force when called and again on return.
void headingBefore(DrawingSurface& surface, double x, double right, double top,
                   const Heading& heading, double points);

} // namespace lukana::platform
