#include "sales_list_printout.h"

#include "core/sales_list_csv.h"
#include "platform/printing/drawing.h"
#include "platform/printing/print_fit.h"
#include "platform/printing/printer.h"
#include "platform/text/text.h"
#include "platform/windows/file_names.h"
#include "storage/display_format.h"
#include "storage/routines.h"

#include <QList>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace lukana {

namespace {

constexpr double kRow = 70, kColumn = 300;
constexpr double kPageWidth = 4450;
constexpr double kLeft = 60, kRight = 4430, kFirstRule = 170, kFirstColumn = 220;
// How far the list may grow into the sheet's blank edges beside its frame when it lacks room,
// clear of the frame's pen.
constexpr double kOuterLeft = 10, kOuterRight = kPageWidth - 10;

constexpr double kListPoints = 8;
constexpr double kLabelX = 70;
// A row's texts stand this far below the rule above them.
constexpr double kTextTop = 180 - kFirstRule;

// The columns a page holds, from first, laid out width apart from the rule after the labels.
struct PageColumns {
    int first, count;
    double width;

    // The rule before the page's column k.
    double rule(int k) const { return kFirstColumn + k * width; }
    // The rule the figures of the page's column k end before.
    double textRule(int k) const { return rule(k + 1); }
    // The rules of the list as laid out for every figure at its size: the frame's left edge,
    // the rule after the day labels and after each column, and the frame's right edge.
    std::vector<double> rules() const {
        std::vector<double> rules{kLeft};
        for (int k = 0; k < count; ++k)
            rules.push_back(rule(k));
        rules.push_back(kRight);
        return rules;
    }
};

// The whole list on one page; where that sheet would draw it below the least print size, the
// amounts up to 出金 on one page and the rest on another, each at twice the width; where even
// that is too wide, over three pages.
constexpr PageColumns kWholeList{0, kSalesListColumns, kColumn};
constexpr int kFirstPageColumns = 7; // 総売上 … 出金
constexpr PageColumns kHalves[] = {
    {0, kFirstPageColumns, 2 * kColumn},
    {kFirstPageColumns, kSalesListColumns - kFirstPageColumns, 2 * kColumn}};
// Each of the three keeps a column with a heading: 総売上 … 組単, 客単 … 食品一般, その他雑費 and
// the shares; the columns of a page fill its frame.
constexpr PageColumns kThirds[] = {{0, 5, 840}, {5, 4, 1050}, {9, kSalesListColumns - 9, 840}};

// The page's columns fitted to their texts on this page, from points down.
platform::PrintedTable fittedColumns(platform::DrawingSurface& page, const SalesList& list,
                                     const std::vector<std::string>& labels,
                                     const PageColumns& columns, double points) {
    platform::PrintedTable table(columns.rules(), points);
    for (const std::string& label : labels)
        table.wholeFrom(kLabelX, platform::toQString(label));
    auto rowNeeds = [&](const SalesListRow& row) {
        for (int k = 0; k < columns.count; ++k)
            table.figureBefore(columns.textRule(k), platform::toQString(row[columns.first + k]));
    };
    for (const SalesListRow& row : list.days)
        rowNeeds(row);
    for (const SalesListRow& row : list.summary)
        rowNeeds(row);
    for (int k = 0; k < columns.count && columns.first + k < kSalesListAmountColumns; ++k)
        table.headingFrom(columns.rule(k),
                          platform::toQString(kSalesListHeadings[columns.first + k]));
    table.mayGrowTo(kOuterLeft, kOuterRight);
    table.fit(page);
    return table;
}

// The title ends in the department's name, which gives way to the year and month, and on a
// sheet of the list in parts in which part it holds.
void title(platform::DrawingSurface& page, int year, int month, const std::string& departmentName,
           const platform::HeadingPart& sheet = {}) {
    page.setFontSize(12);
    platform::headingBefore(page, 1500, kRight, 50,
                            {{platform::toQString(salesListTitle(year, month, {}))},
                             {platform::toQString(departmentName), platform::HeadingPart::Name},
                             sheet},
                            12);
}

// The day and summary labels, the headings, rows and ruling of the page's columns.
void table(platform::DrawingSurface& page, const SalesList& list,
           const std::vector<std::string>& labels, const PageColumns& columns,
           const platform::PrintedTable& fitted) {
    const int days = static_cast<int>(list.days.size());
    const int lines = days + static_cast<int>(list.summary.size());
    const double bottom = lines * kRow + 250;
    const double left = fitted.rules().front(), right = fitted.rules().back();
    // The labels of the days and of the summary rows, in the band left of the first column.
    for (size_t i = 0; i < labels.size(); ++i) {
        const double y = i < static_cast<size_t>(days)
                             ? static_cast<double>(i + 1) * kRow + 180
                             : days * kRow + 250 + static_cast<double>(i - days) * kRow;
        platform::textBeforeNextRule(page, fitted.wholePlace(kLabelX), fitted.place(kFirstColumn),
                                     y, platform::toQString(labels[i]), fitted.points(),
                                     platform::PrintedText::Whole);
    }
    // Headings over the amount columns only; the shares have none on paper.
    for (int k = 0; k < columns.count && columns.first + k < kSalesListAmountColumns; ++k)
        platform::textBeforeNextRule(page, fitted.headingPlace(columns.rule(k)),
                                     fitted.place(columns.rule(k + 1)), 180,
                                     platform::toQString(kSalesListHeadings[columns.first + k]),
                                     fitted.points(), platform::PrintedText::Whole);

    for (int line = 1; line <= lines; ++line) {
        const SalesListRow& row =
            line <= days ? list.days[line - 1] : list.summary[line - days - 1];
        // A cell's text right-aligned between the rules of its column.
        for (int k = 0; k < columns.count; ++k)
            platform::textBetweenRules(
                page, fitted.place(columns.rule(k)), fitted.figureRule(columns.textRule(k)),
                line * kRow + 180, platform::toQString(row[columns.first + k]), fitted.points());
        page.line({left, line * kRow + kFirstRule}, {right, line * kRow + kFirstRule});
    }

    page.setLineWidth(1);
    for (int k = 0; k < columns.count; ++k) {
        const double x = fitted.place(columns.rule(k));
        page.line({x, kFirstRule}, {x, bottom});
    }
    page.setLineWidth(4);
    page.box({left, kFirstRule}, {right, bottom});
    page.line({left, days * kRow + 240}, {right, days * kRow + 240});
    page.setLineWidth(1);
}

} // namespace

void drawSalesList(platform::PageWriter& page, const SalesList& list, int year, int month,
                   const std::string& departmentName) {
    const int days = static_cast<int>(list.days.size());
    const int lines = days + static_cast<int>(list.summary.size());
    const double pageHeight = lines * kRow + 300;
    page.setFontSize(kListPoints);
    page.setScale({0, 0}, {kPageWidth, pageHeight});
    // A sheet lower than the list was laid out for draws it smaller, so that a row's texts end
    // a point above the rule under them.
    const double pointDown = 20 * pageHeight / page.areaTwips().height();
    const double points = platform::sizeWithinHeight(
        page, kListPoints, platform::kSmallestPrintPoints, kRow - kTextTop - pointDown);

    std::vector<std::string> labels;
    for (int d = 1; d <= days; ++d)
        labels.push_back(Str(d) + weekdayName(year, month, d));
    labels.insert(labels.end(), kSalesListSummaryLabels.begin(),
                  kSalesListSummaryLabels.begin() +
                      static_cast<std::ptrdiff_t>(
                          std::min(list.summary.size(), kSalesListSummaryLabels.size())));
    // Too narrow a sheet prints the list over two pages, or three, rather than below the least
    // print size.
    auto fittedIn = [&](std::span<const PageColumns> parts) {
        return platform::fittedWholeOrInParts(
            static_cast<int>(parts.size()), points, [&](int part, double size) {
                return fittedColumns(page, list, labels,
                                     part == platform::kWholeTable ? kWholeList : parts[part],
                                     size);
            });
    };
    std::span<const PageColumns> parts = kHalves;
    std::vector<platform::PrintedTable> tables = fittedIn(parts);
    if (tables.size() == 1) {
        title(page, year, month, departmentName);
        page.setFontSize(tables.front().points());
        table(page, list, labels, kWholeList, tables.front());
        return;
    }
    if (tables.front().points() < platform::kSmallestPrintPoints) {
        parts = kThirds;
        tables = fittedIn(parts);
    }
    const int sheets = static_cast<int>(tables.size());
    for (int h = 0; h < sheets; ++h) {
        if (h > 0) {
            if (page.failed())
                return;
            page.newPage();
        }
        title(page, year, month, departmentName, platform::sheetOfParts(0, 1, h, sheets));
        page.setFontSize(tables[size_t(h)].points());
        table(page, list, labels, parts[size_t(h)], tables[size_t(h)]);
    }
}

QString salesListFileName(int year, int month, const std::string& departmentName) {
    return platform::fileNameFrom({QStringLiteral("売上一覧"),
                                   QString::fromStdString(departmentName),
                                   platform::fileDate(year, month)});
}

void printSalesList(const SalesList& list, int year, int month, const std::string& departmentName) {
    platform::runPrintout(platform::Orientation::Landscape,
                          salesListFileName(year, month, departmentName),
                          [&](platform::PageWriter& page) {
                              drawSalesList(page, list, year, month, departmentName);
                          });
}

} // namespace lukana
