#pragma once
// Texts of a printed table kept between the rules of their column. A text too wide for its
// column is drawn smaller, down to kSmallestPrintPoints; a name still too wide is cut with an
// ellipsis (text_fit.h), so that no text ever runs across a rule. A figure or date is never cut
// on paper, where a filed sheet must not read as another figure: it is drawn smaller still.
// A page's title keeps within the page by the same rule, cutting only its names. A table's
// columns are fitted to its texts first (PrintedTable), so that a sheet that can hold them at
// kSmallestPrintPoints draws none smaller.
#include "platform/printing/drawing.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace lukana::platform {

// The least size that still reads on paper.
inline constexpr double kSmallestPrintPoints = 6;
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

// A table's column on paper, at the size its texts are tried at: what its texts need between
// its rules. A figure, date or word is drawn whole; a name may be drawn smaller and cut; a
// heading may move left to its rule and be drawn smaller, down to kSmallestPrintPoints.
struct TableColumn {
    double width;       // as laid out
    double need = 0;    // its widest whole text, its headings at kSmallestPrintPoints included
    double full = 0;    // its widest name, whole
    double least = 0;   // its widest name, cut after its first kNameKeeps characters
    double heading = 0; // its widest heading at the size tried, from its left rule
};

// A cut name keeps at least this many characters, so that a row still says whose it is.
inline constexpr int kNameKeeps = 4;

// The widths of a table's columns, left to right, on a page of the same total width. Where
// every column's texts fit, the widths stay as they are; else each column gets what its whole
// texts need, the room taken first from the columns with room to spare, then from names that
// do not fit their column as laid out, then from the headings, then from the other names, none
// below its least. A heading wider than its column then takes what room to spare and those cut
// names give. Empty where even that leaves too little room.
std::optional<std::vector<double>> fittedColumnWidths(const std::vector<TableColumn>& columns);

// A printed table's columns fitted to the page. Its texts are given where they stand in the
// table as laid out; fitted, every column holds its own texts at one size for the whole table,
// the largest up to the table's own at which the page holds them all, names cut no shorter
// than their least. Only a page too narrow for the table at kSmallestPrintPoints draws it
// smaller than that. A heading keeps the table's size while the other columns have room to
// spare; the names of a column share one size.
class PrintedTable {
  public:
    // The table's rules as laid out, its edges included, left to right, and the size of its
    // texts.
    PrintedTable(std::vector<double> rules, double points);

    // A figure right-aligned before rule; a date or word drawn whole from x, which moves left in
    // its column before its column takes room; a column's heading from x, which moves left in
    // its column and then is drawn smaller, down to kSmallestPrintPoints, before its column
    // takes room from names or figures; a name from x.
    void figureBefore(double rule, const QString& text);
    void wholeFrom(double x, const QString& text);
    void headingFrom(double x, const QString& text);
    void nameFrom(double x, const QString& text);

    // The table's outer rules may move out to left and right, into the sheet's blank edges,
    // where it lacks room at a size before its texts are drawn smaller.
    void mayGrowTo(double left, double right);

    // Fits the columns to the page as the surface is scaled now. The surface's size is left at
    // points().
    void fit(DrawingSurface& surface);

    // The size the table's texts are drawn in.
    double points() const { return points_; }
    // The rules, edges included, where they lie on the page.
    const std::vector<double>& rules() const { return moved_; }
    // Where x of the table as laid out lies on the page.
    double place(double x) const;
    // Where the rule a figure was given before lies on the page: as far before its column's
    // right rule as laid out, which the fit kept for it.
    double figureRule(double rule) const;
    // Where the heading given from x starts on the page: at place(x) where it fits there at
    // points(), else nearer its column's left rule.
    double headingPlace(double x) const;
    // Where the dates and words given from x start on the page: at place(x) where the widest
    // of them fits there at points(), else nearer its column's left rule.
    double wholePlace(double x) const;
    // The size of the names of the column holding x as laid out: the largest, up to points(),
    // at which they all fit whole, else the least print size, at which the widest are cut.
    double namePoints(double x) const;

  private:
    struct Held {
        double inset; // from the column's left rule
        QString text;
        double gap = 0; // a figure's, before the column's right rule
    };
    struct ColumnHeading {
        double x; // as laid out
        QString text;
    };
    size_t columnEnding(double rule) const;
    size_t columnHolding(double x) const;

    // The steps of fit, in the order its rule applies. True when the dates and words moved.
    class Fitting;
    bool fitColumns(Fitting& fitting);
    void moveTextsLeft(Fitting& fitting, bool wholesMoved);
    void shareNameSizes(Fitting& fitting);

    std::vector<double> rules_, moved_;
    double points_;
    double outerLeft_, outerRight_;                 // as far as the outer rules may move
    std::vector<std::vector<Held>> wholes_, names_; // by column
    std::vector<std::vector<ColumnHeading>> headings_;
    std::vector<std::pair<double, double>> headingPlaces_; // x as laid out, x on the page
    std::vector<std::pair<double, double>> wholePlaces_;   // likewise
    std::vector<double> namePoints_;                       // by column, once fitted
};

// A table printed whole where the sheet holds it at kSmallestPrintPoints, else in parts, each
// part's columns on pages of their own. fit(part, points) fits the whole table (kWholeTable) or
// one part from points down and gives what has points(). The parts are fitted each on its own,
// and those that hold more are fitted again at the size the fullest holds, so that every page
// reads at one size. Gives the whole table alone, or one fitted table a part.
inline constexpr int kWholeTable = -1;
template <class Fit>
auto fittedWholeOrInParts(int parts, double points, const Fit& fit)
    -> std::vector<decltype(fit(kWholeTable, points))> {
    std::vector<decltype(fit(kWholeTable, points))> tables;
    tables.push_back(fit(kWholeTable, points));
    if (tables.front().points() >= kSmallestPrintPoints || parts < 2)
        return tables;
    tables.clear();
    double shared = points;
    for (int part = 0; part < parts; ++part) {
        tables.push_back(fit(part, points));
        shared = std::min(shared, tables.back().points());
    }
    for (int part = 0; part < parts; ++part)
        if (tables[static_cast<size_t>(part)].points() > shared)
            tables[static_cast<size_t>(part)] = fit(part, shared);
    return tables;
}

// A name from x at size, cut with "…" after its start where it does not end a quarter digit
// before rule. points is in force when called and again on return.
void nameBeforeNextRule(DrawingSurface& surface, double x, double rule, double top,
                        const QString& text, double points, double size);

// A part of a printed heading or page title. Words, dates, periods and page counts are drawn
// whole; a name may be cut.
struct HeadingPart {
    enum Kind { Whole, Name };
    QString text;
    Kind kind = Whole;
};
using Heading = std::vector<HeadingPart>;

// What a sheet of a table printed in parts says of itself at the end of its title: which page
// of rows of how many, and which part of it: "　1/3ページ (左半分)", "(右半分)"; of three parts
// "(左)", "(中)", "(右)". page and part count from 0.
HeadingPart sheetOfParts(int page, int pages, int part, int parts);

// A heading from its left edge x, ending at right at the latest: at points where it fits, else
// the whole line smaller, down to kSmallestPrintPoints; still too wide there, its names are cut
// with "…", the longest first, each keeping its start, so that the rest reads whole. points is
// in force when called and again on return.
void headingBefore(DrawingSurface& surface, double x, double right, double top,
                   const Heading& heading, double points);

// The largest size from points down to least, in quarter points, whose line is no higher than
// height: a sheet lower than a layout was drawn for keeps its lines apart. least where none
// is. points is in force when called and again on return.
double sizeWithinHeight(DrawingSurface& surface, double points, double least, double height);

} // namespace lukana::platform
