#include "list_printout.h"

#include "platform/printing/print_fit.h"
#include "platform/printing/printer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace lukana {

using namespace platform;

namespace {

constexpr double kPageRight = 3200;
constexpr double kRight = 3120;
// How far the table may grow into the sheet's blank edges beside it when it lacks room.
constexpr double kOuterLeft = 10;
constexpr double kOuterRight = 3190;
constexpr double kFrameTop = 150;
constexpr int kRowsPerPage = 33;
constexpr double kBodyPoints = 8;

// The nearest of the rules left of x, and right of it; the page's edge when there is none.
double ruleBefore(const std::vector<double>& rules, double x) {
    double found = 0;
    for (double rule : rules)
        if (rule < x)
            found = std::max(found, rule);
    return found;
}
double ruleAfter(const std::vector<double>& rules, double x) {
    double found = kPageRight;
    for (double rule : rules)
        if (rule > x)
            found = std::min(found, rule);
    return found;
}

// Some of the list's columns on pages of their own, each with the list's column it shows. Every
// part ends with the totals line, its totals where its columns hold them, so that the parts of
// the last page end on one line.
struct ListPart {
    ListPrintLayout layout;
    std::vector<int> source;
};

// The layout's rules with the left and right edges, in order.
std::vector<double> edgesOf(const ListPrintLayout& layout) {
    std::vector<double> edges = layout.frameRules;
    edges.insert(edges.end(), {layout.left, kRight});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// The whole list, as laid out.
ListPart wholeList(const ListPrintLayout& layout) {
    ListPart whole{layout, {}};
    for (size_t c = 0; c < layout.columns.size(); ++c)
        whole.source.push_back(static_cast<int>(c));
    return whole;
}

// The list's first column, the date, with the columns chosen, which are widened alike to fill
// the frame beside it. Each column stands between rules of its own; its texts keep their
// distance from the rule they are laid out from, a figure's from the rule it ends before.
ListPart partOf(const ListPrintLayout& layout, const std::vector<int>& chosen) {
    const std::vector<double> edges = edgesOf(layout);
    struct Span {
        double from, to;
    };
    auto spanOf = [&](int c) {
        const double x = layout.columns[static_cast<size_t>(c)].headingX;
        return Span{ruleBefore(edges, x), ruleAfter(edges, x)};
    };
    const Span first = spanOf(0);
    double chosenWidth = 0;
    for (int c : chosen)
        chosenWidth += spanOf(c).to - spanOf(c).from;
    const double widen = (kRight - first.to) / chosenWidth;

    ListPart part{layout, {0}};
    part.layout.columns = {layout.columns.front()};
    part.layout.frameRules = {first.to};
    part.layout.totalsRules.clear();
    part.layout.totals.clear();
    // Where the right rules of the part's columns as laid out lie in the part: those a total
    // may end before and the totals line's rules stand at.
    std::vector<std::pair<double, double>> moved{{first.to, first.to}};
    double from = first.to;
    for (int c : chosen) {
        const Span span = spanOf(c);
        // The last column ends at the frame's right edge, without a rule of its own.
        const bool last = c == chosen.back();
        const double to = last ? kRight : from + (span.to - span.from) * widen;
        PrintColumn column = layout.columns[static_cast<size_t>(c)];
        column.headingX = from + (column.headingX - span.from);
        column.textX =
            column.rightAligned ? to - (span.to - column.textX) : from + (column.textX - span.from);
        part.layout.columns.push_back(column);
        part.source.push_back(c);
        moved.emplace_back(span.to, to);
        if (!last)
            part.layout.frameRules.push_back(to);
        from = to;
    }
    auto movedRule = [&](double rule) -> std::optional<double> {
        for (const auto& [was, now] : moved)
            if (was == rule)
                return now;
        return std::nullopt;
    };
    for (const PrintTotal& total : layout.totals)
        if (const std::optional<double> rule = movedRule(total.rule))
            part.layout.totals.push_back({*rule, total.text});
    // The totals line's rules are those of the frame it keeps; its edges are the box's.
    for (double rule : layout.totalsRules)
        if (const std::optional<double> now = movedRule(rule);
            now && std::find(part.layout.frameRules.begin(), part.layout.frameRules.end(), *now) !=
                       part.layout.frameRules.end())
            part.layout.totalsRules.push_back(*now);
    return part;
}

// Where a sheet cannot hold the list at the least print size: the date with the columns before
// the second page's, and the date with the rest.
std::vector<ListPart> halvesOf(const ListPrintLayout& layout) {
    const size_t split = layout.secondPageFrom;
    if (split < 2 || split >= layout.columns.size())
        return {};
    std::vector<int> first, second;
    for (size_t c = 1; c < layout.columns.size(); ++c)
        (c < split ? first : second).push_back(static_cast<int>(c));
    return {partOf(layout, first), partOf(layout, second)};
}

// A part of the list with its columns fitted to its texts on the page as it is scaled now.
class FittedLayout {
  public:
    FittedLayout(PageWriter& page, const ListPart& part, int rowCount, const PrintCell& cell,
                 double points)
        : table_(edgesOf(part.layout), points), source_(part.source) {
        const ListPrintLayout& layout = part.layout;
        for (size_t c = 0; c < layout.columns.size(); ++c) {
            const PrintColumn& column = layout.columns[c];
            table_.headingFrom(column.headingX, column.heading);
            for (int r = 0; r < rowCount; ++r) {
                const QString text = cell(r, source_[c]);
                if (column.rightAligned)
                    table_.figureBefore(column.textX, text);
                else if (column.whole)
                    table_.wholeFrom(column.textX, text);
                else
                    table_.nameFrom(column.textX, text);
            }
        }
        table_.wholeFrom(kTotalLabelX, kTotalLabel);
        for (const PrintTotal& total : layout.totals)
            table_.figureBefore(total.rule, total.text);
        table_.mayGrowTo(kOuterLeft, kOuterRight);
        table_.fit(page);
        fitted_ = layout;
        fitted_.left = place(layout.left);
        right_ = place(kRight);
        for (PrintColumn& column : fitted_.columns) {
            namePoints_.push_back(table_.namePoints(column.textX));
            column.headingX = table_.headingPlace(column.headingX);
            column.textX = column.whole && !column.rightAligned ? table_.wholePlace(column.textX)
                                                                : place(column.textX);
        }
        for (double& rule : fitted_.frameRules)
            rule = place(rule);
        for (double& rule : fitted_.totalsRules)
            rule = place(rule);
        for (PrintTotal& total : fitted_.totals)
            total.rule = place(total.rule);
        totalLabelX_ = table_.wholePlace(kTotalLabelX);
        frameEdges_ = withEdges(fitted_.frameRules);
        totalsEdges_ = withEdges(fitted_.totalsRules);
    }

    const ListPrintLayout& layout() const { return fitted_; }
    // The list's column that the part's column c shows.
    int source(size_t c) const { return source_[c]; }
    // The size of the list's texts.
    double points() const { return table_.points(); }
    // The size of the names of each column, in the layout's order.
    const std::vector<double>& namePoints() const { return namePoints_; }
    // The right edge of every rule and box.
    double right() const { return right_; }
    // Where "合計" starts.
    double totalLabelX() const { return totalLabelX_; }
    // The frame's rules and those of the totals line, with the left and right edges.
    const std::vector<double>& frameEdges() const { return frameEdges_; }
    const std::vector<double>& totalsEdges() const { return totalsEdges_; }

    static constexpr double kTotalLabelX = 110;
    inline static const QString kTotalLabel = QStringLiteral("合計");

  private:
    // Where x of the given layout lies now.
    double place(double x) const { return table_.place(x); }
    std::vector<double> withEdges(std::vector<double> rules) const {
        rules.insert(rules.end(), {fitted_.left, right_});
        return rules;
    }

    PrintedTable table_;
    std::vector<int> source_;
    ListPrintLayout fitted_;
    double right_ = kRight;
    std::vector<double> namePoints_;
    double totalLabelX_ = 0;
    std::vector<double> frameEdges_, totalsEdges_;
};

class ListPrinter {
  public:
    ListPrinter(PageWriter& page, const ListPrintLayout& layout) : page_(page), layout_(layout) {}

    // Each page of rows on one sheet; where the sheet holds the list only below the least print
    // size, on two, the date with each half of the columns, each sheet saying which half of
    // which page it holds.
    void print(int rowCount, const PrintCell& cell) {
        page_.setFontSize(kBodyPoints);
        page_.setScale({0, 0}, {kPageRight, 4000});
        const ListPart whole = wholeList(layout_);
        const std::vector<ListPart> halves = halvesOf(layout_);
        const std::vector<FittedLayout> parts = fittedWholeOrInParts(
            static_cast<int>(halves.size()), kBodyPoints, [&](int part, double points) {
                return FittedLayout(page_,
                                    part == kWholeTable ? whole : halves[static_cast<size_t>(part)],
                                    rowCount, cell, points);
            });
        const int pages = std::max(1, (rowCount + kRowsPerPage - 1) / kRowsPerPage);
        for (int p = 0; p < pages && !page_.failed(); ++p) {
            const int first = p * kRowsPerPage, end = std::min(rowCount, first + kRowsPerPage);
            for (size_t h = 0; h < parts.size() && !page_.failed(); ++h) {
                if (p > 0 || h > 0)
                    page_.newPage();
                const FittedLayout& part = parts[h];
                const int sheets = static_cast<int>(parts.size());
                heading(part, sheets > 1 ? sheetOfParts(p, pages, static_cast<int>(h), sheets)
                                         : HeadingPart{});
                double y = 0;
                for (int r = first; r < end && !page_.failed(); ++r) {
                    y = 100.0 * (r - first) + 60;
                    for (size_t c = 0; c < part.layout().columns.size(); ++c)
                        place(part, c, cell(r, part.source(c)), y + 240);
                    page_.line({part.layout().left, y + 330}, {part.right(), y + 330});
                }
                closeFrame(part, y);
                if (p == pages - 1)
                    totals(part, y);
            }
        }
        page_.endDocument();
    }

  private:
    // Every cell keeps between the rules of its column, a name at its column's size.
    void place(const FittedLayout& part, size_t c, const QString& s, double top) {
        const PrintColumn& column = part.layout().columns[c];
        const double rule = ruleAfter(part.frameEdges(), column.textX);
        const double points = part.points();
        if (column.rightAligned)
            textBetweenRules(page_, ruleBefore(part.frameEdges(), column.textX), column.textX, top,
                             s, points);
        else if (column.whole)
            textBeforeNextRule(page_, column.textX, rule, top, s, points, PrintedText::Whole);
        else
            nameBeforeNextRule(page_, column.textX, rule, top, s, points, part.namePoints()[c]);
    }
    void heading(const FittedLayout& part, const HeadingPart& sheet) {
        page_.setFontSize(12);
        // On a sheet of little height the title's line is higher in page units than the room
        // above the frame: it moves up, a tenth of its line clear of the frame.
        const double top = std::max(0.0, std::min(50.0, kFrameTop - 1.1 * page_.lineHeight()));
        Heading title = layout_.title;
        title.push_back(sheet);
        headingBefore(page_, 500, kRight, top, title, 12);
        page_.setFontSize(part.points());
        for (const PrintColumn& column : part.layout().columns)
            textBeforeNextRule(page_, column.headingX,
                               ruleAfter(part.frameEdges(), column.headingX), 200, column.heading,
                               part.points(), PrintedText::Whole);
        page_.line({part.layout().left, 290}, {part.right(), 290});
    }
    void closeFrame(const FittedLayout& part, double y) {
        page_.setLineWidth(1);
        for (double x : part.layout().frameRules)
            page_.line({x, kFrameTop}, {x, y + 330});
        page_.setLineWidth(4);
        page_.box({part.layout().left, kFrameTop}, {part.right(), y + 330});
        page_.setLineWidth(1);
    }
    void totals(const FittedLayout& part, double y) {
        const std::vector<double>& rules = part.totalsEdges();
        textBeforeNextRule(page_, part.totalLabelX(), ruleAfter(rules, part.totalLabelX()), y + 340,
                           FittedLayout::kTotalLabel, part.points(), PrintedText::Whole);
        for (const PrintTotal& total : part.layout().totals)
            textBetweenRules(page_, ruleBefore(rules, total.rule), total.rule, y + 340, total.text,
                             part.points());
        page_.setLineWidth(1);
        for (double x : part.layout().totalsRules)
            page_.line({x, y + 330}, {x, y + 430});
        page_.setLineWidth(4);
        page_.box({part.layout().left, y + 330}, {part.right(), y + 430});
        page_.setLineWidth(1);
    }

    PageWriter& page_;
    ListPrintLayout layout_;
};

} // namespace

void printList(const ListPrintLayout& layout, int rowCount, const PrintCell& cell,
               const QString& documentName) {
    runPrintout(Orientation::Landscape, documentName,
                [&](PageWriter& page) { ListPrinter(page, layout).print(rowCount, cell); });
}

} // namespace lukana
