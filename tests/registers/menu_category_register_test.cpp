/*
 * Drives the menu-category register window through scripted sessions and checks what it writes.
 * Each test sets up 本店's mbun.dat, queues message-box answers and window callbacks on a
 * TestScript, then calls openMenuCategoryRegister. The callback then acts on the open window.
 * Answers are used in the order boxes appear, and script.boxes() records every box for checks
 * after the window closes. Results are read from the file bytes, which hold a count line followed
 * by an id and name pair per entry, and from shared state such as ttidKyoutuu, mbunCount, mbunRecs
 * and curBusyo.
 */
#include "register_fixture.h"
#include "registers/menu_category_register.h"
#include "registers/openers.h"

#include <QPushButton>

using namespace lukana;
using namespace lukana::platform;

namespace {

// Fixture adding a way to seed the category file and a way to insert a name the way a user does,
// by typing it and pressing Enter in the name box.
class MenuCategoryRegisterTest : public RegisterTest {
  protected:
    // 本店's mbun.dat with these names, ids 6, 8, 10, ...
    void writeCategories(std::initializer_list<std::string> names) {
        // The count goes first with a leading space, as every number in the file does; lines()
        // turns each value into code page 932 with CR LF, so the result matches what the register
        // itself writes.
        std::string bytes = lines({" " + std::to_string(names.size())});
        int id = 6;
        for (const std::string& n : names)
            bytes += lines({" " + std::to_string(id), n}), id += 2;
        writeBytes(mbunFile(), bytes);
    }
    std::string mbunFile() const { return departmentFile("本店", "mbun.dat"); }
    // Inserting happens on Enter in the name box, so setText alone changes nothing in the list.
    static void insert(MenuCategoryRegister& w, const QString& name) {
        w.nameBox()->setText(name);
        pressEnter(w.nameBox());
    }
};

} // namespace

// Starts with no mbun.dat and the fixture's counter at 4; nothing here answers a box, so the empty
// boxes() at the end also proves that saving and leaving asked nothing.
TEST_F(MenuCategoryRegisterTest, OpenerInsertsAndSavesExactBytes) {
    TestScript script;
    script.window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
        EXPECT_EQ(w.windowTitle(), "メニュー分類項目設定");
        EXPECT_EQ(w.departmentChoice()->currentText(), "本店");
        // The first edit button is disabled at open, and again once the insert below has emptied
        // the name box.
        EXPECT_FALSE(w.editButtons()[0]->isEnabled());
        typeText(w.nameBox(), "ドリ,ンク"); // the comma goes as it is typed
        EXPECT_EQ(w.nameBox()->text(), "ドリンク");
        pressEnter(w.nameBox());
        // Enter with no row selected added ドリンク; selecting it makes the next insert go before it.
        clickRow(w.nameList(), 0);
        EXPECT_TRUE(w.selectionGroupEnabled());
        typeText(w.nameBox(), "フード");
        w.editButtons()[0]->click(); // before the selected entry
        EXPECT_EQ(rows(w.nameList()), (QStringList{"フード", "ドリンク"}));
        EXPECT_EQ(w.nameBox()->text(), "");
        EXPECT_FALSE(w.editButtons()[0]->isEnabled());
        EXPECT_FALSE(w.selectionGroupEnabled());
        EXPECT_EQ(w.selectedRow(), -1);
        w.saveButton()->click();
        w.backButton()->click(); // saved: no question
    });
    openMenuCategoryRegister();
    // Ids follow the counter from 4 in steps of 2: ドリンク got 6, フード then got 8. The file keeps list
    // order, so the higher id comes first.
    EXPECT_EQ(readBytes(mbunFile()), lines({" 2", " 8", "フード", " 6", "ドリンク"}));
    // ttid.dat stores the last shared id issued, which is 8 after the two inserts.
    EXPECT_EQ(readBytes(rootFilePath("ttid.dat")), ttidWithKyoutuu(8));
    EXPECT_TRUE(script.boxes().empty());
}

// An exact match is refused with one box and the typed text left in place. A name that differs
// only in letter case is accepted as a new entry.
TEST_F(MenuCategoryRegisterTest, DuplicateIsRefusedAndKeepsTheText) {
    writeCategories({"Beer"});
    TestScript script;
    script.answer(Answer::Ok).window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
        insert(w, "Beer");
        EXPECT_EQ(w.nameBox()->text(), "Beer");
        EXPECT_FALSE(w.listChanged());
        insert(w, "beer"); // another case is another name
        EXPECT_EQ(rows(w.nameList()), (QStringList{"Beer", "beer"}));
        // Clearing the change flag keeps closeWindow from asking, so the single Ok answer is used
        // by the duplicate box alone.
        w.setListChanged(false);
        w.closeWindow();
    });
    openMenuCategoryRegister();
    // Only the refused insert produced a box, and closing asked nothing.
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "同じ名前があります");
    EXPECT_EQ(script.boxes()[0].title, kAppTitle);
    EXPECT_EQ(script.boxes()[0].icon, Icon::None);
    EXPECT_EQ(ttidKyoutuu, 8); // only the accepted insert issued an id
}

// Move buttons are indexed up, down, to the top and to the bottom. The selection travels with the
// moved entry. A move at either end still sets the change flag, and that is why the close below
// asks.
TEST_F(MenuCategoryRegisterTest, MovesKeepTheEntrySelectedAndTheEndsStillMarkTheList) {
    writeCategories({"A", "B", "C"});
    TestScript script;
    script.answer(Answer::Yes).window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
        clickRow(w.nameList(), 0);
        w.moveButtons()[0]->click(); // the first one up: nothing moves
        // Nothing moved, yet the flag is set.
        EXPECT_TRUE(w.listChanged());
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B", "C"}));
        clickRow(w.nameList(), 2);
        w.moveButtons()[1]->click(); // the last one down
        w.moveButtons()[3]->click(); // the last one to the bottom
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B", "C"}));
        w.moveButtons()[2]->click(); // C to the top
        EXPECT_EQ(rows(w.nameList()), (QStringList{"C", "A", "B"}));
        EXPECT_EQ(w.selectedRow(), 0);
        EXPECT_EQ(w.nameList()->currentRow(), 0);
        EXPECT_TRUE(w.selectionGroupEnabled());
        w.moveButtons()[1]->click(); // and one down again
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "C", "B"}));
        EXPECT_EQ(w.selectedRow(), 1);
        w.closeWindow(); // asks, Yes saves
    });
    openMenuCategoryRegister();
    // Ids go with their names: C keeps 10 though it is now second, and B keeps 8.
    EXPECT_EQ(readBytes(mbunFile()), lines({" 3", " 6", "A", " 10", "C", " 8", "B"}));
}

// Each case lists the answers to the leave question and to the follow-up question. Yes saves and
// closes. No then Yes discards and closes. No then No, or Cancel, keeps the window open.
TEST_F(MenuCategoryRegisterTest, LeaveQuestionAnswers) {
    struct Case {
        std::vector<Answer> answers;
        bool closes, saved;
    } cases[] = {
        {{Answer::Yes}, true, true},
        {{Answer::No, Answer::Yes}, true, false},
        {{Answer::No, Answer::No}, false, false},
        {{Answer::Cancel}, false, false},
    };
    for (const Case& c : cases) {
        // Labels failures by the number of answers and by the first answer.
        SCOPED_TRACE(static_cast<int>(c.answers.size() * 10 + static_cast<int>(c.answers[0])));
        // The file and the counter are reset each round, since an earlier case may have saved or
        // removed the file.
        writeCategories({"A"});
        ttidKyoutuu = 4;
        TestScript script;
        for (Answer a : c.answers)
            script.answer(a);
        if (!c.closes)
            script.answer(Answer::Yes); // the second try saves and closes
        script.window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
            insert(w, "B");
            // Discarding must not depend on the file being readable still.
            std::filesystem::remove(mbunFile());
            // closeWindow reports whether the window closed.
            EXPECT_EQ(w.closeWindow(), c.closes);
            if (!c.closes) {
                EXPECT_TRUE(w.isOpen());
                EXPECT_TRUE(w.listChanged());
                EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B"}));
                // The second close asks again, and the queued Yes saves.
                EXPECT_TRUE(w.closeWindow());
            }
        });
        openMenuCategoryRegister();
        const auto& boxes = script.boxes();
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "メニュー分類項目に変更があります。保存しますか？");
        EXPECT_EQ(boxes[0].title, "保存確認");
        EXPECT_EQ(boxes[0].buttons, Buttons::YesNoCancel);
        EXPECT_EQ(boxes[0].icon, Icon::Question);
        if (c.answers[0] == Answer::No) {
            EXPECT_EQ(boxes[1].text,
                      "本当に保存しませんか？保存しない場合は「はい」を押してください");
            EXPECT_EQ(boxes[1].title, "保存再確認");
            EXPECT_EQ(boxes[1].buttons, Buttons::YesNo);
        }
        // Discarding puts the in-memory list back to the single entry read at open, without
        // reading the removed file again.
        if (c.closes && !c.saved) {
            // Discarded: the list as it was read, the file not written again.
            EXPECT_FALSE(std::filesystem::exists(mbunFile()));
            EXPECT_EQ(mbunCount, 1);
            EXPECT_EQ(mbunRecs[0].name, "A");
        } else {
            // Both saved outcomes write the same bytes: A keeps 6 and the inserted B is numbered
            // 8.
            EXPECT_EQ(readBytes(mbunFile()), lines({" 2", " 6", "A", " 8", "B"}));
        }
    }
}

// Switching department with unsaved edits asks the leave question. Cancel puts the choice back to
// 本店 and keeps the edits. Yes saves 本店 and then loads 支店.
TEST_F(MenuCategoryRegisterTest, DepartmentSwitchAsksAndACancelKeepsTheEdits) {
    writeCategories({"A"});
    TestScript script;
    script.answer(Answer::Cancel)
        .answer(Answer::Yes)
        .window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
            insert(w, "B");
            w.departmentChoice()->setCurrentIndex(1); // 支店
            // The combo shows 本店 again and curBusyo is unchanged, so the cancelled switch left no
            // trace.
            EXPECT_EQ(w.departmentChoice()->currentIndex(), 0);
            EXPECT_EQ(curBusyo, 0);
            EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B"}));
            EXPECT_TRUE(w.listChanged());
            w.departmentChoice()->setCurrentIndex(1); // asks again; Yes saves 本店 first
            EXPECT_EQ(curBusyo, 1);
            EXPECT_TRUE(rows(w.nameList()).isEmpty());
            EXPECT_FALSE(w.listChanged());
            EXPECT_FALSE(w.selectionGroupEnabled());
            // The list is unchanged after the save, so switching back asks nothing and reloads the
            // saved A, B.
            w.departmentChoice()->setCurrentIndex(0); // no changes: no question
            EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B"}));
            w.closeWindow();
        });
    openMenuCategoryRegister();
    EXPECT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(curBusyo, 0); // the department chosen last stays the current one
    EXPECT_EQ(readBytes(mbunFile()), lines({" 2", " 6", "A", " 8", "B"}));
}

// The fault hook makes every write fail at its rename stage until it is cleared. The save button
// and a leave answered Yes each report the failure and keep the edits. Only the last close, with
// the hook cleared, writes.
TEST_F(MenuCategoryRegisterTest, FailedSaveIsReportedAndNothingIsLost) {
    writeCategories({"A"});
    const std::string before = readBytes(mbunFile());
    TestScript script;
    setWriteFaultHook([](WriteStage stage) { return stage == WriteStage::Rename; });
    script
        .answer(Answer::Ok) // save: the failure
        .answer(Answer::Yes)
        .answer(Answer::Ok)  // leave: Yes, the failure again
        .answer(Answer::Yes) // leave again: Yes
        .window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
            insert(w, "B");
            w.saveButton()->click();
            EXPECT_TRUE(w.listChanged());
            // Yes to the leave question tries to save. The save fails, so the window stays open.
            EXPECT_FALSE(w.closeWindow());
            EXPECT_TRUE(w.listChanged());
            setWriteFaultHook({});
            EXPECT_TRUE(w.closeWindow());
        });
    openMenuCategoryRegister();
    // The boxes come in this order: save failure, leave question, save failure, leave question.
    ASSERT_EQ(script.boxes().size(), 4u);
    EXPECT_TRUE(script.boxes()[0].text.startsWith("保存できませんでした。"));
    EXPECT_EQ(script.boxes()[0].icon, Icon::Critical);
    EXPECT_TRUE(script.boxes()[2].text.startsWith("保存できませんでした。"));
    // The final bytes come from the last, successful save.
    EXPECT_NE(readBytes(mbunFile()), before);
    EXPECT_EQ(readBytes(mbunFile()), lines({" 2", " 6", "A", " 8", "B"}));
}

// Twenty-one names fill the list. Inserting a 22nd is refused with a message, the text stays in
// the box, and the save rewrites the same bytes.
TEST_F(MenuCategoryRegisterTest, FullListAndUsedUpIdsAreRefusedWithAMessage) {
    std::initializer_list<std::string> names = {"0",  "1",  "2",  "3",  "4",  "5",  "6",
                                                "7",  "8",  "9",  "10", "11", "12", "13",
                                                "14", "15", "16", "17", "18", "19", "20"};
    writeCategories(names);
    // The bytes written by the fixture, kept for comparison after the save.
    const std::string full = readBytes(mbunFile());
    TestScript script;
    script.answer(Answer::Ok).window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
        insert(w, "21");
        EXPECT_EQ(mbunCount, 21);
        EXPECT_EQ(w.nameBox()->text(), "21");
        w.saveButton()->click();
        w.closeWindow();
    });
    openMenuCategoryRegister();
    EXPECT_EQ(script.boxes()[0].text, "これ以上登録できません。登録できるのは21件までです。");
    EXPECT_EQ(readBytes(mbunFile()), full);

    writeCategories({"A"});
    // The counter is set so high that the register refuses to issue another id. The refusal leaves
    // both the list and the counter as they were.
    ttidKyoutuu = 32766;
    TestScript script2;
    script2.answer(Answer::Ok).window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
        insert(w, "B");
        EXPECT_EQ(mbunCount, 1);
        w.closeWindow();
    });
    openMenuCategoryRegister();
    EXPECT_EQ(script2.boxes()[0].text, "新しいIDを発行できないため、これ以上登録できません。");
    EXPECT_EQ(ttidKyoutuu, 32766);
}

// Deleting asks twice: a Cancel on the first question stops there, and Ok on both deletes.
// Renaming shows a warning before the dialog and keeps the entry's id.
TEST_F(MenuCategoryRegisterTest, DeleteAsksTwiceAndRenameKeepsTheId) {
    writeCategories({"A", "B"});
    ttidKyoutuu = 8;
    TestScript script;
    // Answers in the order the boxes come, windows in the order they open.
    script
        .answer(Answer::Cancel) // first delete question: nothing happens
        .answer(Answer::Ok)
        .answer(Answer::Ok)   // both questions: deleted
        .answer(Answer::Ok)   // rename warning
        .answer(Answer::Yes); // leave: save
    script.window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
        clickRow(w.nameList(), 1);
        // First click: the delete question gets Cancel, so the list is untouched.
        w.editButtons()[1]->click();
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B"}));
        w.editButtons()[1]->click();
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A"}));
        EXPECT_FALSE(w.selectionGroupEnabled());
        insert(w, "C"); // id 10: the deleted 8 is not issued again
        clickRow(w.nameList(), 0);
        w.editButtons()[2]->click();
        // The dialog dropped the comma from "A,2", and the renamed entry keeps A's place.
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A2", "C"}));
        EXPECT_FALSE(w.selectionGroupEnabled());
        w.closeWindow();
    });
    script.window<RenameDialog>([](RenameDialog& d) {
        EXPECT_EQ(d.windowTitle(), "メニュー分類項目名変更");
        EXPECT_EQ(d.nameBox()->text(), "A");
        // The pointer is back to normal while the dialog is open.
        EXPECT_EQ(mousePointer(), Pointer::Normal);
        d.nameBox()->setText("A,2");
        d.okButton()->click();
    });
    openMenuCategoryRegister();
    const auto& boxes = script.boxes();
    // The five boxes are: cancelled question, question, second question, rename warning and leave
    // question.
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].text,
              "削除すると日報詳細やメニューのデータも変わってしまいます。本当に削除しますか？");
    EXPECT_EQ(boxes[0].title, "削除");
    EXPECT_EQ(boxes[0].icon, Icon::Critical);
    EXPECT_EQ(boxes[2].text, "本当に削除しますか？");
    EXPECT_EQ(boxes[2].title, "再確認");
    EXPECT_EQ(boxes[2].icon, Icon::Warning);
    EXPECT_EQ(boxes[3].text, "名前を変更しても過去のデータはそのまま維持されます\r"
                             "異なる項目にする場合は「削除」「挿入」を行ってください。");
    EXPECT_EQ(boxes[3].title, "変更確認");
    // A2 keeps A's id 6, and C has 10.
    EXPECT_EQ(readBytes(mbunFile()), lines({" 2", " 6", "A2", " 10", "C"}));
}

// The first rename tries B's name as A, which is refused with the duplicate message, and the list
// and flag stay unchanged. The second rename is cancelled in the dialog, yet the list is still
// marked changed.
TEST_F(MenuCategoryRegisterTest, RenameToAnotherEntrysNameIsRefused) {
    writeCategories({"A", "B"});
    TestScript script;
    script
        .answer(Answer::Ok)  // rename warning
        .answer(Answer::Ok)  // 同じ名前があります
        .answer(Answer::Ok); // rename warning
    // Each rename shows its warning, answered Ok, before its dialog opens. The duplicate box comes
    // between the two renames.
    script.window<MenuCategoryRegister>([&](MenuCategoryRegister& w) {
        clickRow(w.nameList(), 1);
        w.editButtons()[2]->click();
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B"}));
        EXPECT_FALSE(w.listChanged());
        clickRow(w.nameList(), 1);   // the row still selected, its group disabled by the dialog
        w.editButtons()[2]->click(); // a cancelled rename still marks the list
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B"}));
        EXPECT_TRUE(w.listChanged());
        w.setListChanged(false);
        w.closeWindow();
    });
    script.window<RenameDialog>([](RenameDialog& d) {
        d.nameBox()->setText("A");
        d.okButton()->click();
    });
    script.window<RenameDialog>([](RenameDialog& d) { d.cancelButton()->click(); });
    openMenuCategoryRegister();
    EXPECT_EQ(script.boxes()[1].text, "同じ名前があります");
}
