/*
 * Covers the start sequence from the login window to a shown main window. It checks the folder
 * tree and the exact bytes of each file written at a first start, the tax table, the login.dat
 * lock, password checks, and what happens when a file is damaged or a write fails. Each test
 * queues its answers and window handlers on a TestScript before calling Main() or a fixture start,
 * and a null return from Main() means the start ended. laterStart resets the in-memory state as a
 * new run would, so a second start reads only what the first one left on disk. Write faults come
 * from setWriteFaultHook, counted by stage.
 */
#include "shell/splash_window.h"
#include "shell_fixture.h"
#include "storage/settings.h"

#include <QApplication>
#include <QLabel>

using namespace lukana;
using platform::Answer;
using platform::Buttons;

// The expected bytes are spelled out in full. Numbers carry a leading space, every line ends in
// CRLF, and Japanese text is compared in CP932 through the fixture's cp932 helper.
TEST_F(ShellTest, FirstStartBuildsTheTreeAndWritesEveryFileExactly) {
    TestScript script;
    auto main = firstStart(script, "pw");
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isOpen());

    // The empty name stands for the ktlukana root itself.
    for (const char* folder : {"", "data", "sift", "sift/csv", "siire", "本店"})
        EXPECT_TRUE(fs::is_directory(root(folder))) << folder;
    // The backup folder sits beside ktlukana on the drive, not inside it.
    EXPECT_TRUE(fs::is_directory(drive.path() / "ktlukanabu"));

    EXPECT_EQ(readBytes(root("passw.dat")), "pw\r\n");
    EXPECT_EQ(readBytes(root("login.dat")), " 0\r\n");
    // opt.dat starts with the count 4, then gives year, month, day and rate for each period. The
    // first is 1989/4/1 at 3, matching the cases of the tax-table test.
    EXPECT_EQ(readBytes(root("opt.dat")), " 4\r\n 1989\r\n 4\r\n 1\r\n 3\r\n"
                                          " 1997\r\n 4\r\n 1\r\n 5\r\n"
                                          " 2014\r\n 4\r\n 1\r\n 8\r\n"
                                          " 2019\r\n 10\r\n 1\r\n 10\r\n 0\r\n 0\r\n");
    // tekiyou.dat holds the count, then each title followed by its 1-based number: 仕入 then 1, up
    // to 雑費 then 16.
    std::string tekiyou = " 16\r\n";
    const char* titles[] = {"仕入",       "売上",   "現金",       "売掛金",   "買掛金", "交通費",
                            "通信費",     "給与",   "事務用品費", "消耗品費", "交際費", "会議費",
                            "水道光熱費", "賃借料", "リース料",   "雑費"};
    for (int i = 0; i < 16; ++i)
        tekiyou += cp932(titles[i]) + "\r\n " + std::to_string(i + 1) + "\r\n";
    EXPECT_EQ(readBytes(root("tekiyou.dat")), tekiyou);
    // ty.dat holds the count 4, then each name with its number and one more value per entry.
    EXPECT_EQ(readBytes(root("ty.dat")), " 4\r\n" + cp932("電気") + "\r\n 1\r\n 13\r\n" +
                                             cp932("水道") + "\r\n 2\r\n 13\r\n" +
                                             cp932("日払い給料") + "\r\n 3\r\n 8\r\n" +
                                             cp932("体験入店費") + "\r\n 4\r\n 8\r\n");
    // These are the bytes the exit test compares against; there, only the fifth value differs.
    EXPECT_EQ(readBytes(root("ttid.dat")),
              " 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 20\r\n 10\r\n 0\r\n 0\r\n 2\r\n");

    // The first department is asked for; no id-file message on a new tree.
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].text, "まず部署を登録してください。");
    EXPECT_EQ(script.boxes()[0].title, "ルカナ");
    EXPECT_TRUE(script.boxes()[1].text.startsWith("メニューや仕入先を登録すれば"));
    // The registered department is the only entry and is selected.
    EXPECT_EQ(main->departmentChoice()->count(), 1);
    EXPECT_EQ(main->departmentChoice()->currentText(), "本店");
    EXPECT_EQ(main->windowTitle(), "ルカナ ver2.0.2");

    exitProgram(script, *main, Answer::No);
    EXPECT_FALSE(fs::exists(root("login.dat")));
}

// Each boundary is checked on the day before a rate starts and on the day it starts. A date before
// the first entry gives nullopt, and a date after the last entry keeps the last rate.
TEST_F(ShellTest, FirstStartTaxTableGivesTheRateOfEachPeriod) {
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    struct Case {
        long long year, month, day;
        std::optional<int> rate;
    };
    for (const Case& c :
         {Case{1989, 3, 31, std::nullopt}, Case{1989, 4, 1, 3}, Case{1997, 3, 31, 3},
          Case{1997, 4, 1, 5}, Case{2014, 3, 31, 5}, Case{2014, 4, 1, 8}, Case{2019, 9, 30, 8},
          Case{2019, 10, 1, 10}, Case{2026, 12, 11, 10}})
        EXPECT_EQ(Zeiritu(c.year, c.month, c.day), c.rate) << c.year << "-" << c.month;
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, AnExistingTaxTableIsNeverTouched) {
    {
        TestScript script;
        auto main = firstStart(script);
        exitProgram(script, *main, Answer::No);
    }
    // A table already on disk is read as it stands. Its one period starts 2000/1/1 at 5, so 2026
    // gets 5 rather than 10, and opt.dat keeps its bytes.
    const std::string own = " 1\r\n 2000\r\n 1\r\n 1\r\n 5\r\n 1\r\n 0\r\n";
    writeBytes(root("opt.dat"), own);
    TestScript script;
    auto main = laterStart(script);
    ASSERT_TRUE(main);
    EXPECT_EQ(readBytes(root("opt.dat")), own);
    EXPECT_EQ(taxCount, 1);
    EXPECT_EQ(Zeiritu(2026, 12, 11), 5);
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, TheLoginWindowLeavesTheSplashTitleAndVersionReadable) {
    TestScript script;
    // The checks run inside the login handler, while the splash and the login are both visible.
    script.window<LoginWindow>([](LoginWindow& w) {
        SplashWindow* splash = nullptr;
        // Takes the visible SplashWindow among the top-level widgets; the ASSERT fails if none is
        // shown.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<SplashWindow*>(top); s && s->isVisible())
                splash = s;
        ASSERT_TRUE(splash);
        // A window manager's title bar stands above the login window's own area.
        const QRect login = w.frameGeometry().adjusted(0, -30, 0, 0);
        for (QLabel* label : {splash->titleLabel(), splash->versionLabel()}) {
            // Labels are placed in global coordinates, the same space as a top-level window's
            // frameGeometry.
            const QRect text(label->mapToGlobal(QPoint(0, 0)), label->size());
            EXPECT_FALSE(login.intersects(text)) << label->text().toStdString();
        }
        // The login still lies over the splash: its centre falls inside the splash frame.
        EXPECT_TRUE(splash->frameGeometry().contains(w.frameGeometry().center()));
        w.cancelButton()->click();
    });
    // Cancelling the login makes Main() return null.
    EXPECT_FALSE(Main());
}

TEST_F(ShellTest, DepartmentIsAskedForUntilOneIsRegistered) {
    TestScript script;
    script.window<LoginWindow>(login(""));
    script.answer(Answer::Ok);
    script.window<DepartmentRegister>([](DepartmentRegister& w) {
        w.nameBox()->setText("a/b"); // cannot be a folder name
        w.editButtons()[0]->click();
        // The invalid name is not added to the list.
        EXPECT_EQ(w.nameList()->count(), 0);
        w.backButton()->click();
    });
    // Leaving the register with no department does not end the start: more boxes follow and the
    // register opens again for 二号店.
    script.answer(Answer::Ok).answer(Answer::Ok);
    script.window<DepartmentRegister>(registerDepartment("二号店"));
    script.answer(Answer::Ok);
    auto main = Main();
    ASSERT_TRUE(main);
    ASSERT_EQ(script.boxes().size(), 4u);
    EXPECT_EQ(script.boxes()[2].text, "部署を登録してください");
    EXPECT_EQ(busyoCount, 1);
    // No folder was made from part of the rejected name.
    EXPECT_FALSE(fs::exists(root("a")));
    // The empty first password is the password from now on.
    EXPECT_EQ(readBytes(root("passw.dat")), "\r\n");
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, LockWarningCancelKeepsTheLockOkGoesOnAndExitRemovesIt) {
    {
        TestScript script;
        auto main = firstStart(script);
        ASSERT_TRUE(main);
        exitProgram(script, *main, Answer::No);
    }
    // A run that ended without its exit routine left the lock behind.
    writeBytes(root("login.dat"), " 0\r\n");
    const QString warning = "このソフトは既に誰かがログインしています。";
    {
        TestScript script;
        // Cancel is also the warning's default button. Answering it ends the start with a null
        // main window and leaves login.dat with its bytes.
        script.answer(Answer::Cancel);
        EXPECT_FALSE(laterStart(script));
        ASSERT_EQ(script.boxes().size(), 1u);
        const auto& box = script.boxes()[0];
        EXPECT_TRUE(box.text.startsWith(warning));
        EXPECT_TRUE(box.text.endsWith("但しこの場合のデータの保証はありません。"));
        EXPECT_EQ(box.title, "ログインできません");
        EXPECT_EQ(box.buttons, Buttons::OkCancel);
        EXPECT_EQ(box.defaultButton, Answer::Cancel);
        EXPECT_EQ(readBytes(root("login.dat")), " 0\r\n");
    }
    {
        TestScript script;
        // Ok goes on despite the lock, and the exit then removes login.dat as usual.
        script.answer(Answer::Ok);
        auto main = laterStart(script);
        ASSERT_TRUE(main);
        exitProgram(script, *main, Answer::No);
        EXPECT_FALSE(fs::exists(root("login.dat")));
    }
    {
        TestScript script; // no warning any more
        auto main = laterStart(script);
        ASSERT_TRUE(main);
        EXPECT_TRUE(script.boxes().empty());
        exitProgram(script, *main, Answer::No);
    }
}

TEST_F(ShellTest, UnreadableLockIsReplacedWithoutWarning) {
    {
        TestScript script;
        auto main = firstStart(script);
        exitProgram(script, *main, Answer::No);
    }
    // An empty lock and one that does not read as a number are both taken as no lock. There is no
    // warning, the file is rewritten as " 0\r\n", and loginLock is set to 1.
    for (const char* content : {"", "abc\r\n"}) {
        writeBytes(root("login.dat"), content);
        TestScript script;
        auto main = laterStart(script);
        ASSERT_TRUE(main);
        EXPECT_TRUE(script.boxes().empty()) << content;
        EXPECT_EQ(readBytes(root("login.dat")), " 0\r\n");
        EXPECT_EQ(loginLock, 1);
        exitProgram(script, *main, Answer::No);
    }
}

TEST_F(ShellTest, OfTwoStartsCreatingTheLockOnlyOneTakesIt) {
    fs::create_directories(root());
    // loginCreateExclusive works on filePath, so filePath is pointed at the lock first.
    filePath = root("login.dat");
    // The first call ends with false and the second with true. Each flag starts at the opposite
    // value, so the check fails if a call leaves its flag unset.
    bool first = true, second = false;
    ASSERT_TRUE(loginCreateExclusive(first));
    ASSERT_TRUE(loginCreateExclusive(second));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(readBytes(root("login.dat")), " 0\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root()), fs::directory_iterator()), 1);
}

TEST_F(ShellTest, WrongPasswordKeepsTheLoginOpen) {
    fs::create_directories(root());
    // passw.dat and ttid.dat are written by hand, so this start runs on an existing tree; because
    // ttid.dat exists, no ID-file notice appears.
    writeBytes(root("passw.dat"), "secret\r\n");
    writeBytes(root("ttid.dat"), " 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n");
    // Compared exactly: case counts and nothing is trimmed.
    const QStringList wrong{"wrong", "Secret", "secret ", ""};
    TestScript script;
    // One Ok for each wrong password answers its notice; all are queued before the window runs.
    for (int i = 0; i < wrong.size(); ++i)
        script.answer(Answer::Ok);
    script.window<LoginWindow>([&](LoginWindow& w) {
        for (const QString& typed : wrong) {
            w.passwordBox()->setText(typed);
            w.okButton()->click();
            EXPECT_TRUE(w.isOpen()) << typed.toStdString();
        }
        w.passwordBox()->setText("secret");
        w.okButton()->click();
        EXPECT_FALSE(w.isOpen());
    });
    script.answer(Answer::Ok).answer(Answer::Ok); // first department
    script.window<DepartmentRegister>(registerDepartment("本店"));
    auto main = Main();
    ASSERT_TRUE(main);
    // There are six boxes: the four notices and the two first-department boxes.
    ASSERT_EQ(script.boxes().size(), 6u);
    for (int i = 0; i < wrong.size(); ++i) {
        EXPECT_EQ(script.boxes()[static_cast<size_t>(i)].text,
                  "ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !");
        EXPECT_EQ(script.boxes()[static_cast<size_t>(i)].title, "ﾛｸﾞｲﾝ");
    }
    // A successful login does not rewrite the stored password.
    EXPECT_EQ(readBytes(root("passw.dat")), "secret\r\n");
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, CancelledLoginWritesNothing) {
    TestScript script;
    script.window<LoginWindow>([](LoginWindow& w) { w.cancelButton()->click(); });
    // Cancelling at the first login leaves none of the start files behind.
    EXPECT_FALSE(Main());
    for (const char* file : {"passw.dat", "login.dat", "opt.dat", "ttid.dat"})
        EXPECT_FALSE(fs::exists(root(file))) << file;
}

TEST_F(ShellTest, PasswordBoxDropsCommasSoTheStoredPasswordMatches) {
    TestScript script;
    script.window<LoginWindow>([](LoginWindow& w) {
        w.passwordBox()->setFocus();
        // Typed key by key, the comma never reaches the box.
        typeText(w.passwordBox(), "a,b");
        EXPECT_EQ(w.passwordBox()->text(), "ab");
        w.okButton()->click();
    });
    script.answer(Answer::Ok).answer(Answer::Ok);
    script.window<DepartmentRegister>(registerDepartment("本店"));
    auto main = Main();
    ASSERT_TRUE(main);
    EXPECT_EQ(readBytes(root("passw.dat")), "ab\r\n");
    exitProgram(script, *main, Answer::No);
    TestScript again;
    // A later run logs in with the stored form "ab".
    auto second = laterStart(again, "ab");
    ASSERT_TRUE(second);
    exitProgram(again, *second, Answer::No);
}

TEST_F(ShellTest, MissingIdFileOnAnExistingTreeIsTold) {
    {
        TestScript script;
        auto main = firstStart(script);
        exitProgram(script, *main, Answer::No);
    }
    fs::remove(root("ttid.dat"));
    TestScript script;
    script.answer(Answer::Ok);
    auto main = laterStart(script);
    ASSERT_TRUE(main);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text,
              "IDファイルが壊れている可能性があります。新規の個人情報の登録を"
              "避けてサポート窓口までご連絡ください。");
    EXPECT_EQ(script.boxes()[0].buttons, Buttons::Ok);
    // ttidTekiyou is 0 after the missing file.
    EXPECT_EQ(ttidTekiyou, 0);
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, ABrokenDepartmentLinkIsMovedAsideAndToldBeforeTheFirstRegistration) {
    {
        TestScript script;
        auto main = firstStart(script);
        exitProgram(script, *main, Answer::No);
    }
    fs::remove(root("misena.dat"));
    // misena.dat becomes a symlink to a file that does not exist. The start moves the link aside,
    // tells of it first, and then asks for a department as on a new tree.
    fs::create_symlink(root("nowhere.dat"), root("misena.dat"));
    TestScript script;
    auto main = laterStart(script, "pw", [&] {
        script.answer(Answer::Ok).answer(Answer::Ok);
        script.window<DepartmentRegister>(registerDepartment("二号店"));
        script.answer(Answer::Ok);
    });
    ASSERT_TRUE(main);
    ASSERT_EQ(script.boxes().size(), 3u);
    EXPECT_TRUE(script.boxes()[0].text.startsWith("misena.dat が壊れていて"));
    EXPECT_EQ(script.boxes()[1].text, "まず部署を登録してください。");
    bool linkAside = false;
    // The aside entry is matched by prefix and must still be the same link, so it was renamed, not
    // followed or copied.
    for (const auto& e : fs::directory_iterator(root()))
        linkAside |= e.path().filename().string().starts_with("misena.dat.broken-") &&
                     fs::read_symlink(e.path()) == root("nowhere.dat");
    EXPECT_TRUE(linkAside);
    EXPECT_FALSE(fs::is_symlink(root("misena.dat")));
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, FailedWriteAtStartEndsCleanlyWithoutAHalfWrittenFile) {
    // Writes at a first start: passw.dat by the login window, passw.dat again, login.dat,
    // opt.dat. The write that fails is told, and the start ends without leaving the lock.
    struct Case {
        int failingWrite;
        const char* told;
        std::vector<const char*> absent;
    };
    // The Create stage is counted across the run, and failingWrite picks which creation fails. The
    // first creation, in the login window, is left to the test below.
    for (const Case& c : {Case{2, "passw.dat", {"login.dat", "opt.dat"}},
                          Case{3, "login.dat", {"login.dat", "opt.dat"}},
                          Case{4, "opt.dat", {"login.dat", "opt.dat"}}}) {
        // Each case starts on an empty tree with memory reset, as a new first start would.
        fs::remove_all(root());
        resetSharedState();
        resetShellState();
        int creates = 0;
        setWriteFaultHook([&](WriteStage stage) {
            return stage == WriteStage::Create && ++creates == c.failingWrite;
        });
        TestScript script;
        script.window<LoginWindow>(login("pw"));
        // Ok answers the failure notice, which is the only box expected.
        script.answer(Answer::Ok);
        EXPECT_FALSE(Main()) << c.told;
        setWriteFaultHook({});
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_TRUE(script.boxes()[0].text.contains(c.told))
            << script.boxes()[0].text.toStdString();
        for (const char* file : c.absent)
            EXPECT_FALSE(fs::exists(root(file))) << c.told << " " << file;
        // No temporary or staging file is left in the root after the failure.
        for (const auto& entry : fs::directory_iterator(root())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.find(".tmp") == std::string::npos &&
                        name.find(".new") == std::string::npos)
                << name;
        }
    }
}

TEST_F(ShellTest, FailedPasswordWriteInTheLoginWindowIsNotASuccess) {
    // Every Write stage fails, so the login window's save of passw.dat cannot succeed.
    setWriteFaultHook([](WriteStage stage) { return stage == WriteStage::Write; });
    TestScript script;
    // Ok answers the notice naming passw.dat, and the window then stays open without being
    // accepted.
    script.answer(Answer::Ok);
    script.window<LoginWindow>([](LoginWindow& w) {
        w.passwordBox()->setText("pw");
        w.okButton()->click();
        EXPECT_TRUE(w.isOpen());
        EXPECT_FALSE(w.accepted());
        w.cancelButton()->click();
    });
    EXPECT_FALSE(Main());
    EXPECT_TRUE(script.boxes()[0].text.contains("passw.dat"));
    EXPECT_FALSE(fs::exists(root("passw.dat")));
    // The in-memory password is not set from the failed save.
    EXPECT_TRUE(password.empty());
}

TEST_F(ShellTest, DataTreeKeepsExistingFolders) {
    fs::create_directories(drive.path() / "ktlukanabu");
    writeBytes((drive.path() / "ktlukanabu" / "old.dat").string(), "x");
    DataTreeResult first = ensureDataTree();
    ASSERT_TRUE(first.status);
    // createdRoot is true because ktlukana did not exist, even though ktlukanabu did.
    EXPECT_TRUE(first.createdRoot);
    EXPECT_EQ(readBytes((drive.path() / "ktlukanabu" / "old.dat").string()), "x");
    // Removing sift also removes sift/csv. The second call remakes both and reports the root as
    // already there.
    fs::remove_all(root("sift"));
    DataTreeResult second = ensureDataTree();
    EXPECT_FALSE(second.createdRoot);
    EXPECT_TRUE(fs::is_directory(root("sift/csv")));

    // A drive root that cannot hold the tree is a failure, not a half tree.
    driveRoot = (drive.path() / "missing" / "deeper").string();
    EXPECT_FALSE(ensureDataTree().status);
}

TEST_F(ShellTest, DataTreeMakesEachMissingFolderAlone) {
    const fs::path backup = drive.path() / "ktlukanabu";
    const std::vector<fs::path> folders = {root("data"), root("sift"), root("sift/csv"),
                                           root("siire"), backup};
    // Each pass removes one folder, together with any folders under it, and checks that only what
    // was removed is remade. The kept.dat markers in the other folders must survive.
    for (const fs::path& missing : folders) {
        // The first pass builds the tree from nothing; later passes find it complete.
        ASSERT_TRUE(ensureDataTree().status);
        // A file in each folder kept shows it was left alone.
        for (const fs::path& folder : folders)
            writeBytes((folder / "kept.dat").string(), "x");
        fs::remove_all(missing);
        DataTreeResult tree = ensureDataTree();
        ASSERT_TRUE(tree.status) << missing;
        EXPECT_FALSE(tree.createdRoot) << missing;
        for (const fs::path& folder : folders) {
            EXPECT_TRUE(fs::is_directory(folder)) << missing << " " << folder;
            // Removing sift also removes sift/csv, so the folders below the removed one have lost
            // their marker and are only checked to exist again.
            const bool removed =
                folder == missing || folder.string().starts_with(missing.string() + "/");
            if (!removed) {
                EXPECT_EQ(readBytes((folder / "kept.dat").string()), "x")
                    << missing << " " << folder;
            }
        }
    }
}
