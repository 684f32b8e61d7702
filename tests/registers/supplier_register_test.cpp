/*
 * Drives the supplier register window through scripted tests: each test seeds siire.dat, queues
 * the answers for any message boxes, then acts on the open window and checks the files, the
 * in-memory supplier arrays and the boxes shown once openSupplierRegister returns. TestScript
 * holds the queued answers and the callbacks for windows as they open, and records each box shown.
 * Insert places a new name before the selected row, or at the end when none is selected. A new
 * supplier starts as a cash supplier with day 31, 1 month, the first class and department 0.
 */
#include "platform/controls/text_box.h"
#include "register_fixture.h"
#include "registers/openers.h"
#include "registers/supplier_register.h"

#include <QPushButton>

using namespace lukana;
using namespace lukana::platform;

namespace {

// Expected text of the box shown when a pay kind, class, department or day is edited while no
// supplier is selected.
const QString kNoSupplier = QStringLiteral("仕入先が選択されていません。左のリストの中から仕入先を"
                                           "選択してから記述を行ってください。");

class SupplierRegisterTest : public RegisterTest {
  protected:
    // siire.dat with suppliers A (id 10, on credit, day 20, 本店, 2 months, food) and
    // B (id 6, cash, day 5, no department known, 0 months, other).
    static void writeSuppliers() {
        // Layout as the tests read it: the count, then name, id, pay kind and closing day per
        // supplier, then every department id, every month count and every class in supplier order.
        writeBytes(rootFilePath("siire.dat"), lines({" 2", "A", " 10", " 0", " 20", "B", " 6", " 1",
                                                     " 5", " 2", " 99", " 2", " 0", " 1", " 2"}));
    }
    // Types a name into the name box and presses Enter, which inserts it into the list unsaved.
    static void insert(SupplierRegister& w, const QString& name) {
        w.nameBox()->setText(name);
        pressEnter(w.nameBox());
    }
};

} // namespace

// The new name goes last because nothing is selected, so C is row 2.
TEST_F(SupplierRegisterTest, NewSupplierTakesTheStartingTermsAndTheCounterRuleOnSlotFive) {
    writeSuppliers();
    // Saving records the counter in the last slot of ttid.dat and the new id in the fifth, as the
    // check on ttid.dat shows.
    ttidSiire = 4;
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        EXPECT_EQ(w.windowTitle(), "仕入先一覧");
        EXPECT_EQ(rows(w.departmentList()), (QStringList{"全て", "本店", "支店"}));
        EXPECT_FALSE(w.dayBoxes()[0]->isEnabled());
        insert(w, "C");
        clickRow(w.nameList(), 2);
        EXPECT_TRUE(w.payKindOptions()[1]->isChecked()); // 現金仕入れ
        EXPECT_FALSE(w.dayBoxes()[0]->isEnabled());
        EXPECT_FALSE(w.daySpinners()[1]->isEnabled());
        EXPECT_EQ(w.dayBoxes()[0]->text(), "31");
        EXPECT_EQ(w.dayBoxes()[1]->text(), "1");
        EXPECT_TRUE(w.classOptions()[0]->isChecked());  // 酒類
        EXPECT_EQ(w.departmentList()->currentRow(), 0); // 全て
        // Save writes all three suppliers; Back then closes without a question because nothing is
        // left unsaved, which the empty box list confirms.
        w.saveButton()->click();
        w.backButton()->click();
    });
    openSupplierRegister();
    // Largest id 10, counter 4: the new id is 12.
    EXPECT_EQ(readBytes(rootFilePath("siire.dat")),
              lines({" 3", "A",   " 10", " 0",  " 20", "B",  " 6", " 1", " 5", "C",  " 12",
                     " 1", " 31", " 2",  " 99", " 0",  " 2", " 0", " 1", " 1", " 2", " 0"}));
    // Ten slots: only slot five (12) and slot ten (4) are nonzero.
    EXPECT_EQ(readBytes(rootFilePath("ttid.dat")),
              lines({" 0", " 0", " 0", " 0", " 12", " 0", " 0", " 0", " 0", " 4"}));
    EXPECT_TRUE(script.boxes().empty());
}

// Reading the cases: 2.5 rounds down and 3.5 rounds up, as half-to-even requires; 31.6 rounds to
// 32 and so is clamped to 31, while 31.4 rounds to 31 unclamped; empty or digitless text yields 0
// unclamped; spaces and a trailing 日 are ignored, so " 1 5日" reads as 15.
TEST_F(SupplierRegisterTest, DayBoxValueRoundsHalfToEvenAndClamps) {
    struct Case {
        const char* text;
        int value;
        bool clamped;
    } cases[] = {
        {"45", 31, true},    {"-3", 0, true},    {"1e9", 31, true}, {"2.5", 2, false},
        {"3.5", 4, false},   {"", 0, false},     {"日", 0, false},  {" 1 5日", 15, false},
        {"31.4", 31, false}, {"31.6", 31, true},
    };
    for (const Case& c : cases) {
        const DayBoxValue v = dayBoxValue(c.text);
        EXPECT_EQ(v.value, c.value) << c.text;
        EXPECT_EQ(v.clamped, c.clamped) << c.text;
    }
}

TEST_F(SupplierRegisterTest, DayBoxesClampTypedValuesAndSpinnersWrap) {
    writeSuppliers();
    TestScript script;
    // The two answers are taken in order by the two questions the close raises; the reload below
    // shows the edits never reached siire.dat.
    script.answer(Answer::No)
        .answer(Answer::Yes)
        .window<SupplierRegister>([&](SupplierRegister& w) {
            clickRow(w.nameList(), 0); // A is on credit: the terms can be edited
            EXPECT_TRUE(w.dayBoxes()[0]->isEnabled());
            EXPECT_TRUE(w.daySpinners()[0]->isEnabled());
            EXPECT_FALSE(w.listChanged());
            w.dayBoxes()[0]->clear();
            // Typed values past 31 are replaced in the box itself, and the clamped value goes
            // straight to siireSimebi.
            typeText(w.dayBoxes()[0], "45");
            EXPECT_EQ(w.dayBoxes()[0]->text(), "31");
            EXPECT_EQ(siireSimebi[0], 31);
            EXPECT_EQ(w.daySpinners()[0]->value(), 31);
            w.daySpinners()[0]->stepUp(); // 32 wraps to 1
            EXPECT_EQ(w.dayBoxes()[0]->text(), "1");
            EXPECT_EQ(siireSimebi[0], 1);
            w.daySpinners()[0]->stepDown(); // 0 wraps to 31
            EXPECT_EQ(w.dayBoxes()[0]->text(), "31");
            EXPECT_EQ(siireSimebi[0], 31);
            w.dayBoxes()[1]->clear();
            typeText(w.dayBoxes()[1], "1,2"); // the comma goes: one number
            EXPECT_EQ(w.dayBoxes()[1]->text(), "12");
            EXPECT_EQ(siireTukigo[0], 12);
            EXPECT_TRUE(w.listChanged());

            // Switching to cash disables the term controls but leaves siireSimebi and the box text
            // as they were, so switching back shows 12 again.
            w.payKindOptions()[1]->click(); // cash: terms locked, values kept
            EXPECT_FALSE(w.dayBoxes()[0]->isEnabled());
            EXPECT_FALSE(w.daySpinners()[1]->isEnabled());
            EXPECT_EQ(siirePayKind[0], 1);
            EXPECT_EQ(siireSimebi[0], 31);
            w.payKindOptions()[0]->click();
            EXPECT_TRUE(w.dayBoxes()[1]->isEnabled());
            EXPECT_EQ(w.dayBoxes()[1]->text(), "12");
            w.closeWindow(); // No, then Yes: dropped
        });
    openSupplierRegister();
    EXPECT_EQ(siireSimebi[0], 20);
    EXPECT_EQ(siireTukigo[0], 2);
}

// Selecting rows only loads their details into the controls; listChanged staying false means
// loading does not count as an edit.
TEST_F(SupplierRegisterTest, BrowsingChangesNothingAndAsksNothing) {
    writeSuppliers();
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        for (int row : {0, 1, 0, 1}) {
            clickRow(w.nameList(), row);
            EXPECT_FALSE(w.listChanged()) << row;
        }
        // B is shown last: cash, the third class, day 5, so its terms are disabled.
        EXPECT_TRUE(w.payKindOptions()[1]->isChecked());
        EXPECT_TRUE(w.classOptions()[2]->isChecked());
        EXPECT_FALSE(w.dayBoxes()[0]->isEnabled());
        EXPECT_EQ(w.dayBoxes()[0]->text(), "5");
        w.backButton()->click();
        EXPECT_FALSE(w.isOpen());
    });
    openSupplierRegister();
    EXPECT_TRUE(script.boxes().empty());
}

TEST_F(SupplierRegisterTest, UnknownDepartmentShowsNoneAndKeepsItsId) {
    writeSuppliers();
    TestScript script;
    script.answer(Answer::Yes).window<SupplierRegister>([&](SupplierRegister& w) {
        clickRow(w.nameList(), 0);
        EXPECT_EQ(w.departmentList()->currentRow(), 1); // 本店, id 2
        clickRow(w.nameList(), 1);
        // A department id absent from the list leaves no row current instead of falling back to
        // row 0, and siireBusyoIds keeps the unknown id until a row is chosen.
        EXPECT_EQ(w.departmentList()->currentRow(), -1); // id 99: no department, not the first one
        EXPECT_TRUE(w.departmentList()->selectedItems().isEmpty());
        EXPECT_EQ(siireBusyoIds[1], 99);
        EXPECT_FALSE(w.listChanged());
        w.departmentList()->setCurrentRow(2);
        // Choosing a row writes that row's department id, here 4, into the shown supplier's entry.
        EXPECT_EQ(siireBusyoIds[1], 4); // 支店
        w.departmentList()->setCurrentRow(0);
        EXPECT_EQ(siireBusyoIds[1], 0); // 全て
        // Yes saves on close; the file below holds 0 for B's department because row 0 was chosen
        // last.
        w.closeWindow();
    });
    openSupplierRegister();
    EXPECT_EQ(readBytes(rootFilePath("siire.dat")),
              lines({" 2", "A", " 10", " 0", " 20", "B", " 6", " 1", " 5", " 2", " 0", " 2", " 0",
                     " 1", " 2"}));
}

// The window rereads misena.dat on opening rather than trusting busyoCount, which is set below the
// file's count here.
TEST_F(SupplierRegisterTest, DepartmentsAreReadAgainWhenTheWindowOpens) {
    addBusyo("新店", 8);
    ASSERT_TRUE(writeDepartments(rootFilePath("misena.dat")));
    busyoCount = 2; // the list in memory is older than the file
    rebuildBusyoLists();
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        EXPECT_EQ(rows(w.departmentList()), (QStringList{"全て", "本店", "支店", "新店"}));
        w.closeWindow();
    });
    openSupplierRegister();
    EXPECT_EQ(busyoCount, 3);
}

TEST_F(SupplierRegisterTest, DetailsWithoutASelectionAreRefused) {
    writeSuppliers();
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        clickRow(w.nameList(), 0); // A is shown, on credit: its boxes are enabled
        // Insert clears the selection, so the controls still show A while edits have no supplier
        // to go to.
        insert(w, "C");            // before A; no supplier is selected afterwards
        ASSERT_EQ(w.selectedRow(), -1);
        const std::function<void()> edits[] = {
            [&] { w.payKindOptions()[1]->click(); },       [&] { w.classOptions()[0]->click(); },
            [&] { w.departmentList()->setCurrentRow(2); }, [&] { w.daySpinners()[0]->stepDown(); },
            [&] { typeText(w.dayBoxes()[1], "7"); },
        };
        for (const auto& edit : edits) {
            // Each edit raises one refusal box, so one Ok is queued before each.
            script.answer(Answer::Ok);
            edit();
        }
        // Cleared so the close does not ask about the unsaved insert.
        w.setListChanged(false);
        w.closeWindow();
    });
    openSupplierRegister();
    ASSERT_EQ(script.boxes().size(), 5u);
    for (const MessageBoxRecord& box : script.boxes())
        EXPECT_EQ(box.text, kNoSupplier);
    // Nothing reached a supplier: C keeps the starting terms and A its own.
    EXPECT_EQ(siireNames[0], "C");
    // C at index 0 keeps the starting terms and A, now at index 1, keeps its own, so no edit was
    // applied to either.
    EXPECT_EQ(siirePayKind[0], 1);
    EXPECT_EQ(siireBunrui[0], 0);
    EXPECT_EQ(siireBusyoIds[0], 0);
    EXPECT_EQ(siirePayKind[1], 0);
    EXPECT_EQ(siireBunrui[1], 1);
    EXPECT_EQ(siireSimebi[1], 20);
    EXPECT_EQ(siireTukigo[1], 2);
    EXPECT_EQ(siireBusyoIds[1], 2);
}

TEST_F(SupplierRegisterTest, EveryClickOnTheDepartmentListAfterAnInsertIsRefusedOnce) {
    writeSuppliers();
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        clickRow(w.nameList(), 0); // A is shown with its department
        const int shown = w.departmentList()->listIndex();
        ASSERT_GE(shown, 0);
        insert(w, "C");
        ASSERT_EQ(w.selectedRow(), -1);
        ASSERT_EQ(w.departmentList()->listIndex(), shown);
        script.answer(Answer::Ok);
        // Clicking the row that is already current still raises the refusal, and the second click
        // raises exactly one more: two boxes in all.
        clickListRow(w.departmentList(), shown); // the row already current
        script.answer(Answer::Ok);
        clickListRow(w.departmentList(), shown == 0 ? 1 : 0); // another row: told once
        w.setListChanged(false);
        w.closeWindow();
    });
    openSupplierRegister();
    ASSERT_EQ(script.boxes().size(), 2u);
    for (const MessageBoxRecord& box : script.boxes())
        EXPECT_EQ(box.text, kNoSupplier);
    EXPECT_EQ(siireBusyoIds[0], 0);
    EXPECT_EQ(siireBusyoIds[1], 2);
}

// The rename saves every supplier at once, including C, which was inserted but not saved, and it
// is given id 12 then.
TEST_F(SupplierRegisterTest, RenameSavesTheWholeListAtOnce) {
    writeSuppliers();
    ttidSiire = 10;
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        insert(w, "C"); // unsaved so far
        clickRow(w.nameList(), 0);
        // The Ok answers the confirmation shown before the rename dialog opens.
        script.answer(Answer::Ok).window<RenameDialog>([](RenameDialog& d) {
            EXPECT_EQ(d.windowTitle(), "勘定科目名変更");
            EXPECT_EQ(d.nameBox()->text(), "A");
            d.nameBox()->setText("AA");
            d.okButton()->click();
        });
        // The third edit button is the rename button.
        w.editButtons()[2]->click();
        EXPECT_EQ(rows(w.nameList()), (QStringList{"AA", "B", "C"}));
        // After a successful rename nothing is unsaved and no row is selected.
        EXPECT_FALSE(w.listChanged());
        EXPECT_EQ(w.selectedRow(), -1);
        w.backButton()->click(); // saved: nothing to ask
    });
    openSupplierRegister();
    const std::string saved = readBytes(rootFilePath("siire.dat"));
    EXPECT_EQ(saved, lines({" 3", "AA",  " 10", " 0",  " 20", "B",  " 6", " 1", " 5", "C",  " 12",
                            " 1", " 31", " 2",  " 99", " 0",  " 2", " 0", " 1", " 1", " 2", " 0"}));
    EXPECT_EQ(script.boxes()[0].text, "名前を変更しても過去のデータはそのまま維持されます\r異なる"
                                      "仕入先にする場合は「削除」「挿入」を行ってください。");
    EXPECT_EQ(script.boxes()[0].title, "変更確認");
}

TEST_F(SupplierRegisterTest, RenameToAnotherNameIsRefusedAndSavesNothing) {
    writeSuppliers();
    const std::string before = readBytes(rootFilePath("siire.dat"));
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        clickRow(w.nameList(), 1);
        // The second Ok answers the duplicate-name box; the list and siire.dat stay unchanged.
        script.answer(Answer::Ok)
            .window<RenameDialog>([](RenameDialog& d) {
                d.nameBox()->setText("A");
                d.okButton()->click();
            })
            .answer(Answer::Ok);
        w.editButtons()[2]->click();
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B"}));
        w.closeWindow();
    });
    openSupplierRegister();
    EXPECT_EQ(script.boxes().back().text, "同じ名前があります");
    EXPECT_EQ(readBytes(rootFilePath("siire.dat")), before);
}

TEST_F(SupplierRegisterTest, RenameWhoseSaveFailsSaysSoAndStaysChanged) {
    writeSuppliers();
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        clickRow(w.nameList(), 0);
        // Every write stage fails while this hook is set, so the save behind the rename fails.
        setWriteFaultHook([](WriteStage) { return true; });
        script.answer(Answer::Ok)
            .window<RenameDialog>([](RenameDialog& d) {
                d.nameBox()->setText("AA");
                d.okButton()->click();
            })
            .answer(Answer::Ok);
        w.editButtons()[2]->click();
        setWriteFaultHook({});
        // The rename stays in memory and the list stays marked as changed, so leaving asks to
        // save.
        EXPECT_TRUE(w.listChanged());
        script.answer(Answer::Yes); // leaving asks, and now the save works
        w.backButton()->click();
    });
    openSupplierRegister();
    // boxes[0] is the rename confirmation and boxes[1] the save failure.
    EXPECT_TRUE(script.boxes()[1].text.startsWith("保存できませんでした。"));
    EXPECT_EQ(siireNames[0], "AA");
    // Cleared so that the next check can only pass if the name is read back from the file.
    siireNames[0].clear();
    ASSERT_TRUE(readSuppliers(rootFilePath("siire.dat")));
    EXPECT_EQ(siireNames[0], "AA");
}

// Digits a Japanese keyboard gives full-width are the days stored.
TEST_F(SupplierRegisterTest, FullWidthDaysAreStoredAsTheyShow) {
    writeSuppliers();
    TestScript script;
    script.answer(Answer::Yes).window<SupplierRegister>([&](SupplierRegister& w) {
        clickRow(w.nameList(), 0);
        for (int i = 0; i < 2; ++i)
            w.dayBoxes()[i]->clear();
        typeText(w.dayBoxes()[0], QStringLiteral("２５"));
        typeText(w.dayBoxes()[1], QStringLiteral("３"));
        // Full-width digits are turned into ASCII digits in the box as they are typed.
        EXPECT_EQ(w.dayBoxes()[0]->text(), "25");
        EXPECT_EQ(w.dayBoxes()[1]->text(), "3");
        w.closeWindow(); // Yes: saved
    });
    openSupplierRegister();
    // Zeroed so that the values below come only from the file.
    siireSimebi[0] = siireTukigo[0] = 0;
    ASSERT_TRUE(readSuppliers(rootFilePath("siire.dat")).ok()); // as the file holds them
    EXPECT_EQ(siireSimebi[0], 25);
    EXPECT_EQ(siireTukigo[0], 3);
}

// The supplier register shares the list editor's rule: a day put back by Escape asks nothing.
TEST_F(SupplierRegisterTest, ADayPutBackByEscapeLeavesNothingToSave) {
    writeSuppliers();
    TestScript script;
    script.window<SupplierRegister>([&](SupplierRegister& w) {
        clickRow(w.nameList(), 0);
        TextBox* day = w.dayBoxes()[0];
        day->setFocus();
        day->selectAll();
        // Typing over the selected 20 marks the list as changed.
        typeText(day, "7");
        EXPECT_TRUE(w.listChanged());
        // Escape restores the day shown on selection and clears the changed flag, so Back closes
        // without a box.
        sendKey(day, Qt::Key_Escape);
        EXPECT_EQ(day->text(), "20");
        EXPECT_FALSE(w.listChanged());
        w.backButton()->click();
        EXPECT_FALSE(w.isOpen());
    });
    openSupplierRegister();
    EXPECT_TRUE(script.boxes().empty());
}
