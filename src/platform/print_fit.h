#pragma once
// Texts of a printed table kept between the rules of their column. A text too wide for its
// column is drawn smaller, down to kSmallestPrintPoints; a name still too wide is cut with an
// ellipsis (text_fit.h), so that no text ever runs across a rule. A figure or date is never cut
// on paper, where a filed sheet must not read as another figure: it is drawn smaller still.
// A page's title keeps within the page by the same rule, cutting only its names.
#include "drawing.h"

#include <QString>

#include <vector>

namespace lukana::platform {

inline constexpr double kSmallestPrintPoints = 5;
// Below this even a figure is cut: no printer draws it legibly.
inline constexpr double kSmallestWholePrintPoints = 1;

// What a text too wide at kSmallestPrintPoints becomes: a name is cut, a figure, date or word
// label drawn smaller still, whole.
enum class PrintedText { Name, Whole };

// A text from its left edge x, ending a quarter digit before the rule right of it. points is
// the column's font size, in force when called and again on return. A cut text keeps its start.
void textBeforeNextRule(DrawingSurface& surface, double x, double rule, double top,
                        const QString& text, double points, PrintedText kind = PrintedText::Name);

// A right-aligned figure, ending a quarter digit before rule and starting a quarter digit after
// leftRule, drawn whole.
void textBetweenRules(DrawingSurface& surface, double leftRule, double rule, double top,
                      const QString& text, double points);

// The width a text needs between the rules of its column, at points: a quarter digit on either
// side. The surface's size is left at points.
double widthBetweenRules(DrawingSurface& surface, const QString& text, double points);

// The widths of a table's columns, left to right, on a page of the same total width. A column
// either holds texts that must be drawn whole (figures, dates), needing `need`, or names, which
// may be drawn smaller or cut down to `least`. Where every column's texts fit its width, the
// widths stay as they are; else each whole column gets what it needs, the name columns giving
// it first, in proportion to what they can give, then the whole columns with room to spare.
// A whole column that still lacks room gets a share in proportion to its need, and its texts
// are drawn smaller.
struct TableColumn {
    double width;
    bool whole;
    double need = 0;  // whole: the widest text's width between the rules
    double least = 0; // names: the narrowest the column may become
};
std::vector<double> fittedColumnWidths(const std::vector<TableColumn>& columns);

// Where x of a table whose rules, the edges included and left to right, were `rules` lies once
// they moved to `moved`: a rule where it went, anything else as far from the rule left of it
// as before, or nearer in proportion where its column became narrower.
double placeAmongMovedRules(const std::vector<double>& rules, const std::vector<double>& moved,
                            double x);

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
