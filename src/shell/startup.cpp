/*
 * Runs the start-up that comes before the event loop: a splash window, today's date, the data
 * folders, the password and login, the login.dat lock, the id counters and the tax table, and then
 * the loaded main window. Main returns that window to its caller, or null after telling the user
 * when any step fails or the user turns back. mainForm points at the window from the first step,
 * so endProgramBySystem can tell a start still in progress, where only this start's lock is
 * removed, from a loaded program, which ends through the main window.
 */
#include "startup.h"

#include "login_files.h"
#include "login_window.h"
#include "main_window.h"
#include "platform/windows/message_box.h"
#include "shell_state.h"
#include "splash_window.h"
#include "storage/masters.h"
#include "storage/paths.h"
#include "storage/settings.h"
#include "storage/state.h"

#include <QDate>

#include <filesystem>

namespace lukana {

using namespace platform;
namespace fs = std::filesystem;

namespace {

// An existing folder counts as success at once. The error from creating it is not decisive: only
// whether the folder exists afterwards is, so a folder made at the same moment by another start
// still passes.
Status makeFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return {};
    fs::create_directory(folder, ec);
    if (!fs::is_directory(folder, ec))
        return Status::failure("フォルダーを作成できません: " + folder.string() +
                               (ec ? " (" + systemReason(ec) + ")" : std::string()));
    return {};
}

// The message names the failed step and the status text, and ends by saying the program will end;
// the caller then returns without the main window.
void tellStartFailure(const QString& what, const Status& s) {
    msgBox(QStringLiteral("%1\r%2\rプログラムを終了します。")
               .arg(what, QString::fromStdString(s.message())),
           Buttons::Ok, Icon::Critical);
}

// Removes the lock this start took, when the start ends before the main window.
void releaseOwnLock() {
    // loginLock is 1 only when this start created login.dat, so a lock found from another start is
    // never removed here; a failed removal is ignored.
    if (loginLock != 1)
        return;
    std::error_code ec;
    fs::remove(rootFilePath("login.dat"), ec);
}

} // namespace

// During start mainForm is already set but not loaded, so a system end at that point only removes
// this start's lock.
void endProgramBySystem() {
    if (mainForm && mainForm->isLoaded())
        mainForm->endBySystem();
    else
        releaseOwnLock();
}

DataTreeResult ensureDataTree() {
    DataTreeResult result;
    const fs::path root = dataRoot();
    std::error_code ec;
    // Recorded before anything is created, so later steps know the tree is new and the missing id
    // file is expected.
    result.createdRoot = !fs::is_directory(root, ec);
    // Each folder on its own: a tree copied or cleared by hand may miss any one of them.
    for (const fs::path& folder : {root, fs::path(backupRoot()), root / "data", root / "sift",
                                   root / "sift" / "csv", root / "siire"})
        if (result.status = makeFolder(folder); !result.status)
            return result;
    return result;
}

std::unique_ptr<MainWindow> Main() {
    rootName = "ktlukana";
    SplashWindow splash;
    showModeless(splash);
    // Main runs before the event loop, so the splash is painted now or not at all while the
    // start-up works.
    splash.repaint();
    auto main = std::make_unique<MainWindow>();
    mainForm = main.get();
    // mainForm is cleared because the window is destroyed when the unique_ptr goes out of scope on
    // return, and a later system end must not reach it.
    auto endHere = [&]() -> std::unique_ptr<MainWindow> {
        mainForm = nullptr;
        return nullptr;
    };

    // Read once per start: the tax settings dialog fills its date boxes from these values.
    const QDate today = QDate::currentDate();
    todayYear = today.year();
    todayMonth = today.month();
    todayDay = today.day();

    DataTreeResult tree = ensureDataTree();
    if (!tree.status) {
        tellStartFailure(QStringLiteral("データフォルダーを作成できませんでした。"), tree.status);
        return endHere();
    }

    passwMissing = 0;
    if (!readPassword(rootFilePath("passw.dat")))
        passwMissing = 1;

    {
        // The login window is confined to this block, so it is destroyed before the password is
        // written.
        LoginWindow login;
        splash.makeRoomBelowTitle(login);
        runModal(login);
        if (!login.accepted())
            return endHere();
        login.unloadWindow();
    }
    // Written after every accepted login, also when the password came from the file.
    if (Status s = writePassword(rootFilePath("passw.dat")); !s) {
        tellStartFailure(QStringLiteral("passw.dat を保存できませんでした。"), s);
        return endHere();
    }

    // The lock: an unreadable or empty file is replaced; of two starts creating it at once,
    // the second finds the first one's file and is warned.
    loginLock = 0;
    const std::string lockPath = rootFilePath("login.dat");
    if (!readLoginLock(lockPath)) {
        std::error_code ec;
        fs::remove(lockPath, ec);
        bool existed = false;
        // readLoginLock may have set loginLock; it is zeroed again so that a failed create leaves
        // no claim that the lock is this start's, and releaseOwnLock leaves the file alone.
        loginLock = 0;
        if (Status s = createLoginLock(lockPath, existed); !s) {
            tellStartFailure(QStringLiteral("login.dat を保存できませんでした。"), s);
            return endHere();
        }
        // existed means another start made the file between the removal and the create: the lock
        // is then not ours and the warning below follows.
        loginLock = existed ? 0 : 1;
    }
    // Cancel is the default answer; only OK forces the login, with the lock still held by the
    // other start.
    if (loginLock == 0) {
        Answer a = msgBox(
            QStringLiteral(
                "このソフトは既に誰かがログインしています。アクセスするとファイルを壊すこ"
                "とになりますが、ソフトの異常終了などで再起動した場合などは「ＯＫ」ボタン"
                "をクリックして強制的にログインしてください。但しこの場合のデータの保証"
                "はありません。"),
            Buttons::OkCancel, Icon::None, Answer::Cancel, QStringLiteral("ログインできません"));
        if (a != Answer::Ok)
            return endHere();
    }

    // A new data tree has no ttid.dat yet, so the warning is given only for a tree that already
    // existed.
    if (!readIdCounters(rootFilePath("ttid.dat")) && !tree.createdRoot)
        msgBox(QStringLiteral("IDファイルが壊れている可能性があります。新規の個人情報の登録を避"
                              "けてサポート窓口までご連絡ください。"));

    if (!readTaxTable(rootFilePath("opt.dat"))) {
        setStandardTaxRates();
        if (Status s = writeTaxTable(rootFilePath("opt.dat")); !s) {
            tellStartFailure(QStringLiteral("opt.dat を保存できませんでした。"), s);
            // The lock is already taken at this point, unlike at the earlier failures, so it is
            // removed before giving up.
            releaseOwnLock();
            return endHere();
        }
    }

    // The main window is loaded before the splash goes and before it is shown; the caller takes
    // ownership and connects its end to quitting.
    main->load();
    splash.unloadWindow();
    showModeless(*main);
    return main;
}

} // namespace lukana
