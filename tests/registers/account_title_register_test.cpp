/*
 * Drives the account-title register through scripted windows and message boxes, opening it as the
 * main window's button does, then checks the lists, the id counters and the bytes of tekiyou.dat,
 * ty.dat and ttid.dat. Each data file holds a count line, then a name and an id for every entry,
 * and ty.dat adds the id of the parent title. A TestScript is given its window handlers and box
 * answers before the register is opened, and the boxes take the answers in the order they were
 * queued.
 */
#include "register_fixture.h"
#include "registers/account_title_register.h"
#include "registers/openers.h"

#include <QPushButton>

using namespace lukana;
using namespace lukana::platform;
namespace fs = std::filesystem;

namespace {

class AccountTitleRegisterTest : public RegisterTest {
  protected:
    static std::string tekiyouFile() { return rootFilePath("tekiyou.dat"); }
    static std::string tyFile() { return rootFilePath("ty.dat"); }
    static void insert(AccountTitleRegister& w, const QString& name) {
        w.nameBox()->setText(name);
        pressEnter(w.nameBox());
    }
    // What the main window's button does.
    static void openFromMainWindow() {
        // The busy pointer set here must be back to normal once the register shows, which the
        // window handlers check.
        setMousePointer(Pointer::Busy);
        openAccountTitleRegister(2);
    }
    // A file that cannot be read is renamed within the data root to its name plus ".broken-" and a
    // suffix; this collects every such copy so a test can count them and read their bytes back.
    static std::vector<fs::path> asideFiles(const std::string& name) {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dataRoot()))
            if (e.path().filename().string().starts_with(name + ".broken-"))
                found.push_back(e.path());
        return found;
    }
};

} // namespace

// From empty globals the register fills in sixteen default titles and four default sub-accounts.
// The defaults raise the title counter by 20 (compare 35 to 55 below), and the two inserts then
// take ids 22 and 24, which is where the sixth slot of ttid.dat ends.
TEST_F(AccountTitleRegisterTest, FreshTreeGetsTheDefaultsAndIdsContinueAboveThem) {
    TestScript script;
    script.window<AccountTitleRegister>([&](AccountTitleRegister& w) {
        EXPECT_EQ(w.windowTitle(), "勘定科目登録");
        EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 255, 255));
        EXPECT_EQ(mousePointer(), Pointer::Normal);
        EXPECT_EQ(w.nameList()->count(), 16);
        EXPECT_EQ(w.nameList()->item(3)->text(), "売掛金");
        EXPECT_FALSE(w.listChanged());
        insert(w, "広告費");
        insert(w, "保険料");
        w.saveButton()->click();
        w.backButton()->click();
    });
    openFromMainWindow();
    EXPECT_TRUE(script.boxes().empty()); // missing files are no news
    EXPECT_EQ(tekiyouIds[16], 22);
    EXPECT_EQ(tekiyouIds[17], 24);
    // Each sub-account is its name, its id, then its parent title's id: 電気 and 水道 sit under title
    // 13, the other two under title 8.
    EXPECT_EQ(readBytes(tyFile()), lines({" 4", "電気", " 1", " 13", "水道", " 2", " 13",
                                          "日払い給料", " 3", " 8", "体験入店費", " 4", " 8"}));
    EXPECT_EQ(readBytes(rootFilePath("ttid.dat")),
              lines({" 0", " 0", " 0", " 0", " 0", " 24", " 10", " 0", " 0", " 4"}));
    // The count of 18 is the sixteen defaults plus the two inserts, and the new names follow 雑費
    // (id 16) at the end.
    const std::string saved = readBytes(tekiyouFile());
    EXPECT_TRUE(saved.starts_with(lines({" 18", "仕入", " 1", "売上", " 2"})));
    EXPECT_TRUE(saved.ends_with(lines({"雑費", " 16", "広告費", " 22", "保険料", " 24"})));
}

// Globals left from an earlier opening (count 1, name "stale") are replaced by the file's two
// entries, so memory never outlives the file.
TEST_F(AccountTitleRegisterTest, EveryOpeningReadsTheFileAgain) {
    writeBytes(tekiyouFile(), lines({" 2", "A", " 1", "B", " 2"}));
    tekiyouCount = 1;
    tekiyouNames[0] = "stale";
    TestScript script;
    script.window<AccountTitleRegister>([&](AccountTitleRegister& w) {
        EXPECT_EQ(rows(w.nameList()), (QStringList{"A", "B"}));
        w.backButton()->click();
    });
    openFromMainWindow();
    EXPECT_FALSE(fs::exists(tyFile())); // a readable file: no defaults anywhere
}

// Only the missing title file gets defaults: the title counter gains 20 (35 to 55), while the
// readable ty.dat is loaded as it is and its counter of 40 is left alone.
TEST_F(AccountTitleRegisterTest, MissingTitlesKeepAReadableSubAccountFile) {
    const std::string ty = lines({" 1", "X", " 30", " 5"});
    writeBytes(tyFile(), ty);
    ttidTekiyou = 35;
    ttidTy = 40;
    TestScript script;
    script.window<AccountTitleRegister>([&](AccountTitleRegister& w) { w.backButton()->click(); });
    openFromMainWindow();
    EXPECT_EQ(tekiyouCount, 16);
    EXPECT_EQ(ttidTekiyou, 55);
    EXPECT_EQ(ttidTy, 40);
    EXPECT_EQ(readBytes(tyFile()), ty);
    EXPECT_EQ(tyCount, 1);
    EXPECT_EQ(tyNames[0], "X");
}

// Titles fail on the non-number " x" and sub-accounts on a count of 9 with one name. Each file is
// moved aside byte for byte, one box per file is answered by the two queued Oks, titles first, and
// both fall back to defaults (four sub-accounts).
TEST_F(AccountTitleRegisterTest, UnreadableFilesAreMovedAsideAndTheUserIsTold) {
    const std::string brokenTitles = lines({" 2", "A", " x"});
    const std::string brokenSubs = lines({" 9", "Y"});
    writeBytes(tekiyouFile(), brokenTitles);
    writeBytes(tyFile(), brokenSubs);
    TestScript script;
    script.answer(Answer::Ok)
        .answer(Answer::Ok)
        .window<AccountTitleRegister>([&](AccountTitleRegister& w) {
            EXPECT_EQ(w.nameList()->count(), 16);
            w.backButton()->click();
        });
    openFromMainWindow();
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_TRUE(script.boxes()[0].text.startsWith("tekiyou.dat が壊れていて読めなかったため"));
    EXPECT_TRUE(script.boxes()[1].text.startsWith("ty.dat が壊れていて読めなかったため"));
    const auto titlesAside = asideFiles("tekiyou.dat");
    const auto subsAside = asideFiles("ty.dat");
    ASSERT_EQ(titlesAside.size(), 1u);
    ASSERT_EQ(subsAside.size(), 1u);
    EXPECT_EQ(readBytes(titlesAside[0].string()), brokenTitles);
    EXPECT_EQ(readBytes(subsAside[0].string()), brokenSubs);
    EXPECT_EQ(tyCount, 4);
}

// A first opening closed with back writes the defaults to disk, giving the bytes that the later
// discard must leave unchanged.
TEST_F(AccountTitleRegisterTest, RenameKeepsTheIdAndIsDroppedByDiscard) {
    TestScript script;
    script.window<AccountTitleRegister>(
        [](AccountTitleRegister& w) { w.backButton()->click(); }); // creates the defaults
    openFromMainWindow();
    const std::string saved = readBytes(tekiyouFile());
    script.window<AccountTitleRegister>([&](AccountTitleRegister& w) {
        clickRow(w.nameList(), 3);
        script.window<RenameDialog>([](RenameDialog& d) {
            EXPECT_EQ(d.windowTitle(), "勘定科目名変更");
            EXPECT_EQ(mousePointer(), Pointer::Normal);
            d.nameBox()->setText("売掛");
            d.okButton()->click();
        });
        w.editButtons()[2]->click(); // no warning first
        EXPECT_EQ(w.nameList()->item(3)->text(), "売掛");
        EXPECT_EQ(tekiyouIds[3], 4);
        EXPECT_TRUE(w.listChanged()); // not saved yet

        // Renaming to a name the list already holds (現金) is refused with a box, answered by the
        // queued Ok, and the row keeps 売掛.
        clickRow(w.nameList(), 3);
        script
            .window<RenameDialog>([](RenameDialog& d) {
                d.nameBox()->setText("現金");
                d.okButton()->click();
            })
            .answer(Answer::Ok);
        w.editButtons()[2]->click();
        EXPECT_EQ(w.nameList()->item(3)->text(), "売掛");

        // No declines the save question and Yes answers the box after it, so the rename is thrown
        // away.
        script.answer(Answer::No).answer(Answer::Yes);
        w.backButton()->click();
    });
    openAccountTitleRegister(0); // any kind: the register's rename still takes account titles
    EXPECT_EQ(script.boxes()[0].text, "同じ名前があります");
    EXPECT_EQ(script.boxes()[1].text, "勘定科目に変更があります。保存しますか？");
    // After the discard the globals hold the name from the file again, not 売掛.
    EXPECT_EQ(tekiyouNames[3], "売掛金");
    EXPECT_EQ(readBytes(tekiyouFile()), saved);
}

TEST_F(AccountTitleRegisterTest, DeleteAsksOneQuestionAndLeavesTheSubAccounts) {
    TestScript script;
    script.window<AccountTitleRegister>([&](AccountTitleRegister& w) {
        clickRow(w.nameList(), 7); // 給与, parent of two default sub-accounts
        script.answer(Answer::Ok);
        // Only one warning box comes, answered Ok, and the count drops from 16 to 15.
        w.editButtons()[1]->click();
        EXPECT_EQ(w.nameList()->count(), 15);
        w.saveButton()->click();
        w.backButton()->click();
    });
    openFromMainWindow();
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "本当に削除しますか？");
    EXPECT_EQ(script.boxes()[0].icon, Icon::Warning);
    // The sub-accounts stay, and the one at index 2 still names the deleted parent id 8.
    EXPECT_EQ(tyCount, 4);
    EXPECT_EQ(tyTekiyouIds[2], 8);
}

TEST_F(AccountTitleRegisterTest, FullListRefusesAnInsert) {
    // The file already holds kTekiyouCapacity entries, named t0 upward with ids 1 to the capacity,
    // each line ending in CRLF.
    std::string bytes = " " + std::to_string(kTekiyouCapacity) + "\r\n";
    for (int i = 0; i < kTekiyouCapacity; ++i)
        bytes += "t" + std::to_string(i) + "\r\n " + std::to_string(i + 1) + "\r\n";
    writeBytes(tekiyouFile(), bytes);
    TestScript script;
    // The Ok answers the refusal box; the list and the title counter (0) stay as they were and
    // nothing is marked changed.
    script.answer(Answer::Ok).window<AccountTitleRegister>([&](AccountTitleRegister& w) {
        insert(w, "more");
        EXPECT_EQ(w.nameList()->count(), kTekiyouCapacity);
        EXPECT_FALSE(w.listChanged());
        w.backButton()->click();
    });
    openFromMainWindow();
    EXPECT_EQ(script.boxes()[0].text, "これ以上登録できません。登録できるのは2001件までです。");
    EXPECT_EQ(ttidTekiyou, 0);
}
