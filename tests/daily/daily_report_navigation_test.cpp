// The daily report's date moves with an edit pending: which ask to save, where they land and
// what the date boxes show; days edited and saved together; the voucher book opened over it.
#include "daily_report_fixture.h"
#include "storage/display_format.h"
#include "storage/settings.h"

#include <QLabel>
#include <QPushButton>

#include <optional>
#include <vector>

using namespace lukana;
using namespace lukana::platform;
namespace fs = std::filesystem;

namespace {

// start is the date the report opens on, input the move made, and answers the scripted replies.
// result is the date expected on the navigator and in curYear, curMonth and curDay, and monthBox
// and dayBox are the texts the two date boxes show.
struct NavigationCase {
    const char* what;
    SpinDate start;
    std::function<void(DailyReportWindow&)> input;
    std::vector<Answer> answers; // the save questions, on the move and on closing
    SpinDate result;
    QString monthBox, dayBox;
    bool monthSaved; // the month left was written with the edit
};

// Sets a date box's text without Enter, so no move happens until a key is sent.
void typeInto(DailyReportWindow& w, DatePart part, const QString& text) {
    w.dateNavigator()->boxes()->box(part)->setText(text);
}

} // namespace

// Each case opens on its date with 50 in box 2 as the pending edit, makes its move, and checks the
// date, the boxes and the title ending in 年月日. A move inside the month asks nothing; a move out of
// it asks to save. 2026 has no 29 February, so 1 March down and 31 January up both land on the
// 28th.
TEST_F(DailyReportTest, DateMovesWithAnEditPending) {
    using A = Answer;
    const NavigationCase cases[] = {
        {"day up within the month asks nothing",
         {2026, 7, 10},
         [](DailyReportWindow& w) { step(w, DatePart::Day, true); },
         {A::No}, // on closing
         {2026, 7, 11},
         "7",
         " 11",
         false},
        {"day up from 31 December, Yes",
         {2026, 12, 31},
         [](DailyReportWindow& w) { step(w, DatePart::Day, true); },
         {A::Yes},
         {2027, 1, 1},
         " 1",
         " 1",
         true},
        {"day down from 1 March, No",
         {2026, 3, 1},
         [](DailyReportWindow& w) { step(w, DatePart::Day, false); },
         {A::No},
         {2026, 2, 28},
         " 2",
         " 28",
         false},
        {"month up from 31 January",
         {2026, 1, 31},
         [](DailyReportWindow& w) { step(w, DatePart::Month, true); },
         {A::Yes},
         {2026, 2, 28},
         " 2",
         " 28",
         true},
        {"0 typed into the day box and Enter: refused, the day kept",
         {2026, 7, 10},
         [](DailyReportWindow& w) {
             // A day of 0 is refused with a message, which the Ok answers; the No answers the save
             // question on closing.
             typeInto(w, DatePart::Day, "0");
             sendKey(w.dateNavigator()->boxes()->box(DatePart::Day), Qt::Key_Return);
         },
         {A::Ok, A::No},
         {2026, 7, 10},
         "7",
         " 10",
         false},
        {"31 typed into the day box on 10 April, Enter: the 30th",
         {2026, 4, 10},
         [](DailyReportWindow& w) {
             // 31 is past April's 30 days, and Enter lands on the 30th instead of refusing.
             typeInto(w, DatePart::Day, "31");
             // Typing alone leaves the shared date as it was.
             EXPECT_EQ(SpinDate({curYear, curMonth, curDay}), SpinDate({2026, 4, 10}));
             sendKey(w.dateNavigator()->boxes()->box(DatePart::Day), Qt::Key_Return);
         },
         {A::No},
         {2026, 4, 30},
         "4",
         " 30",
         false},
        {"45 typed into the day box and Enter: refused, the day kept",
         {2026, 4, 10},
         [](DailyReportWindow& w) {
             typeInto(w, DatePart::Day, "45");
             sendKey(w.dateNavigator()->boxes()->box(DatePart::Day), Qt::Key_Return);
         },
         {A::Ok, A::No},
         {2026, 4, 10},
         "4",
         " 10",
         false},
        {"12 typed into the month box of July, Enter: December, by no January",
         {2026, 7, 10},
         [](DailyReportWindow& w) {
             TextBox* box = w.dateNavigator()->boxes()->box(DatePart::Month);
             // Selecting first makes 12 replace the 7 in the box.
             box->selectAll();
             typeText(box, QStringLiteral("12"));
             EXPECT_EQ(SpinDate({curYear, curMonth, curDay}), SpinDate({2026, 7, 10}));
             // Enter moves straight to December of the same year.
             sendKey(box, Qt::Key_Return);
         },
         {A::Yes},
         {2026, 12, 10},
         "12",
         "10",
         true},
        {"Cancel stays on the day",
         {2026, 12, 31},
         [](DailyReportWindow& w) { step(w, DatePart::Day, true); },
         {A::Cancel, A::No},
         {2026, 12, 31},
         "12",
         "31",
         false},
        {"no year after 9999",
         {9999, 12, 10},
         [](DailyReportWindow& w) { step(w, DatePart::Year, true); },
         {A::No},
         {9999, 12, 10},
         "12",
         "10",
         false},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the department's folder and running SetUp again gives each case a new
        // department with no saved month.
        fs::remove_all(busyoFolderPath("本店")); // every case on a fresh department
        SetUp();
        const size_t asked = script.boxes().size();
        // The report opens on the date that the today fields hold.
        todayYear = c.start.year;
        todayMonth = c.start.month;
        todayDay = c.start.day;
        for (Answer a : c.answers)
            script.answer(a);
        open([&](DailyReportWindow& w) {
            // The 50 in box 2 is the pending edit that each move must save or drop.
            type(w, 2, "50");
            c.input(w);
            EXPECT_EQ(w.dateNavigator()->date(), c.result);
            EXPECT_EQ(SpinDate({curYear, curMonth, curDay}), c.result);
            EXPECT_EQ(w.dateNavigator()->boxes()->box(DatePart::Month)->text(), c.monthBox);
            EXPECT_EQ(w.dateNavigator()->boxes()->box(DatePart::Day)->text(), c.dayBox);
            EXPECT_TRUE(w.windowTitle().endsWith(QString::fromStdString(Str(c.result.year) + "年" +
                                                                        Str(c.result.month) + "月" +
                                                                        Str(c.result.day) + "日")));
            w.closeWindow();
        });
        // Exactly one box per scripted answer.
        EXPECT_EQ(script.boxes().size() - asked, c.answers.size());
        // The start month's file exists only if a Yes saved it, and it then holds 50 on the start
        // day.
        EXPECT_EQ(fs::exists(nippouPath("本店", c.start.year, c.start.month)), c.monthSaved);
        if (c.monthSaved) {
            EXPECT_EQ((*readMonth(c.start.year, c.start.month))[c.start.day].kingaku[2], 50);
        }
    }
}

// Day 3 gets 100 in box 5 and a 酒屋 payment of 300. The step to day 4 stays inside the month, asks
// nothing and shows no lines, and day 4 gets 200. The one Yes on closing writes both days, but
// only day 4, the day shown, gets a voucher: 200 noted 当日分現金売上.
TEST_F(DailyReportTest, TwoDaysEditedAreSavedTogetherAndOnlyTheShownDayIsPosted) {
    todayDay = 3;
    script.answer(Answer::Yes);
    open([](DailyReportWindow& w) {
        type(w, 5, "100");
        addLine(*w.payments(), 0, "300");
        step(w, DatePart::Day, true);
        EXPECT_EQ(w.payments()->lines(), 0);
        type(w, 5, "200");
        w.closeWindow();
    });
    const auto month = readMonth(2026, 7);
    EXPECT_EQ((*month)[3].kingaku[5], 100);
    EXPECT_EQ((*month)[3].kaidasiCount, 1);
    EXPECT_EQ((*month)[3].kaidasiSiireId[0], 11);
    EXPECT_EQ((*month)[4].kingaku[5], 200);
    const auto vouchers = readVouchers(2026, 7);
    EXPECT_EQ((*vouchers)[3].denpyouCount, 0);
    ASSERT_EQ((*vouchers)[4].denpyouCount, 1);
    EXPECT_EQ((*vouchers)[4].amount[0], 200);
    EXPECT_EQ((*vouchers)[4].note[0], "当日分現金売上");
}

namespace {

// Stands in for the voucher book: it moves the shared working date to a day of its own.
class VoucherBookStandIn : public Window {
  protected:
    // On loading it sets the shared month to 8, the day to 20 and simeKurejitto to 31.
    void formLoad() override {
        curMonth = 8;
        curDay = 20;
        simeKurejitto = 31; // the closing day of the department it shows
    }
};

} // namespace

TEST_F(DailyReportTest, AfterTheVoucherBookASavePostsTheDayTheReportShows) {
    // The voucher book link opens that window modally.
    dailyReportLinks().voucherBook = [] {
        VoucherBookStandIn book;
        runModal(book);
    };
    script.answer(Answer::Yes);
    open(
        [](DailyReportWindow& w) {
            type(w, 5, "700");
            ASSERT_TRUE(w.voucherBookButton()->isEnabled());
            w.voucherBookButton()->click();
            // After it closes, the report's date, 10 July 2026, is back in the shared date.
            EXPECT_EQ(SpinDate({curYear, curMonth, curDay}), SpinDate({2026, 7, 10}));
            EXPECT_EQ(w.sheet().text(5), "700") << "nothing saved or dropped on the way";
            w.closeWindow();
        },
        [this] {
            script.window<VoucherBookStandIn>([](VoucherBookStandIn& book) { book.closeWindow(); });
        });
    // No August voucher file appears, because the save posts the 700 to 10 July.
    EXPECT_FALSE(fs::exists(denpyouPath("本店", 2026, 8)));
    const auto vouchers = readVouchers(2026, 7);
    ASSERT_EQ((*vouchers)[10].denpyouCount, 1);
    EXPECT_EQ((*vouchers)[10].amount[0], 700);
}

// Closing day 15 gives the card-sales caption the period 16 June to 15 July. After the voucher
// book window sets 31, stepping to the 11th and typing 100 card sales into box 6 both keep that
// period, and the label shows the 100.
TEST_F(DailyReportTest, TheCreditClosingDayOfTheDepartmentShownSurvivesTheVoucherBook) {
    simeKurejitto = 15;
    ASSERT_TRUE(writeClosingDays(busyoFilePath("本店", "simebi.dat")).ok());
    dailyReportLinks().voucherBook = [] {
        VoucherBookStandIn book;
        runModal(book);
    };
    const QString period = QStringLiteral("累計クレジット; 6月 16日～ 7月 15日のカード売り");
    open(
        [&](DailyReportWindow& w) {
            EXPECT_EQ(w.amounts()->cardSalesCaption()->text(), period);
            w.voucherBookButton()->click();
            step(w, DatePart::Day, true); // the next day is shown with the closing day kept
            EXPECT_EQ(w.amounts()->cardSalesCaption()->text(), period);
            type(w, 6, "100");
            EXPECT_EQ(w.amounts()->cardSalesCaption()->text(), period);
            EXPECT_EQ(w.amounts()->cardSalesLabel()->text(), QStringLiteral("100"));
            reportChanged = 0;
            w.closeWindow();
        },
        [this] {
            script.window<VoucherBookStandIn>([](VoucherBookStandIn& book) { book.closeWindow(); });
        });
}

// The month's 仮想粗利 to date is worked out on every day shown, also where the shown day's own
// figure reads as the one before: on opening, and between two days never saved, which show
// no 仮想粗利 of their own.
TEST_F(DailyReportTest, TheRunningVirtualProfitIsTheMonthToDateOfEveryDayShown) {
    // Days 1 to 9 each hold 2000 in box 7 and 1000 in box 21. The month to date therefore reads 9
    // × 1000 = 9,000 on day 10, on day 11 and on day 10 again, since neither of those days holds a
    // figure of its own.
    auto month = std::make_unique<NippouMonth>();
    for (int d = 1; d <= 9; ++d) {
        (*month)[d].kingaku[7] = 2000;
        (*month)[d].kingaku[21] = 1000; // 2000 less a day's 1000 of fixed costs
    }
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2026, 7), *month, 31000).ok());
    open([](DailyReportWindow& w) {
        const QLabel* label = w.amounts()->runningProfitLabel();
        const struct {
            int day;
            const char* shown;
        } days[] = {{10, "9,000"}, {11, "9,000"}, {10, "9,000"}};
        for (const auto& d : days) {
            // Steps one day up or down to reach d.day.
            if (curDay != d.day)
                step(w, DatePart::Day, d.day > curDay);
            ASSERT_EQ(curDay, d.day);
            // The shown day's own box 21 stays empty.
            EXPECT_EQ(w.sheet().text(21), "") << d.day;
            EXPECT_EQ(label->text(), QString::fromUtf8(d.shown)) << d.day;
        }
        reportChanged = 0;
        w.closeWindow();
    });
}
