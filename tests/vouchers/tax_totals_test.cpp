// One month's tax and tax-excluded totals read the same in the voucher book, whichever day it
// shows, in the period list and in the monthly summary, on screen and on paper.
#include "daily/core/posting.h"
#include "platform/system/clock.h"
#include "platform/dates/date_navigator.h"
#include "platform/dates/period_entry.h"
#include "summaries/core/summary_texts.h"
#include "summaries/monthly_summary_window.h"
#include "summaries/period_list_window.h"
#include "voucher_book_fixture.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <map>

using namespace lukana;
using namespace lukana::platform;

namespace {

struct Figures {
    QString excluded, tax, amount;
    bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& f, std::ostream* os) {
    *os << "excl " << f.excluded.toStdString() << " tax " << f.tax.toStdString() << " incl "
        << f.amount.toStdString();
}

double yenValue(const QString& text) {
    QString digits = text;
    digits.remove(QChar(u'¥')).remove(u',');
    return digits.toDouble();
}

Figures listed(const SummaryWindow& w) {
    const Grid& t = *w.totalsGrid();
    return {t.text(1, 1), t.text(1, 3), t.text(1, 5)};
}

// The window's printout holds each of its totals as a text of its own.
void expectPrinted(SummaryWindow& w, const Figures& f) {
    TestScript script;
    script.printer(true);
    w.printButton()->click();
    ASSERT_EQ(script.printouts().size(), 1u);
    const PrintRecording rec = script.printouts()[0];
    ASSERT_FALSE(rec.pages.empty());
    const QStringList texts = rec.texts(rec.pages.size() - 1);
    for (const QString& figure : {f.excluded, f.tax, f.amount})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
            return t.endsWith(' ' + figure);
        })) << figure.toStdString();
}

void showDay(VoucherBook& w, int day) {
    TextBox* box = w.dateNavigator()->boxes()->box(DatePart::Day);
    box->selectAll();
    typeText(box, QString::number(day));
    ASSERT_TRUE(w.dateNavigator()->boxes()->commit()); // as leaving the box commits it
    ASSERT_EQ(curDay, day);
}

class TaxTotalsTest : public VoucherBookTest {
  protected:
    void SetUp() override {
        VoucherBookTest::SetUp();
        taxCount = 3; // and 10 % from 10 April 2014
        taxYear[2] = 2014, taxMonth[2] = 4, taxDay[2] = 10, taxRate[2] = 10;
        ASSERT_TRUE(writeTaxTable(rootFilePath("opt.dat")).ok());
        todayDay = 20;
        setToday(CalendarDay{2014, 4, 20});
        kesanTuki = 3, kesanBi = 31;

        // 25 March, at 5 %, posted from the daily report: a payment of 1,050 (tax 50), a
        // credit sale of 2,200 (104, rounded down), its receipt of 1,100 (none: the sale was taxed)
        // and cash sales of 3,150 (150).
        auto report = std::make_unique<NippouDay>();
        report->kaidasiCount = 1, report->kaidasiSiireId[0] = 10, report->kaidasiGaku[0] = 1050;
        report->urikakeCount = 1, report->urikakeKyaku[0] = 1, report->urikakeGaku[0] = 2200;
        report->kingaku[38] = 1100;
        report->kingaku[5] = 3150;
        postDailyReportDay(*report, 0, siireCount, {10, 11, 12}, {0, 0, 0}, (*march)[25]);
        // 5 April, at 8 %: entered by hand with its tax (80), a deposit and an exempt payment
        // whose tax was stored before it was marked.
        append((*april)[5], {1080, 2, 0, 1, 11, 1, 5, 0, 0, 80});
        append((*april)[5], {10000, 2, 0, 4, 1, 4, 0, 0, 1});
        append((*april)[5], {500, 2, 0, 1, 12, 1, 0, 0, 1, 24});
        // 12 April, at 10 %: a tax of 80 typed at 8 % (the rate would give 98).
        append((*april)[12], {1080, 2, 0, 1, 11, 1, 5, 0, 0, 80});
        // 15 April, at 10 %: cash sales of 2,200 posted (200).
        report = std::make_unique<NippouDay>();
        report->kingaku[5] = 2200;
        postDailyReportDay(*report, 0, siireCount, {10, 11, 12}, {0, 0, 0}, (*april)[15]);
        // After the closing day.
        append((*april)[25], {2000, 2, 0, 1, 10, 1, 5});
        saveMonths();
    }
    void TearDown() override {
        setToday(std::nullopt);
        VoucherBookTest::TearDown();
    }
};

TEST_F(TaxTotalsTest, EveryWindowShowsTheSameTaxOfTheSamePeriod) {
    // The voucher book's period totals on each day, the last day again after the others.
    const int days[] = {20, 5, 12, 15, 20};
    std::map<int, Figures> book;
    TestScript script;
    withVoucherBook(script, [&](Window& w) {
        for (int day : days) {
            showDay(w, day);
            const QString incl = w.periodTotalLabel()->text();
            const QString excl = w.periodExcludedLabel()->text();
            const Figures f{excl, QString::fromStdString(yen(yenValue(incl) - yenValue(excl))),
                            incl};
            if (book.contains(day)) {
                EXPECT_EQ(f, book[day]) << "day " << day << " shown again";
            }
            book[day] = f;
        }
    });
    // 25 March: 50 + 104 + 150; 5 April: 80; 12 April: 80; 15 April: 200.
    EXPECT_EQ(book[20], (Figures{"¥21,696", "¥664", "¥22,360"}));

    MonthlySummaryWindow summary;
    summary.load();
    EXPECT_EQ(listed(summary), book[20]);
    expectPrinted(summary, book[20]);

    PeriodListWindow list;
    list.load();
    for (auto [day, figures] : book) {
        SCOPED_TRACE(day);
        PeriodEntry& period = *list.periodEntry();
        for (auto [part, text] : {std::pair{DatePart::Year, "2014"},
                                  std::pair{DatePart::Month, "3"}, std::pair{DatePart::Day, "21"}})
            period.date(0)->box(part)->setText(QString::fromLatin1(text));
        for (auto [part, text] : {std::pair{DatePart::Year, QStringLiteral("2014")},
                                  std::pair{DatePart::Month, QStringLiteral("4")},
                                  std::pair{DatePart::Day, QString::number(day)}})
            period.date(1)->box(part)->setText(text);
        EXPECT_TRUE(period.date(0)->commit());
        EXPECT_TRUE(period.date(1)->commit());
        list.recalculateButton()->click();
        EXPECT_EQ(listed(list), figures);
        expectPrinted(list, figures);
    }
}

// A tax typed at 8 % on a day of 10 % counts as it is typed and keeps counting once another day
// is shown.
TEST_F(TaxTotalsTest, ATypedTaxCountsAtOnceAndWhicheverDayIsShown) {
    TestScript script;
    script.answer(Answer::No); // the typed tax is not saved
    withVoucherBook(script, [&](Window& w) {
        showDay(w, 15);
        click(w, 1, Window::kTaxCol);
        w.taxEditor()->clear();
        typeText(w.taxEditor(), "160"); // 2,200 at 8 %, where the day's rate gives 200
        EXPECT_EQ(w.periodExcludedLabel()->text().toStdString(), "¥21,736") << "as typed";
        for (int day : {20, 15, 20}) {
            showDay(w, day);
            EXPECT_EQ(w.periodExcludedLabel()->text().toStdString(), "¥21,736") << "day " << day;
        }
    });
}

} // namespace
