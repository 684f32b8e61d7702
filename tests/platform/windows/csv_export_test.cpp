/*
 * Tests saveCsvFile, which takes a path from the save dialog, asks its own question before writing
 * over an existing file, calls the build callback only once a path is settled, writes the text in
 * CP932, and reports the outcome in a message box. TestScript queues the dialog's answers
 * (saveFile) and the message-box answers (answer) in the order the save uses them. It also records
 * each dialog request and box, so the tests can check their order and content. The cases cover a
 * plain save, a declined overwrite that reopens the dialog, the ".csv" ending, a cancel, and
 * failed writes.
 */
#include "platform/text/text.h"
#include "platform/windows/csv_export.h"
#include "platform/windows/pointer.h"
#include "storage/atomic_file.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace lukana::platform;

namespace {

// The overwrite question names the file it would write over, on a line of its own.
QString existsQuestion(const QString& path) {
    return QStringLiteral("そのファイルは存在します。書き換えますか？\n") + path;
}
const QString kSaved = QStringLiteral("ﾌｧｲﾙ処理に成功しました");
const QString kFailed = QStringLiteral("ファイルの作成に失敗しました");

// The text of a two-line file, checking that the pointer is busy while it is built.
std::string builtText() {
    // builtText is passed to saveCsvFile as the builder, so this check runs inside the save and
    // proves the pointer is busy while the text is built; the test then checks it is back to
    // normal afterward.
    EXPECT_EQ(mousePointer(), Pointer::Busy);
    return " 2003年 4月　本店\r\n 1,火,\"123,456\"";
}

// The exact bytes the save must produce from builtText, compared whole by readBytes.
const std::string kFileBytes = "\x20\x32\x30\x30\x33\x94\x4e\x20\x34\x8c\x8e\x81\x40\x96\x7b"
                               "\x93\x58\r\n\x20\x31,\x89\xce,\"123,456\"\r\n";

} // namespace

TEST(CsvExport, SavesInCp932WithTheDialogAsAskedAndOneSuccessMessage) {
    TempDir dir;
    const auto path = dir.path() / "uriage.csv";
    TestScript script;
    // The dialog returns this path, and the one box, the success message, is answered OK.
    script.saveFile(toQString(path)).answer(Answer::Ok);
    EXPECT_EQ(saveCsvFile(builtText), CsvSaveResult::Saved);
    EXPECT_EQ(readBytes(path.string()), kFileBytes);
    EXPECT_EQ(mousePointer(), Pointer::Normal);

    ASSERT_EQ(script.saveRequests().size(), 1u);
    const SaveFileRequest& request = script.saveRequests()[0];
    EXPECT_EQ(request.filter, "csvﾌｧｲﾙ (*.csv)");
    EXPECT_TRUE(request.suggested.isEmpty());
    // The dialog is asked not to confirm overwriting, because saveCsvFile asks its own question,
    // as the next test shows.
    EXPECT_FALSE(request.askOverwrite);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Either folder is accepted, since the documents location may not exist on the machine running
    // the test.
    EXPECT_TRUE(request.folder == documents || request.folder == QDir::homePath());
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, kSaved);
    EXPECT_EQ(script.boxes()[0].title, kAppTitle);
    EXPECT_EQ(script.boxes()[0].buttons, Buttons::Ok);
}

TEST(CsvExport, AnExistingFileIsAskedAboutAndNoOpensTheDialogAgain) {
    TempDir dir;
    const auto path = dir.path() / "uriage.csv";
    writeBytes(path.string(), "old");
    TestScript script;
    // Order matters: the path, No to the overwrite question, the dialog again with the same path,
    // then Yes; the OK at 166 answers the success box.
    script.saveFile(toQString(path))
        .answer(Answer::No)
        .saveFile(toQString(path))
        .answer(Answer::Yes);
    script.answer(Answer::Ok);
    EXPECT_EQ(saveCsvFile(builtText), CsvSaveResult::Saved);
    EXPECT_EQ(readBytes(path.string()), kFileBytes);

    ASSERT_EQ(script.saveRequests().size(), 2u);
    EXPECT_TRUE(script.saveRequests()[1].suggested.isEmpty());
    // Three boxes: the declined question, the question asked again, and the success message.
    ASSERT_EQ(script.boxes().size(), 3u);
    const MessageBoxRecord& question = script.boxes()[0];
    EXPECT_EQ(question.text, existsQuestion(toQString(path)));
    EXPECT_EQ(question.title, "上書確認");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_EQ(question.icon, Icon::Question);
    EXPECT_EQ(script.boxes()[2].text, kSaved);
}

// A name typed without ".csv" is saved with it, and it is that name which is asked about when
// it exists and refused when it is too long; a name with the extension in any case keeps it.
TEST(CsvExport, ANameTypedWithoutTheExtensionGetsIt) {
    // 84 three-byte characters plus "a" make 253 bytes; adding ".csv" makes 257, over the 255-byte
    // limit, so only the name with the extension is refused.
    const QString tooLong = QString(84, QChar(u'名')) + QStringLiteral("a"); // 253 bytes
    const struct {
        const char* what;
        QString typed;
        QString saved;
        bool exists;
        // Left empty in the exists case because the question depends on the temporary folder,
        // which is known only inside the loop.
        QString firstMessage; // where the file exists, the question naming the file saved
    } cases[] = {
        {"no extension", QStringLiteral("uriage"), QStringLiteral("uriage.csv"), false, kSaved},
        {"another dot", QStringLiteral("uriage.2026"), QStringLiteral("uriage.2026.csv"), false,
         kSaved},
        {"upper case", QStringLiteral("URIAGE.CSV"), QStringLiteral("URIAGE.CSV"), false, kSaved},
        {"the name with it exists",
         QStringLiteral("uriage"),
         QStringLiteral("uriage.csv"),
         true,
         {}},
        {"too long with it", tooLong, QStringLiteral("kept.csv"), false,
         QStringLiteral("ファイル名が長すぎます。短い名前を指定してください")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const QString folder = toQString(dir.path()) + QLatin1Char('/');
        if (c.exists)
            writeBytes((dir.path() / c.saved.toStdString()).string(), "old");
        TestScript script;
        script.saveFile(folder + c.typed).answer(c.exists ? Answer::Yes : Answer::Ok);
        // Only the too-long case needs a second trip through the dialog, this time with the name
        // that fits.
        if (c.firstMessage != kSaved && !c.exists)
            script.saveFile(folder + c.saved);
        if (c.firstMessage != kSaved)
            script.answer(Answer::Ok);
        EXPECT_EQ(saveCsvFile(builtText), CsvSaveResult::Saved);
        ASSERT_FALSE(script.boxes().empty());
        EXPECT_EQ(script.boxes()[0].text,
                  c.exists ? existsQuestion(folder + c.saved) : c.firstMessage);
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            files.push_back(entry.path().filename().string());
        // Exactly one file is in the folder, so no file was also made under the name as typed or
        // under the refused long name.
        EXPECT_EQ(files, std::vector<std::string>{c.saved.toStdString()});
        EXPECT_EQ(readBytes((dir.path() / c.saved.toStdString()).string()), kFileBytes);
    }
}

TEST(CsvExport, CancelWritesNothingAndBuildsNothing) {
    TempDir dir;
    const auto path = dir.path() / "uriage.csv";
    writeBytes(path.string(), "old");
    // The file exists, so in the second pass No to the overwrite question leads back to the
    // dialog, where the cancel ends the save; that question is the only box.
    for (bool afterDecline : {false, true}) {
        TestScript script;
        if (afterDecline)
            script.saveFile(toQString(path)).answer(Answer::No);
        // nullopt is the dialog being cancelled.
        script.saveFile(std::nullopt);
        bool built = false;
        EXPECT_EQ(saveCsvFile([&] {
                      built = true;
                      return std::string("x");
                  }),
                  CsvSaveResult::Cancelled);
        EXPECT_FALSE(built);
        EXPECT_EQ(readBytes(path.string()), "old");
        EXPECT_EQ(mousePointer(), Pointer::Normal);
        EXPECT_EQ(script.boxes().size(), afterDecline ? 1u : 0u);
    }
}

TEST(CsvExport, AFailedWriteSaysSoAndLeavesTheOldFile) {
    struct Case {
        const char* what;
        std::string name;
        bool readOnly;
        bool diskFull;
        std::string text;
    };
    const Case cases[] = {
        {"missing folder", "missing/uriage.csv", false, false, "a"},
        {"read-only file", "uriage.csv", true, false, "a"},
        {"full disk", "uriage.csv", false, true, "a"},
        {"not in CP932", "uriage.csv", false, false, "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto path = dir.path() / c.name;
        // In the missing-folder case there is no old file, so no overwrite question is scripted.
        const bool exists = std::filesystem::exists(path.parent_path());
        if (exists) {
            writeBytes(path.string(), "old");
            if (c.readOnly)
                ::chmod(path.c_str(), 0444);
        }
        if (c.diskFull)
            lukana::setWriteFaultHook(
                [](lukana::WriteStage s) { return s == lukana::WriteStage::Write; });
        TestScript script;
        script.saveFile(toQString(path));
        if (exists)
            script.answer(Answer::Yes);
        script.answer(Answer::Ok);
        EXPECT_EQ(saveCsvFile([&] { return c.text; }), CsvSaveResult::Failed);
        // Cleared before the assertions, so an ASSERT that returns early cannot leave the hook set
        // for later tests.
        lukana::setWriteFaultHook({});
        EXPECT_EQ(mousePointer(), Pointer::Normal);
        ASSERT_FALSE(script.boxes().empty());
        EXPECT_EQ(script.boxes().back().text, kFailed);
        EXPECT_EQ(script.boxes().back().title, kAppTitle);
        if (exists) {
            // A failure keeps the old content, or creates no file at all.
            EXPECT_EQ(readBytes(path.string()), "old");
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}
