#include "slip_printout.h"

#include "core/guest_slips.h"
#include "platform/printing/print_fit.h"
#include "platform/printing/printer.h"
#include "platform/text/text.h"
#include "platform/windows/file_names.h"
#include "storage/display_format.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace lukana {

namespace {

constexpr int kRowsPerPage = 43;
constexpr double kSlipLeft = 40, kSlipRight = 980;
constexpr double kSlipPoints = 8;

// The rules of the table's columns, left to right: column c lies between kRules[c] and
// kRules[c + 1]. 0 number, 1 to 7 persons, 8 to 11 times, 12 stay, 13 paid, 14 per person.
constexpr std::array<double, 16> kRules = {40,  90,  140, 190, 240, 290, 360, 430,
                                           500, 550, 600, 650, 700, 770, 870, 980};
constexpr double kCaptionX = 50;
const QString kCaption = QStringLiteral("合計");
constexpr int kFirstPersonColumn = 1, kFirstTimeColumn = 8, kStayColumn = 12, kPaidColumn = 13,
              kSpendColumn = 14;

constexpr double kPageHeight = 4800;
constexpr double kRowHeight = 100, kTextBelowRule = 10;
constexpr double kTitleTop = 60, kFrameTop = 170;

double rowTop(int row) {
    return kRowHeight * row + 270;
}
double rowText(int row) {
    return rowTop(row) + kTextBelowRule;
}

// The headings: each keeps before the rule right of it, `column` when that is the column it
// heads, -1 over two columns.
struct SlipHeading {
    const char* text;
    double x, y, rule;
    int column;
};
constexpr SlipHeading kHeadings[] = {
    {"入店", 540, 180, 600, -1},    {"出店", 640, 180, 700, -1},    {"No", 50, 220, 90, 0},
    {"男性", 100, 220, 140, 1},     {"女性", 150, 220, 190, 2},     {"男児", 200, 220, 240, 3},
    {"女児", 250, 220, 290, 4},     {"大人合計", 300, 220, 360, 5}, {"子供合計", 370, 220, 430, 6},
    {"合計人数", 440, 220, 500, 7}, {"時", 510, 280, 550, 8},       {"分", 560, 280, 600, 9},
    {"時", 610, 280, 650, 10},      {"分", 660, 280, 700, 11},      {"滞在時間", 710, 220, 770, 12},
    {"ご清算", 780, 220, 870, 13},  {"客単価", 880, 220, 980, 14}};

using SlipRow = std::array<std::string, kRules.size() - 1>; // a text per column, "" for none

std::array<double, 7> personValues(const SlipValues& v) {
    return {v[kSlipMen], v[kSlipWomen], v[kSlipBoys], v[kSlipGirls],
            adults(v),   children(v),   persons(v)};
}

// The texts of the slips' rows and of the totals row, as printed.
struct SlipTexts {
    std::vector<SlipRow> rows;
    SlipRow totals;
};

SlipTexts slipTexts(const NippouDay& day, int slips) {
    SlipTexts texts;
    std::array<double, 7> personTotals{};
    long long stayTotal = 0;
    double paidTotal = 0;
    for (int t = 0; t < slips; ++t) {
        const SlipValues& v = day.slipValues[t];
        SlipRow& row = texts.rows.emplace_back();
        row[0] = plainDecimal(t + 1);
        const auto people = personValues(v);
        for (int c = 0; c < 7; ++c) {
            row[kFirstPersonColumn + c] = plainDecimal(people[c]);
            personTotals[c] += people[c];
        }
        for (int c = 0; c < 4; ++c)
            row[kFirstTimeColumn + c] = plainDecimal(v[kSlipArrivalHour + c]);
        if (auto stay = stayMinutes(v)) {
            row[kStayColumn] = stayText(*stay);
            stayTotal += *stay;
        }
        row[kPaidColumn] = Format(v[kSlipPaid], "\\\\###,###");
        paidTotal += v[kSlipPaid];
        // In double precision, as the totals row: twelve-digit amounts keep every digit.
        const double count = std::nearbyint(people[6]);
        if (count > 0)
            row[kSpendColumn] = Format(v[kSlipPaid] / count, "\\@###,###");
    }
    for (int c = 0; c < 7; ++c)
        texts.totals[kFirstPersonColumn + c] = plainDecimal(personTotals[c]);
    texts.totals[kStayColumn] = stayText(stayTotal);
    texts.totals[kPaidColumn] = Format(paidTotal, "\\\\###,###");
    if (personTotals[6] > 0)
        texts.totals[kSpendColumn] = Format(paidTotal / personTotals[6], "\\@###,###");
    return texts;
}

// A point in vertical units: what a text keeps from the rule below it.
double pointDown(const platform::PageWriter& w) {
    return 20 * kPageHeight / w.areaTwips().height();
}

// The table's columns fitted to its texts on this page. A sheet lower than the layout draws
// them smaller, so that a row's texts end above the rule under them.
platform::PrintedTable fittedColumns(platform::PageWriter& w, const SlipTexts& texts) {
    w.setFontSize(kSlipPoints);
    const double points = platform::sizeWithinHeight(w, kSlipPoints, platform::kSmallestPrintPoints,
                                                     kRowHeight - kTextBelowRule - pointDown(w));
    platform::PrintedTable table({kRules.begin(), kRules.end()}, points);
    auto figures = [&](const SlipRow& row) {
        for (size_t c = 0; c < row.size(); ++c)
            table.figureBefore(kRules[c + 1], platform::toQString(row[c]));
    };
    for (const SlipRow& row : texts.rows)
        figures(row);
    figures(texts.totals);
    table.wholeFrom(kCaptionX, kCaption);
    for (const SlipHeading& h : kHeadings)
        if (h.column >= 0)
            table.headingFrom(h.x, QString::fromUtf8(h.text));
    table.fit(w);
    return table;
}

class SlipPage {
  public:
    SlipPage(platform::PageWriter& writer, const SlipPrintoutHead& head, int pageCount,
             const SlipTexts& texts)
        : w_(writer), head_(head), pageCount_(pageCount), texts_(texts) {}

    void pageHead() {
        // On a low sheet the title is drawn smaller, to end above the frame.
        w_.setFontSize(12);
        const double titlePoints = platform::sizeWithinHeight(
            w_, 12, platform::kSmallestPrintPoints, kFrameTop - kTitleTop - pointDown(w_));
        if (titlePoints != 12)
            w_.setFontSize(titlePoints);
        ++page_;
        // A long department name gives way to the date and the page count.
        const std::string rest = "  ： " + Str(head_.year) + " 年 " + Str(head_.month) + " 月" +
                                 Str(head_.day) + " 日の詳細日報" + Str(page_) + "/" +
                                 Str(pageCount_);
        platform::headingBefore(
            w_, 200, kSlipRight, kTitleTop,
            {{platform::toQString(head_.departmentName), platform::HeadingPart::Name},
             {platform::toQString(rest)}},
            titlePoints);
        if (!table_)
            table_ = fittedColumns(w_, texts_);
        w_.setFontSize(table_->points());
        for (const SlipHeading& h : kHeadings)
            platform::textBeforeNextRule(w_, headingPlace(h), place(h.rule), h.y,
                                         QString::fromUtf8(h.text), table_->points(),
                                         platform::PrintedText::Whole);
    }

    // A row's figures, each right-aligned in its column, drawn smaller where it is too wide.
    void row(double y, const SlipRow& texts) {
        for (size_t c = 0; c < texts.size(); ++c)
            if (!texts[c].empty())
                platform::textBetweenRules(w_, rule(c), rule(c + 1), y,
                                           platform::toQString(texts[c]), table_->points());
    }
    void caption(double y) {
        platform::textBeforeNextRule(w_, table_->wholePlace(kCaptionX), rule(1), y, kCaption,
                                     table_->points(), platform::PrintedText::Whole);
    }

    void frame(int rows) {
        const double bottom = 100.0 * rows + 370;
        w_.setLineWidth(4);
        w_.box({kSlipLeft, 170}, {kSlipRight, bottom});
        w_.line({kSlipLeft, 370}, {kSlipRight, 370});
        w_.setLineWidth(1);
        w_.line({rule(kFirstTimeColumn), 270}, {rule(kStayColumn), 270});
        for (size_t c = 1; c + 1 < kRules.size(); ++c)
            if (c != kFirstTimeColumn + 1 && c != kFirstTimeColumn + 3)
                w_.line({rule(c), 170}, {rule(c), bottom});
        for (size_t c : {kFirstTimeColumn + 1, kFirstTimeColumn + 3})
            w_.line({rule(c), 270}, {rule(c), bottom});
    }
    // The rules inside the totals row r.
    void totalsRules(int r) {
        for (size_t c = 1; c + 1 < kRules.size(); ++c)
            w_.line({rule(c), rowTop(r)}, {rule(c), 100.0 * r + 370});
    }

  private:
    // A heading over two columns moves left toward their left rule, as a column's own does in
    // its column, before it is drawn smaller.
    double headingPlace(const SlipHeading& h) const {
        if (h.column >= 0)
            return table_->headingPlace(h.x);
        const auto right = std::find(kRules.begin(), kRules.end(), h.rule);
        const double margin = w_.textWidth(QStringLiteral("0")) / 4;
        const double left = place(*(right - 2)) + margin;
        const double width = w_.textWidth(QString::fromUtf8(h.text));
        return std::max(left, std::min(place(h.x), place(h.rule) - margin - width));
    }
    double place(double x) const { return table_->place(x); }
    double rule(size_t c) const { return table_->rules()[c]; }

    platform::PageWriter& w_;
    const SlipPrintoutHead& head_;
    int pageCount_;
    const SlipTexts& texts_;
    std::optional<platform::PrintedTable> table_; // fitted on the first page
    int page_ = 0;
};

} // namespace

void drawSlipPrintout(platform::PageWriter& w, const NippouDay& day, const SlipPrintoutHead& head) {
    const int slips = std::clamp(day.slipCount, 0, kSlipCapacity);
    // A day without slips still prints its one page.
    const int pageCount = std::max(1, (slips + kRowsPerPage - 1) / kRowsPerPage);
    const SlipTexts texts = slipTexts(day, slips);

    w.setScale({0, 0}, {1020, kPageHeight});
    SlipPage page(w, head, pageCount, texts);
    page.pageHead();
    int line = 0;
    for (int t = 0; t < slips && !w.failed(); ++t) {
        if (++line == kRowsPerPage + 1) {
            page.frame(kRowsPerPage);
            line = 1;
            w.newPage();
            page.pageHead();
        }
        page.row(rowText(line), texts.rows[static_cast<size_t>(t)]);
        w.setLineWidth(1);
        w.line({kSlipLeft, rowTop(line)}, {kSlipRight, rowTop(line)});
    }
    page.frame(line);

    const int r = line + 1;
    const double y = rowText(r);
    page.caption(y);
    page.row(y, texts.totals);
    w.setLineWidth(4);
    w.box({kSlipLeft, rowTop(r)}, {kSlipRight, 100.0 * r + 370});
    w.setLineWidth(1);
    page.totalsRules(r);
    w.endDocument();
}

void printSlips(const NippouDay& day, const SlipPrintoutHead& head) {
    // Without any printer there was nothing to choose: not a failure of the printout.
    platform::PrintoutOptions options;
    options.silentWithoutPrinter = true;
    platform::runPrintout(
        platform::Orientation::Portrait,
        platform::fileNameFrom({QStringLiteral("詳細日報"),
                                QString::fromStdString(head.departmentName),
                                platform::fileDate(head.year, head.month, head.day)}),
        [&](platform::PageWriter& page) { drawSlipPrintout(page, day, head); }, options);
}

} // namespace lukana
