// Loading and saving the month, the save question, the department choice and closing.
#include "voucher_book_fixture.h"

#include "platform/dates/date_navigator.h"
#include "platform/controls/spinner.h"

#include <QPushButton>

using namespace lukana;
using namespace lukana::platform;

namespace {

// Fixture for the load, save and close tests, adding one helper that puts the month in the changed
// state through the grid, so that closing or switching departments asks the save question.
class VoucherLoadSaveTest : public VoucherBookTest {
  protected:
    // Marks the month changed the way the user does: deletes the first voucher.
    static void deleteFirst(Window& w) {
        // Row 1 is the first voucher row: the grid always shows two more rows than the day has
        // vouchers (2 for an empty day, 3 for one voucher), and the last is the entry row.
        // Selecting a cell on row 1 is what lets the delete button act on that voucher.
        click(w, 1, Window::kNoteCol);
        w.deleteButton()->click();
    }
};

// Compared exactly, so a change in wording or punctuation of the confirm box breaks several tests
// at once.
const QString kSaveQuestion = QStringLiteral("データを保存しますか");

TEST_F(VoucherLoadSaveTest, TypedVoucherOfAnotherDayIsSavedOnCloseAndShowsAgain) {
    TestScript script;
    // One queued answer: the Yes for the question asked on closing. Moving between days must not
    // use it.
    script.answer(Answer::Yes);
    QStringList typed;
    withVoucherBook(script, [&](Window& w) {
        // Day 1 has no vouchers in this test, so row 1 is the entry row and filling it creates the
        // voucher.
        w.dateNavigator()->boxes()->spinner(DatePart::Day)->stepDown(); // day 1, same month
        click(w, 1, Window::kEntryTypeCol);
        w.entryTypeEditor()->setListIndex(1); // 支払い
        click(w, 1, Window::kToCol);
        w.toEditor()->setListIndex(w.toEditor()->findText("酒屋"));
        click(w, 1, Window::kAmountCol);
        typeText(w.amountEditor(), "1080");
        click(w, 1, Window::kNoteCol);
        typeText(w.noteEditor(), "ビール");
        // Captured while still on day 1, so it can be compared with what the reopened book shows
        // for the saved voucher.
        typed = rowTexts(w, 1);
        // Switching days within the same month keeps the edits in memory and shows no box. The
        // expectation below checks that nothing was asked.
        w.dateNavigator()->boxes()->spinner(DatePart::Day)->stepUp(); // day 2: no question
        EXPECT_TRUE(script.boxes().empty());
    });
    // The only box is the question on closing. The Yes answer writes the month to the April file
    // that is read next.
    ASSERT_EQ(script.boxes().size(), 1u); // the question on closing, answered Yes
    auto saved = std::make_unique<DenpyouMonth>();
    ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
    EXPECT_EQ((*saved)[1].denpyouCount, 1);
    EXPECT_EQ((*saved)[1].amount[0], 1080);
    EXPECT_EQ((*saved)[1].note[0], "ビール");
    // Makes the reopened book start on day 1, so the saved voucher appears on row 1 without any
    // navigation.
    todayDay = 1;
    withVoucherBook(script, [&](Window& w) {
        EXPECT_EQ(rowTexts(w, 1), typed);
        // One voucher plus the two other rows.
        EXPECT_EQ(w.voucherGrid()->rows(), 3);
    });
}

TEST_F(VoucherLoadSaveTest, OlderNameIsReadAndSavedUnderThePlainName) {
    append((*april)[2], {100, 2, 0, 1, 10});
    append((*april)[2], {200, 2, 0, 1, 12});
    // The months are written under the older name, the one that denpyouPath gives with its last
    // argument true. Loading must find it there.
    saveMonths(true);
    const std::string older = denpyouPath("本店", 2014, 4, true);
    // Kept to prove later that saving never rewrites the older file.
    const std::string olderBytes = readBytes(older);
    TestScript script;
    script.answer(Answer::Yes);
    withVoucherBook(script, [&](Window& w) {
        // Two vouchers plus two rows.
        EXPECT_EQ(w.voucherGrid()->rows(), 4);
        deleteFirst(w);
        EXPECT_TRUE(w.vouchersChanged());
        // With the first voucher deleted, the 200 voucher moves up to row 1.
        EXPECT_EQ(cell(w, 1, Window::kAmountCol), "200");
    });
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, kSaveQuestion);
    EXPECT_EQ(script.boxes()[0].title, "確認");
    EXPECT_EQ(script.boxes()[0].buttons, Buttons::YesNoCancel);
    // The save goes to the plain name (aprilFile), while the older file keeps its bytes.
    EXPECT_EQ(readBytes(older), olderBytes);
    auto saved = std::make_unique<DenpyouMonth>();
    ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
    EXPECT_EQ((*saved)[2].denpyouCount, 1);
    EXPECT_EQ((*saved)[2].amount[0], 200);
    EXPECT_EQ((*saved)[2].tax[0], 14); // the split shown is saved: 200 at 8 %
}

TEST_F(VoucherLoadSaveTest, ATypedAmountReplacesTheStoredOneAndAnUntouchedOneKeepsItsFraction) {
    append((*april)[2], {1500.25, 2, 0, 1, 10});
    saveMonths();
    struct Case {
        const char* typed; // nullptr: the amount is left alone, the note is typed instead
        double saved;
    };
    // The grid shows the stored 1500.25 as "1500". Leaving it untouched keeps the fraction, but
    // typing "1500", the same figure as shown, still replaces it with 1500.
    const Case cases[] = {{nullptr, 1500.25}, {"1500", 1500}, {"1600", 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "untouched");
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](Window& w) {
            EXPECT_EQ(cell(w, 1, Window::kAmountCol), "1500");
            if (c.typed) {
                click(w, 1, Window::kAmountCol);
                w.amountEditor()->clear();
                typeText(w.amountEditor(), c.typed);
            } else {
                click(w, 1, Window::kNoteCol);
                // Typing in the note changes the month without touching the amount, so closing
                // asks and saves.
                typeText(w.noteEditor(), "x");
            }
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        EXPECT_EQ((*saved)[2].amount[0], c.saved);
        // Rewrites the fixture months so the next case starts again from 1500.25.
        saveMonths(); // back to 1500.25 for the next case
    }
}

// Only the amounts typed come from their cells: the other rows of the day, and the rows of a
// day shown later, keep their stored fractions.
TEST_F(VoucherLoadSaveTest, OnlyTheRowsTypedIntoTakeTheirAmountFromTheGrid) {
    append((*april)[2], {1500.25, 2, 0, 1, 10});
    append((*april)[2], {2500.75, 2, 0, 1, 10});
    append((*april)[3], {1500.25, 2, 0, 1, 10});
    saveMonths();
    TestScript script;
    script.answer(Answer::Yes);
    withVoucherBook(script, [&](Window& w) {
        click(w, 1, Window::kAmountCol);
        w.amountEditor()->clear();
        typeText(w.amountEditor(), "1600");
        // Moves to day 3 after typing on day 2. Row 1 now shows day 3's 1500.25 voucher, displayed
        // as "1500".
        w.dateNavigator()->boxes()->spinner(DatePart::Day)->stepUp(); // day 3
        EXPECT_EQ(cell(w, 1, Window::kAmountCol), "1500");
    });
    ASSERT_EQ(script.boxes().size(), 1u);
    auto saved = std::make_unique<DenpyouMonth>();
    ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
    EXPECT_EQ((*saved)[2].amount[0], 1600);
    // The second voucher of day 2 was never typed into, so it keeps 2500.75 even though the grid
    // showed it rounded.
    EXPECT_EQ((*saved)[2].amount[1], 2500.75);
    EXPECT_EQ((*saved)[3].amount[0], 1500.25);
}

// An amount or tax editor opens with the figure its voucher holds, a negative one or one with a
// fraction too; an edit taken back with Escape leaves the voucher as it was, and the save
// writes that figure unchanged.
TEST_F(VoucherLoadSaveTest, AnEditorOpensWithTheHeldFigureAndEscapeKeepsItForTheSave) {
    // Each case holds one voucher, the column whose editor is opened, and the exact text that
    // editor must open with. The large figures check that no digits or fraction are lost.
    const struct {
        const char* what;
        V voucher;
        int col;
        const char* opens;
    } cases[] = {
        {"negative amount", {-1999999999998, 2, 0, 1, 10}, Window::kAmountCol, "-1999999999998"},
        {"amount with a half", {999999999999.5, 2, 0, 1, 10}, Window::kAmountCol, "999999999999.5"},
        {"tax with a half", {1000, 2, 0, 1, 10, 0, 0, 0, 0, 50.5}, Window::kTaxCol, "50.5"},
        {"negative tax", {-1080, 2, 0, 1, 10, 0, 0, 0, 0, -80}, Window::kTaxCol, "-80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh month for each case, so day 2 holds only this case's voucher and row 1 is that
        // voucher.
        april = std::make_unique<DenpyouMonth>();
        append((*april)[2], c.voucher);
        saveMonths();
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](Window& w) {
            const QStringList before = rowTexts(w, 1);
            click(w, 1, c.col);
            TextBox* editor = c.col == Window::kAmountCol ? w.amountEditor() : w.taxEditor();
            ASSERT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->text(), c.opens);
            // End then Backspace removes the last character. The row text changes at once, which
            // shows the editor writes into the row while editing.
            sendKey(editor, Qt::Key_End);
            sendKey(editor, Qt::Key_Backspace);
            ASSERT_NE(rowTexts(w, 1), before);
            // Escape must bring back every cell of the row, not only the one edited.
            sendKey(editor, Qt::Key_Escape);
            EXPECT_EQ(rowTexts(w, 1), before);
            click(w, 1, Window::kNoteCol);
            // Without a change the close would not ask and nothing would be saved to compare.
            typeText(w.noteEditor(), "x"); // the month is saved for this change
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        EXPECT_EQ((*saved)[2].amount[0], c.voucher.amount);
        if (c.voucher.tax != 0) { // a tax of 0 is saved as the split shown
            EXPECT_EQ((*saved)[2].tax[0], c.voucher.tax);
        }
    }
}

// A tick and a tax put on the entry row, then another day and back: the entry row is new and
// what was put there earlier never reaches the voucher it becomes. (A tick left in the slot
// would also drop the tax, so a tax alone is a case of its own.)
TEST_F(VoucherLoadSaveTest, AnEntryRowShownAgainStartsFromAnEmptySlot) {
    append((*april)[2], {100, 2, 0, 1, 10});
    saveMonths();
    struct Case {
        const char* what;
        bool tick;
        int col;
        // Member pointer choosing which combo editor to open after coming back to the day, so one
        // loop covers both the type and the title columns.
        ComboBox* (Window::*editor)() const;
        QString choice;
    };
    const Case cases[] = {
        {"tick and tax, then a type", true, Window::kEntryTypeCol, &Window::entryTypeEditor,
         "支払い"},
        {"tick and tax, then a title", true, Window::kAccountCol, &Window::accountEditor, "雑費"},
        {"tax alone, then a type", false, Window::kEntryTypeCol, &Window::entryTypeEditor,
         "支払い"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](Window& w) {
            // With one voucher on day 2, row 2 is the entry row.
            click(w, 2, Window::kTaxCol);
            typeText(w.taxEditor(), "5");
            if (c.tick) { // after the tax: an exempt voucher takes none
                click(w, 2, Window::kExemptCol);
                w.exemptEditor()->setValue(1);
            }
            // Stepping away and back rebuilds the day's rows. The entry row must come back empty,
            // not with the tick and tax put on it before.
            Spinner* day = w.dateNavigator()->boxes()->spinner(DatePart::Day);
            day->stepDown();
            day->stepUp();
            // The tick and tax alone did not turn the entry row into a voucher.
            ASSERT_EQ(w.voucherGrid()->rows(), 3);
            EXPECT_EQ(cell(w, 2, Window::kExemptCol), "");
            click(w, 2, c.col);
            ComboBox* editor = (w.*c.editor)();
            // Choosing a type or an account title on the entry row is what creates the second
            // voucher. Its tax cell must still be empty afterwards.
            editor->setListIndex(editor->findText(c.choice));
            EXPECT_EQ(cell(w, 2, Window::kTaxCol), "");
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        ASSERT_EQ((*saved)[2].denpyouCount, 2);
        // The new voucher is index 1. Both the exempt flag and the tax must be 0, whichever case
        // ran.
        EXPECT_EQ((*saved)[2].taxExempt[1], 0);
        EXPECT_EQ((*saved)[2].tax[1], 0);
        // Restores the one-voucher month for the next case.
        saveMonths();
    }
}

TEST_F(VoucherLoadSaveTest, ADamagedFileThatCannotBeMovedIsNeverSavedOver) {
    writeBytes(aprilFile(), "not a month\r\n");
    // A hook returning an empty optional makes every attempt to move the damaged file aside fail.
    setMoveAsideHook([](const std::string&) { return std::optional<std::string>(); });
    TestScript script;
    // In order: Ok to the load warning, Yes to the first close question, Ok to the save failure,
    // No to the second close question.
    script.answer(Answer::Ok).answer(Answer::Yes).answer(Answer::Ok).answer(Answer::No);
    withVoucherBook(script, [&](Window& w) {
        click(w, 1, Window::kNoteCol);
        typeText(w.noteEditor(), "x");
        // The Yes leads to a refused save, so closeWindow reports false and the edits stay
        // pending.
        EXPECT_FALSE(w.closeWindow()); // Yes: the save is refused, the window stays
        EXPECT_TRUE(w.vouchersChanged());
        EXPECT_TRUE(w.closeWindow()); // No
    });
    ASSERT_EQ(script.boxes().size(), 4u);
    EXPECT_TRUE(script.boxes()[0].text.contains("別の名前に移すこともできませんでした"));
    EXPECT_EQ(script.boxes()[1].text, kSaveQuestion);
    EXPECT_TRUE(script.boxes()[2].text.startsWith("20144u.dat を保存できませんでした。"));
    EXPECT_EQ(script.boxes()[3].text, kSaveQuestion);
    // The damaged bytes survive both closes untouched.
    EXPECT_EQ(readBytes(aprilFile()), "not a month\r\n");
}

TEST_F(VoucherLoadSaveTest, ADamagedFileTheUserMovedAwayIsNoLongerInTheWay) {
    writeBytes(aprilFile(), "not a month\r\n");
    setMoveAsideHook([](const std::string&) { return std::optional<std::string>(); });
    // Stands for the user moving the file away by hand while the window is open.
    const std::string movedByHand = aprilFile() + ".old";
    TestScript script;
    // Ok to the load warning and Yes to the close question. No failure box follows, because the
    // path is free by then.
    script.answer(Answer::Ok).answer(Answer::Yes);
    withVoucherBook(script, [&](Window& w) {
        click(w, 1, Window::kNoteCol);
        typeText(w.noteEditor(), "x");
        // Done after editing and before closing, so the save finds no file in the way and writes a
        // new one.
        std::filesystem::rename(aprilFile(), movedByHand);
        EXPECT_TRUE(w.closeWindow());
    });
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[1].text, kSaveQuestion);
    auto saved = std::make_unique<DenpyouMonth>();
    ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
    EXPECT_EQ((*saved)[2].denpyouCount, 1);
    EXPECT_EQ((*saved)[2].note[0], "x");
    // The moved copy keeps the damaged bytes. The save wrote only to the plain name.
    EXPECT_EQ(readBytes(movedByHand), "not a month\r\n");
}

// With no hook set, moving aside succeeds. The file leaves its name, and the user is told with a
// warning box answered Ok.
TEST_F(VoucherLoadSaveTest, ADamagedFileIsMovedAsideAndTold) {
    writeBytes(aprilFile(), "not a month\r\n");
    TestScript script;
    script.answer(Answer::Ok);
    // An empty month loads, showing only the two rows every day has.
    withVoucherBook(script, [&](Window& w) { EXPECT_EQ(w.voucherGrid()->rows(), 2); });
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_TRUE(script.boxes()[0].text.contains("20144u.dat"));
    EXPECT_EQ(script.boxes()[0].icon, Icon::Warning);
    EXPECT_FALSE(std::filesystem::exists(aprilFile()));
    // Counts the files renamed with the ".broken-" suffix. Exactly one must exist, so a second
    // copy or none fails the test.
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(busyoFolderPath("本店")))
        aside += e.path().filename().string().starts_with("20144u.dat.broken-");
    EXPECT_EQ(aside, 1);
}

TEST_F(VoucherLoadSaveTest, AFailingSaveIsToldAndTheWindowStaysChanged) {
    append((*april)[2], {100, 2, 0, 1, 10});
    saveMonths();
    const std::string before = readBytes(aprilFile());
    TestScript script;
    script.answer(Answer::Yes).answer(Answer::Ok).answer(Answer::No);
    withVoucherBook(script, [&](Window& w) {
        deleteFirst(w);
        // Installed after the delete so the load is not affected. Returning true for every write
        // stage makes the save fail.
        setWriteFaultHook([](WriteStage) { return true; });
        // Yes to the question, then Ok to the failure box. The window stays open with its changes.
        EXPECT_FALSE(w.closeWindow());
        EXPECT_TRUE(w.isOpen());
        EXPECT_TRUE(w.vouchersChanged());
        // Clearing the hook shows the later close stays unsaved because of the No answer, not
        // because writes still fail.
        setWriteFaultHook({});
        EXPECT_TRUE(w.closeWindow()); // No: closes without saving
    });
    ASSERT_EQ(script.boxes().size(), 3u);
    EXPECT_TRUE(script.boxes()[1].text.startsWith("20144u.dat を保存できませんでした。"));
    EXPECT_EQ(script.boxes()[2].text, kSaveQuestion);
    // Neither the failed save nor the No changed the stored month.
    EXPECT_EQ(readBytes(aprilFile()), before);
}

TEST_F(VoucherLoadSaveTest, ClosingWithCancelStaysAndAsksAgain) {
    append((*april)[2], {100, 2, 0, 1, 10});
    saveMonths();
    TestScript script;
    // Cancel keeps the window open with its edits. The second close asks again and No closes it.
    script.answer(Answer::Cancel).answer(Answer::No);
    withVoucherBook(script, [&](Window& w) {
        deleteFirst(w);
        EXPECT_FALSE(w.closeWindow());
        // Still two rows, so the deletion survived the cancelled close.
        EXPECT_EQ(w.voucherGrid()->rows(), 2);
        EXPECT_TRUE(w.closeWindow());
    });
    EXPECT_EQ(script.boxes().size(), 2u);
}

TEST_F(VoucherLoadSaveTest, DepartmentChangeAsksOnce) {
    append((*april)[2], {100, 2, 0, 1, 10});
    saveMonths();
    auto branch = std::make_unique<DenpyouMonth>();
    // The branch month is written straight to its file, with two vouchers on day 2.
    append((*branch)[2], {7, 2, 0, 0, 0});
    append((*branch)[2], {8, 2, 0, 0, 0});
    ASSERT_TRUE(writeDenpyouMonth(denpyouPath("支店", 2014, 4), *branch).ok());
    TestScript script;
    // In order: Cancel for the first department switch, No for the second, Yes for switching back.
    script.answer(Answer::Cancel).answer(Answer::No).answer(Answer::Yes);
    withVoucherBook(script, [&](Window& w) {
        deleteFirst(w);
        w.departmentChoice()->setListIndex(1); // Cancel: the old department stays
        EXPECT_EQ(w.departmentChoice()->listIndex(), 0);
        // denpyouBusyo is checked alongside the combo index, so a Cancel must also leave this
        // global on department 0.
        EXPECT_EQ(denpyouBusyo, 0);
        EXPECT_EQ(w.voucherGrid()->rows(), 2);
        EXPECT_EQ(script.boxes().size(), 1u);
        w.departmentChoice()->setListIndex(1); // No: the branch's month, changes dropped
        EXPECT_EQ(denpyouBusyo, 1);
        // The branch's two vouchers plus two rows.
        EXPECT_EQ(w.voucherGrid()->rows(), 4);
        EXPECT_EQ(w.windowTitle(), "仕入仕訳票(支店)   2014年 4月 2日");
        EXPECT_FALSE(w.vouchersChanged());
        // A new change in the branch month, so switching back asks a third time.
        deleteFirst(w);
        w.departmentChoice()->setListIndex(0); // Yes: the branch is saved first
        // April's deletion was dropped by the No, so its one voucher is reloaded.
        EXPECT_EQ(w.voucherGrid()->rows(), 3);
    });
    EXPECT_EQ(script.boxes().size(), 3u);
    auto saved = std::make_unique<DenpyouMonth>();
    ASSERT_TRUE(readDenpyouMonth(denpyouPath("支店", 2014, 4), *saved).ok());
    // The Yes saved the branch after its deletion: 2 vouchers became 1.
    EXPECT_EQ((*saved)[2].denpyouCount, 1);
    ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
    // April still holds its single voucher, since its change was never saved.
    EXPECT_EQ((*saved)[2].denpyouCount, 1);
}

TEST_F(VoucherLoadSaveTest, NoDepartmentMeansNoInput) {
    // No department is current, so the window opens with no choice and accepts no input.
    curBusyo = -1;
    TestScript script;
    withVoucherBook(script, [&](Window& w) {
        EXPECT_EQ(w.departmentChoice()->listIndex(), -1);
        EXPECT_FALSE(w.voucherGrid()->isEnabled());
        EXPECT_FALSE(w.deleteButton()->isEnabled());
        EXPECT_FALSE(w.absorbButton()->isEnabled());
        // Choosing a department enables the grid and asks nothing.
        w.departmentChoice()->setListIndex(0);
        EXPECT_TRUE(w.voucherGrid()->isEnabled());
    });
    EXPECT_TRUE(script.boxes().empty());
}

TEST_F(VoucherLoadSaveTest, WithoutDepartmentFileTheWindowDoesNotOpen) {
    // Without this file there are no departments to choose from.
    std::filesystem::remove(rootFilePath("misena.dat"));
    TestScript script;
    script.answer(Answer::Ok);
    // Opened directly rather than through withVoucherBook, because the window is expected never to
    // appear.
    openVoucherBook();
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "先に店舗を登録する必要があります。");
    // Only the message box was shown. No window opened.
    EXPECT_EQ(script.windowsShown(), 0);
}

} // namespace
