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

// The rules of the list as laid out for every figure at its size: the frame's left edge, the
// rule after the day labels and after each column, and the frame's right edge.
std::vector<double> partsRules() {
    std::vector<double> rules{kLeft};
    for (int j = 0; j < kSalesListColumns; ++j)
        rules.push_back(kFirstColumn + j * kColumn);
    rules.push_back(kRight);
    return rules;
}

// The rule column j's figures end before.
double textRule(int j) {
    return (j + 1) * kColumn + kFirstColumn;
}

constexpr double kLabelX = 70;

// The list's columns fitted to its texts on this page.
platform::PrintedTable fittedColumns(platform::DrawingSurface& page, const SalesList& list,
                                     const std::vector<std::string>& labels) {
    platform::PrintedTable table(partsRules(), kListPoints);
    for (const std::string& label : labels)
        table.wholeFrom(kLabelX, platform::toQString(label));
    auto rowNeeds = [&](const SalesListRow& row) {
        for (int j = 0; j < kSalesListColumns; ++j)
            table.figureBefore(textRule(j), platform::toQString(row[j]));
    };
    for (const SalesListRow& row : list.days)
        rowNeeds(row);
    for (const SalesListRow& row : list.summary)
        rowNeeds(row);
    for (int j = 0; j < kSalesListAmountColumns; ++j)
        table.headingFrom(kFirstColumn + j * kColumn, platform::toQString(kSalesListHeadings[j]));
    table.mayGrowTo(kOuterLeft, kOuterRight);
    table.fit(page);
    return table;
}

// A cell's text right-aligned between the rules of its column.
void cell(platform::DrawingSurface& page, const platform::PrintedTable& columns, int j, int line,
          const std::string& text) {
    const double rule = textRule(j);
    platform::textBetweenRules(page, columns.place(rule - kColumn), columns.place(rule),
                               line * kRow + 180, platform::toQString(text), columns.points());
}

} // namespace

void drawSalesList(platform::DrawingSurface& page, const SalesList& list, int year, int month,
                   const std::string& departmentName) {
    const int days = static_cast<int>(list.days.size());
    const int lines = days + static_cast<int>(list.summary.size());
    const double bottom = lines * kRow + 250;
    page.setFontSize(kListPoints);
    page.setScale({0, 0}, {kPageWidth, lines * kRow + 300});

    page.setFontSize(12);
    // The title ends in the department's name, which gives way to the year and month.
    platform::headingBefore(page, 1500, kRight, 50,
                            {{platform::toQString(salesListTitle(year, month, {}))},
                             {platform::toQString(departmentName), platform::HeadingPart::Name}},
                            12);
    std::vector<std::string> labels;
    for (int d = 1; d <= days; ++d)
        labels.push_back(Str(d) + weekdayName(year, month, d));
    labels.insert(labels.end(), kSalesListSummaryLabels.begin(),
                  kSalesListSummaryLabels.begin() +
                      static_cast<std::ptrdiff_t>(
                          std::min(list.summary.size(), kSalesListSummaryLabels.size())));
    const platform::PrintedTable columns = fittedColumns(page, list, labels);
    const double left = columns.rules().front(), right = columns.rules().back();
    // The labels of the days and of the summary rows, in the band left of the first column.
    for (size_t i = 0; i < labels.size(); ++i) {
        const double y = i < static_cast<size_t>(days)
                             ? static_cast<double>(i + 1) * kRow + 180
                             : days * kRow + 250 + static_cast<double>(i - days) * kRow;
        platform::textBeforeNextRule(page, columns.wholePlace(kLabelX), columns.place(kFirstColumn),
                                     y, platform::toQString(labels[i]), columns.points(),
                                     platform::PrintedText::Whole);
    }
    // Headings over the amount columns only; the shares have none on paper.
    for (int j = 0; j < kSalesListAmountColumns; ++j)
        platform::textBeforeNextRule(page, columns.headingPlace(kFirstColumn + j * kColumn),
                                     columns.place(kFirstColumn + (j + 1) * kColumn), 180,
                                     platform::toQString(kSalesListHeadings[j]), columns.points(),
                                     platform::PrintedText::Whole);

    for (int line = 1; line <= lines; ++line) {
        const SalesListRow& row =
            line <= days ? list.days[line - 1] : list.summary[line - days - 1];
        for (int j = 0; j < kSalesListColumns; ++j)
            cell(page, columns, j, line, row[j]);
        page.line({left, line * kRow + kFirstRule}, {right, line * kRow + kFirstRule});
    }

    page.setLineWidth(1);
    for (int j = 0; j < kSalesListColumns; ++j) {
        const double x = columns.place(kFirstColumn + j * kColumn);
        page.line({x, kFirstRule}, {x, bottom});
    }
    page.setLineWidth(4);
    page.box({left, kFirstRule}, {right, bottom});
    page.line({left, days * kRow + 240}, {right, days * kRow + 240});
    page.setLineWidth(1);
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
