/*
 * Drives the main window through scripted dialogs and checks what it leaves on disk and in the
 * shared state. Each test starts the program with the fixture's firstStart, which queues answers
 * and window handlers on a TestScript before Main() runs. Answers are consumed in order, so each
 * one must be queued before the click that raises its box. Exit is covered in depth: the counters
 * file, the window position in the settings store, removal of the login.dat lock, and the
 * automatic backup under write faults injected through setWriteFaultHook. Other tests put lambdas
 * in mainWindowLinks to see what the buttons pass and how the department choice follows curBusyo,
 * and the recovery tests check the password guard.
 */
#include "shell_fixture.h"

#include "shell/folder_copy.h"
#include "storage/masters.h"

#include <QScreen>

#include <map>

using namespace lukana;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

// After exit, ttid.dat differs from its first-start bytes only in the fifth value, which now holds
// the 7 set below. The backup question is answered No, so the backup folder stays empty.
TEST_F(ShellTest, ExitWritesCountersAndPositionAndRemovesTheLock) {
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    main->setGeometry(100, 80, 640, 480);
    ttidSiire = 7; // issued during the run, not yet written
    // No answers the backup question that the exit button raises; it is queued before the click
    // that raises it.
    script.answer(Answer::No);
    main->button("exitButton")->click();

    EXPECT_FALSE(main->isOpen());
    EXPECT_EQ(readBytes(root("ttid.dat")),
              " 0\r\n 0\r\n 0\r\n 0\r\n 7\r\n 20\r\n 10\r\n 0\r\n 0\r\n 2\r\n");
    EXPECT_FALSE(fs::exists(root("login.dat")));
    // back() is the backup question because it is the last box the exit raises here. Its default
    // button is Yes even though the script answers No.
    const auto& box = script.boxes().back();
    EXPECT_EQ(box.text, "自動バックアップに上書きしますか？\rエラーが出た場合は上書きしないでここで"
                        "は「いいえ」を選択し、あとで自動バックアップを復元してください。\rバック"
                        "アップに上書き保存する場合は「はい」を押してください。");
    EXPECT_EQ(box.title, "バックアップの確認");
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(box.icon, Icon::Question);
    EXPECT_EQ(box.defaultButton, Answer::Yes);

    // The position in twips, as decimal text.
    QSettings registry(QSettings::IniFormat, QSettings::UserScope, "ルカナ", "ルカナ");
    // The expected values are recomputed from the frame geometry and the screen's logical DPI, so
    // the check holds at any scaling.
    const double dpi = main->screen()->logicalDotsPerInch();
    const QRect frame = main->frameGeometry();
    // Left and top are compared as strings, so the stored text must match QString::number exactly.
    // Width and height only need to parse as the same integer.
    EXPECT_EQ(registry.value("Settings/MainLeft").toString(),
              QString::number(toTwips(frame.x(), dpi)));
    EXPECT_EQ(registry.value("Settings/MainTop").toString(),
              QString::number(toTwips(frame.y(), dpi)));
    EXPECT_EQ(registry.value("Settings/MainWidth").toInt(), toTwips(frame.width(), dpi));
    EXPECT_EQ(registry.value("Settings/MainHeight").toInt(), toTwips(frame.height(), dpi));
    // A twip is 1/1440 inch: 640 px at 96 dpi is 6⅔ inch, and 6⅔ × 1440 gives 9600.
    EXPECT_EQ(toTwips(640, 96), 9600);
    // No backup was made.
    EXPECT_TRUE(fs::is_empty(drive.path() / "ktlukanabu"));
}

// Yes merges the tree into the backup. A file found only in the backup survives, a file found in
// both takes the tree's bytes, and new folders such as 本店 and sift/csv appear.
TEST_F(ShellTest, BackupYesMergesTheTreeIntoTheAutomaticBackup) {
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    const fs::path backup = drive.path() / "ktlukanabu";
    writeBytes((backup / "only-in-backup.dat").string(), "keep");
    writeBytes((backup / "passw.dat").string(), "old\r\n");
    writeBytes((backup / "login.dat").string(), " 0\r\n"); // taken along by an older copy
    exitProgram(script, *main, Answer::Yes);

    // The backup held "old", and it now holds the password given at the first start.
    EXPECT_EQ(readBytes((backup / "passw.dat").string()), "pw\r\n");
    EXPECT_EQ(readBytes((backup / "only-in-backup.dat").string()), "keep");
    EXPECT_EQ(readBytes((backup / "tekiyou.dat").string()), readBytes(root("tekiyou.dat")));
    EXPECT_TRUE(fs::is_directory(backup / "本店"));
    EXPECT_TRUE(fs::is_directory(backup / "sift" / "csv"));
    // The copy was made while the lock existed: the copy never holds it, and the lock goes.
    EXPECT_FALSE(fs::exists(backup / "login.dat"));
    EXPECT_FALSE(fs::exists(root("login.dat")));
}

// Every Rename stage fails, so both the ttid.dat save at exit and the backup fail. The queued
// answers go in order: Ok to the ttid.dat notice, Yes to the backup question, and Ok to the backup
// failure.
TEST_F(ShellTest, BackupThatFailsTwiceIsToldAndTheLockStillGoes) {
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    setWriteFaultHook([](WriteStage stage) { return stage == WriteStage::Rename; });
    const size_t before = script.boxes().size();
    script.answer(Answer::Ok).answer(Answer::Yes).answer(Answer::Ok);
    main->button("exitButton")->click();
    // The hook is cleared right after the click so that nothing later in this test is affected.
    setWriteFaultHook({});
    // ttid.dat failed as well: both are told, none passes as success.
    ASSERT_EQ(script.boxes().size(), before + 3);
    // Box before+1 is the backup question, which sits between the two failure notices.
    EXPECT_TRUE(script.boxes()[before].text.startsWith("ttid.dat を保存できませんでした。"));
    EXPECT_TRUE(script.boxes()[before + 2].text.startsWith("自動バックアップに失敗しました。"));
    EXPECT_FALSE(fs::exists(root("login.dat")));
}

// The disk fills part-way through the automatic backup, at both tries: the older backup stays
// as it was, the failure is told, and the program still ends.
TEST_F(ShellTest, AnAutomaticBackupOntoAFullDiskLeavesTheOlderOneWhole) {
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    const fs::path backup = drive.path() / "ktlukanabu";
    // Seeds the backup with one file for each regular file of the live tree, each holding text
    // unlike the tree's. Any file that the failed backup overwrote would then show up in the
    // comparison.
    std::map<std::string, std::string> older;
    for (const auto& e : fs::recursive_directory_iterator(root()))
        if (e.is_regular_file()) {
            const std::string rel = fs::relative(e.path(), root()).generic_string();
            older[rel] = "older " + rel;
            fs::create_directories((backup / rel).parent_path());
            writeBytes((backup / rel).string(), older[rel]);
        }
    // At least four files are needed so that the fourth write, the first one that fails, lands
    // inside the backup and not after it.
    ASSERT_GT(older.size(), 3u);
    // ttid.dat is written first; the backup's third file finds the disk full.
    int writes = 0;
    // writes counts every Write stage. Once the count passes 3 the hook keeps failing, so a second
    // try also finds the disk full.
    setWriteFaultHook([&](WriteStage stage) { return stage == WriteStage::Write && ++writes > 3; });
    const size_t before = script.boxes().size();
    // Yes answers the backup question and Ok the failure notice. The ttid.dat save succeeds here,
    // so no box comes before the question.
    script.answer(Answer::Yes).answer(Answer::Ok);
    main->button("exitButton")->click();
    setWriteFaultHook({});

    ASSERT_EQ(script.boxes().size(), before + 2);
    EXPECT_TRUE(script.boxes()[before + 1].text.startsWith("自動バックアップに失敗しました。"));
    std::map<std::string, std::string> kept;
    for (const auto& e : fs::recursive_directory_iterator(backup))
        if (e.is_regular_file())
            kept[fs::relative(e.path(), backup).generic_string()] = readBytes(e.path().string());
    // The two maps being equal means that no file in the older backup was changed, added or
    // removed.
    EXPECT_EQ(kept, older);
    // .ktlukanabu.new beside the backup does not remain after the failure.
    EXPECT_FALSE(fs::exists(drive.path() / ".ktlukanabu.new"));
    EXPECT_FALSE(fs::exists(root("login.dat")));
}

// The wrapped links set curBusyo, or shrink the department list, before their window runs modally.
// The choice on the main window must reflect the change once that window is closed.
TEST_F(ShellTest, ChoiceFollowsCurBusyoOnEveryActivation) {
    // Fake windows in place of later ones: one changes curBusyo, one deletes the last department.
    mainWindowLinks().customerAnalysis = [] { curBusyo = 1; };
    mainWindowLinks().dailyReport = [] {
        busyoCount = 1;
        rebuildBusyoLists();
    };
    // Fake is an empty window that gives the script's window handler something to close, which
    // hands control back to the main window.
    struct Fake : platform::Window {};
    // through runs the original link first and then shows the fake window modally, so the state
    // change is already made while the main window waits.
    auto through = [](WindowLink inner) {
        return [inner] {
            Fake w;
            inner();
            platform::runModal(w);
        };
    };
    // Each link is wrapped after it is set, so through captures the lambda above and not an empty
    // link.
    mainWindowLinks().customerAnalysis = through(mainWindowLinks().customerAnalysis);
    mainWindowLinks().dailyReport = through(mainWindowLinks().dailyReport);

    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    // A second department makes index 1 valid, so curBusyo = 1 selects 二号店.
    addBusyo("二号店", 8);
    // customersButton has a link set above and is enabled. salesListButton's link stays empty
    // after the fixture cleared all links.
    EXPECT_TRUE(main->button("customersButton")->isEnabled());
    EXPECT_FALSE(main->button("salesListButton")->isEnabled()); // no window yet

    auto closeIt = [](platform::Window& w) { w.closeWindow(); };
    // closeIt is taken by the next window shown, which is the fake one that the button opens.
    script.window(closeIt);
    main->button("customersButton")->click();
    EXPECT_EQ(main->departmentChoice()->count(), 2);
    EXPECT_EQ(main->departmentChoice()->currentText(), "二号店");

    script.window(closeIt);
    main->button("dailyReportButton")->click();
    // busyoCount fell to 1, so curBusyo 1 points past the list. The choice shows no selection and
    // does not move curBusyo.
    EXPECT_EQ(main->departmentChoice()->listIndex(), -1);
    EXPECT_EQ(curBusyo, 1); // unchanged

    main->departmentChoice()->setListIndex(0); // the user's pick
    // A pick in the choice writes its index back to curBusyo.
    EXPECT_EQ(curBusyo, 0);
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, AccountTitleButtonsSetTheKindAndTheBusyPointer) {
    int seenKind = 0;
    platform::Pointer seenPointer = platform::Pointer::Normal;
    // One lambda serves both links. It records the kind passed and the pointer shape at the moment
    // the link runs.
    mainWindowLinks().accountTitles = mainWindowLinks().subAccounts = [&](int kind) {
        seenKind = kind;
        seenPointer = platform::mousePointer();
    };
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    for (auto [button, kind] :
         {std::pair{"accountTitlesButton", 2}, std::pair{"subAccountsButton", 3}}) {
        main->button(button)->click();
        EXPECT_EQ(seenKind, kind);
        EXPECT_EQ(seenPointer, platform::Pointer::Busy);
        // The pointer is set back to Normal after each button, so the next check cannot pass on a
        // Busy left over from the previous one.
        platform::setMousePointer(platform::Pointer::Normal);
    }
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, RecoveryIsGuardedByThePassword) {
    bool recoveryOpened = false;
    mainWindowLinks().recovery = [&] {
        recoveryOpened = true;
        recovDone = 1;
    };
    TestScript script;
    auto main = firstStart(script, "pw");
    ASSERT_TRUE(main);

    // A wrong password only gets the notice; the login window is cancelled.
    script.answer(Answer::Ok);
    script.window<LoginWindow>([](LoginWindow& w) {
        w.passwordBox()->setText("nope");
        w.okButton()->click();
        w.cancelButton()->click();
    });
    main->button("recoveryButton")->click();
    EXPECT_EQ(script.boxes().back().text, "ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !");
    EXPECT_FALSE(recoveryOpened);

    // No to the warning: nothing happens.
    script.window<LoginWindow>(login("pw")).answer(Answer::No);
    main->button("recoveryButton")->click();
    const auto& warning = script.boxes().back();
    EXPECT_TRUE(warning.text.startsWith("データのリカバリーは本体の勤務データを全て破棄する"));
    EXPECT_EQ(warning.title, "警告！！");
    EXPECT_EQ(warning.buttons, Buttons::YesNo);
    EXPECT_EQ(warning.defaultButton, Answer::Yes);
    EXPECT_FALSE(recoveryOpened);
    EXPECT_TRUE(main->isOpen());

    // Deleted passw.dat: the password typed becomes the password; a restore ends the program.
    fs::remove(root("passw.dat"));
    // With passw.dat gone, the login accepts "new" and saves it. Yes answers the warning. The link
    // then sets recovDone = 1 and the main window closes through exit, so No answers that exit's
    // backup question.
    script.window<LoginWindow>(login("new")).answer(Answer::Yes).answer(Answer::No);
    main->button("recoveryButton")->click();
    EXPECT_TRUE(recoveryOpened);
    EXPECT_EQ(readBytes(root("passw.dat")), "new\r\n");
    EXPECT_FALSE(main->isOpen());
    // The lock is removed just as at a normal exit.
    EXPECT_FALSE(fs::exists(root("login.dat")));
}

// The login before a recovery closes unaccepted only when it is cancelled, by its button,
// Escape or its close box, whatever was typed: the recovery then ends without a word, and no
// message speaks of a password that did not match.
TEST_F(ShellTest, ACancelledRecoveryLoginEndsTheRecoveryWithoutAWord) {
    bool recoveryOpened = false;
    mainWindowLinks().recovery = [&] { recoveryOpened = true; };
    TestScript script;
    auto main = firstStart(script, "pw");
    ASSERT_TRUE(main);
    // Three ways to cancel, each tried with the right password, an empty one and a wrong one, make
    // nine logins in all.
    const struct {
        const char* way;
        std::function<void(LoginWindow&)> cancel;
    } ways[] = {
        {"キャンセル", [](LoginWindow& w) { w.cancelButton()->click(); }},
        {"Escape", [](LoginWindow& w) { sendKey(w.passwordBox(), Qt::Key_Escape); }},
        {"the close box", [](LoginWindow& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        for (const char* typed : {"pw", "", "nope"}) {
            SCOPED_TRACE(std::string(way.way) + ", typed \"" + typed + "\"");
            // No answers are queued, so the box count taken here must still match after the click.
            const size_t shown = script.boxes().size();
            script.window<LoginWindow>([&](LoginWindow& w) {
                w.passwordBox()->setFocus();
                typeText(w.passwordBox(), QString::fromUtf8(typed));
                way.cancel(w);
                // This is checked inside the handler: the cancel alone must close the window.
                EXPECT_FALSE(w.isOpen());
            });
            main->button("recoveryButton")->click();
            EXPECT_EQ(script.boxes().size(), shown);
            EXPECT_FALSE(recoveryOpened);
            EXPECT_TRUE(main->isOpen());
        }
    }
    exitProgram(script, *main, Answer::No);
}

// The first run writes a full tree and exits. The two register files are then overwritten with
// text that cannot be parsed before a later start.
TEST_F(ShellTest, DamagedRegisterFilesAreMovedAsideAndTold) {
    {
        TestScript script;
        auto main = firstStart(script);
        exitProgram(script, *main, Answer::No);
    }
    writeBytes(root("tekiyou.dat"), "not a count\r\n");
    writeBytes(root("misena.dat"), "garbage\r\n");
    TestScript script;
    auto main = laterStart(script, "pw", [&] {
        script.answer(Answer::Ok).answer(Answer::Ok); // misena.dat moved aside, first department
        script.window<DepartmentRegister>(registerDepartment("本店"));
        script.answer(Answer::Ok).answer(Answer::Ok); // menus note, tekiyou.dat moved aside
    });
    ASSERT_TRUE(main);
    int told = 0;
    for (const auto& box : script.boxes())
        for (const char* file : {"misena.dat", "tekiyou.dat"})
            if (box.text.startsWith(file) && box.text.contains(".broken-")) {
                ++told;
                // The moved path is the last \r-separated line of the notice.
                const QString moved = box.text.section('\r', -1);
                EXPECT_TRUE(fs::exists(moved.toStdString())) << moved.toStdString();
            }
    EXPECT_EQ(told, 2);
    // tekiyou.dat is rebuilt with the sixteen default titles of a first start.
    EXPECT_EQ(tekiyouCount, 16);
    exitProgram(script, *main, Answer::No);
}

TEST_F(ShellTest, ButtonsOpenTheirWindowsOnceRegistered) {
    // fillWindowLinks puts the real windows in place. windowsShown then counts the login, the
    // department register, the closing-days dialog and the backup dialog, four in all.
    lukana::fillWindowLinks();
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->button("closingDaysButton")->isEnabled()); // 締め日
    script.window<lukana::ClosingDaysDialog>([](lukana::ClosingDaysDialog& w) { w.closeWindow(); });
    main->button("closingDaysButton")->click();
    script.window<lukana::BackupDialog>([](lukana::BackupDialog& w) { w.closeWindow(); });
    main->button("backupButton")->click(); // バックアップ
    EXPECT_EQ(script.windowsShown(), 4);
    exitProgram(script, *main, lukana::platform::Answer::No);
}
