#include "bar_printout.h"

#include "bar_chart.h"
#include "platform/printing/print_fit.h"
#include "storage/display_format.h"

#include <algorithm>
#include <cmath>

namespace lukana {

using platform::paletteColor;

namespace {

constexpr int kRowsPerPage = 33;
constexpr double kChartTop = 380;
constexpr double kBarLeft = 600;
constexpr double kBarLength = 1400;
constexpr double kBarPageWidth = 2200, kBarPageHeight = 3900;
constexpr double kFrameBelowLastRow = 130; // from the last row's top
// Left of the bars, up to 16 characters on one line, a longer label smaller in lines 32 apart,
// never below the least print size: a label too long for its lines there is cut. Lines higher
// than 32 stand a point apart (the gap, set by the sheet).
const KeyLabelPlace kPaperLabels{.left = 100,
                                 .frame = kBarLeft,
                                 .oneLine = 40,
                                 .firstLine = 10,
                                 .pitch = 32,
                                 .depth = 100,
                                 .lineBase = 16,
                                 .smallest = platform::kSmallestPrintPoints,
                                 .least = platform::kSmallestPrintPoints};

QString strForm(double value) {
    return QString::fromStdString(Str(value));
}

class BarPrinter {
  public:
    BarPrinter(platform::PageWriter& page, const ReportHeader& header)
        : page_(page), header_(header) {}

    void print(const std::vector<RankingRow>& rows) {
        top_ = rows.empty() ? 0 : static_cast<double>(rows.front().value);
        page_.setFontSize(9);
        page_.setScale({0, 0}, {kBarPageWidth, kBarPageHeight});
        heading();
        KeyLabelPlace labelPlace = kPaperLabels;
        labelPlace.gap = clearance_;
        const KeyLabels labels(page_, labelPlace);
        fitValues();
        if (valuePoints_ != 9)
            page_.setFontSize(valuePoints_);
        const BarValues values(page_, kBarLeft + kBarLength, kBarPageWidth);
        if (valuePoints_ != 9)
            page_.setFontSize(9);
        int row = headerRows_;
        int lastRow = 0;
        if (top_ > 0) {
            for (const RankingRow& entry : rows) {
                if (page_.failed())
                    return;
                if (++row > rowsPerPage_) {
                    frame(lastRow + 1);
                    lastRow = 0;
                    page_.newPage();
                    heading();
                    row = headerRows_ + 1;
                }
                bar(row, entry, labels, values);
                lastRow = row - 1;
            }
        }
        frame(lastRow + 1);
        page_.endDocument();
    }

  private:
    double rowTop(int r) const { return kChartTop + 100.0 * r; }

    // The header lines one below the other, and below them the scale figures above the frame:
    // the chart starts a row lower for each condition piece after the first and wherever the
    // lines reach below the figures.
    void heading() {
        page_.setFontSize(12);
        const PrintedHeader printed =
            printHeader(page_, header_, {{200, 100}, {400, 270}, {400, 330}, 60}, kBarPageWidth);
        page_.setFontSize(10);
        figureHeight_ = page_.lineHeight();
        clearance_ = ruleClearance(page_, kBarPageHeight);
        headerRows_ = printed.pieces - 1;
        while (upperFigureTop() < printed.bottom)
            ++headerRows_;
        // The lower scale figures of a full page stay on the sheet.
        rowsPerPage_ =
            std::min(kRowsPerPage, static_cast<int>((kBarPageHeight - figureHeight_ - clearance_ -
                                                     kChartTop - kFrameBelowLastRow) /
                                                    100));
        page_.setFontSize(9);
    }

    double frameTop() const { return rowTop(headerRows_) + 100; }
    // Above the frame, no lower than a line of them clear of its top.
    double upperFigureTop() const {
        return std::min(rowTop(headerRows_) + 20, frameTop() - figureHeight_ - clearance_);
    }

    void bar(int r, const RankingRow& entry, const KeyLabels& labels, const BarValues& values) {
        labels.draw(entry.label, rowTop(r));
        const double value = static_cast<double>(entry.value);
        const double end = kBarLeft + kBarLength * value / top_;
        page_.filledBox({end, rowTop(r) + 20}, {kBarLeft, rowTop(r + 1) - 20}, paletteColor(12));
        if (valuePoints_ != 9)
            page_.setFontSize(valuePoints_);
        values.draw(value, {end, rowTop(r) + valueTop_});
        if (valuePoints_ != 9)
            page_.setFontSize(9);
    }

    // A value stands 35 below its row's top at 9 points where its line ends a clearance above
    // the frame's bottom under the last row, and so above the next row's value; on a sheet too
    // low for that it is centred in its row, smaller where the row with a clearance above and
    // below is lower than its line, down to the least print size.
    void fitValues() {
        valuePoints_ = 9;
        valueTop_ = 35;
        if (valueTop_ + page_.lineHeight() > kFrameBelowLastRow - clearance_) {
            valuePoints_ = platform::sizeWithinHeight(page_, 9, platform::kSmallestPrintPoints,
                                                      100 - 2 * clearance_);
            page_.setFontSize(valuePoints_);
            valueTop_ = (100 - page_.lineHeight()) / 2;
            page_.setFontSize(9);
        }
    }

    // lastRow: the row of the page's last bar, 1 on a page without bars.
    void frame(int lastRow) {
        const double top = frameTop();
        const double bottom = rowTop(lastRow) + kFrameBelowLastRow;
        page_.setForeColor(paletteColor(9));
        page_.setLineWidth(3);
        page_.box({kBarLeft, top}, {kBarLeft + kBarLength, bottom});
        page_.line({1300, top + 10}, {1300, top});
        page_.line({1300, bottom}, {1300, bottom - 10});
        page_.setForeColor(paletteColor(0));
        page_.setLineWidth(1);
        page_.setFontSize(10);
        const double middle = std::floor(top_ / 2 * 10) / 10;
        for (double y : {bottom + clearance_, upperFigureTop()}) {
            page_.text({1980, y}, strForm(top_));
            page_.text({580, y}, strForm(0));
            page_.text({1280, y}, strForm(middle));
        }
        page_.setFontSize(9);
    }

    platform::PageWriter& page_;
    const ReportHeader& header_;
    double top_ = 0;
    int headerRows_ = 0;
    int rowsPerPage_ = kRowsPerPage;
    double figureHeight_ = 0; // of a line of scale figures
    double clearance_ = 0;    // between the frame and a scale figure
    double valuePoints_ = 9;  // of the bars' values
    double valueTop_ = 35;    // of a value, below its row's top
};

} // namespace

void printBarChart(const ReportHeader& header, const std::vector<RankingRow>& rows) {
    if (rows.empty())
        return;
    platform::runPrintout(
        platform::Orientation::Portrait, header.documentName(),
        [&](platform::PageWriter& page) { BarPrinter(page, header).print(rows); },
        kChartPrintoutOptions);
}

} // namespace lukana
