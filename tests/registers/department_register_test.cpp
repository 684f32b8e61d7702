/*
 * Drives the department register window through scripted sessions. Each test seeds busyoRecs or
 * misena.dat through the fixture. It then opens the window with a TestScript, which answers
 * message boxes in the order they are queued and runs callbacks when windows open. Afterwards it
 * checks the recorded boxes, the exact bytes saved to misena.dat and the department folders on
 * disk. The helpers type a name and press the first edit button, answer the rename dialog, send a
 * bare mouse press, and build a record with every field set.
 */
#include "department_fixture.h"
#include "registers/department_folders.h"
#include "support/text_room.h"

#include <QMouseEvent>

using namespace lukana;
using namespace lukana::platform;

namespace {

// This is the exact text expected as the first box whenever a rename goes ahead.
const QString kRenameWarning =
    QStringLiteral("名前を変更しても過去のデータはそのまま維持されます\r異なる項目にする場合は"
                   "「削除」「挿入」を行ってください。");

// The first edit button is the one these tests use to insert the name in the box as a new
// department.
void insert(DepartmentRegister& w, const QString& name) {
    w.nameBox()->setText(name);
    w.editButtons()[0]->click();
}

// Answers the rename dialog with this name.
void renameTo(TestScript& script, const QString& name) {
    // This only queues the answer. It must be called before the click on editButtons()[2] that
    // opens the dialog, or the dialog would find no callback.
    script.window<RenameDialog>([name](RenameDialog& d) {
        EXPECT_EQ(d.windowTitle(), "店舗目名変更");
        d.nameBox()->setText(name);
        d.onOkClicked();
    });
}

// When bytes is shorter than prefix, the compared part is shorter than prefix, so the result is
// false rather than an out-of-range read.
bool startsWith(const std::string& bytes, const std::string& prefix) {
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

// Only a press is sent, two pixels inside the widget's corner, with the global position mapped
// from it. The tests rely on the press alone to raise the "no department" message.
void mouseClick(QWidget* widget) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// A record with every field filled, the fourth further account included.
BusyoRec filledRecord(const std::string& name, int id) {
    // Every field gets a distinct value, so a value that lands in the wrong place on screen or on
    // disk shows up in the comparisons.
    BusyoRec r;
    r.name = name;
    r.id = id;
    r.prefecture = "東京都";
    r.city = "千代田区";
    r.town = "丸の内";
    r.street = "1-1-1";
    r.tel = "03-1111-2222";
    r.fax = "03-1111-3333";
    r.postalCode = "100-0005";
    r.transferKind = 2;
    r.companyCode = "1234567890";
    r.companyKana = "ｶﾌﾞｼｷｶﾞｲｼｬ";
    r.bankName = "主銀行";
    r.bankCode = "0005";
    r.branchName = "主支店";
    r.branchCode = "001";
    r.accountType = 1;
    r.accountNumber = "1111111";
    // Slot j gets the suffix j+1. For j=2 this gives 銀行3, 103 and 2222223, which the panel test
    // expects in accounts()[3], so accounts()[k] shows further slot k-1. Slot 3 is never shown and
    // must survive saving untouched.
    for (size_t j = 0; j < 4; ++j) {
        const std::string n = std::to_string(j + 1);
        r.otherHolder[j] = "名義" + n;
        r.otherBankName[j] = "銀行" + n;
        r.otherBankCode[j] = "000" + n;
        r.otherBranchName[j] = "支店" + n;
        r.otherBranchCode[j] = "10" + n;
        // The account types cycle 0, 1, 2, 0 across the four further slots.
        r.otherAccountType[j] = static_cast<int>(j % 3);
        r.otherAccountNumber[j] = "222222" + n;
    }
    return r;
}

} // namespace

TEST_F(DepartmentRegisterTest, InsertWritesTheWholeEmptyRecordAndMakesTheFolder) {
    noDepartments();
    TestScript script;
    withRegister(script, [&](DepartmentRegister& w) {
        EXPECT_EQ(w.windowTitle(), "会社情報登録");
        // The comma is dropped as it is typed, so the box holds 新店.
        typeText(w.nameBox(), "新,店");
        EXPECT_EQ(w.nameBox()->text(), "新店");
        // Enter inserts the name, and the insert makes the department's folder straight away,
        // before any save.
        pressEnter(w.nameBox());
        EXPECT_TRUE(folderExists("新店"));
        clickRow(w.nameList(), 0);
        // A new record shows the first account type in all four type boxes, even though the file
        // stores " 0" for them.
        for (ComboBox* type : {w.accounts()[0].type, w.accounts()[1].type, w.accounts()[2].type,
                               w.accounts()[3].type})
            EXPECT_EQ(type->currentText(), "普通");
        for (OptionButton* o : w.transferKindOptions())
            EXPECT_FALSE(o->isChecked());
        w.saveButton()->click();
        w.backButton()->click();
    });
    // A fresh insert saved normally raises no box at all.
    EXPECT_TRUE(script.boxes().empty());
    // Count, block A, the address, the postal code, the transfer header and the four further
    // accounts: 47 values.
    std::initializer_list<std::string> values = {
        " 1", "新店", " 6", "", "", "",   "", "",   "", "", // A, B, C
        " 0", "",     "",   "", "", "",   "", " 0", "",     // D
        "",   "",     "",   "", "", " 0", "",               // E, four slots
        "",   "",     "",   "", "", " 0", "",               //
        "",   "",     "",   "", "", " 0", "",               //
        "",   "",     "",   "", "", " 0", ""};
    // The rows hold ten values, then nine, then four slots of seven each: 10 + 9 + 28 = 47. This
    // check guards against a row being miscounted when the list is edited.
    EXPECT_EQ(values.size(), 47u);
    EXPECT_EQ(readBytes(misenaPath()), lines(values));
    // The new record's id, the " 6" after its name, must also be the value recorded in ttid.dat.
    EXPECT_EQ(readBytes(rootFilePath("ttid.dat")), ttidWithKyoutuu(6));
}

TEST_F(DepartmentRegisterTest, PanelShowsAndTakesBackEveryFieldAndKeepsTheFourthAccount) {
    busyoRecs[0] = filledRecord("本店", 2);
    BusyoRec second; // transfer kind 0, no account types
    second.name = "支店";
    second.id = 4;
    // An account type of -1 means no type is selected, so the box must show index -1.
    second.accountType = -1;
    // The 7 sits in the fourth further slot, which the panel never shows; the expected file keeps
    // it as is.
    second.otherAccountType = {-1, -1, -1, 7};
    busyoRecs[1] = second;
    saveMisena();
    TestScript script;
    withRegister(script, [&](DepartmentRegister& w) {
        clickRow(w.nameList(), 0);
        EXPECT_EQ(w.areaBoxes()[0]->text(), "東京都");
        EXPECT_EQ(w.areaBoxes()[2]->text(), "丸の内");
        EXPECT_EQ(w.streetBox()->text(), "1-1-1");
        EXPECT_EQ(w.postalCodeBox()->text(), "100-0005");
        EXPECT_EQ(w.companyKanaBox()->text(), "ｶﾌﾞｼｷｶﾞｲｼｬ");
        // Option buttons map to the transfer kind minus one. Kind 2 checks option 1, and kind 0,
        // as on the second record, checks none.
        EXPECT_TRUE(w.transferKindOptions()[1]->isChecked());
        EXPECT_EQ(w.accounts()[0].bank->text(), "主銀行");
        EXPECT_EQ(w.accounts()[0].bankCode->text(), "0005");
        EXPECT_EQ(w.accounts()[0].branch->text(), "主支店");
        EXPECT_EQ(w.accounts()[0].type->currentText(), "当座");
        EXPECT_EQ(w.accounts()[1].holder->text(), "名義1");
        EXPECT_EQ(w.accounts()[3].bank->text(), "銀行3");
        EXPECT_EQ(w.accounts()[3].branchCode->text(), "103");
        EXPECT_EQ(w.accounts()[2].type->currentText(), "当座");
        EXPECT_EQ(w.accounts()[3].number->text(), "2222223");
        EXPECT_FALSE(w.listChanged()); // showing is no change

        clickRow(w.nameList(), 1);
        for (OptionButton* o : w.transferKindOptions())
            EXPECT_FALSE(o->isChecked()) << "kind 0 shows no option";
        EXPECT_EQ(w.accounts()[0].type->currentIndex(), -1);

        clickRow(w.nameList(), 0);
        w.accounts()[0].number->setText("7654321");
        // accounts()[2] shows further slot 1, so setting its type to index 0 becomes
        // otherAccountType[1] = 0 in the expected record.
        w.accounts()[2].type->setCurrentIndex(0);
        // Option 2 stands for transfer kind 3, matching expected.transferKind below.
        w.transferKindOptions()[2]->setChecked(true);
        EXPECT_TRUE(w.listChanged());
        w.saveButton()->click();
    });
    const std::string saved = readBytes(misenaPath());
    BusyoRec expected = filledRecord("本店", 2);
    expected.accountNumber = "7654321";
    expected.otherAccountType[1] = 0;
    expected.transferKind = 3;
    busyoRecs[0] = expected;
    busyoRecs[1] = second;
    // The expected bytes come from writing the expected records through writeDepartments. The
    // check therefore pins only the values, while the layout is whatever that writer produces. The
    // second record, shown but never edited, must come back unchanged.
    ASSERT_TRUE(writeDepartments(rootFilePath("expected.dat")).ok());
    EXPECT_EQ(saved, readBytes(rootFilePath("expected.dat")));
}

TEST_F(DepartmentRegisterTest, EveryBoxShowsItsLongestValueWhole) {
    TestScript script;
    withRegister(script, [&](DepartmentRegister& w) {
        std::vector<std::pair<const QLineEdit*, QString>> boxes = {
            {w.telBox(), "0120-888-8888"},
            {w.faxBox(), "0120-888-8888"},
            {w.postalCodeBox(), "888-8888"},
            {w.companyCodeBox(), "8888888888"},
            {w.areaBoxes()[0]->textBox(), "神奈川県"},
            {w.areaBoxes()[1]->textBox(), "南都留郡富士河口湖町"},
            {w.areaBoxes()[2]->textBox(), "宇奈月町愛本橋爪東官林地内"},
        };
        // Each of the four accounts adds five boxes, so 7 + 4 × 5 = 27 boxes are measured.
        for (const DepartmentRegister::Account& a : w.accounts()) {
            boxes.insert(boxes.end(), {{a.bankCode, "8888"},
                                       {a.branchCode, "888"},
                                       {a.number, "8888888"},
                                       {a.bank->textBox(), "バンク・オブ・アメリカ・エヌ・エイ"},
                                       {a.branch->textBox(), "ひばりケ丘ローンプラザ出張所"}});
        }
        // textRoom gives the usable width of the box, which must be at least the advance of its
        // longest value in the box's own font.
        for (const auto& [box, longest] : boxes)
            EXPECT_GE(textRoom(box), QFontMetrics(box->font()).horizontalAdvance(longest))
                << longest.toStdString();
    });
}

TEST_F(DepartmentRegisterTest, EveryBoxOfThePanelDropsCommasAsTyped) {
    TestScript script;
    withRegister(script, [&](DepartmentRegister& w) {
        std::vector<QLineEdit*> boxes = {w.streetBox(),
                                         w.telBox(),
                                         w.faxBox(),
                                         w.postalCodeBox(),
                                         w.companyKanaBox(),
                                         w.companyCodeBox(),
                                         w.accounts()[0].bankCode,
                                         w.accounts()[0].branchCode,
                                         w.accounts()[0].number,
                                         w.accounts()[1].branchCode,
                                         w.accounts()[1].bankCode,
                                         w.accounts()[1].number,
                                         w.accounts()[2].branchCode,
                                         w.accounts()[2].bankCode,
                                         w.accounts()[2].number,
                                         w.accounts()[3].branchCode,
                                         w.accounts()[3].bankCode,
                                         w.accounts()[3].number,
                                         w.accounts()[1].holder,
                                         w.accounts()[2].holder,
                                         w.accounts()[3].holder};
        for (TextCombo* c : w.areaBoxes())
            boxes.push_back(c->textBox());
        for (CodePicker* p : {w.accounts()[0].bank, w.accounts()[1].bank, w.accounts()[1].branch,
                              w.accounts()[2].bank, w.accounts()[0].branch, w.accounts()[2].branch,
                              w.accounts()[3].bank, w.accounts()[3].branch})
            boxes.push_back(p->textBox());
        // Every box must drop the comma as it is typed; the class name in the failure output
        // identifies which kind of box failed.
        for (QLineEdit* box : boxes) {
            typeText(box, "1,2");
            EXPECT_EQ(box->text(), "12") << box->metaObject()->className();
        }
    });
}

TEST_F(DepartmentRegisterTest, FolderMovesWithRenameStaysOnDeleteAndIsTakenOverByTheSameName) {
    saveMisena();
    writeBytes(departmentFile("本店", "20037.dat"), "day data");
    TestScript script;
    // The answers are used in order: the rename warning first, then the two delete questions.
    script.answer(Answer::Ok);
    script.answer(Answer::Ok).answer(Answer::Ok); // both delete questions
    withRegister(script, [&](DepartmentRegister& w) {
        clickRow(w.nameList(), 0);
        // This is queued before the click that opens the dialog.
        renameTo(script, "本社");
        // A rename saves misena.dat at once and moves the folder together with its files.
        w.editButtons()[2]->click();
        EXPECT_EQ(rows(w.nameList()), (QStringList{"本社", "支店"}));
        EXPECT_TRUE(w.listChanged()); // saved, and still the leave question
        EXPECT_TRUE(startsWith(readBytes(misenaPath()), lines({" 2", "本社"})));
        EXPECT_FALSE(folderExists("本店"));
        EXPECT_EQ(readBytes(departmentFile("本社", "20037.dat")), "day data");

        // Deleting the renamed department and saving leaves its folder and the day file in place.
        clickRow(w.nameList(), 0);
        w.editButtons()[1]->click();
        w.saveButton()->click();
        EXPECT_EQ(readBytes(departmentFile("本社", "20037.dat")), "day data");

        // Inserting the same name again takes over the existing folder and its file.
        insert(w, "本社");
        w.saveButton()->click();
    });
    // Three boxes are expected: the rename warning and the two delete questions. Taking over the
    // folder raises none.
    ASSERT_EQ(script.boxes().size(), 3u);
    EXPECT_EQ(script.boxes()[0].text, kRenameWarning);
    EXPECT_EQ(script.boxes()[0].title, "変更確認");
    EXPECT_EQ(script.boxes()[0].icon, Icon::Critical);
    EXPECT_EQ(script.boxes()[1].text,
              "削除すると給料計算等のデータも変わってしまいます。本当に削除しますか？");
    EXPECT_EQ(busyoCount, 2);
    // After row 0 is deleted and the insert is appended, 支店 is at index 0 and the new 本社 at index
    // 1.
    EXPECT_EQ(busyoRecs[1].name, "本社");
    EXPECT_EQ(busyoRecs[1].id, 6); // a new id; the folder's files are its own now
    EXPECT_EQ(readBytes(departmentFile("本社", "20037.dat")), "day data");
}

TEST_F(DepartmentRegisterTest, RenameWithPendingChangesAsksAndThenSavesEverything) {
    saveMisena();
    TestScript script;
    // These answers are used over the two rename clicks that follow.
    script.answer(Answer::No);                     // not now
    script.answer(Answer::Yes).answer(Answer::Ok); // save first, then the warning
    withRegister(script, [&](DepartmentRegister& w) {
        clickRow(w.nameList(), 1);
        w.moveButtons()[2]->click(); // 支店 to the top
        // With the move still unsaved, the click asks to save first. The answer No stops the
        // rename, so the file still starts with 本店 while 支店 stays selected at the top.
        w.editButtons()[2]->click();
        EXPECT_EQ(w.selectedRow(), 0);
        EXPECT_TRUE(startsWith(readBytes(misenaPath()), lines({" 2", "本店"})));
        // Cancelled: the same name, saved all the same.
        script.window<RenameDialog>([](RenameDialog& d) { d.onCancelClicked(); });
        // Yes saves the move, which is why the file then starts with 支店. The dialog, cancelled,
        // leaves no row selected and the list still marked changed.
        w.editButtons()[2]->click();
        EXPECT_EQ(w.selectedRow(), -1);
        EXPECT_TRUE(w.listChanged());
    });
    EXPECT_EQ(script.boxes()[0].text, "これまでの変更を保存します。よろしいですか？");
    EXPECT_EQ(script.boxes()[0].title, "保存確認");
    EXPECT_EQ(script.boxes()[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(startsWith(readBytes(misenaPath()), lines({" 2", "支店"})));
    EXPECT_TRUE(folderExists("支店"));
}

TEST_F(DepartmentRegisterTest, UnsafeOrTakenNamesAreRefusedAndNothingMoves) {
    saveMisena();
    writeBytes(departmentFile("本店", "20037.dat"), "x");
    // The case list below refuses the name 旧店 because this folder is present.
    std::filesystem::create_directories(busyoFolderPath("旧店")); // left by a deleted department
    const std::string before = readBytes(misenaPath());
    const std::string unsafe = kUnsafeDepartmentName;
    // 86 × 3 bytes of UTF-8 = 258 bytes.
    std::string tooLong; // 86 kanji: 258 bytes, more than a folder name holds
    for (int i = 0; i < 86; ++i)
        tooLong += "店";
    struct Case {
        std::string newName;
        std::string message;
    };
    // The first five names fail the name-safety check with the same message. 支店 is taken by the
    // other department, and 旧店 collides with the leftover folder.
    const Case cases[] = {
        {"a/b", unsafe},
        {tooLong, unsafe},
        {"..", unsafe},
        {"本社.", unsafe},
        {" 本社", unsafe},
        {"支店", "同じ名前があります"},
        {"旧店", "「旧店」という名前のフォルダーがすでにあるため、名前を変更できません。"},
    };
    for (const Case& c : cases) {
        TestScript script;
        // The two Oks answer the rename warning and then the refusal, so the refusal is the second
        // box.
        script.answer(Answer::Ok).answer(Answer::Ok);
        withRegister(script, [&](DepartmentRegister& w) {
            clickRow(w.nameList(), 0);
            renameTo(script, QString::fromStdString(c.newName));
            w.editButtons()[2]->click();
            EXPECT_EQ(rows(w.nameList()), (QStringList{"本店", "支店"}));
            EXPECT_FALSE(w.listChanged());
        });
        ASSERT_EQ(script.boxes().size(), 2u) << c.newName;
        EXPECT_EQ(script.boxes()[1].text.toStdString(), c.message) << c.newName;
        // A refused rename leaves misena.dat byte for byte as before, and the day file in 本店
        // untouched.
        EXPECT_EQ(readBytes(misenaPath()), before) << c.newName;
        EXPECT_EQ(readBytes(departmentFile("本店", "20037.dat")), "x") << c.newName;
        EXPECT_TRUE(folderExists("旧店"));
    }

    // A department whose folder is missing keeps its name.
    std::filesystem::remove_all(busyoFolderPath("支店"));
    TestScript script;
    script.answer(Answer::Ok).answer(Answer::Ok);
    withRegister(script, [&](DepartmentRegister& w) {
        clickRow(w.nameList(), 1);
        renameTo(script, "二号店");
        w.editButtons()[2]->click();
        EXPECT_EQ(rows(w.nameList()), (QStringList{"本店", "支店"}));
    });
    EXPECT_EQ(script.boxes()[1].text,
              "部署のフォルダー「支店」が見つからないため、名前を変更できません。");
    EXPECT_FALSE(folderExists("二号店"));
    EXPECT_EQ(readBytes(misenaPath()), before);

    // Inserting such a name is refused before anything is made.
    TestScript inserting;
    // There are five refused names, so five answers are queued, one per refusal box.
    for (int i = 0; i < 5; ++i)
        inserting.answer(Answer::Ok);
    withRegister(inserting, [&](DepartmentRegister& w) {
        for (const std::string& name : {std::string("a/b"), std::string(".."), std::string("店."),
                                        std::string("a\tb"), tooLong})
            insert(w, QString::fromStdString(name));
        EXPECT_EQ(rows(w.nameList()), (QStringList{"本店", "支店"}));
        EXPECT_FALSE(w.listChanged());
    });
    for (const MessageBoxRecord& box : inserting.boxes())
        EXPECT_EQ(box.text.toStdString(), unsafe);
    // The refused inserts consumed no id, so the value stays at 4.
    EXPECT_EQ(ttidKyoutuu, 4);
}

TEST_F(DepartmentRegisterTest, SaveFailureDuringRenamePutsTheFolderBack) {
    saveMisena();
    TestScript script;
    script.answer(Answer::Ok);
    script.answer(Answer::Ok); // the save failure
    withRegister(script, [&](DepartmentRegister& w) {
        clickRow(w.nameList(), 0);
        renameTo(script, "本社");
        // The hook fails only the write's rename stage, and only during this click; it is cleared
        // right after so it cannot affect any later write.
        setWriteFaultHook([](WriteStage stage) { return stage == WriteStage::Rename; });
        w.editButtons()[2]->click();
        setWriteFaultHook({});
        // After the failed save, the list, the folder and busyoNames all return to the old name.
        EXPECT_EQ(rows(w.nameList()), (QStringList{"本店", "支店"}));
    });
    EXPECT_TRUE(script.boxes()[1].text.startsWith("保存できませんでした。"));
    EXPECT_TRUE(folderExists("本店"));
    EXPECT_FALSE(folderExists("本社"));
    EXPECT_EQ(busyoNames[0], "本店");
}

TEST_F(DepartmentRegisterTest, CurrentDepartmentFollowsItsRecordOrBecomesNone) {
    addBusyo("三号店", 6);
    // The base holds the fixture's two departments plus 三号店, and it is restored before every case.
    const std::vector<BusyoRec> base(busyoRecs.begin(), busyoRecs.begin() + 3);
    enum class Step { Delete, ToTop };
    struct Case {
        Step step;
        int row;
        bool save;
        int expected; // curBusyo afterwards; 支店 (position 1) was current
    };
    // 支店 is current at position 1. Deleting row 0 shifts it to 0, deleting row 1 leaves no current
    // department (-1), and deleting row 2 keeps it at 1. Moving row 2 to the top pushes it to 2.
    // Leaving without saving keeps 1, whatever was deleted.
    const Case cases[] = {
        {Step::Delete, 0, true, 0}, {Step::Delete, 1, true, -1}, {Step::Delete, 2, true, 1},
        {Step::ToTop, 2, true, 2},  {Step::Delete, 0, false, 1},
    };
    for (const Case& c : cases) {
        std::copy(base.begin(), base.end(), busyoRecs.begin());
        busyoCount = 3;
        saveMisena();
        curBusyo = 1;
        TestScript script;
        // A delete asks twice, and leaving without saving needs No to the save question and then
        // Yes to confirm.
        if (c.step == Step::Delete)
            script.answer(Answer::Ok).answer(Answer::Ok);
        if (!c.save)
            script.answer(Answer::No).answer(Answer::Yes); // leave without saving
        withRegister(script, [&](DepartmentRegister& w) {
            clickRow(w.nameList(), c.row);
            if (c.step == Step::Delete)
                w.editButtons()[1]->click();
            else
                w.moveButtons()[2]->click();
            if (c.save)
                w.saveButton()->click();
            w.backButton()->click();
        });
        EXPECT_EQ(curBusyo, c.expected) << "row " << c.row << " save " << c.save;
        // When a department is still current, its index must still point at 支店 in busyoNames.
        if (curBusyo >= 0) {
            EXPECT_EQ(busyoNames[static_cast<size_t>(curBusyo)], "支店");
        }
    }
}

TEST_F(DepartmentRegisterTest, DiscardWithoutAFileDropsTheInsert) {
    noDepartments();
    TestScript script;
    // No declines the save, and Yes confirms leaving without it.
    script.answer(Answer::No).answer(Answer::Yes);
    withRegister(script, [&](DepartmentRegister& w) {
        insert(w, "新店");
        w.backButton()->click();
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_EQ(script.boxes()[0].text, "部署（支払い元）データに変更があります。保存しますか？");
    EXPECT_EQ(script.boxes()[0].title, "保存確認");
    EXPECT_EQ(script.boxes()[1].title, "保存再確認");
    // The discarded insert leaves no record, and misena.dat is never created.
    EXPECT_EQ(busyoCount, 0);
    EXPECT_FALSE(std::filesystem::exists(misenaPath()));
}

// A department that never reaches misena.dat leaves no folder behind; a folder that was there
// before the insert, or that holds a file, stays.
TEST_F(DepartmentRegisterTest, ADepartmentNeverSavedLeavesNoFolder) {
    saveMisena();
    const std::string before = readBytes(misenaPath());
    enum class Way { Discard, FailedSaveThenDiscard, DeletedThenSaved };
    enum class Folder { MadeByTheInsert, LeftByADeletedDepartment, AFileWrittenInto };
    const struct {
        const char* what;
        Way way;
        Folder folder;
        bool stays;
    } cases[] = {
        {"discarded: いいえ, はい", Way::Discard, Folder::MadeByTheInsert, false},
        {"a failed save, then いいえ, はい", Way::FailedSaveThenDiscard, Folder::MadeByTheInsert,
         false},
        {"deleted again, then saved", Way::DeletedThenSaved, Folder::MadeByTheInsert, false},
        {"discarded, over a deleted department's folder", Way::Discard,
         Folder::LeftByADeletedDepartment, true},
        {"discarded, a file written into it", Way::Discard, Folder::AFileWrittenInto, true},
        {"deleted, then saved, a file written into it", Way::DeletedThenSaved,
         Folder::AFileWrittenInto, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a 新店 folder unless the case itself places one.
        std::filesystem::remove_all(busyoFolderPath("新店"));
        if (c.folder == Folder::LeftByADeletedDepartment) {
            std::filesystem::create_directories(busyoFolderPath("新店"));
            writeBytes(departmentFile("新店", "20037.dat"), "day data");
        }
        TestScript script;
        // Queuing these Oks first makes the save failure consume the first answer, ahead of the
        // discard pair.
        if (c.way == Way::FailedSaveThenDiscard)
            script.answer(Answer::Ok); // the save failure
        if (c.way == Way::DeletedThenSaved)
            script.answer(Answer::Ok).answer(Answer::Ok); // both delete questions
        else
            script.answer(Answer::No).answer(Answer::Yes);
        withRegister(script, [&](DepartmentRegister& w) {
            insert(w, "新店");
            ASSERT_TRUE(folderExists("新店"));
            if (c.folder == Folder::AFileWrittenInto)
                writeBytes(departmentFile("新店", "20037.dat"), "day data");
            if (c.way == Way::FailedSaveThenDiscard) {
                setWriteFaultHook([](WriteStage stage) { return stage == WriteStage::Rename; });
                w.saveButton()->click();
                setWriteFaultHook({});
            }
            if (c.way == Way::DeletedThenSaved) {
                // The insert is appended after 本店 and 支店, so it sits in row 2.
                clickRow(w.nameList(), 2);
                w.editButtons()[1]->click();
                w.saveButton()->click();
            }
            w.backButton()->click();
            EXPECT_FALSE(w.isOpen());
        });
        // done() confirms that every queued answer was used, so the expected boxes really were
        // shown.
        EXPECT_TRUE(script.done());
        // The folder is removed only when the insert made it and it is still empty; a folder that
        // predates the insert, or holds a file, stays.
        EXPECT_EQ(folderExists("新店"), c.stays);
        if (c.stays) {
            EXPECT_EQ(readBytes(departmentFile("新店", "20037.dat")), "day data");
        }
        EXPECT_EQ(readBytes(misenaPath()), before);
        EXPECT_TRUE(folderExists("本店"));
        EXPECT_TRUE(folderExists("支店"));
    }
}

TEST_F(DepartmentRegisterTest, PanelClicksWithoutADepartmentAreTold) {
    TestScript script;
    script.answer(Answer::Ok).answer(Answer::Ok);
    withRegister(script, [&](DepartmentRegister& w) {
        // Before a row is selected, both the press on an account number and the option click each
        // raise the message, which is why two Oks are queued.
        mouseClick(w.accounts()[0].number);
        w.transferKindOptions()[0]->click();
        clickRow(w.nameList(), 0);
        mouseClick(w.accounts()[0].number); // selected: nothing to tell
    });
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].text, "部署が選択されていません。左のリストの中から部署を選択して"
                                      "から記述を行ってください。");
    // The box's title is kAppTitle.
    EXPECT_EQ(script.boxes()[0].title, kAppTitle);
}

// Codes typed or pasted full-width are stored as the plain codes the box shows, leading zeros
// and the postal code's hyphen kept.
TEST_F(DepartmentRegisterTest, FullWidthCodesAreStoredPlain) {
    busyoRecs[0] = filledRecord("本店", 2);
    saveMisena();
    TestScript script;
    withRegister(script, [&](DepartmentRegister& w) {
        clickRow(w.nameList(), 0);
        const struct {
            TextBox* box;
            QString typed;
            QString shown;
        } cases[] = {{w.postalCodeBox(), "１２３ー４５６７", "123-4567"},
                     {w.companyCodeBox(), "０１２３４５６７８９", "0123456789"},
                     {w.accounts()[0].bankCode, "００９８", "0098"}};
        // Full-width digits and the full-width long-vowel mark become ASCII digits and a hyphen,
        // and leading zeros are kept.
        for (const auto& c : cases) {
            c.box->clear();
            typeText(c.box, c.typed);
            EXPECT_EQ(c.box->text(), c.shown);
        }
        w.saveButton()->click();
    });
    const std::string saved = readBytes(misenaPath());
    // Searching with CR LF on both sides matches whole lines only, so a code saved with extra
    // characters would not match.
    for (const char* code : {"\r\n123-4567\r\n", "\r\n0123456789\r\n", "\r\n0098\r\n"})
        EXPECT_NE(saved.find(code), std::string::npos) << code;
}

// A TEL or FAX kept from before with spaces or a plus, which the boxes would not take as
// typed, can still be mended key by key; what is saved is what the box shows.
TEST_F(DepartmentRegisterTest, AStoredCodeWithSpacesCanBeMended) {
    busyoRecs[0] = filledRecord("本店", 2);
    busyoRecs[0].tel = "03 1234 5678";
    busyoRecs[0].fax = "+81 3 1234";
    saveMisena();
    TestScript script;
    withRegister(script, [&](DepartmentRegister& w) {
        clickRow(w.nameList(), 0);
        // Backspace removes the final digit, the typed space is refused, and the full-width nine
        // becomes 9. "03 1234 5678" thus becomes "03 1234 5679", and the FAX ends in 1239 the same
        // way.
        for (TextBox* box : {w.telBox(), w.faxBox()}) {
            box->setFocus();
            box->end(false);
            sendKey(box, Qt::Key_Backspace);
            typeText(box, QStringLiteral(" ９"));
        }
        EXPECT_EQ(w.telBox()->text(), QStringLiteral("03 1234 5679"));
        EXPECT_EQ(w.faxBox()->text(), QStringLiteral("+81 3 1239"));
        w.saveButton()->click();
    });
    const std::string saved = readBytes(misenaPath());
    for (const char* code : {"\r\n03 1234 5679\r\n", "\r\n+81 3 1239\r\n"})
        EXPECT_NE(saved.find(code), std::string::npos) << code;
}

// A stored TEL holding spaces, which the box refuses as typed: an undo or a redo, also after a
// key the box refused, leaves the box refusing what it refuses, and the TEL saved holds what the
// keys taken left and none of the refused keys typed after.
TEST_F(DepartmentRegisterTest, AnUndoOrRedoInAStoredCodeLetsNoRefusedKeyIn) {
    const QKeyCombination undo = Qt::CTRL | Qt::Key_Z, redo = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
    // End, 9, the caret after the first space, Backspace.
    const auto spaceTaken = [](TextBox* tel) {
        // "03 1234 5678" becomes "03 1234 56789". Three Rights from Home put the caret after the
        // first space, and Backspace takes that space, giving "031234 56789".
        sendKey(tel, Qt::Key_End);
        typeText(tel, QStringLiteral("9"));
        sendKeys(tel,
                 {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace});
    };
    // Home, Right x4, Backspace (the 1), End, a refused x, Backspace (the 8).
    const auto twoTaken = [](TextBox* tel) {
        // Four Rights put the caret after "03 1", and Backspace takes the 1. The x is refused, and
        // the last Backspace takes the 8, leaving "03 234 567".
        sendKeys(tel, {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                       Qt::Key_Backspace, Qt::Key_End});
        typeText(tel, QStringLiteral("x"));
        sendKey(tel, Qt::Key_Backspace);
    };
    const struct {
        const char* what;
        void (*walk)(TextBox*);
        std::vector<QKeyCombination> then;
        const char* saved;
    } cases[] = {
        {"the space brought back", spaceTaken, {undo}, "03 1234 56789"},
        {"two taken after a refused key, brought back and taken again",
         twoTaken,
         {undo, redo},
         "03 234 567"},
        {"two taken after a refused key, brought back", twoTaken, {undo}, "03 1234 5678"},
        {"a redo with nothing to redo", twoTaken, {undo, redo, redo}, "03 234 567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        busyoRecs[0] = filledRecord("本店", 2);
        busyoRecs[0].tel = "03 1234 5678";
        saveMisena();
        TestScript script;
        withRegister(script, [&](DepartmentRegister& w) {
            clickRow(w.nameList(), 0);
            TextBox* tel = w.telBox();
            tel->setFocus();
            c.walk(tel);
            // Each combination is sent with its modifiers, so Ctrl+Z and Ctrl+Shift+Z reach the
            // box as undo and redo.
            for (QKeyCombination k : c.then)
                sendKey(tel, k.key(), k.keyboardModifiers());
            // All three characters are refused, so the box text must be exactly the expected
            // value, whatever undo or redo came before.
            typeText(tel, QStringLiteral("x#ｙ"));
            EXPECT_EQ(tel->text(), QString::fromLatin1(c.saved));
            w.saveButton()->click();
        });
        // The TEL's line whole: no x, # or y after it.
        EXPECT_NE(readBytes(misenaPath()).find("\r\n" + std::string(c.saved) + "\r\n"),
                  std::string::npos);
    }
}
