#include "line_printout.h"

#include "line_chart.h"

#include <algorithm>
#include <vector>

namespace lukana {

using platform::paletteColor;

namespace {

constexpr int kPointsPerPage = 41;
constexpr double kPlotHeight = 2000;
constexpr double kLineRight = 4000, kLineBottom = -700;
constexpr double kLabelStep = 100;  // between two points
constexpr double kLabelPoints = 12; // the header's size, where the labels fit in it
constexpr double kLeastLabelPoints = 7;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Downward, a row a character, the digits of a run sharing one: "12月1日" is 12, 月, 1, 日,
// "123週" 123, 週.
QStringList labelRows(QString text) {
    QStringList rows;
    while (!text.isEmpty()) {
        qsizetype take = 0;
        while (take < text.size() && isDigit(text[take]))
            ++take;
        take = std::max<qsizetype>(take, 1);
        rows << text.left(take);
        text.remove(0, take);
    }
    return rows;
}

// How the point labels are printed: in a size and at points at least stride apart such that
// each stands apart from the next one labelled, even the last of a full page, which is moved left
// to end on the sheet; the rows pitch apart.
struct LabelLayout {
    double points = kLabelPoints;
    int stride = 1;
    double pitch = 80;
    double margin = 0; // kept clear after a label
};

LabelLayout labelLayout(platform::PageWriter& page, const Series& series) {
    QStringList rows;
    for (const std::string& label : series.labels)
        for (const QString& row : labelRows(QString::fromStdString(label)))
            if (!rows.contains(row))
                rows << row;
    LabelLayout layout;
    const auto widest = [&] {
        double width = 0;
        for (const QString& row : rows)
            width = std::max(width, page.textWidth(row));
        return width;
    };
    // Two labels, one of them moved left by as much as it is wider than the room after its
    // point, stand a quarter digit apart.
    const auto fits = [&](int stride) {
        layout.margin = page.textWidth(QStringLiteral("0")) / 4;
        return 2 * (widest() + layout.margin) <= kLabelStep * stride + 10;
    };
    for (;; ++layout.stride) {
        for (layout.points = kLabelPoints; layout.points >= kLeastLabelPoints;
             layout.points -= 0.5) {
            page.setFontSize(layout.points);
            if (fits(layout.stride))
                break;
        }
        if (layout.points >= kLeastLabelPoints)
            break;
    }
    layout.pitch = std::max(80.0, -page.lineHeight());
    page.setFontSize(kLabelPoints);
    return layout;
}

// A day row that names its month: "2月1日".
bool beginsAMonth(const std::string& label) {
    return QString::fromStdString(label).endsWith(QStringLiteral("月1日"));
}

// The points whose labels are printed: on each page every stride-th point counted from the
// last one labelled, and every first of a month, before which the others give way so that no
// two labels stand closer than stride points.
std::vector<bool> labelledPoints(const Series& series, int stride) {
    const int count = series.count();
    const auto begins = [&](int i) {
        return i < static_cast<int>(series.labels.size()) && beginsAMonth(series.labels[i]);
    };
    std::vector<bool> labelled(count);
    for (int first = 0; first < count; first += kPointsPerPage) {
        const int end = std::min(count, first + kPointsPerPage);
        std::vector<int> nextMonth(end - first + 1, end + stride);
        for (int i = end - 1; i >= first; --i)
            nextMonth[i - first] = begins(i) ? i : nextMonth[i - first + 1];
        int last = first - stride;
        for (int i = first; i < end; ++i)
            if (begins(i) || (i - last >= stride && nextMonth[i - first] - i >= stride)) {
                labelled[i] = true;
                last = i;
            }
    }
    return labelled;
}

class LinePrinter {
  public:
    LinePrinter(platform::PageWriter& page, const ReportHeader& header)
        : page_(page), header_(header) {}

    void print(const Series& series) {
        const LineScale scale = lineScale(series);
        const double span = scale.max - scale.min;
        page_.setScale({-200, 2400}, {kLineRight, kLineBottom});
        // The plot reaches up to the header's last line, no further.
        plotHeight_ = std::min(kPlotHeight, heading() - ruleClearance(page_, 2400 - kLineBottom));
        labels_ = labelLayout(page_, series);
        labelled_ = labelledPoints(series, labels_.stride);
        int position = -1;
        int lastPosition = 0;
        QPointF previous;
        if (span > 0) {
            for (int i = 0; i < scale.count; ++i) {
                if (page_.failed())
                    return;
                // A continuation page starts its line at its first point.
                bool joined = i > 0;
                if (++position == kPointsPerPage) {
                    axes(lastPosition);
                    lastPosition = 0;
                    page_.newPage();
                    heading();
                    position = 0;
                    joined = false;
                }
                if (i < static_cast<int>(series.labels.size()) && labelled_[i])
                    label(position, QString::fromStdString(series.labels[i]));
                const QPointF point(100.0 * position,
                                    static_cast<float>(series.values[i] / span * plotHeight_));
                if (joined)
                    page_.line(previous, point, paletteColor(12));
                previous = point;
                lastPosition = position;
            }
        }
        axes(lastPosition);
        page_.endDocument();
    }

  private:
    // The title names the key, a menu item perhaps: cut there where it is too wide. Returns
    // the bottom of the last line.
    double heading() {
        page_.setFontSize(12);
        const HeaderPlaces places{
            {-100, 2300}, {-50, 2200}, {-50, 2100}, -100, platform::HeadingPart::Name};
        return printHeader(page_, header_, places, kLineRight).bottom;
    }

    void label(int position, const QString& text) {
        const QStringList rows = labelRows(text);
        if (rows.isEmpty())
            return;
        const bool sized = labels_.points != kLabelPoints;
        if (sized)
            page_.setFontSize(labels_.points);
        for (int k = 0; k < rows.size(); ++k) {
            const double x = std::min(kLabelStep * position - 10,
                                      kLineRight - labels_.margin - page_.textWidth(rows[k]));
            page_.text({x, -50.0 - labels_.pitch * k}, rows[k]);
        }
        if (sized)
            page_.setFontSize(kLabelPoints);
    }

    void axes(int lastPosition) {
        page_.setForeColor(paletteColor(9));
        page_.setLineWidth(3);
        page_.line({0, 0}, {0, plotHeight_});
        page_.line({0, 0}, {100.0 * lastPosition, 0});
        page_.line({0, plotHeight_ / 2}, {10, plotHeight_ / 2});
        page_.setForeColor(paletteColor(0));
        page_.setLineWidth(1);
    }

    platform::PageWriter& page_;
    const ReportHeader& header_;
    LabelLayout labels_;
    std::vector<bool> labelled_;
    double plotHeight_ = kPlotHeight;
};

} // namespace

void printLineChart(const ReportHeader& header, const Series& series) {
    if (lineScale(series).count == 0)
        return;
    platform::runPrintout(
        platform::Orientation::Landscape, header.documentName(),
        [&](platform::PageWriter& page) { LinePrinter(page, header).print(series); },
        kChartPrintoutOptions);
}

} // namespace lukana
