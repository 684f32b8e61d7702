// The daily report's list grids through their controls: what a pick stores, the 51-line
// limit, the "削除" buttons, the credit-customer register and the take-over of the guest-slip
// totals.
#include "daily/core/day_lines.h"
#include "daily/guest_slip_window.h"
#include "daily_report_fixture.h"
#include "platform/controls/text_box.h"
#include "registers/sub_account_register.h"
#include "storage/display_format.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace lukana;
using namespace lukana::platform;

TEST_F(DailyReportTest, APickStoresItsPartyAndAPickInTheEntryRowAddsARow) {
    // The customer is written to ty.dat before the window opens, so the credit-sales pick list
    // holds it as item 0.
    tyCount = 1; // a credit customer under 売掛金
    tyNames[0] = "山田様";
    tyIds[0] = 30;
    tyTekiyouIds[0] = 4;
    ASSERT_TRUE(writeSubAccounts(rootFilePath("ty.dat")).ok());
    open([](DailyReportWindow& w) {
        // list is the grid under test, pick the pick-list index chosen, shown the party cell's
        // text afterwards, and stored the id the day keeps for that line.
        const struct {
            DayListGrid* list;
            int pick;
            QString shown;
            int stored;
        } cases[] = {
            {w.payments(), 2, "その他", -1},       {w.payments(), 1, "八百屋", 12},
            {w.deposits(), 1, "りそな  普通 ", 2}, {w.withdrawals(), 0, "みずほ  普通 ", 1},
            {w.creditSales(), 0, "山田様", 30},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.shown.toStdString());
            Grid& grid = *c.list->grid();
            // row is the entry row before the pick. Grid row 0 is the heading, so the line it
            // turns into is line row - 1 of the day, as the lineParty check reads it.
            const int row = grid.rows() - 1;
            addLine(*c.list, c.pick, "10");
            EXPECT_EQ(grid.rows(), row + 2) << "a fresh entry row";
            EXPECT_EQ(grid.text(row, 0), c.shown);
            EXPECT_EQ(lineParty(shownDay(), c.list->list(), row - 1), c.stored);
        }
        // A click on a line's party shows its own party and changes nothing; a pick in an
        // earlier row adds no row.
        reportChanged = 0;
        // The payments now hold その他 on row 1 and 八百屋 on row 2, with the entry row at 3, so four
        // rows.
        Grid& grid = *w.payments()->grid();
        clickCell(grid, 2, 0);
        EXPECT_EQ(w.payments()->pickList()->currentText(), "八百屋");
        EXPECT_EQ(reportChanged, 0);
        // Picking item 0 on row 2, a line already there, rewrites that line's party to the id item
        // 0 stores (11). It counts one change but adds no row.
        w.payments()->pickList()->setListIndex(0);
        EXPECT_EQ(grid.rows(), 4);
        EXPECT_EQ(shownDay().kaidasiSiireId[1], 11);
        EXPECT_EQ(reportChanged, 1);
        // Clearing the change count lets the window close with nothing to save.
        reportChanged = 0;
        w.closeWindow();
    });
}

TEST_F(DailyReportTest, AListTakesNoLineAfterThe51st) {
    // Day 10 of July 2026, the day the report opens on, is filled to the line capacity with 1 per
    // line, so the payments grid opens full.
    auto month = std::make_unique<NippouMonth>();
    NippouDay& day = (*month)[10];
    day.kaidasiCount = kNippouLineCapacity;
    for (int k = 0; k < kNippouLineCapacity; ++k) {
        day.kaidasiSiireId[k] = 11;
        day.kaidasiGaku[k] = 1;
    }
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2026, 7), *month, 0).ok());
    // One Ok for each of the two refused clicks below.
    script.answer(Answer::Ok).answer(Answer::Ok);
    open([](DailyReportWindow& w) {
        Grid& grid = *w.payments()->grid();
        // The capacity's lines plus the heading and the entry row.
        ASSERT_EQ(grid.rows(), kNippouLineCapacity + 2);
        for (int col : {0, 1}) {
            // Clicking the entry row's party or amount cell opens no editor. Each click shows the
            // 51-line message instead, which gives the two boxes counted below.
            clickCell(grid, kNippouLineCapacity + 1, col);
            EXPECT_FALSE(w.payments()->pickList()->isVisible());
            EXPECT_FALSE(w.payments()->amountEditor()->isVisible());
        }
        EXPECT_EQ(grid.rows(), kNippouLineCapacity + 2);
        EXPECT_EQ(reportChanged, 0);
        w.closeWindow();
    });
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].text, "1日に入力できるのは51行までです。");
}

// Four payments of 100 to 400 go in with parties 酒屋, 八百屋, その他 and 酒屋 (picks 0, 1, 2, 0). Deleting
// the second moves その他 and its exempt mark up one line and leaves the total at 100 + 300 + 400 =
// 800.
TEST_F(DailyReportTest, DeleteMovesLaterLinesUpWithTheirPartiesAndMarks) {
    open([](DailyReportWindow& w) {
        DayListGrid& list = *w.payments();
        Grid& grid = *list.grid();
        const int picks[] = {0, 1, 2, 0};
        for (int k = 0; k < 4; ++k)
            addLine(list, picks[k], QString::number(100 * (k + 1)));
        clickCell(grid, 3, 2); // line 3 tax-exempt
        list.exemptBox()->setValue(1);

        // The heading and the entry row delete nothing and change nothing.
        reportChanged = 0;
        // Row 0 is the heading and row 5 the entry row below the four lines.
        for (int row : {0, 5}) {
            clickCell(grid, row, 1);
            list.deleteButton()->click();
            EXPECT_EQ(grid.rows(), 6);
            EXPECT_EQ(reportChanged, 0);
        }

        // Row 2 is the second line, 八百屋 200.
        clickCell(grid, 2, 1);
        list.deleteButton()->click();
        EXPECT_EQ(grid.rows(), 5) << "three lines and the entry row";
        // After the delete the entry row is row 4, and no mark moved onto it.
        EXPECT_EQ(grid.text(4, 2), "");
        EXPECT_EQ(grid.text(2, 0), "その他");
        EXPECT_EQ(grid.text(2, 2), "◎");
        EXPECT_EQ(grid.text(3, 1), "400");
        const NippouDay& day = shownDay();
        // Line index 1 now holds the former third line, その他 (-1), together with its mark.
        EXPECT_EQ(day.kaidasiSiireId[1], -1);
        EXPECT_EQ(day.kaidasiHikazei[1], 1);
        EXPECT_EQ(day.kaidasiSiireId[2], 11);
        EXPECT_EQ(day.kaidasiSiireId[3], 0) << "the entry row's line carries nothing";
        EXPECT_EQ(day.kaidasiHikazei[2], 0);
        // Each case picks item `pick` on the list's entry row and types 10. The grid gains one
        // row, the party cell shows the picked name, and the day stores the party's id: その他
        // (payments pick 2) stores -1 and the credit customer stores its id 30.
        EXPECT_EQ(w.sheet().text(0), "800");
        EXPECT_EQ(reportChanged, 1);

        // A mark ticked on the entry row and left there reaches no line typed later.
        clickCell(grid, 4, 2);
        list.exemptBox()->setValue(1);
        clickCell(grid, 3, 1);
        list.deleteButton()->click();
        EXPECT_EQ(grid.text(3, 2), "") << "the new entry row shows no mark either";
        // The line added from the entry row, index 2, must not pick up the mark left there
        // earlier.
        addLine(list, 1, "50");
        EXPECT_EQ(shownDay().kaidasiHikazei[2], 0);
        reportChanged = 0;
        w.closeWindow();
    });
}

// The customer register opens over the report from its button, and the second lambda fills it in
// while it is open. Saving a customer there refills the credit pick list at once.
TEST_F(DailyReportTest, ACustomerRegisteredFromTheReportCanBePickedAtOnce) {
    open(
        [](DailyReportWindow& w) {
            DayListGrid& list = *w.creditSales();
            // Pick -1 chooses nothing, because the pick list is still empty.
            addLine(list, -1, "10"); // a line typed before: it keeps its (empty) customer
            EXPECT_EQ(list.pickList()->count(), 0);
            w.customerRegisterButton()->click();
            // urikakeTouroku reads 1 while the register is open (checked in the second lambda) and
            // 0 again once it has closed.
            EXPECT_EQ(urikakeTouroku, 0);
            ASSERT_EQ(list.pickList()->count(), 1);
            EXPECT_EQ(list.pickList()->itemText(0), "山田様");
            // The report's customer list holds one register index, tyCount - 2, for the entry
            // saved under 売掛金.
            EXPECT_EQ(w.customerSubAccounts(), std::vector<int>{tyCount - 2}) << "its 売掛金 entry";
            addLine(list, 0, "20");
            // Row 1, the line typed before, keeps its empty customer; the new line is row 2.
            EXPECT_EQ(list.grid()->text(1, 0), "");
            // Line index 1 stores the id of that register entry.
            EXPECT_EQ(shownDay().urikakeKyaku[1], tyIds[size_t(tyCount - 2)]);
            reportChanged = 0;
            w.closeWindow();
        },
        [this] {
            // The register opens with 売掛金 already chosen as the title. The name is typed and
            // confirmed with Enter before save and back are pressed.
            script.window<SubAccountRegister>([](SubAccountRegister& reg) {
                EXPECT_EQ(urikakeTouroku, 1);
                EXPECT_EQ(reg.titleChoice()->currentText(), "売掛金");
                reg.nameBox()->setText("山田様");
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(reg.nameBox(), &enter);
                reg.saveButton()->click();
                reg.backButton()->click();
            });
        });
}

namespace {

// The guest slips a stand-in window leaves on the shown day: persons and amount paid by kind.
struct Slip {
    // men and women count persons on a slip, kind selects how it was paid, and paid is its amount.
    int men, women, kind;
    double paid;
};
// Writes the given slips into the shown day's slip values, putting men, women, paid and kind in
// columns 0, 1, 8 and 9. It then raises both change flags, as a window that edited the slips
// would.
void leaveSlips(const std::vector<Slip>& slips) {
    NippouDay& day = nippouMonth[curDay];
    day.slipCount = int(slips.size());
    for (size_t t = 0; t < slips.size(); ++t) {
        day.slipValues[t][0] = slips[t].men;
        day.slipValues[t][1] = slips[t].women;
        day.slipValues[t][8] = slips[t].paid;
        day.slipValues[t][9] = slips[t].kind;
    }
    detailChanged = reportChanged = 1;
}

} // namespace

// Each case types 5 into box 5 as cash, opens the slips through the link and checks five boxes. In
// the Yes case the slips give 3 組 and 2+1+0+3+1+0 = 7 名様, cash 80 + 30 = 110 from kinds 1 and 0,
// and card 90 from kind 2. The No case and the cases that ask nothing leave the typed 5.
TEST_F(DailyReportTest, TheGuestSlipTotalsAreTakenOverOnlyOnYes) {
    const struct {
        const char* what;
        std::vector<Slip> slips; // empty: the window changes nothing
        std::optional<Answer> answer;
        std::array<QString, 5> boxes; // 組, 名様, 現金売上, カード売上, 売掛金合計
        const char* creditTold;       // what 反映 says of the slips' credit, if anything
        bool putBack = false;         // the window changed the slips and put them back
    } cases[] = {
        {"Yes",
         {{2, 1, 1, 80}, {0, 3, 2, 90}, {1, 0, 0, 30}},
         Answer::Yes,
         {"3", "7", "110", "90", ""},
         nullptr},
        {"No", {{2, 1, 1, 80}}, Answer::No, {"", "", "5", "", ""}, nullptr},
        {"no change", {}, std::nullopt, {"", "", "5", "", ""}, nullptr},
        {"slips put back as they were", {}, std::nullopt, {"", "", "5", "", ""}, nullptr, true},
        // 売掛金合計 stays the credit list's total, and the owner is told of the difference.
        {"an unknown kind counts as cash",
         {{1, 0, 7, 40}, {1, 0, 3, 60}},
         Answer::Yes,
         {"2", "2", "40", "0", ""},
         "詳細情報の掛売 60 円と売掛金の一覧の合計 0 円が合っていません。"
         "売掛金合計は売掛金の一覧の合計のままです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string handed;
        // The link records the department it is handed and clears detailChanged. It then writes
        // slips only for cases that have some or that put the empty slips back.
        dailyReportLinks().guestSlips = [&](const std::string& departmentName) {
            handed = departmentName;
            detailChanged = 0;
            // With putBack the flags are raised over the same empty slips, and the case expects no
            // question.
            if (!c.slips.empty() || c.putBack)
                leaveSlips(c.slips);
        };
        // The count of boxes before this case, so the checks below take in only its own.
        const size_t asked = script.boxes().size();
        if (c.answer)
            script.answer(*c.answer);
        // This Ok answers the message about the credit difference.
        if (c.creditTold)
            script.answer(Answer::Ok);
        open([&](DailyReportWindow& w) {
            // The 5 in box 5 is the cash figure that the take-over replaces or keeps.
            type(w, 5, "5");
            ASSERT_TRUE(w.slipsButton()->isEnabled());
            w.slipsButton()->click();
            // The sheet boxes for 組, 名様, 現金売上, カード売上 and 売掛金合計, in the order of the case's boxes.
            const int boxes[] = {12, 13, 5, 6, 37};
            for (size_t i = 0; i < 5; ++i)
                EXPECT_EQ(QString::fromStdString(w.sheet().text(boxes[i])), c.boxes[i]) << i;
            reportChanged = 0;
            w.closeWindow();
        });
        EXPECT_EQ(handed, "本店");
        // One box for the 反映 question when an answer is scripted, plus one for the credit message.
        ASSERT_EQ(script.boxes().size() - asked, (c.answer ? 1u : 0u) + (c.creditTold ? 1u : 0u));
        if (c.answer) {
            EXPECT_EQ(script.boxes()[asked].text, "詳細情報の客数と売り上げを日報に反映させますか");
            EXPECT_EQ(script.boxes()[asked].title, "反映確認");
        }
        // In the unknown-kind case, kind 7 adds its 40 to cash. Kind 3's 60 is the slips' credit,
        // which differs from the empty credit list's 0.
        if (c.creditTold) {
            EXPECT_EQ(script.boxes().back().text, QString::fromUtf8(c.creditTold));
        }
    }
}

// 反映 leaves 売掛金合計 to the credit list, which holds a sale the slips do not: the
// sales stay whole on screen and in the file, and the difference is told once.
TEST_F(DailyReportTest, TakingOverTheSlipsKeepsTheCreditListsTotal) {
    // The one slip, of kind 0 and paid 6000, counts as cash and holds no credit, while the credit
    // list gets 300.
    dailyReportLinks().guestSlips = [](const std::string&) { leaveSlips({{2, 1, 0, 6000}}); };
    script.answer(Answer::Yes).answer(Answer::Ok).answer(Answer::Yes); // 反映, the word, save
    const size_t asked = script.boxes().size();
    open([](DailyReportWindow& w) {
        addLine(*w.creditSales(), -1, "300");
        w.slipsButton()->click();
        // Box 37 keeps the credit list's 300, and box 7 shows 6000 + 300 = 6300.
        EXPECT_EQ(w.sheet().text(37), "300");
        EXPECT_EQ(w.sheet().text(7), "6300");
        w.closeWindow();
    });
    // The three boxes are the 反映 question, the credit message at asked + 1 and the save question
    // on closing.
    ASSERT_EQ(script.boxes().size() - asked, 3u);
    EXPECT_EQ(script.boxes()[asked + 1].text,
              "詳細情報の掛売 0 円と売掛金の一覧の合計 300 円が合っていません。"
              "売掛金合計は売掛金の一覧の合計のままです。");
    const auto saved = readMonth(2026, 7);
    EXPECT_EQ((*saved)[10].kingaku[37], 300);
    EXPECT_EQ((*saved)[10].kingaku[7], 6300);
}

// The link opens the real slip window. The three slips typed there are taken over with the first
// Yes, and the second Yes saves the month on closing.
TEST_F(DailyReportTest, SlipsTypedInTheGuestSlipWindowAreTakenOverAndSaved) {
    dailyReportLinks().guestSlips = openGuestSlips;
    script.answer(Answer::Yes).answer(Answer::Yes);
    open(
        [](DailyReportWindow& w) {
            w.slipsButton()->click();
            // These are the same totals as the Yes case above: 3 組, 7 名様, cash 110, card 90 and no
            // credit.
            EXPECT_EQ(w.sheet().text(12), "3");
            EXPECT_EQ(w.sheet().text(13), "7");
            EXPECT_EQ(w.sheet().text(5), "110");
            EXPECT_EQ(w.sheet().text(6), "90");
            EXPECT_EQ(w.sheet().text(37), "");
            w.closeWindow();
        },
        [this] {
            script.window<GuestSlipWindow>([](GuestSlipWindow& g) {
                const struct {
                    QString men, women, paid;
                    int kind;
                } slips[] = {{"2", "1", "80", 1}, {"", "3", "90", 2}, {"1", "", "30", 0}};
                auto typeCell = [&g](int row, int col, const QString& text) {
                    clickCell(*g.slips(), row, col);
                    g.cellEditor()->setText(text);
                };
                // Slip t sits on grid row 3 + t, with men in column 1, women in 2, paid in 14 and
                // kind in 16. Kind 0 is left as the cell holds it.
                for (int t = 0; t < 3; ++t) {
                    const int row = 3 + t;
                    if (!slips[t].men.isEmpty())
                        typeCell(row, 1, slips[t].men);
                    if (!slips[t].women.isEmpty())
                        typeCell(row, 2, slips[t].women);
                    typeCell(row, 14, slips[t].paid);
                    if (slips[t].kind) {
                        clickCell(*g.slips(), row, 16);
                        g.kindEditor()->setListIndex(slips[t].kind);
                    }
                }
                g.closeWindow();
            });
        });
    const auto month = readMonth(2026, 7);
    const NippouDay& day = (*month)[10];
    // Read back from the saved month: slip 0 had 1 woman, slip 1 paid 90 with kind 2, and slip 2
    // had one man.
    ASSERT_EQ(day.slipCount, 3);
    EXPECT_EQ(day.slipValues[0][1], 1);
    EXPECT_EQ(day.slipValues[1][8], 90);
    EXPECT_EQ(day.slipValues[1][9], 2);
    EXPECT_EQ(day.slipValues[2][0], 1);
}

// A second department, 支店 with id 2, is written along with its folder. Choosing it in the report
// makes the slip window print under its name, while the main window's department stays index 0.
TEST_F(DailyReportTest, SlipPrintoutNamesTheDailyReportsDepartmentNotTheMainWindows) {
    busyoCount = 2;
    busyoRecs[1].name = "支店";
    busyoRecs[1].id = 2;
    ASSERT_TRUE(writeDepartments(rootFilePath("misena.dat")).ok());
    std::filesystem::create_directories(busyoFolderPath("支店"));
    dailyReportLinks().guestSlips = openGuestSlips;
    open(
        [](DailyReportWindow& w) {
            w.departmentChoice()->setListIndex(1);
            w.slipsButton()->click();
            w.closeWindow();
        },
        [this] {
            script.window<GuestSlipWindow>([this](GuestSlipWindow& g) {
                // The printer is made available before the print button is pressed.
                script.printer(true);
                g.printButton()->click();
                g.closeWindow();
            });
        });
    EXPECT_EQ(curBusyo, 0); // the main window still shows 本店
    ASSERT_EQ(script.printouts().size(), 1u);
    // The first text of the first page must begin with the given prefix, which names 支店.
    EXPECT_TRUE(script.printouts()[0].texts(0)[0].startsWith(QStringLiteral("200,60 支店  ：")))
        << script.printouts()[0].texts(0)[0].toStdString();
}

// Escape in a list's editors puts back the cell, the line (in the day's record or the amounts)
// and the list's total as they were when the editor opened; a click elsewhere keeps the edit.
TEST_F(DailyReportTest, EscapeInAListEditorPutsTheLineBack) {
    using Editor = QWidget* (*)(DayListGrid&);
    // row and col give the cell edited, editor returns the widget the click opens, edit makes the
    // change, and stored reads the line's stored value. before and edited are the cell's text
    // around the edit, and totalEdited is the payments total when the edit is kept.
    const struct {
        const char* what;
        int row, col;
        Editor editor;
        void (*edit)(DayListGrid&);
        double (*stored)(DayListGrid&);
        QString before, edited;
        const char* totalEdited;
    } cases[] = {
        {"amount", 1, 1, [](DayListGrid& l) -> QWidget* { return l.amountEditor(); },
         [](DayListGrid& l) { typeText(l.amountEditor(), "5"); },
         [](DayListGrid& l) { return l.amounts()[0]; }, "100", "5", "205"},
        {"party", 1, 0, [](DayListGrid& l) -> QWidget* { return l.pickList(); },
         [](DayListGrid& l) { sendKey(l.pickList(), Qt::Key_Down); },
         [](DayListGrid&) { return double(shownDay().kaidasiSiireId[0]); }, "酒屋", "八百屋",
         "300"},
        {"no party", 2, 0, [](DayListGrid& l) -> QWidget* { return l.pickList(); },
         [](DayListGrid& l) { sendKey(l.pickList(), Qt::Key_Down); },
         [](DayListGrid&) { return double(shownDay().kaidasiSiireId[1]); }, "", "酒屋", "300"},
        {"exempt mark", 1, 2, [](DayListGrid& l) -> QWidget* { return l.exemptBox(); },
         [](DayListGrid&) {}, // the click that placed it ticked it
         [](DayListGrid&) { return double(shownDay().kaidasiHikazei[0]); }, "", "◎", "300"},
    };
    // Each case runs twice. It is closed once with Escape, which brings the total back to 300, and
    // once by a click on the heading, which keeps the edit.
    for (const auto& c : cases)
        for (bool escape : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (escape ? ", Escape" : ", a click away"));
            open([&](DailyReportWindow& w) {
                DayListGrid& list = *w.payments();
                Grid& grid = *list.grid();
                addLine(list, 0, "100"); // 酒屋
                addLine(list, -1, "200");
                // The index of the sheet box holding the payments total.
                const int total = listTotalBox(DayList::Payments);
                // The stored value before the edit, which Escape must restore.
                const double stored = c.stored(list);
                clickCell(grid, c.row, c.col);
                QWidget* editor = c.editor(list);
                ASSERT_TRUE(editor->isVisible());
                c.edit(list);
                ASSERT_EQ(grid.text(c.row, c.col), c.edited);
                if (escape)
                    sendKey(editor, Qt::Key_Escape);
                else
                    clickCell(grid, 0, 1);
                EXPECT_FALSE(editor->isVisible());
                EXPECT_EQ(grid.rows(), 4) << "two lines and the entry row";
                EXPECT_EQ(grid.text(c.row, c.col), escape ? c.before : c.edited);
                EXPECT_EQ(w.sheet().text(total), escape ? "300" : c.totalEdited);
                if (escape) {
                    EXPECT_EQ(c.stored(list), stored);
                } else {
                    // With the edit kept, the stored value differs, for example the party id
                    // moving from 酒屋's to 八百屋's after Key_Down.
                    EXPECT_NE(c.stored(list), stored);
                }
                reportChanged = 0;
                w.closeWindow();
            });
        }
}

// The mark laid over a payment's 非課税 cell takes a click anywhere on the cell, not only on its
// small square: the click that places it turns it over, and each click on the placed mark turns
// it over once, in the cell and in the line.
TEST_F(DailyReportTest, AClickAnywhereOnThePaymentsExemptCellTurnsTheMarkOver) {
    open([](DailyReportWindow& w) {
        DayListGrid& list = *w.payments();
        Grid& grid = *list.grid();
        addLine(list, 0, "1080");
        clickCell(grid, 1, 2);
        ASSERT_TRUE(list.exemptBox()->isVisible());
        int tick = 1;
        for (double part : kAwayFromTheSquare)
            for (int click = 0; click < 2; ++click) {
                EXPECT_EQ(grid.text(1, 2), tick ? "◎" : "") << part;
                EXPECT_EQ(shownDay().kaidasiHikazei[0], tick) << part;
                clickAt(list.exemptBox(), acrossTheMiddle(list.exemptBox(), part));
                tick = !tick;
            }
        reportChanged = 0;
        w.closeWindow();
    });
}

// One click on a line's 非課税 cell, where no mark is placed yet, ticks it; a click on another
// line's cell moves the mark there and turns that line's over.
TEST_F(DailyReportTest, OneClickOnAPaymentsExemptCellTicksIt) {
    open([](DailyReportWindow& w) {
        DayListGrid& list = *w.payments();
        Grid& grid = *list.grid();
        addLine(list, 2, "1100"); // その他
        addLine(list, 0, "2200");
        list.hideEditors();
        const struct {
            int row;
            std::array<int, 2> ticks;
        } clicks[] = {{1, {1, 0}}, {2, {1, 1}}, {1, {0, 1}}};
        for (const auto& c : clicks) {
            SCOPED_TRACE(c.row);
            clickCell(grid, c.row, 2);
            ASSERT_TRUE(list.exemptBox()->isVisible());
            // The box shows the mark of the line it was placed on.
            EXPECT_EQ(list.exemptBox()->value(), c.ticks[c.row - 1]);
            for (int line = 0; line < 2; ++line) {
                EXPECT_EQ(grid.text(line + 1, 2), c.ticks[line] ? "◎" : "") << line;
                EXPECT_EQ(shownDay().kaidasiHikazei[line], c.ticks[line]) << line;
            }
        }
        EXPECT_EQ(grid.rows(), 4) << "two lines and the entry row";
        reportChanged = 0;
        w.closeWindow();
    });
}

// A figure typed into an amount cell replaces the figure it holds: the editor opens with it
// selected. Enter keeps what was typed, and the day stores it.
TEST_F(DailyReportTest, AFigureTypedIntoAFilledAmountReplacesIt) {
    tyCount = 1; // a credit customer under 売掛金
    tyNames[0] = "山田様";
    tyIds[0] = 30;
    tyTekiyouIds[0] = 4;
    ASSERT_TRUE(writeSubAccounts(rootFilePath("ty.dat")).ok());
    script.answer(Answer::Yes);
    open([](DailyReportWindow& w) {
        for (DayListGrid* shown : {w.payments(), w.deposits(), w.withdrawals(), w.creditSales()}) {
            DayListGrid& list = *shown;
            SCOPED_TRACE(list.grid()->text(0, 0).toStdString());
            Grid& grid = *list.grid();
            addLine(list, 0, "33000");
            clickCell(grid, 0, 1); // leaves it
            // The click on the heading closed the editor, so this click reopens it afresh with the
            // stored figure.
            clickCell(grid, 1, 1);
            TextBox& editor = *list.amountEditor();
            ASSERT_TRUE(editor.isVisible());
            EXPECT_EQ(editor.text(), "33000");
            EXPECT_EQ(editor.selectedText(), "33000");
            typeText(&editor, "30000");
            sendKey(&editor, Qt::Key_Return);
            EXPECT_EQ(grid.text(1, 1), "30000");
            // The list's total box follows the new figure.
            EXPECT_EQ(w.sheet().text(listTotalBox(list.list())), "30000");
            // Leaving the cell commits the amount to the list's stored amounts.
            clickCell(grid, 0, 1);
            EXPECT_EQ(list.amounts(), std::vector<double>{30000});
        }
        w.closeWindow();
    });
    const auto saved = readMonth(2026, 7);
    for (DayList kind : kDayLists)
        EXPECT_EQ(lineAmount((*saved)[10], kind, 0), 30000) << int(kind);
}

// A list's entry row typed into and then put back, refused or erased leaves no line, and a line
// whose last value is erased goes, as an order line does: the list, its total and the saved day
// hold the other lines. A line that keeps its party, or whose erasing Escape took back, stays.
TEST_F(DailyReportTest, AnEntryRowLeftWithNothingInItLeavesNoLine) {
    // Each way runs on every list from a new file. The list gets 100 with party item 0, then 200
    // and 300 without a party, and then the act. The lines, grid, amounts, total and saved day are
    // then checked against after.
    tyCount = 1; // a credit customer under 売掛金
    tyNames[0] = "山田様";
    tyIds[0] = 30;
    tyTekiyouIds[0] = 4;
    ASSERT_TRUE(writeSubAccounts(rootFilePath("ty.dat")).ok());
    // The lines: 100 with a party, 200 and 300 without; the entry row is row 4.
    const auto erase = [](DayListGrid& l, int row) {
        clickCell(*l.grid(), row, 1);
        sendKey(l.amountEditor(), Qt::Key_Backspace);
    };
    const struct {
        const char* what;
        std::function<void(DayListGrid&)> act;
        std::vector<double> after;
    } ways[] = {
        {"7 on the entry row, Escape",
         [](DayListGrid& l) {
             clickCell(*l.grid(), 4, 1);
             typeText(l.amountEditor(), "7");
             sendKey(l.amountEditor(), Qt::Key_Escape);
         },
         {100, 200, 300}},
        {"7 on the entry row erased, a click away",
         [](DayListGrid& l) {
             clickCell(*l.grid(), 4, 1);
             typeText(l.amountEditor(), "7");
             sendKey(l.amountEditor(), Qt::Key_Backspace);
             clickCell(*l.grid(), 0, 1);
         },
         {100, 200, 300}},
        {"a letter on the entry row refused",
         [](DayListGrid& l) {
             clickCell(*l.grid(), 4, 1);
             typeText(l.amountEditor(), "a");
             clickCell(*l.grid(), 0, 1);
         },
         {100, 200, 300}},
        {"a party on the entry row, Escape",
         [](DayListGrid& l) {
             clickCell(*l.grid(), 4, 0);
             l.pickList()->setListIndex(0);
             sendKey(l.pickList(), Qt::Key_Escape);
         },
         {100, 200, 300}},
        {"200, the middle line's one value, erased, then 削除 (the entry row is current)",
         [&](DayListGrid& l) {
             // 削除 with the entry row current removes no line itself, so the line that goes is the
             // one just emptied.
             erase(l, 2);
             l.deleteButton()->click();
         },
         {100, 300}},
        {"300, the last line's one value, erased, a click away",
         [&](DayListGrid& l) {
             erase(l, 3);
             clickCell(*l.grid(), 0, 1);
         },
         {100, 200}},
        {"300 erased, Escape",
         [&](DayListGrid& l) {
             erase(l, 3);
             sendKey(l.amountEditor(), Qt::Key_Escape);
         },
         {100, 200, 300}},
        {"100 erased beside its party", [&](DayListGrid& l) { erase(l, 1); }, {0, 200, 300}},
    };
    for (DayList list :
         {DayList::Payments, DayList::Deposits, DayList::Withdrawals, DayList::CreditSales})
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.what) + ", list " + std::to_string(int(list)));
            // Each run starts with no saved month, so the read below holds only this run's lines.
            std::filesystem::remove(nippouPath("本店", 2026, 7));
            // This Yes answers the save question on closing.
            script.answer(Answer::Yes);
            const int lines = int(way.after.size());
            double total = 0;
            for (double amount : way.after)
                total += amount;
            open([&](DailyReportWindow& w) {
                DayListGrid* lists[] = {w.payments(), w.deposits(), w.withdrawals(),
                                        w.creditSales()};
                // The array follows the DayList order, so int(list) picks the grid for the list
                // under test.
                DayListGrid& l = *lists[int(list)];
                addLine(l, 0, "100");
                addLine(l, -1, "200");
                addLine(l, -1, "300");
                way.act(l);
                EXPECT_EQ(l.lines(), lines);
                // The lines plus the heading and the entry row.
                EXPECT_EQ(l.grid()->rows(), lines + 2) << "the lines and the entry row";
                EXPECT_EQ(l.amounts(), way.after);
                EXPECT_EQ(l.grid()->text(lines + 1, 0), "");
                EXPECT_EQ(l.grid()->text(lines + 1, 1), "");
                // For example, 100 + 300 = 400 when the middle line goes.
                EXPECT_EQ(w.sheet().text(listTotalBox(list)), plainDecimal(total));
                w.closeWindow();
            });
            const auto month = readMonth(2026, 7);
            // The saved day keeps the same line count and amounts.
            ASSERT_EQ(lineCount((*month)[10], list), lines);
            for (int k = 0; k < lines; ++k)
                EXPECT_EQ(lineAmount((*month)[10], list, k), way.after[k]) << k;
        }
}

// Three slips, the middle one of a boy alone; 7 typed into 男児 of the entry row and put back
// leaves the three to take over, 男児 of the middle slip erased leaves two: the report and the
// month file count them.
TEST_F(DailyReportTest, AnEntrySlipPutBackIsNotTakenOver) {
    // In the slip window, rows 3 and 5 get 1 in column 1 and 3000 paid in column 14, and row 4
    // only 1 in column 3 (男児); the entry row is row 6. Sheet box 12 shows how many slips were
    // taken over.
    dailyReportLinks().guestSlips = openGuestSlips;
    const struct {
        const char* what;
        int row, col, slips;
        std::function<void(TextBox*)> act;
    } ways[] = {
        {"男児 7 on the entry row, Escape", 6, 3, 3,
         [](TextBox* editor) {
             typeText(editor, "7");
             sendKey(editor, Qt::Key_Escape);
         }},
        {"男児 of the middle slip, its one value, erased", 4, 3, 2,
         [](TextBox* editor) { sendKey(editor, Qt::Key_Backspace); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        std::filesystem::remove(nippouPath("本店", 2026, 7));
        // Yes to the take-over, and Yes to saving on closing.
        script.answer(Answer::Yes).answer(Answer::Yes);
        open(
            [&](DailyReportWindow& w) {
                w.slipsButton()->click();
                EXPECT_EQ(w.sheet().text(12), std::to_string(way.slips));
                w.closeWindow();
            },
            [&] {
                script.window<GuestSlipWindow>([&](GuestSlipWindow& g) {
                    for (int row : {3, 4, 5}) {
                        // Row 4's one value goes in column 3, the other rows' in column 1.
                        clickCell(*g.slips(), row, row == 4 ? 3 : 1);
                        typeText(g.cellEditor(), "1");
                        if (row != 4) {
                            clickCell(*g.slips(), row, 14);
                            typeText(g.cellEditor(), "3000");
                        }
                    }
                    // Opens the editor on the case's cell before its act runs.
                    clickCell(*g.slips(), way.row, way.col);
                    way.act(g.cellEditor());
                    g.closeWindow();
                });
            });
        const auto month = readMonth(2026, 7);
        // The saved day counts the same slips that the report took over.
        EXPECT_EQ((*month)[10].slipCount, way.slips);
    }
}
