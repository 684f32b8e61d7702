// Taking over the daily report, and the menus to the registers, settings and summaries.
#include "voucher_book_fixture.h"

#include "daily/openers.h"
#include "shell/closing_days.h"
#include "shell/openers.h"
#include "shell/window_openers.h"
#include "support/window_clicks.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace lukana;
using namespace lukana::platform;

namespace {

using W = VoucherBook;

// Gives the taking-over tests their own name; the setup is VoucherBookTest's unchanged.
class VoucherAbsorbTest : public VoucherBookTest {};

// The report file offers two kaidasi entries on day 2 and a kingaku[5] figure. The first entry
// matches the voucher already saved, so only the 700 and the 25000 become new rows. At 8 %, 700 ×
// 8 / 108 ≈ 51.85 is shown as 51, leaving 649.
TEST_F(VoucherAbsorbTest, TakesOverTheShownDayOfTheFileAndLeavesTheReportInMemory) {
    append((*april)[2], {3000, 2, 0, 1, 10, 1});
    saveMonths();
    auto report = std::make_unique<NippouMonth>();
    NippouDay& day = (*report)[2];
    day.kaidasiCount = 2;
    day.kaidasiSiireId[0] = 10, day.kaidasiGaku[0] = 3000; // already a voucher
    day.kaidasiSiireId[1] = -1, day.kaidasiGaku[1] = 700;
    day.kingaku[5] = 25000;
    // The book takes the report from this file, not from the in-memory nippouMonth changed below.
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2014, 4), *report, 0).ok());
    // The daily report's month in memory is its own.
    nippouMonth[2].kingaku[5] = 1;
    koteihi = 42;
    TestScript script;
    // The single No answers the save question on closing; the box count at the end shows the
    // second click raised no box.
    script.answer(Answer::No);
    withVoucherBook(script, [&](W& w) {
        w.absorbButton()->click();
        EXPECT_TRUE(w.vouchersChanged());
        // Heading row, the saved voucher, the 700 entry, the 25000 sale and the entry row: the
        // 3000 entry is not taken a second time.
        ASSERT_EQ(w.voucherGrid()->rows(), 5);
        EXPECT_EQ(rowTexts(w, 2).mid(0, 8),
                  (QStringList{"2", "", "支払い", "本店", "700", "51", "649", "その他"}));
        EXPECT_EQ(cell(w, 3, W::kAmountCol), "25000");
        EXPECT_EQ(cell(w, 3, W::kNoteCol), "当日分現金売上");
        w.absorbButton()->click(); // nothing more to take over
        EXPECT_EQ(w.voucherGrid()->rows(), 5);
    });
    // The 1 set in memory survives, so reading the file did not overwrite the in-memory report.
    EXPECT_EQ(nippouMonth[2].kingaku[5], 1);
    EXPECT_EQ(koteihi, 42);
    EXPECT_TRUE(script.boxes().size() == 1u);
}

// With no report file the grid keeps only its heading and entry row. The click alone still marks
// the month changed, so the closing question needs the No answer.
TEST_F(VoucherAbsorbTest, WithoutAReportNothingIsAppendedButTheMonthIsChanged) {
    TestScript script;
    script.answer(Answer::No);
    withVoucherBook(script, [&](W& w) {
        w.absorbButton()->click();
        EXPECT_EQ(w.voucherGrid()->rows(), 2);
        EXPECT_TRUE(w.vouchersChanged());
    });
}

// A voucher taken over into the slot of the entry row starts afresh: the tax typed there before
// the mark was ticked is not its own, and no longer exempt it has the rate's.
TEST_F(VoucherAbsorbTest, ATakenOverVoucherKeepsNoTaxOfTheEntryRow) {
    auto report = std::make_unique<NippouMonth>();
    (*report)[2].kaidasiCount = 1;
    (*report)[2].kaidasiSiireId[0] = 10, (*report)[2].kaidasiGaku[0] = 3000;
    (*report)[2].kaidasiHikazei[0] = 1;
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2014, 4), *report, 0).ok());
    TestScript script;
    script.answer(Answer::No);
    withVoucherBook(script, [&](W& w) {
        click(w, 1, W::kTaxCol); // the entry row
        typeText(w.taxEditor(), QStringLiteral("500"));
        click(w, 1, W::kExemptCol);
        ASSERT_EQ(w.voucherGrid()->rows(), 2);
        clickThroughWindow(w.absorbButton());
        ASSERT_EQ(cell(w, 1, W::kAmountCol), "3000");
        ASSERT_EQ(cell(w, 1, W::kExemptCol), "◎");
        // Clearing 非課税 recomputes the tax from the rate, not from the 500 typed before: 3000 × 8 /
        // 108 ≈ 222.2, shown as 222.
        click(w, 1, W::kExemptCol);
        EXPECT_EQ(cell(w, 1, W::kTaxCol), "222");
    });
}

// The day is filled to one short of kDenpyouCapacity and the report offers three entries. Only one
// fits, and the message counts the 2 left behind.
TEST_F(VoucherAbsorbTest, ANearlyFullDaySaysWhatItCouldNotTake) {
    for (int i = 0; i < kDenpyouCapacity - 1; ++i)
        append((*april)[2], {1, 2, 0, 1, 10});
    saveMonths();
    auto report = std::make_unique<NippouMonth>();
    (*report)[2].kaidasiCount = 3;
    for (int i = 0; i < 3; ++i)
        (*report)[2].kaidasiSiireId[i] = 10, (*report)[2].kaidasiGaku[i] = 100 + i;
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2014, 4), *report, 0).ok());
    TestScript script;
    // Ok dismisses the message about the entries left out; No answers the save question on
    // closing.
    script.answer(Answer::Ok).answer(Answer::No);
    withVoucherBook(script, [&](W& w) {
        w.absorbButton()->click();
        EXPECT_EQ(denpyouMonth[2].denpyouCount, kDenpyouCapacity);
        // The capacity in vouchers, plus the heading and the entry row.
        EXPECT_EQ(w.voucherGrid()->rows(), kDenpyouCapacity + 2);
    });
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_TRUE(script.boxes()[0].text.contains("2 件"));
}

// The window links are filled after the base setup, once the shared state has been reset.
class VoucherMenusTest : public VoucherBookTest {
  protected:
    void SetUp() override {
        VoucherBookTest::SetUp();
        fillWindowLinks();
    }
    // Finds an item by the visible text of its top-level menu and by its own caption, mnemonic
    // ampersands included. On a miss it records a non-fatal failure and returns nullptr.
    static QAction* menuItem(W& w, const QString& menu, const QString& caption) {
        for (QAction* m : w.menuBar()->actions())
            if (m->text() == menu)
                for (QAction* a : m->menu()->actions())
                    if (a->text() == caption)
                        return a;
        ADD_FAILURE() << "no item " << caption.toStdString();
        return nullptr;
    }
};

TEST_F(VoucherMenusTest, MenuBarCaptions) {
    TestScript script;
    withVoucherBook(script, [&](W& w) {
        QStringList menus;
        for (QAction* m : w.menuBar()->actions())
            menus << m->text();
        EXPECT_EQ(menus, (QStringList{"ファイル(&F)", "登録(&I)", "設定(&C)", "ツール(&T)"}));
        EXPECT_TRUE(menuItem(w, "登録(&I)", "補助科目(&R)")->isEnabled());
        EXPECT_TRUE(menuItem(w, "設定(&C)", "決算日(&Y)")->isEnabled());
    });
}

// The book holds one saved voucher. Deleting it marks the month changed, so each step that leaves
// the shown data asks first.
TEST_F(VoucherMenusTest, EachItemAsksThenOpensAndTheBookStartsOver) {
    append((*april)[2], {100, 2, 0, 1, 10});
    saveMonths();
    TestScript script;
    // Cancel opens nothing; No opens the register and the day shows the file's vouchers.
    script.answer(Answer::Cancel).answer(Answer::No);
    script.window<VoucherBook>([&](VoucherBook& w) {
        click(w, 1, W::kNoteCol);
        w.deleteButton()->click();
        // Choosing the second department raises the save question; Cancel leaves the choice at 0
        // and the deletion pending.
        w.departmentChoice()->setListIndex(1); // Cancel: nothing changes
        EXPECT_EQ(w.departmentChoice()->listIndex(), 0);
        EXPECT_TRUE(w.vouchersChanged());
        // No discards the deletion, opens the register window and reloads the day from the file:
        // heading, the saved voucher and the entry row.
        menuItem(w, "登録(&I)", "補助科目(&R)")->trigger();
        EXPECT_EQ(w.voucherGrid()->rows(), 3);
        EXPECT_FALSE(w.vouchersChanged());
        // With nothing changed, no question is asked. The dialog below writes closing day 25, and
        // on return the period starts on 26 March, with today's date shown again.
        menuItem(w, "設定(&C)", "締め日(&C)")->trigger();
        EXPECT_EQ(w.totalsFrame()->title(), " 3月 26日～ 4月 2日までの合計");
        EXPECT_EQ(curYear, 2014);
        EXPECT_EQ(curDay, 2);
        w.closeWindow();
    });
    // registerKind is checked while the register window is open.
    script.window([&](platform::Window& opened) {
        EXPECT_EQ(registerKind, 3);
        opened.closeWindow();
    });
    script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
        writeClosingDays("本店", 25);
        d.closeWindow();
    });
    // Runs the three scripted windows; the two boxes are the Cancel and No questions.
    openVoucherBook();
    EXPECT_EQ(script.boxes().size(), 2u);
}

} // namespace

namespace {

// Each link opens its own voucher book, so two windows are shown in all.
TEST_F(VoucherMenusTest, TheMainWindowAndTheDailyReportOpenTheVoucherBook) {
    ASSERT_TRUE(mainWindowLinks().voucherBook);
    ASSERT_TRUE(dailyReportLinks().voucherBook);
    TestScript script;
    script.window<VoucherBook>([](VoucherBook& w) { w.closeWindow(); });
    script.window<VoucherBook>([](VoucherBook& w) { w.closeWindow(); });
    mainWindowLinks().voucherBook();
    dailyReportLinks().voucherBook();
    EXPECT_EQ(script.windowsShown(), 2);
}

} // namespace

namespace {

// Each menu item is triggered in a fresh book and must open exactly one further window.
// registerKindSeen is the registerKind that window finds when it opens.
TEST_F(VoucherMenusTest, EveryItemOpensItsWindow) {
    struct Case {
        const char* menu;
        const char* item;
        int registerKindSeen; // 0: left as it was
    };
    const Case cases[] = {
        {"登録(&I)", "仕入先(&S)", 0},   {"登録(&I)", "銀行(&B)", 0},
        {"登録(&I)", "勘定科目(&I)", 2}, {"登録(&I)", "補助科目(&R)", 3},
        {"設定(&C)", "締め日(&C)", 0},   {"設定(&C)", "税率(&T)", 0},
        {"設定(&C)", "決算日(&Y)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Reset each round, so a case that sets nothing reads 0 rather than the previous case's
        // value.
        registerKind = 0;
        TestScript script;
        script.window<VoucherBook>([&](VoucherBook& w) {
            menuItem(w, QString::fromUtf8(c.menu), QString::fromUtf8(c.item))->trigger();
            w.closeWindow();
        });
        // Starts at -1, so a window that never opens fails the kind check.
        int kindSeen = -1;
        script.window([&](platform::Window& opened) {
            kindSeen = registerKind;
            opened.closeWindow();
        });
        openVoucherBook();
        EXPECT_EQ(script.windowsShown(), 2);
        EXPECT_EQ(kindSeen, c.registerKindSeen);
    }
}

} // namespace

namespace {

// A figure or note typed again as it was (the amount with its fraction, a typed tax, the split
// tax, the note) changes nothing: the month is not changed, 税率 and 決算日 open without the
// save question and the file stays as it was. Another figure still asks.
TEST_F(VoucherMenusTest, ARetypeOfWhatACellHeldAsksNothing) {
    // Each case retypes what a cell shows, and only 1081 differs. Row 1's tax of 80 is the split
    // of 1080 at 8 %: 1080 × 8 / 108 = 80.
    const struct {
        int row, col;
        const char* typed;
        bool asks;
    } cases[] = {
        {1, W::kAmountCol, "1080", false}, {2, W::kAmountCol, "1234.6", false},
        {3, W::kTaxCol, "7", false},       {1, W::kTaxCol, "80", false},
        {4, W::kNoteCol, "ビール", false}, {1, W::kAmountCol, "1081", true},
    };
    DenpyouDay& day = (*april)[2];
    append(day, {1080, 2, 0, 1, 10, 1, 2});
    append(day, {1234.6, 2, 0, 1, 10, 1, 2});
    append(day, {108, 2, 0, 1, 10, 1, 2, 0, 0, 7});
    append(day, {500, 2, 0, 1, 10, 1, 2, 0, 0, 0, "ビール"});
    saveMonths();
    // Snapshot of the saved April file, compared after every case. The asking case is included
    // because its answer is No.
    const std::string before = readBytes(aprilFile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TestScript script;
        // Only the changed case gets an answer, for the single save question the box count allows.
        if (c.asks)
            script.answer(Answer::No);
        script.window<VoucherBook>([&](VoucherBook& w) {
            const QStringList shown = rowTexts(w, c.row);
            click(w, c.row, c.col);
            // Each column has its own editor; the cast gives the conditional a single pointer
            // type.
            QWidget* editor = c.col == W::kAmountCol ? static_cast<QWidget*>(w.amountEditor())
                              : c.col == W::kTaxCol  ? w.taxEditor()
                                                     : w.noteEditor();
            ASSERT_TRUE(editor->isVisible());
            typeText(editor, QString::fromUtf8(c.typed));
            pressEnter(editor);
            EXPECT_EQ(w.vouchersChanged(), c.asks);
            if (!c.asks) {
                EXPECT_EQ(rowTexts(w, c.row), shown);
            }
            menuItem(w, "設定(&C)", "税率(&T)")->trigger();
            menuItem(w, "設定(&C)", "決算日(&Y)")->trigger();
            w.closeWindow();
        });
        // One handler each for the 税率 and 決算日 windows.
        for (int i = 0; i < 2; ++i)
            script.window([](platform::Window& opened) { opened.closeWindow(); });
        openVoucherBook();
        EXPECT_EQ(script.windowsShown(), 3);
        EXPECT_EQ(script.boxes().size(), c.asks ? 1u : 0u);
        EXPECT_EQ(readBytes(aprilFile()), before);
    }
}

} // namespace
