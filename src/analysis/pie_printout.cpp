#include "pie_printout.h"

#include "label_lines.h"
#include "pie_chart.h"
#include "platform/printing/print_fit.h"
#include "storage/display_format.h"

#include <algorithm>

namespace lukana {

using platform::paletteColor;

namespace {

constexpr int kSectors = 10;
constexpr int kFirstColour = 9;
constexpr double kPiePageWidth = 2200, kPiePageHeight = 3900;
constexpr QPointF kPieCentre{1100, 1000};
constexpr double kPieRadius = 600;
// The pie reaches no higher than this above its centre, nor lower below it: clear of the
// sheet's top and of the title.
constexpr double kPieReach = 900;
// From a legend label's left edge to the next column.
constexpr double kLegendRoom = 600;
// Between a legend row's texts and the next row's, as between the lines of a label; a row's
// texts start this far below its top.
constexpr double kLineGap = 25, kTextBelowRowTop = 5;
constexpr double kRowGap = kLineGap - kTextBelowRowTop;

class PiePrinter {
  public:
    PiePrinter(platform::PageWriter& page, const ReportHeader& header, std::vector<RankingRow> top)
        : page_(page), header_(header), top_(std::move(top)) {
        // Only positive values share the circle, so the sectors never overlap.
        for (const RankingRow& row : top_)
            if (row.value > 0)
                total_ += static_cast<double>(row.value);
    }

    void print() {
        page_.setScale({0, 0}, {kPiePageWidth, kPiePageHeight});
        page_.setFontSize(9);
        if (total_ > 0)
            pie();
        page_.setFontSize(12);
        const PrintedHeader printed =
            printHeader(page_, header_, {{200, 1980}, {200, 2150}, {400, 2230}, 80}, kPiePageWidth);
        if (total_ > 0) {
            // Below the condition line as far as the line stands below its place.
            const int lastPiece = printed.pieces - 1;
            legendShift_ = printed.lastPieceTop - (2230.0 + 80 * lastPiece);
            legend(20 + lastPiece, printed.bottom);
        }
        page_.endDocument();
    }

  private:
    // The smallest of the top keys first, counter-clockwise from 3 o'clock. The radius is
    // measured across the sheet: where the sheet lies on its side, a pie of the full radius
    // would reach past its top and over the title, so it is drawn smaller.
    void pie() {
        const QSizeF area = page_.areaTwips();
        const double downPerAcross =
            area.width() / kPiePageWidth / (area.height() / kPiePageHeight);
        const double radius = std::min(kPieRadius, kPieReach / downPerAcross);
        page_.setFontSize(9);
        page_.setFillSolid(true);
        float angle = 1e-10f;
        int colour = kFirstColour;
        for (auto it = top_.rbegin(); it != top_.rend(); ++it) {
            if (it->value <= 0)
                continue;
            const double end = angle + 2 * kChartPi * static_cast<double>(it->value) / total_;
            page_.setFillColor(paletteColor(colour));
            page_.pie(kPieCentre, radius, angle, end);
            angle = static_cast<float>(end);
            colour = nextSectorColor(colour);
        }
    }

    // Rows of three keys, 80 apart and a row more for each further line of a label; rows
    // lower than that, on a low sheet, stand the height of the texts they hold apart.
    void legend(int firstRow, double headerBottom) {
        page_.setFontSize(9);
        const double lineHeight = page_.lineHeight();
        int colour = kFirstColour;
        double top = std::max(rowTop(firstRow + 7), headerBottom + kRowGap);
        int column = 0;
        int rowLines = 0;
        double rowBottom = top;
        for (auto it = top_.rbegin(); it != top_.rend(); ++it) {
            if (it->value <= 0)
                continue;
            if (page_.failed())
                return;
            if (++column == 4) {
                top = std::max(top + 80.0 * (1 + rowLines), rowBottom + kRowGap);
                column = 1;
                rowLines = 0;
            }
            // A row that would run off the sheet starts the next page.
            if (top + std::max(80.0, kTextBelowRowTop + lineHeight) > kPiePageHeight) {
                page_.newPage();
                legendShift_ = 0;
                top = rowTop(1);
            }
            if (column == 1)
                rowBottom = top;
            const double left = 700.0 * (column - 1);
            page_.filledBox({left + 20, top}, {left + 80, top + 30}, paletteColor(colour));
            rowBottom = std::max(rowBottom, label(it->label, plainDecimal(double(it->value)),
                                                  {left + 100, top + kTextBelowRowTop}, rowLines));
            colour = nextSectorColor(colour);
        }
    }

    // The key's label and its value at place, at 9 points where they fit their room, else
    // smaller; one longer than 16 characters on lines of as many characters as its length gives,
    // in the size it gives, 25 units apart, its value whole on one line. Never below the least
    // print size: there the lines take fewer characters, as many lines as before where the sheet
    // holds them, the last cut with "…" before the value, which stays whole. rowLines: the row's
    // most lines so far. Returns the foot of its last line.
    double label(const std::string& key, const std::string& value, QPointF place, int& rowLines) {
        const std::string figure = "; " + value;
        const ChartLabelLines shaped =
            chartLabelLines(key + figure, 16, LabelBreaks::AnyCharacter, figure.size());
        FontInForce font(page_, 9);
        const platform::TextWidthAt widthAt = font.widthAt();
        const double points = linesFitAt(
            shaped, kLegendRoom, std::max(double(shaped.points), platform::kSmallestPrintPoints),
            platform::kSmallestPrintPoints, widthAt);
        font.use(points);
        const double height = page_.lineHeight();
        const double firstTop = place.y() + (shaped.wrapped() ? 5 : 0);
        const auto onSheet = qsizetype((kPiePageHeight - firstTop - height) / (height + 25)) + 1;
        const QStringList lines =
            linesInRoom(shaped, LabelBreaks::AnyCharacter,
                        std::clamp<qsizetype>(onSheet, 1, qsizetype(shaped.lines.size())),
                        kLegendRoom, points, widthAt);
        page_.setTextPosition(place);
        if (shaped.wrapped()) {
            double y = place.y() - 20;
            for (const QString& line : lines) {
                page_.setTextPosition({place.x(), y + 25});
                page_.print(line);
                y = page_.textPosition().y();
            }
            rowLines = std::max(rowLines, static_cast<int>(lines.size()));
        } else {
            page_.print(lines.front());
        }
        const double bottom = page_.textPosition().y();
        font.use(9);
        return bottom;
    }

    double rowTop(int row) const { return 80.0 * row + 330 + legendShift_; }

    platform::PageWriter& page_;
    const ReportHeader& header_;
    std::vector<RankingRow> top_;
    double total_ = 0;
    double legendShift_ = 0;
};

} // namespace

void printPieChart(const ReportHeader& header, const std::vector<RankingRow>& rows) {
    if (rows.empty())
        return;
    const std::vector<RankingRow> top(
        rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(kSectors, std::ssize(rows)));
    platform::runPrintout(
        platform::Orientation::Portrait, header.documentName(),
        [&](platform::PageWriter& page) { PiePrinter(page, header, top).print(); });
}

} // namespace lukana
