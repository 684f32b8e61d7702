// Backup and recovery of the data root, and the id counters after a recovery.
#include "settings_dialog_fixture.h"
#include "shell/backup.h"
#include "shell/data_transfer.h"
#include "shell/id_counter_merge.h"
#include "shell/shell_state.h"
#include "storage/masters.h"
#include "support/disk_room.h"
#include "support/small_disk.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <set>

using namespace lukana;
using platform::Answer;
namespace fs = std::filesystem;

namespace {

// The names a folder holds.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// Every file below a folder with its bytes, by relative path.
std::map<std::string, std::string> treeOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[fs::relative(e.path(), folder).generic_string()] = readBytes(e.path().string());
    return files;
}

class BackupTest : public SettingsDialogTest {
  protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        fs::create_directories(root("本店"));
        writeBytes(root("misena.dat"), "departments\r\n");
        writeBytes(root("login.dat"), " 0\r\n");
        writeBytes(root("本店/simebi.dat"), " 20\r\n 25\r\n 31\r\n 15\r\n");
        setVolumeListHook([this] {
            return std::vector<VolumeEntry>{{QString::fromStdString(usb.str()), "USB"}};
        });
        setFolderChoiceHook({});
        setRestoreFaultHook({});
    }
    void TearDown() override {
        setVolumeListHook({});
        setFolderChoiceHook({});
        setRestoreFaultHook({});
        SettingsDialogTest::TearDown();
    }
    std::string usbRoot(const std::string& name = {}) const {
        return (usb.path() / "ktlukana" / name).string();
    }
    // Opens the dialog, lets act press its buttons, and returns the texts of the boxes shown.
    template <class Dialog> QStringList run(TestScript& script, std::function<void(Dialog&)> act) {
        Dialog w;
        script.template window<Dialog>(act);
        runModal(w);
        QStringList texts;
        for (const auto& box : script.boxes())
            texts << box.text;
        return texts;
    }

    TempDir usb;
};

using RecoveryTest = BackupTest;

} // namespace

TEST_F(BackupTest, BackupCopiesTheDataRootIntoTheChosenVolume) {
    // An older backup: a file of the same name is replaced, one the data root lacks stays.
    fs::create_directories(usbRoot("閉店"));
    writeBytes(usbRoot("misena.dat"), "old\r\n");
    writeBytes(usbRoot("閉店/simebi.dat"), " 1\r\n");
    TestScript script;
    script.answer(Answer::Ok);
    const QStringList boxes = run<BackupDialog>(script, [&](BackupDialog& d) {
        EXPECT_EQ(d.windowTitle(), "データのバックアップ");
        EXPECT_EQ(d.driveChoice()->currentText(), QString::fromStdString(usb.str()) + " (USB)");
        EXPECT_EQ(backupDrive, usb.str());
        d.okButton()->click();
    });
    EXPECT_EQ(boxes, QStringList{"バックアップが正常に終了しました"});
    auto expected = treeOf(root());
    expected["閉店/simebi.dat"] = " 1\r\n";
    expected.erase("login.dat"); // the lock of the running program stays behind
    EXPECT_EQ(treeOf(usbRoot()), expected);
    EXPECT_EQ(namesIn(usb.path()), std::set<std::string>{"ktlukana"}); // nothing left beside it
}

// A disk that fills part-way through a backup over an older one, chosen or automatic: the older
// backup stays exactly as it was, and nothing of the new one is left beside it.
TEST_F(BackupTest, ABackupThatFailsPartWayLeavesTheOlderOneWhole) {
    // More files than the disk takes, each one newer than the older backup's.
    departments({"本店", "支店"});
    for (const char* name : {"misena.dat", "tekiyou.dat", "ty.dat", "本店/simebi.dat",
                             "本店/200403.dat", "支店/simebi.dat"})
        writeBytes(root(name), std::string("new ") + name + "\r\n");
    const std::string older = "older";
    auto olderBackup = [&](const fs::path& copy) {
        for (const char* name : {"misena.dat", "tekiyou.dat", "ty.dat", "本店/simebi.dat",
                                 "本店/200403.dat", "支店/simebi.dat", "閉店/simebi.dat"}) {
            fs::create_directories((copy / name).parent_path());
            writeBytes((copy / name).string(), older + " " + name);
        }
        return treeOf(copy);
    };

    enum Fault { FillsAtTheThirdFile, FileLargerThanTheRoomLeft };
    const struct {
        const char* what;
        Fault fault;
        bool automatic; // the exit's copy into ktlukanabu, else the dialog's onto the volume
    } cases[] = {
        {"backup: the disk fills at the third file", FillsAtTheThirdFile, false},
        {"backup: a file larger than the room left", FileLargerThanTheRoomLeft, false},
        {"automatic: the disk fills at the third file", FillsAtTheThirdFile, true},
        {"automatic: a file larger than the room left", FileLargerThanTheRoomLeft, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path copy = c.automatic ? fs::path(backupRoot()) : fs::path(usbRoot());
        fs::remove_all(copy);
        const auto before = olderBackup(copy);
        if (c.fault == FileLargerThanTheRoomLeft)
            writeBytes(root("本店/large.dat"), std::string(8192, 'x'));
        int writes = 0;
        if (c.fault == FillsAtTheThirdFile)
            setWriteFaultHook(
                [&](WriteStage s) { return s == WriteStage::Write && ++writes == 3; });
        {
            DiskRoom room(c.fault == FileLargerThanTheRoomLeft ? 4096 : RLIM_INFINITY);
            if (c.automatic) {
                EXPECT_FALSE(copyDataRoot(backupRoot()).ok());
            } else {
                TestScript script;
                script.answer(Answer::Ok);
                const QStringList boxes = run<BackupDialog>(script, [](BackupDialog& d) {
                    d.okButton()->click();
                    EXPECT_TRUE(d.isOpen());
                    d.cancelButton()->click();
                });
                ASSERT_EQ(boxes.size(), 1);
                EXPECT_TRUE(boxes[0].startsWith("書き込みに失敗しました。"));
            }
        }
        setWriteFaultHook({});
        fs::remove(root("本店/large.dat"));
        EXPECT_EQ(treeOf(copy), before);
        EXPECT_EQ(namesIn(copy.parent_path()).count("." + copy.filename().string() + ".new"), 0u);
        EXPECT_EQ(namesIn(copy.parent_path()).count("." + copy.filename().string() + ".old"), 0u);
    }
}

// The same on a real disk: each newer file is larger than its older namesake, and the disk has
// room for three of them.
TEST_F(BackupTest, ABackupOntoARealFullDiskLeavesTheOlderOneWhole) {
    SmallDisk disk(256);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small disk";
    setVolumeListHook([&] {
        return std::vector<VolumeEntry>{{QString::fromStdString(disk.str()), "USB"}};
    });
    const fs::path copy = disk.path() / "ktlukana";
    const char* const names[] = {"misena.dat",      "tekiyou.dat",     "ty.dat",          "opt.dat",
                                 "本店/simebi.dat", "本店/200403.dat", "本店/200403u.dat"};
    for (const char* name : names) {
        writeBytes(root(name), std::string(6000, 'n'));
        fs::create_directories((copy / name).parent_path());
        writeBytes((copy / name).string(), "older");
    }
    const auto before = treeOf(copy);
    disk.leaveFree(3 * 4096);
    TestScript script;
    script.answer(Answer::Ok);
    const QStringList boxes = run<BackupDialog>(script, [](BackupDialog& d) {
        d.okButton()->click();
        d.cancelButton()->click();
    });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("書き込みに失敗しました。"));
    EXPECT_TRUE(boxes[0].contains("(ディスクの空き容量が足りません)")) << boxes[0].toStdString();
    EXPECT_EQ(treeOf(copy), before);
    EXPECT_EQ(namesIn(disk.path()), (std::set<std::string>{"filler", "ktlukana"}));
}

// A failed backup keeps the device's text first, then says why, and, over an older backup, that
// the older one is whole and that a backup takes room for a second copy beside it while it is
// made: a device that took the same backup before may be short of room now.
TEST_F(BackupTest, AFailedBackupSaysWhyAndWhatBecameOfTheOlderOne) {
    const QString deviceText =
        QStringLiteral("書き込みに失敗しました。フロッピーディスクならば書込み保護か、またはデータ"
                       "が入りきらない可能性があります。その場合は別のデバイス(MOなど)をご用意く"
                       "ださい。");
    const struct {
        const char* what;
        bool older;
    } cases[] = {{"over an older backup", true}, {"no older backup", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(usbRoot());
        if (c.older) {
            fs::create_directories(usbRoot("閉店"));
            writeBytes(usbRoot("閉店/simebi.dat"), " 1\r\n");
        }
        int writes = 0;
        setWriteFaultHook([&](WriteStage s) { return s == WriteStage::Write && ++writes == 2; });
        TestScript script;
        script.answer(Answer::Ok);
        const QStringList boxes = run<BackupDialog>(script, [](BackupDialog& d) {
            d.okButton()->click();
            EXPECT_TRUE(d.isOpen());
            d.cancelButton()->click();
        });
        setWriteFaultHook({});
        ASSERT_EQ(boxes.size(), 1);
        const QStringList lines = boxes[0].split('\r');
        ASSERT_EQ(lines.size(), c.older ? 5 : 2) << boxes[0].toStdString();
        EXPECT_EQ(lines[0], deviceText);
        EXPECT_TRUE(lines[1].endsWith("(ディスクの空き容量が足りません)"))
            << lines[1].toStdString();
        if (c.older) {
            EXPECT_EQ(lines[2], "以前のバックアップは元のままです。");
            EXPECT_TRUE(lines[4].startsWith("作る間はもう一組分の空き容量が要ります"))
                << lines[4].toStdString();
            EXPECT_EQ(readBytes(usbRoot("閉店/simebi.dat")), " 1\r\n");
        } else {
            EXPECT_FALSE(fs::exists(usbRoot()));
        }
    }
}

// A backup cut off earlier (the program killed, the power lost) left a half copy beside the
// older one, or the older one set aside: the next backup starts from the older one.
TEST_F(BackupTest, ABackupCutOffEarlierIsSettledByTheNext) {
    const fs::path copy = usbRoot();
    const fs::path fresh = usb.path() / ".ktlukana.new";
    const fs::path aside = usb.path() / ".ktlukana.old";
    const struct {
        const char* what;
        fs::path older; // where the older backup was left
    } cases[] = {{"a half new copy beside the older one", copy},
                 {"the older one set aside", aside}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(copy);
        fs::create_directories(c.older / "閉店");
        writeBytes((c.older / "閉店/simebi.dat").string(), " 1\r\n");
        fs::create_directories(fresh / "半端");
        writeBytes((fresh / "半端/simebi.dat").string(), " 2\r\n");
        ASSERT_TRUE(backupDataRoot(usb.str()).ok());
        auto expected = treeOf(root());
        expected.erase("login.dat");
        expected["閉店/simebi.dat"] = " 1\r\n"; // the older backup's, never the half copy's
        EXPECT_EQ(treeOf(copy), expected);
        EXPECT_EQ(namesIn(usb.path()), std::set<std::string>{"ktlukana"});
    }
}

TEST_F(BackupTest, TheLoginLockIsNeitherBackedUpNorRecovered) {
    // An older backup that took the lock along.
    fs::create_directories(usbRoot());
    writeBytes(usbRoot("login.dat"), " 0\r\n");
    ASSERT_TRUE(backupDataRoot(usb.str()).ok());
    EXPECT_FALSE(fs::exists(usbRoot("login.dat")));
    EXPECT_EQ(readBytes(usbRoot("misena.dat")), "departments\r\n");

    // A backup holding a lock, restored over a tree without one and over one with its own.
    for (bool rootHasLock : {false, true}) {
        writeBytes(usbRoot("login.dat"), " 1\r\n");
        fs::remove(root("login.dat"));
        if (rootHasLock)
            writeBytes(root("login.dat"), " 0\r\n");
        const RestoreOutcome restored = restoreDataRoot(usb.str());
        ASSERT_TRUE(restored.status.ok()) << restored.status.message();
        EXPECT_EQ(fs::exists(root("login.dat")), rootHasLock);
        if (rootHasLock) {
            EXPECT_EQ(readBytes(root("login.dat")), " 0\r\n");
        }
        EXPECT_EQ(readBytes(root("本店/simebi.dat")), " 20\r\n 25\r\n 31\r\n 15\r\n");
    }
}

TEST_F(BackupTest, TheDataRootsOwnDriveIsRefusedBeforeAnythingIsCopied) {
    fs::create_directories(root("本店/sub"));
    for (const std::string& chosen : {drive.str(), root(), root("本店/sub")}) {
        setVolumeListHook([&] {
            return std::vector<VolumeEntry>{{QString::fromStdString(chosen), ""}};
        });
        TestScript backup;
        backup.answer(Answer::Ok);
        EXPECT_EQ(run<BackupDialog>(backup,
                                    [](BackupDialog& d) {
                                        d.okButton()->click();
                                        d.cancelButton()->click();
                                    }),
                  QStringList{"同じドライブには処理できません。"})
            << chosen;
        recovDone = 1;
        TestScript recovery;
        recovery.answer(Answer::Ok);
        EXPECT_EQ(run<RecoveryDialog>(recovery,
                                      [](RecoveryDialog& d) {
                                          d.okButton()->click();
                                          d.cancelButton()->click();
                                      }),
                  QStringList{"同じドライブから処理できません。"})
            << chosen;
        EXPECT_EQ(recovDone, 0); // Cancel
    }
    EXPECT_FALSE(fs::exists(root("ktlukana")));
    EXPECT_FALSE(fs::exists(root("本店/sub/ktlukana")));
    // The same through a link to the data root's drive.
    fs::create_directory_symlink(drive.path(), usb.path() / "link");
    EXPECT_TRUE(isSameDrive((usb.path() / "link").string()));
    EXPECT_FALSE(isSameDrive(usb.str()));
    EXPECT_FALSE(isSameDrive(drive.str() + "/ktlukanabu"));
}

TEST_F(BackupTest, ChoosingTheFolderOrAVolumeThatIsNotThere) {
    const std::string gone = (usb.path() / "unplugged").string();
    const std::string other = (usb.path() / "elsewhere").string();
    fs::create_directories(other);
    setVolumeListHook([&] {
        return std::vector<VolumeEntry>{{QString::fromStdString(usb.str()), "USB"},
                                        {QString::fromStdString(gone), "DVD"}};
    });
    setFolderChoiceHook([&](const QString& start) {
        EXPECT_EQ(start, QDir::homePath());
        return QString::fromStdString(other);
    });
    TestScript script;
    script.answer(Answer::Ok).answer(Answer::Ok);
    const QStringList boxes = run<BackupDialog>(script, [&](BackupDialog& d) {
        d.driveChoice()->setListIndex(1);
        EXPECT_EQ(backupDrive, usb.str());
        EXPECT_EQ(d.driveChoice()->listIndex(), 0);
        d.otherFolderButton()->click();
        EXPECT_EQ(backupDrive, other);
        d.okButton()->click();
    });
    EXPECT_EQ(boxes,
              (QStringList{"デバイスが準備されていません", "バックアップが正常に終了しました"}));
    EXPECT_EQ(readBytes(other + "/ktlukana/misena.dat"), "departments\r\n");
}

// Both dialogs offer the volume or folder chosen last in either of them, the data's own volume
// only while none was chosen or when the one chosen is gone.
TEST_F(BackupTest, BothDialogsOfferTheFolderChosenLast) {
    const std::string other = (usb.path() / "elsewhere").string();
    fs::create_directories(other);
    const QString usbEntry = QString::fromStdString(usb.str()) + " (USB)";
    const QString dataVolume = QString::fromStdString(drive.str()) + " (DATA)";
    setVolumeListHook([&] {
        return std::vector<VolumeEntry>{{QString::fromStdString(usb.str()), "USB"},
                                        {QString::fromStdString(drive.str()), "DATA"}};
    });
    setFolderChoiceHook([&](const QString&) { return QString::fromStdString(other); });
    enum Step { Backup, Recovery };
    enum Action { PickFolder, PickUsb, Nothing };
    const struct {
        const char* what;
        Step dialog;
        QString offered;
        Action then;
        bool ok; // OK, else キャンセル
    } steps[] = {
        {"nothing chosen yet", Backup, dataVolume, PickFolder, true},
        {"the backup's folder", Backup, QString::fromStdString(other), Nothing, false},
        {"the backup's folder, to recover from", Recovery, QString::fromStdString(other), PickUsb,
         false},
        {"a volume chosen and cancelled", Backup, usbEntry, PickFolder, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        TestScript script;
        if (step.ok)
            script.answer(Answer::Ok);
        auto act = [&](DriveChoiceDialog& d) {
            EXPECT_EQ(d.driveChoice()->currentText(), step.offered);
            if (step.then == PickFolder)
                d.otherFolderButton()->click();
            if (step.then == PickUsb)
                d.driveChoice()->setListIndex(0);
            (step.ok ? d.okButton() : d.cancelButton())->click();
        };
        if (step.dialog == Backup)
            run<BackupDialog>(script, act);
        else
            run<RecoveryDialog>(script, act);
    }
    EXPECT_EQ(backupDrive, other);
    // The folder chosen last is gone: the data's volume again.
    fs::remove_all(other);
    TestScript script;
    run<RecoveryDialog>(script, [&](RecoveryDialog& d) {
        EXPECT_EQ(d.driveChoice()->currentText(), dataVolume);
        d.cancelButton()->click();
    });
}

// The folder button keeps the focus after its picker, yet Enter then presses OK, the default.
TEST_F(BackupTest, EnterAfterAFolderIsChosenPressesOk) {
    const std::string other = (usb.path() / "elsewhere").string();
    fs::create_directories(other);
    int picks = 0;
    setFolderChoiceHook([&](const QString&) {
        ++picks;
        return QString::fromStdString(other);
    });
    TestScript script;
    script.answer(Answer::Ok);
    const QStringList boxes = run<BackupDialog>(script, [&](BackupDialog& d) {
        d.activateWindow();
        d.otherFolderButton()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        d.otherFolderButton()->click();
        sendKey(d.otherFolderButton(), Qt::Key_Return);
        if (d.isOpen())
            d.cancelButton()->click();
    });
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(boxes, QStringList{"バックアップが正常に終了しました"});
    EXPECT_EQ(readBytes(other + "/ktlukana/misena.dat"), "departments\r\n");
}

TEST_F(BackupTest, NoVolumeChosenIsRefused) {
    setVolumeListHook([] { return std::vector<VolumeEntry>{}; });
    TestScript script;
    script.answer(Answer::Ok);
    EXPECT_EQ(run<BackupDialog>(script,
                                [](BackupDialog& d) {
                                    d.okButton()->click();
                                    d.cancelButton()->click();
                                }),
              QStringList{"フォルダが選択されていません"});
}

TEST_F(RecoveryTest, RecoveryRestoresTheBackupOverTheDataRootAndEndsTheRun) {
    ASSERT_TRUE(backupDataRoot(usb.str()).ok());
    const auto backup = treeOf(usbRoot());
    // Since the backup: a file changed, one added, a department added.
    writeBytes(root("misena.dat"), "changed\r\n");
    fs::remove(root("login.dat"));
    fs::create_directories(root("支店"));
    writeBytes(root("支店/simebi.dat"), " 5\r\n");

    TestScript script;
    script.answer(Answer::Ok);
    const QStringList boxes = run<RecoveryDialog>(script, [](RecoveryDialog& d) {
        EXPECT_EQ(d.windowTitle(), "データのリカバリー");
        d.okButton()->click();
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_EQ(boxes, QStringList{"リカバリーが正常に終了しました。リカバリーしたデータを利用するた"
                                 "めにソフトを終了しますので、もう一度起動してください。"});
    EXPECT_EQ(recovDone, 1);
    auto expected = backup;
    expected["支店/simebi.dat"] = " 5\r\n"; // what only the data root holds stays
    EXPECT_EQ(treeOf(root()), expected);
    EXPECT_FALSE(fs::exists(stagingFolder()));
}

TEST_F(RecoveryTest, AFailureBeforeTheDataRootIsTouchedLeavesItAsItWas) {
    ASSERT_TRUE(backupDataRoot(usb.str()).ok());
    writeBytes(root("misena.dat"), "changed\r\n");
    writeBytes(root("本店/simebi.dat"), " 1\r\n");
    const auto before = treeOf(root());

    struct Case {
        const char* what;
        std::function<void()> arrange, undo;
    };
    int writes = 0;
    const Case cases[] = {
        {"the staging copy fails half-way",
         [&] {
             writes = 0;
             setWriteFaultHook(
                 [&](WriteStage s) { return s == WriteStage::Create && ++writes == 2; });
         },
         [] { setWriteFaultHook({}); }},
        {"a backup file where the data root has a folder",
         [&] {
             writeBytes(usbRoot("本店/extra.dat"), "x");
             fs::create_directories(root("本店/extra.dat"));
         },
         [&] {
             fs::remove(usbRoot("本店/extra.dat"));
             fs::remove(root("本店/extra.dat"));
         }},
    };
    for (const Case& c : cases) {
        c.arrange();
        TestScript script;
        script.answer(Answer::Ok);
        const QStringList boxes = run<RecoveryDialog>(script, [&](RecoveryDialog& d) {
            d.okButton()->click();
            EXPECT_TRUE(d.isOpen()) << c.what;
            d.cancelButton()->click();
        });
        c.undo();
        ASSERT_EQ(boxes.size(), 1) << c.what;
        EXPECT_TRUE(boxes[0].startsWith("リカバリー失敗しました。\r本体のデータは元のままです。"))
            << c.what;
        EXPECT_EQ(recovDone, 0) << c.what;
        EXPECT_EQ(treeOf(root()), before) << c.what;
        EXPECT_FALSE(fs::exists(stagingFolder())) << c.what;
    }
}

// A file that cannot be put in part-way through a recovery: the files put in before it make way
// for their older selves again, and the data root is as it was. Only when an older file cannot be
// put back is the data root left mixed, and the run ends.
TEST_F(RecoveryTest, AFailureWhileFilesArePutInPutsTheDataRootBack) {
    ASSERT_TRUE(backupDataRoot(usb.str()).ok());
    writeBytes(root("misena.dat"), "changed\r\n");
    writeBytes(root("本店/simebi.dat"), " 1\r\n");
    writeBytes(usbRoot("本店/new.dat"), "new\r\n"); // one the data root lacks
    const auto before = treeOf(root());
    const struct {
        const char* what;
        bool putBackFails;
    } cases[] = {{"the older files put back", false}, {"an older file cannot be put back", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Files are put in in path order: misena.dat, ..., 本店/new.dat, 本店/simebi.dat.
        setRestoreFaultHook([&](const std::string& rel, RestoreStep step) {
            if (step == RestoreStep::PutIn)
                return rel == "本店/simebi.dat";
            return c.putBackFails && rel == "misena.dat";
        });
        recovDone = 0;
        TestScript script;
        script.answer(Answer::Ok);
        const QStringList boxes = run<RecoveryDialog>(script, [&](RecoveryDialog& d) {
            d.okButton()->click();
            EXPECT_EQ(d.isOpen(), !c.putBackFails);
            if (d.isOpen())
                d.cancelButton()->click();
        });
        setRestoreFaultHook({});
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_FALSE(fs::exists(stagingFolder()));
        if (c.putBackFails) {
            EXPECT_TRUE(boxes[0].startsWith(
                "リカバリー失敗しました。\r本体のデータは一部だけ置き換えられて"));
            EXPECT_EQ(recovDone, 1); // the main window ends the run
        } else {
            EXPECT_TRUE(
                boxes[0].startsWith("リカバリー失敗しました。\r本体のデータは元のままです。"));
            EXPECT_EQ(recovDone, 0);
            EXPECT_EQ(treeOf(root()), before); // no older file left beside its namesake either
        }
    }
}

// A backup cut off while it replaced the older one is settled as the next backup would settle it
// before the recovery looks for it: cut off between its two renames, the older backup set aside
// takes its name again.
TEST_F(RecoveryTest, ABackupCutOffWhileReplacingTheOlderOneIsSettledFirst) {
    const fs::path copy = usbRoot();
    const fs::path fresh = usb.path() / ".ktlukana.new";
    const fs::path aside = usb.path() / ".ktlukana.old";
    auto backupHolding = [](const fs::path& folder, const std::string& misena) {
        fs::create_directories(folder / "本店");
        writeBytes((folder / "misena.dat").string(), misena);
        writeBytes((folder / "本店/simebi.dat").string(), " 20\r\n 25\r\n 31\r\n 15\r\n");
    };
    const struct {
        const char* what;
        fs::path older, newer; // where each was left
        std::string restored;  // the misena.dat the recovery brings back
    } cases[] = {
        {"between the two renames", aside, fresh, "older\r\n"},
        {"before the older one went", aside, copy, "newer\r\n"},
        {"while the new one was written", copy, fresh, "older\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& p : {copy, fresh, aside})
            fs::remove_all(p);
        backupHolding(c.older, "older\r\n");
        backupHolding(c.newer, "newer\r\n");
        writeBytes(root("misena.dat"), "changed\r\n");
        recovDone = 0;
        TestScript script;
        script.answer(Answer::Ok);
        const QStringList boxes = run<RecoveryDialog>(script, [](RecoveryDialog& d) {
            d.okButton()->click();
            if (d.isOpen())
                d.cancelButton()->click();
        });
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith("リカバリーが正常に終了しました。"))
            << boxes[0].toStdString();
        EXPECT_EQ(recovDone, 1);
        EXPECT_EQ(readBytes(root("misena.dat")), c.restored);
        EXPECT_EQ(namesIn(usb.path()), std::set<std::string>{"ktlukana"});
    }
}

TEST_F(RecoveryTest, AVolumeWithoutBackupOrOverlappingTheStagingFolderIsRefused) {
    TestScript script;
    script.answer(Answer::Ok);
    EXPECT_EQ(run<RecoveryDialog>(script,
                                  [](RecoveryDialog& d) {
                                      d.okButton()->click();
                                      d.cancelButton()->click();
                                  }),
              QStringList{"そのドライブにバックアップデータはありません"});

    fs::create_directories(stagingFolder() + "/ktlukana");
    setVolumeListHook([] {
        return std::vector<VolumeEntry>{{QString::fromStdString(stagingFolder()), ""}};
    });
    TestScript overlap;
    overlap.answer(Answer::Ok);
    EXPECT_EQ(run<RecoveryDialog>(overlap,
                                  [](RecoveryDialog& d) {
                                      d.driveChoice()->setListIndex(0); // not the one chosen last
                                      d.okButton()->click();
                                      d.cancelButton()->click();
                                  }),
              QStringList{"コピー元とコピー先が重なっているため処理できません。"});
    EXPECT_TRUE(fs::exists(stagingFolder() + "/ktlukana"));
}

TEST_F(RecoveryTest, CountersAfterARecoveryAreTheLargerOfMemoryAndTheRestoredFile) {
    ttidSiire = 40;
    ttidTekiyou = 16;
    ttidKyoutuu = 7;
    // Slots in file order; the file ends after the seventh.
    writeBytes(root("ttid.dat"), " 0\r\n 0\r\n 0\r\n 0\r\n 12\r\n 36\r\n 14\r\n");
    ASSERT_TRUE(mergeIdCountersWithFile(root("ttid.dat")).ok());
    EXPECT_EQ(ttidSiire, 40);
    EXPECT_EQ(ttidTekiyou, 36);
    EXPECT_EQ(ttidTy, 14);
    EXPECT_EQ(ttidKyoutuu, 7);

    EXPECT_FALSE(mergeIdCountersWithFile(root("missing.dat")).ok());
    EXPECT_EQ(ttidTekiyou, 36);
    EXPECT_EQ(ttidSiire, 40);
}
