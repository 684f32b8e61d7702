// The file names and folders proposed for CSV files and printouts to a file.
#include "platform/printing/printer.h"
#include "platform/text/text.h"
#include "platform/windows/csv_export.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/file_names.h"
#include "support/files.h"
#include "support/next_dialog.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lukana::platform;

namespace {

// Where the dialogs are expected to start: the documents location, or home when that location is
// not a directory.
QString documents() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(d).isDir() ? d : QDir::homePath();
}

// The file the print dialog offers for a document; the dialog is then answered with a PDF
// at chosen (or cancelled when chosen is empty).
QString proposedPdf(const QString& documentName, const QString& chosen = {}) {
    QString offered;
    // Stands in for the print dialog: it records the file name startPrintout set on the printer,
    // then cancels, or picks the chosen PDF, which makes that folder the last one used for PDFs.
    setPrinterHook([&](QPrinter& printer) {
        offered = printer.outputFileName();
        if (chosen.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosen);
        return true;
    });
    Printout printout = startPrintout(Orientation::Portrait, documentName);
    // Only the proposed name matters, so nothing is printed; the folder is still remembered, as
    // the second call in the PDF test shows.
    if (printout.writer)
        printout.writer->abort();
    // Cleared so that later code gets the real dialog again.
    setPrinterHook({});
    return offered;
}

} // namespace

TEST(FileNames, PartsAreJoinedAndWhatAFileNameCannotHoldIsReplaced) {
    struct Case {
        QStringList parts;
        const char* name;
    };
    for (const Case& c :
         {Case{{"売上一覧", "本店", "202612"}, "売上一覧_本店_202612"},
          Case{{"期間一覧", "", "2026年 4月～2026年 12月"}, "期間一覧_2026年 4月～2026年 12月"},
          Case{{"a/b\\c:d*e?f\"g<h>i|j", " 本店 "}, "a_b_c_d_e_f_g_h_i_j_本店"},
          Case{{"", ""}, ""}})
        EXPECT_EQ(fileNameFrom(c.parts), QString::fromUtf8(c.name));
}

TEST(FileNames, CsvDialogProposesTheNameInTheFolderLastUsedForCsv) {
    // Called at the start and at the end, so folders remembered by other tests cannot change the
    // expected folders.
    forgetFolders();
    TempDir dir;
    const auto build = [] { return std::string("a"); };
    {
        TestScript script;
        script.saveFile(toQString(dir.path() / "first.csv")).answer(Answer::Ok);
        EXPECT_EQ(saveCsvFile(build, QStringLiteral("売上一覧_本店_202612")), CsvSaveResult::Saved);
        script.saveFile(std::nullopt);
        EXPECT_EQ(saveCsvFile(build, QStringLiteral("月別集計_本店_2026")),
                  CsvSaveResult::Cancelled);
        ASSERT_EQ(script.saveRequests().size(), 2u);
        // With no folder remembered the first save starts in documents; the second starts where
        // the first was saved, and each suggested name gets ".csv".
        EXPECT_EQ(script.saveRequests()[0].folder, documents());
        EXPECT_EQ(script.saveRequests()[0].suggested, "売上一覧_本店_202612.csv");
        EXPECT_EQ(script.saveRequests()[1].folder, toQString(dir.path()));
        EXPECT_EQ(script.saveRequests()[1].suggested, "月別集計_本店_2026.csv");
    }
    // A printout to a file has a folder of its own.
    EXPECT_EQ(proposedPdf(QStringLiteral("売上一覧_本店_202612")),
              QDir(documents()).filePath(QStringLiteral("売上一覧_本店_202612.pdf")));
    forgetFolders();
}

TEST(FileNames, PrintDialogProposesTheNameInTheFolderLastUsedForPdf) {
    forgetFolders();
    TempDir dir;
    const QString chosen = toQString(dir.path() / "mine.pdf");
    EXPECT_EQ(proposedPdf(QStringLiteral("詳細日報_本店_20261211"), chosen),
              QDir(documents()).filePath(QStringLiteral("詳細日報_本店_20261211.pdf")));
    // The PDF chosen in dir makes dir the folder for the next printout's proposal.
    EXPECT_EQ(proposedPdf(QStringLiteral("売上一覧_本店_202612")),
              toQString(dir.path() / "売上一覧_本店_202612.pdf"));
    {
        TestScript script;
        script.saveFile(std::nullopt);
        (void)saveCsvFile([] { return std::string(); }, QStringLiteral("x"));
        // The reverse also holds: a PDF choice leaves the CSV folder at documents.
        EXPECT_EQ(script.saveRequests().at(0).folder, documents());
    }
    forgetFolders();
}

namespace {

QString repeated(const char* text, int times) {
    return QString::fromUtf8(text).repeated(times);
}

// A name as the file system counts it.
qsizetype bytes(const QString& name) {
    // Counted in UTF-8 bytes, because the 255-byte limit is in bytes, not characters.
    return name.toUtf8().size();
}

} // namespace

TEST(FileNames, ANameTooLongForTheFileSystemLosesTheEndOfItsDepartment) {
    const QString department = repeated("漢", 63);
    const struct {
        const char* what;
        QStringList parts;
        QString name;
    } cases[] = {
        {"short enough", {"売上一覧", "本店", "202612"}, "売上一覧_本店_202612"},
        {"six bytes over",
         {"売れ筋メニューレポート", department, "ランキング", "20261201-20261231"},
         "売れ筋メニューレポート_" + repeated("漢", 61) + "_ランキング_20261201-20261231"},
        {"a department of four-byte characters, cut whole",
         {"売上一覧", repeated("😀", 63), "202612"},
         "売上一覧_" + repeated("😀", 57) + "_202612"},
        {"too long without any department",
         {"集客状況", "", repeated("a", 300)},
         "集客状況_" + repeated("a", 238)},
        {"one part only", {repeated("b", 300)}, repeated("b", 251)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = fileNameFrom(c.parts);
        EXPECT_EQ(name, c.name);
        // Either name must fit with a four-byte extension such as ".csv".
        EXPECT_LE(bytes(name + QStringLiteral(".csv")), 255);
    }
}

TEST(FileNames, ANameTheUserMakesTooLongIsRefusedSayingSoAndTheLongestOneTakesIsWritten) {
    forgetFolders();
    TempDir dir;
    // 83 three-byte characters (249) plus "ab.csv" (6) make exactly 255 bytes.
    const QString longest = repeated("名", 83) + QStringLiteral("ab.csv"); // 255 bytes
    ASSERT_EQ(bytes(longest), 255);
    {
        TestScript script;
        // The first name is one byte longer (256), so it is refused with the too-long message. The
        // dialog then opens again and takes the 255-byte name.
        script.saveFile(toQString(dir.path()) + QStringLiteral("/a") + longest)
            .answer(Answer::Ok)
            .saveFile(toQString(dir.path()) + QLatin1Char('/') + longest)
            .answer(Answer::Ok);
        EXPECT_EQ(saveCsvFile([] { return std::string("a"); }), CsvSaveResult::Saved);
        ASSERT_EQ(script.boxes().size(), 2u);
        EXPECT_EQ(script.boxes()[0].text, "ファイル名が長すぎます。短い名前を指定してください");
        EXPECT_EQ(script.boxes()[1].text, "ﾌｧｲﾙ処理に成功しました");
    }
    EXPECT_TRUE(QFileInfo::exists(toQString(dir.path()) + QLatin1Char('/') + longest));

    // The same length with ".pdf" must print without any message.
    const QString pdf =
        toQString(dir.path()) + QLatin1Char('/') + repeated("名", 83) + QStringLiteral("ab.pdf");
    {
        TestScript script; // any message fails the test
        setPrintoutHook({});
        setPrinterHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        EXPECT_TRUE(runPrintout(Orientation::Portrait, QStringLiteral("doc"), [](PageWriter& page) {
            page.text({0, 0}, QStringLiteral("a"));
        }));
    }
    EXPECT_TRUE(QFileInfo::exists(pdf));
    forgetFolders();
}

namespace {

// The four ways the print button can be pressed: a mouse click, Space on the focused button,
// Return in the file field, or accept() called directly, past the buttons.
enum class Press { Click, Space, Enter, Accept };

} // namespace

// The print dialog, asked to print to a file whose name is too long, says so before any check
// of its own, however its print button is pressed, and stays open. Other names still get its
// own checks, the question before a file is written over among them.
TEST(FileNames, ThePrintDialogRefusesAFileNameTooLongSayingSoFirst) {
    TempDir dir;
    const QString folder = toQString(dir.path()) + QLatin1Char('/');
    // 84 three-byte characters plus ".pdf" make 256 bytes, one over the limit.
    const QString tooLong = folder + repeated("名", 84) + QStringLiteral(".pdf");
    // An existing old.pdf makes the dialog ask its own overwrite question; the test leaves it
    // unconfirmed.
    writeBytes(dir.str() + "/old.pdf", "%PDF-1.4\n");
    const struct {
        const char* what;
        QString name;
        Press press;
        bool ownBox;     // the program's message on a name too long
        bool toolkitBox; // the dialog's own message or question
        bool accepted;
    } cases[] = {
        {"too long, clicked", tooLong, Press::Click, true, false, false},
        {"too long, space on the button", tooLong, Press::Space, true, false, false},
        {"too long, Enter", tooLong, Press::Enter, true, false, false},
        {"too long, accepted", tooLong, Press::Accept, true, false, false},
        {"a folder, clicked", folder, Press::Click, false, true, false},
        {"a file written over, not confirmed", folder + QStringLiteral("old.pdf"), Press::Enter,
         false, true, false},
        {"a good name, clicked", folder + QStringLiteral("a.pdf"), Press::Click, false, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The dialog opens with a name already set, which each case then replaces.
        printer.setOutputFileName(folder + QStringLiteral("a.pdf"));
        TestScript script;
        // Only the too-long cases expect the program's own box, answered OK.
        if (c.ownBox)
            script.answer(Answer::Ok);
        setPrinterHook({}); // the dialog itself
        ToolkitBoxes toolkit;
        bool stayedOpen = false;
        actOnNextDialog([&](QDialog& dialog) {
            choosePrintToFile(dialog);
            auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_TRUE(file && file->isEnabled());
            file->setText(c.name);
            QPushButton* print =
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            switch (c.press) {
            case Press::Click:
                clickButton(print);
                break;
            case Press::Space:
                print->setFocus();
                sendKey(print, Qt::Key_Space);
                break;
            case Press::Enter:
                file->setFocus();
                sendKey(file, Qt::Key_Return);
                break;
            case Press::Accept:
                dialog.accept();
                break;
            }
            // Read just after the press; rejecting the dialog is what lets choosePrinter return
            // when it stayed open.
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                dialog.reject();
        });
        EXPECT_EQ(choosePrinter(printer), c.accepted);
        EXPECT_EQ(stayedOpen, !c.accepted);
        // One dialog message for a folder or an unconfirmed overwrite, and none when the program's
        // own message came first.
        EXPECT_EQ(toolkit.texts.size(), c.toolkitBox ? 1 : 0)
            << toolkit.texts.join(u'|').toStdString();
        QStringList own;
        for (const MessageBoxRecord& box : script.boxes())
            own << box.text;
        // Joined with "|", so an extra or missing box shows in the failure output.
        EXPECT_EQ(own.join(u'|').toStdString(), c.ownBox ? kFileNameTooLong.toStdString() : "");
    }
}

// A PDF file name typed without ".pdf" gets it, as a CSV file's gets ".csv": in the print
// dialog, before its own question about a file written over, which is then asked of the file
// to be written; and in what the printout writes.
TEST(FileNames, APdfNameTypedWithoutItsExtensionGetsIt) {
    TempDir dir;
    const QString folder = toQString(dir.path()) + QLatin1Char('/');
    // "old" becomes "old.pdf" only if the extension is added before the dialog's check, and only
    // then is the question asked.
    writeBytes(dir.str() + "/old.pdf", "%PDF-1.4\n");
    // A file named "kept" with no extension must neither be asked about nor touched; the choice
    // becomes kept.pdf.
    writeBytes(dir.str() + "/kept", "kept");
    const struct {
        const char* what;
        QString typed;
        bool asked; // the dialog's question about a file written over
        QString chosen;
    } cases[] = {
        {"a new name", folder + QStringLiteral("2"), false, folder + QStringLiteral("2.pdf")},
        {"an older PDF's name, not to be written over", folder + QStringLiteral("old"), true, {}},
        {"a file of that name without the extension", folder + QStringLiteral("kept"), false,
         folder + QStringLiteral("kept.pdf")},
        {"in capitals", folder + QStringLiteral("3.PDF"), false, folder + QStringLiteral("3.PDF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + QStringLiteral("a.pdf"));
        TestScript script;  // any message of the program's own fails the test
        setPrinterHook({}); // the dialog itself
        ToolkitBoxes toolkit;
        actOnNextDialog([&](QDialog& dialog) {
            choosePrintToFile(dialog);
            auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_TRUE(file && file->isEnabled());
            file->setText(c.typed);
            file->setFocus();
            sendKey(file, Qt::Key_Return);
            if (dialog.isVisible())
                dialog.reject();
        });
        // Only the unconfirmed "old" case ends with the dialog cancelled.
        EXPECT_EQ(choosePrinter(printer), !c.chosen.isEmpty());
        EXPECT_EQ(toolkit.texts.size(), c.asked ? 1 : 0) << toolkit.texts.join(u'|').toStdString();
        if (!c.chosen.isEmpty()) {
            EXPECT_EQ(printer.outputFileName(), c.chosen);
        }
    }

    // A name without it reaching the printout by any other way.
    {
        TestScript script;
        setPrintoutHook({}); // the printer choice itself
        setPrinterHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            // The hook sets a name without the extension straight on the printer, bypassing the
            // dialog; the printout must still write 4.pdf.
            printer.setOutputFileName(folder + QStringLiteral("4"));
            return true;
        });
        EXPECT_TRUE(runPrintout(Orientation::Portrait, QStringLiteral("doc"), [](PageWriter& page) {
            page.text({0, 0}, QStringLiteral("a"));
        }));
        setPrinterHook({});
    }
    // Nothing was written at "4"; 4.pdf is a PDF, and the two older files keep their content.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("4")));
    EXPECT_EQ(readBytes(dir.str() + "/4.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(readBytes(dir.str() + "/kept"), "kept");
    EXPECT_EQ(readBytes(dir.str() + "/old.pdf"), "%PDF-1.4\n");
}
