// A printout of several pages printed on the tests' print server through the print dialog.
#include "analysis/line_printout.h"
#include "platform/printing/printer.h"
#include "support/pdf_choice.h"
#include "support/print_server.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace lukana;

namespace {

// Visits on each of a hundred days: the line chart prints them on three sheets.
Series hundredDays() {
    Series s;
    for (int i = 0; i < 100; ++i) {
        s.labels.push_back(std::to_string(i / 30 + 1) + "月" + std::to_string(i % 30 + 1) + "日");
        s.values.push_back(50 + 13 * (i % 11));
    }
    return s;
}

// A page's words in one order, whichever way round the printer turned the page.
QString wordsOf(const QString& page) {
    QStringList words = page.split(QLatin1Char(' '));
    words.sort();
    return words.join(QLatin1Char(' '));
}

} // namespace

// The pages chosen of a line chart come out of the printer as the chart's own pages, in the
// order and copies chosen: each as it reads when the whole chart is printed to a file.
TEST(PrintServer, ALineChartComesOutOfThePrinterInThePagesOrderAndCopiesChosen) {
    REQUIRE_PRINT_SERVER();
    const Series days = hundredDays();
    ReportHeader header{"来客数分析【19時】", "【期間 2026年1月1日～2026年4月10日】",
                        " 曜日:全て  時間帯:全て"};
    TempDir dir;
    const std::string path = (dir.path() / "whole.pdf").string();
    {
        PdfChoice pdf(path);
        printLineChart(header, days);
    }
    platform::forgetPaperSize();
    QStringList whole = pdfPageTexts(QString::fromStdString(path));
    ASSERT_EQ(whole.size(), 3);
    for (QString& page : whole)
        page = wordsOf(page);
    const struct {
        DialogChoice choice;
        const char* pages; // of the whole chart, as they come out
    } cases[] = {
        {{"2-3", 1, true, false}, "2 3"},
        {{"2-3", 2, true, true}, "3 2 3 2"},
        {{"1,3", 2, false, true}, "3 3 1 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.choice.range << "\" x" << c.choice.copies);
        header.fileName = uniqueTitle().toStdString();
        // Each page that came out as the number of the chart's page it reads as (0: none).
        QStringList pages;
        for (const QString& page : printedThroughTheDialog(c.choice, header.documentName(),
                                                           [&] { printLineChart(header, days); }))
            pages << QString::number(whole.indexOf(wordsOf(page)) + 1);
        EXPECT_EQ(pages.join(QLatin1Char(' ')).toStdString(), c.pages);
    }
    platform::forgetPaperSize();
}
