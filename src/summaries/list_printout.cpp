#include "list_printout.h"

#include "platform/printing/print_fit.h"
#include "platform/printing/printer.h"

#include <algorithm>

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

// The layout with its columns fitted to the list's texts on the page as it is scaled now.
class FittedLayout {
  public:
    FittedLayout(PageWriter& page, const ListPrintLayout& layout, int rowCount,
                 const PrintCell& cell)
        : table_(edges(layout), kBodyPoints) {
        for (size_t c = 0; c < layout.columns.size(); ++c) {
            const PrintColumn& column = layout.columns[c];
            table_.headingFrom(column.headingX, column.heading);
            for (int r = 0; r < rowCount; ++r) {
                const QString text = cell(r, static_cast<int>(c));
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
    }

    const ListPrintLayout& layout() const { return fitted_; }
    // Where x of the given layout lies now.
    double place(double x) const { return table_.place(x); }
    // Where the dates and words given from x start now.
    double wholePlace(double x) const { return table_.wholePlace(x); }
    // The size of the list's texts.
    double points() const { return table_.points(); }
    // The size of the names of each column, in the layout's order.
    const std::vector<double>& namePoints() const { return namePoints_; }
    // The right edge of every rule and box.
    double right() const { return right_; }

    static constexpr double kTotalLabelX = 110;
    inline static const QString kTotalLabel = QStringLiteral("合計");

  private:
    // The layout's rules with the left and right edges, in order.
    static std::vector<double> edges(const ListPrintLayout& layout) {
        std::vector<double> edges = layout.frameRules;
        edges.insert(edges.end(), {layout.left, kRight});
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        return edges;
    }

    PrintedTable table_;
    ListPrintLayout fitted_;
    double right_ = kRight;
    std::vector<double> namePoints_;
};

class ListPrinter {
  public:
    ListPrinter(PageWriter& page, const ListPrintLayout& layout) : page_(page), layout_(layout) {}

    void print(int rowCount, const PrintCell& cell) {
        page_.setFontSize(kBodyPoints);
        page_.setScale({0, 0}, {kPageRight, 4000});
        const FittedLayout fitted(page_, layout_, rowCount, cell);
        layout_ = fitted.layout();
        points_ = fitted.points();
        namePoints_ = fitted.namePoints();
        right_ = fitted.right();
        totalLabelX_ = fitted.wholePlace(FittedLayout::kTotalLabelX);
        frameRules_ = withEdges(layout_.frameRules);
        totalsRules_ = withEdges(layout_.totalsRules);
        heading();
        int line = -1;
        double y = 0;
        for (int r = 0; r < rowCount && !page_.failed(); ++r) {
            if (++line == kRowsPerPage) {
                closeFrame(y);
                page_.newPage();
                line = 0;
                heading();
            }
            y = 100.0 * line + 60;
            for (size_t c = 0; c < layout_.columns.size(); ++c)
                place(c, cell(r, static_cast<int>(c)), y + 240);
            page_.line({layout_.left, y + 330}, {right_, y + 330});
        }
        closeFrame(y);
        totals(y);
        page_.endDocument();
    }

  private:
    // Every cell keeps between the rules of its column, a name at its column's size.
    void place(size_t c, const QString& s, double top) {
        const PrintColumn& column = layout_.columns[c];
        const double rule = ruleAfter(frameRules_, column.textX);
        if (column.rightAligned)
            textBetweenRules(page_, ruleBefore(frameRules_, column.textX), column.textX, top, s,
                             points_);
        else if (column.whole)
            textBeforeNextRule(page_, column.textX, rule, top, s, points_, PrintedText::Whole);
        else
            nameBeforeNextRule(page_, column.textX, rule, top, s, points_, namePoints_[c]);
    }
    std::vector<double> withEdges(std::vector<double> rules) const {
        rules.insert(rules.end(), {layout_.left, right_});
        return rules;
    }
    void heading() {
        page_.setFontSize(12);
        // On a sheet of little height the title's line is higher in page units than the room
        // above the frame: it moves up, a tenth of its line clear of the frame.
        const double top = std::max(0.0, std::min(50.0, kFrameTop - 1.1 * page_.lineHeight()));
        headingBefore(page_, 500, kRight, top, layout_.title, 12);
        page_.setFontSize(points_);
        for (const PrintColumn& column : layout_.columns)
            textBeforeNextRule(page_, column.headingX, ruleAfter(frameRules_, column.headingX), 200,
                               column.heading, points_, PrintedText::Whole);
        page_.line({layout_.left, 290}, {right_, 290});
    }
    void closeFrame(double y) {
        page_.setLineWidth(1);
        for (double x : layout_.frameRules)
            page_.line({x, kFrameTop}, {x, y + 330});
        page_.setLineWidth(4);
        page_.box({layout_.left, kFrameTop}, {right_, y + 330});
        page_.setLineWidth(1);
    }
    void totals(double y) {
        textBeforeNextRule(page_, totalLabelX_, ruleAfter(totalsRules_, totalLabelX_), y + 340,
                           FittedLayout::kTotalLabel, points_, PrintedText::Whole);
        for (const PrintTotal& total : layout_.totals)
            textBetweenRules(page_, ruleBefore(totalsRules_, total.rule), total.rule, y + 340,
                             total.text, points_);
        page_.setLineWidth(1);
        for (double x : layout_.totalsRules)
            page_.line({x, y + 330}, {x, y + 430});
        page_.setLineWidth(4);
        page_.box({layout_.left, y + 330}, {right_, y + 430});
        page_.setLineWidth(1);
    }

    PageWriter& page_;
    ListPrintLayout layout_;
    double points_ = kBodyPoints;
    double right_ = kRight;
    std::vector<double> namePoints_; // by column
    double totalLabelX_ = 0;
    std::vector<double> frameRules_, totalsRules_; // with the left and right edges
};

} // namespace

void printList(const ListPrintLayout& layout, int rowCount, const PrintCell& cell,
               const QString& documentName) {
    runPrintout(Orientation::Landscape, documentName,
                [&](PageWriter& page) { ListPrinter(page, layout).print(rowCount, cell); });
}

} // namespace lukana
