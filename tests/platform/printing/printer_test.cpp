/*
 * Exercises the printing layer from printer choice to finished page or PDF. A scripted printer
 * (TestScript) answers each printer choice and can fail a chosen call. It keeps every printout as
 * a PrintRecording, page by page, along with each message box shown. PdfChoice and the printer
 * hooks send a printout into a real PDF file instead. startPrintout yields a Printout whose status
 * and writer the tests drive, printoutStarted and finishPrintout tell failures, and runPrintout
 * chains all three around a draw function. PainterSurface is judged by the ink it leaves in an
 * image, and each test that sets a printer hook clears it with an empty function before it ends.
 */
#include "platform/printing/chosen_pages.h"
#include "platform/printing/drawing_settings.h"
#include "platform/printing/painter_surface.h"
#include "platform/printing/print_fit.h"
#include "platform/printing/print_recording.h"
#include "platform/printing/printer.h"
#include "platform/windows/dialogs.h"
#include "storage/atomic_file.h"
#include "storage/status.h"
#include "support/disk_room.h"
#include "support/files.h"
#include "support/pdf_choice.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QImage>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

using namespace lukana::platform;

namespace {

// The message each test hands to finishPrintout or printoutStarted; a box showing exactly this
// text proves the caller's message was used and not a failure text of the printout's own.
const QString kNoPrinter = QStringLiteral("プリンターが接続されていません");

// Two pages: a font, a box and a text on the first, a line on the second.
void drawTwoPages(PageWriter& writer) {
    // Call 1 of the nine that the failure test numbers; it is recorded as "scale 0,0 1020,4800".
    writer.setScale({0, 0}, {1020, 4800});
    writer.setFontSize(12);
    writer.setLineWidth(4);
    writer.box({40, 170}, {980, 370});
    // Call 5; the recorded text keeps its top-left point and the string, which texts(0) returns
    // without the "text " prefix.
    writer.text({200, 60}, QStringLiteral("本店の詳細日報"));
    // Call 6, the page break: the calls after it land in the second recorded page, and a failure
    // here leaves only one page recorded.
    writer.newPage();
    // Only the width is set again on the second page; the font size of 12 set on the first still
    // holds there.
    writer.setLineWidth(1);
    writer.line({40, 470}, {980, 470});
}

} // namespace

// The script queues three outcomes for three successive startPrintout calls: a cancelled choice, a
// printer that cannot be used and no printer at all. None of them yields a writer and nothing is
// recorded. startPrintout itself shows no box, leaving the telling to printoutStarted.
TEST(Printer, CancelAndUnavailablePrinterDrawNothing) {
    TestScript script;
    script.printer(false).printerUnavailable().noPrinter();
    Printout cancelled = startPrintout(Orientation::Portrait, QStringLiteral("doc"));
    EXPECT_EQ(cancelled.status, Printout::Status::Cancelled);
    EXPECT_EQ(cancelled.writer, nullptr);
    Printout failed = startPrintout(Orientation::Portrait, QStringLiteral("doc"));
    EXPECT_EQ(failed.status, Printout::Status::Failed);
    EXPECT_EQ(failed.writer, nullptr);
    Printout none = startPrintout(Orientation::Portrait, QStringLiteral("doc"));
    EXPECT_EQ(none.status, Printout::Status::NoPrinter);
    EXPECT_EQ(none.writer, nullptr);
    EXPECT_TRUE(script.printouts().empty());
    EXPECT_TRUE(script.boxes().empty());
}

TEST(Printer, RecordsEveryCallPageByPage) {
    TestScript script;
    script.printer(true);
    Printout printout = startPrintout(Orientation::Landscape, QStringLiteral("日報"));
    ASSERT_EQ(printout.status, Printout::Status::Ready);
    drawTwoPages(*printout.writer);
    // The end is call 9; finishPrintout returns true here because no call, the end included,
    // failed.
    EXPECT_TRUE(finishPrintout(*printout.writer, kNoPrinter));

    ASSERT_EQ(script.printouts().size(), 1u);
    const PrintRecording rec = script.printouts()[0];
    EXPECT_EQ(rec.orientation, Orientation::Landscape);
    EXPECT_EQ(rec.documentName, "日報");
    ASSERT_EQ(rec.pages.size(), 2u);
    // Each recorded call reads back as its op name and arguments, with points as "x,y" pairs; the
    // page break is not itself an entry of either page.
    EXPECT_EQ(rec.page(0), (QStringList{"scale 0,0 1020,4800", "font 12", "width 4",
                                        "box 40,170 980,370", "text 200,60 本店の詳細日報"}));
    EXPECT_EQ(rec.page(1), (QStringList{"width 1", "line 40,470 980,470"}));
    EXPECT_EQ(rec.texts(0), QStringList{"200,60 本店の詳細日報"});
    EXPECT_EQ(rec.calls, 9); // seven drawing calls, the new page and the end
    EXPECT_TRUE(rec.ended);
    EXPECT_FALSE(rec.aborted);
    // A printout that succeeds shows no message box at all.
    EXPECT_TRUE(script.boxes().empty());
}

// printer(true, k) makes call k fail. For k = 6 the page break fails, so 5 calls are recorded on
// one page; for k = 7 the second page's width fails, leaving 6 calls on 2 pages. The failing call
// is never counted (calls == k - 1), nothing after it reaches the recording, and the writer is
// aborted instead of ended, with exactly one box for every k tried.
TEST(Printer, FailureAtAnyCallShowsOneMessageAndAbortsWithNothingDrawnAfter) {
    // Calls: scale 1, font 2, width 3, box 4, text 5, new page 6, width 7, line 8, end 9.
    for (int k : {1, 4, 6, 7, 9}) {
        SCOPED_TRACE(k);
        TestScript script;
        script.printer(true, k).answer(Answer::Ok);
        Printout printout = startPrintout(Orientation::Portrait, QStringLiteral("doc"));
        ASSERT_EQ(printout.status, Printout::Status::Ready);
        drawTwoPages(*printout.writer);
        // Call 9 is the end, made only inside finishPrintout, so with k = 9 the writer has not
        // failed yet when drawing stops; for the other values it already has.
        EXPECT_EQ(printout.writer->failed(), k < 9);
        EXPECT_FALSE(finishPrintout(*printout.writer, kNoPrinter));

        const PrintRecording rec = script.printouts()[0];
        EXPECT_EQ(rec.calls, k - 1);
        // Two pages exist only once the page break, call 6, has gone through, that is for k of 7
        // and up.
        EXPECT_EQ(rec.pages.size(), k > 6 ? 2u : 1u);
        EXPECT_FALSE(rec.ended);
        EXPECT_TRUE(rec.aborted);
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, kNoPrinter);
        EXPECT_EQ(script.boxes()[0].buttons, Buttons::Ok);
        // The box carries the application's title constant and offers only an OK button.
        EXPECT_EQ(script.boxes()[0].title, kAppTitle);
    }
}

namespace {
// The bounding box of the dark pixels of an image.
QRect inkOf(const QImage& image) {
    // A default QRect is null, and uniting with a null rect gives the other one, so the result
    // grows from the first dark pixel on and stays null for an image with none. Only pixels with
    // qGray below 128 count, so antialiased edges lighter than mid grey are left out.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage blankImage() {
    // A 400 by 300 white image, the device area most surface tests map their scale onto.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
} // namespace

// The scale's two corners map onto the area's corners, each axis on its own. In the second case
// (510, 2400) is half of each range, so x = 50 + 150 = 200 and y = 40 + 100 = 140, and the box
// reaches the area's far corner (350, 240). In the third, y runs from 100 at the top to 0 at the
// bottom, so user y 0..50 becomes pixels 240 up to 140.
TEST(PainterSurface, UserCornersLandOnTheAreaCornersWithIndependentAxes) {
    struct Case {
        QPointF topLeft, bottomRight; // the scale
        QPointF from, to;             // a box in user units
        QRect expected;               // its ink in device pixels
    };
    const QRectF area(50, 40, 300, 200);
    const Case cases[] = {
        {{0, 0}, {1020, 4800}, {0, 0}, {1020, 4800}, QRect(50, 40, 300, 200)},
        {{0, 0}, {1020, 4800}, {510, 2400}, {1020, 4800}, QRect(200, 140, 150, 100)},
        // y growing upwards: the bottom-left quarter
        {{0, 100}, {100, 0}, {0, 0}, {50, 50}, QRect(50, 140, 150, 100)},
    };
    for (const Case& c : cases) {
        QImage image = blankImage();
        {
            QPainter painter(&image);
            PainterSurface surface(painter, area);
            surface.setScale(c.topLeft, c.bottomRight);
            surface.setLineWidth(1);
            surface.box(c.from, c.to);
        }
        const QRect ink = inkOf(image);
        EXPECT_NEAR(ink.left(), c.expected.left(), 1);
        EXPECT_NEAR(ink.top(), c.expected.top(), 1);
        // QRect::right() is left + width - 1, so adding 1 gives the far edge itself, 350 in the
        // first case, where the box's outline is drawn; one pixel either way allows for the pen.
        EXPECT_NEAR(ink.right(), c.expected.right() + 1, 1);
        EXPECT_NEAR(ink.bottom(), c.expected.bottom() + 1, 1);
    }
}

// The text point is a quarter across and a third down whatever the scale, which is pixel (100,
// 100) of the 400 by 300 image. The ink starts at or just right of and below that point, so the
// point is the text's top-left corner. The ink is the same size under a 1020 by 4800 scale as
// under 100 by 100, so the font size does not follow the scale.
TEST(PainterSurface, TextHangsFromItsTopLeftCornerAndIsNeverStretched) {
    QRect inks[2];
    const QPointF scales[2] = {{1020, 4800}, {100, 100}};
    for (int i = 0; i < 2; ++i) {
        QImage image = blankImage();
        {
            QPainter painter(&image);
            PainterSurface surface(painter, QRectF(0, 0, 400, 300));
            surface.setScale({0, 0}, scales[i]);
            surface.setFontSize(20);
            surface.text({scales[i].x() / 4, scales[i].y() / 3}, QStringLiteral("日"));
        }
        inks[i] = inkOf(image);
        EXPECT_GE(inks[i].left(), 100);
        EXPECT_LE(inks[i].left(), 106);
        EXPECT_GE(inks[i].top(), 100);
        EXPECT_LE(inks[i].top(), 112);
    }
    EXPECT_EQ(inks[0].size(), inks[1].size());
    // A height above 12 pixels rules out a glyph squeezed flat by the tall 4800-unit scale.
    EXPECT_GT(inks[0].height(), 12);
}

namespace {
// Counts page objects: "/Type /Page" must be followed by a character other than "s", so the page
// tree's "/Type /Pages" is left out. The bytes are read as Latin-1 so that each byte becomes one
// character.
int pdfPages(const std::string& bytes) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(bytes).count(page));
}

// Directory order is not sorted, so callers compare only lists of zero or one name.
std::vector<std::string> filesIn(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    return names;
}

} // namespace

// An unwritable file is told by its name and why, as a data file that cannot be saved is.
TEST(Printer, NoTargetAtAllIsNoPrinterAndAnUnwritableFileIsAFailure) {
    // Each case starts a printout whose printer writes a PDF. An empty file name counts as no
    // printer at all, with no failure text, while a file in the missing folder "none" fails with a
    // text naming the file, the path and the reason.
    TempDir dir;
    const std::string missing = (dir.path() / "none" / "a.pdf").string();
    const struct {
        const char* what;
        std::string pdf;
        Printout::Status status;
        std::string told;
    } cases[] = {
        {"a file without a name", "", Printout::Status::NoPrinter, ""},
        {"a file in a missing folder", missing, Printout::Status::Failed,
         "a.pdf を保存できませんでした。\rファイルを作成できません: " + missing +
             " (フォルダーまたはファイルがありません)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The hook plays the printer dialog's part: it sets the output file and the PDF format on
        // the QPrinter and returns true, so the choice goes ahead.
        setPrinterHook([&](QPrinter& printer) {
            printer.setOutputFileName(QString::fromStdString(c.pdf));
            printer.setOutputFormat(QPrinter::PdfFormat);
            return true;
        });
        Printout printout = startPrintout(Orientation::Portrait, QStringLiteral("doc"));
        EXPECT_EQ(printout.status, c.status);
        EXPECT_EQ(printout.writer, nullptr);
        EXPECT_EQ(printout.failureText.toStdString(), c.told);
        // The one box counted is the one printoutStarted shows: the printout's own failure text
        // when it has one, else the message passed in.
        TestScript script;
        script.answer(Answer::Ok);
        EXPECT_FALSE(printoutStarted(printout, kNoPrinter));
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text.toStdString(),
                  c.told.empty() ? kNoPrinter.toStdString() : c.told);
    }
    // Clearing the hook lets later printer choices take their usual path.
    setPrinterHook({});
    // Neither case leaves a file behind, not even a partly written one.
    EXPECT_TRUE(filesIn(dir).empty());
}

// printoutStarted looks only at the status here, since the writer is null. Ready returns true with
// no box and a cancel returns false silently. NoPrinter and Failed return false after one box with
// the message given, as these printouts carry no failure text.
TEST(Printer, OnlyAStartedPrintoutDrawsAndOnlyACancelIsSilent) {
    const struct {
        Printout::Status status;
        bool started, told;
    } cases[] = {{Printout::Status::Cancelled, false, false},
                 {Printout::Status::NoPrinter, false, true},
                 {Printout::Status::Failed, false, true},
                 {Printout::Status::Ready, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        TestScript script;
        if (c.told)
            script.answer(Answer::Ok);
        EXPECT_EQ(printoutStarted({c.status, nullptr}, kNoPrinter), c.started);
        ASSERT_EQ(script.boxes().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(script.boxes()[0].text, kNoPrinter);
            EXPECT_EQ(script.boxes()[0].buttons, Buttons::Ok);
        }
    }
}

// runPrintout runs the draw function only for a started printout and shows at most one box.
// silentWithoutPrinter drops the box only when there is no printer at all; an unavailable printer
// is still told. The last case chooses the pages last first and fails call 5. The draw function
// has already run once when a kept page is drawn again, so drawing happened, yet nothing is
// printed.
TEST(Printer, RunPrintoutDrawsOnlyAStartedPrintoutAndTellsEachFailureOnce) {
    enum Choice { Cancel, Unavailable, None, Chosen, FailingAtFirstCall, FailingWhenDrawnAgain };
    const struct {
        const char* what;
        Choice choice;
        bool silentWithoutPrinter;
        bool drawn, told, printed;
    } cases[] = {
        {"cancel", Cancel, false, false, false, false},
        {"unavailable printer", Unavailable, false, false, true, false},
        {"unavailable printer, silent without printer", Unavailable, true, false, true, false},
        {"no printer at all", None, false, false, true, false},
        {"no printer at all, silent without printer", None, true, false, false, false},
        {"printed", Chosen, false, true, false, true},
        {"failure while drawing", FailingAtFirstCall, false, true, true, false},
        // Last page first: the second page is kept and fails as it is drawn again.
        {"failure while a page is drawn again", FailingWhenDrawnAgain, false, true, true, false},
    };
    const QString message = QStringLiteral("失敗");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        switch (c.choice) {
        case Cancel:
            script.printer(false);
            break;
        case Unavailable:
            script.printerUnavailable();
            break;
        case None:
            script.noPrinter();
            break;
        case Chosen:
            script.printer(true);
            break;
        case FailingAtFirstCall:
            script.printer(true, 1);
            break;
        case FailingWhenDrawnAgain:
            // printerPages takes the page choice (all pages, one copy, collated, last page first)
            // and then the number of the call that fails.
            script.printerPages({{}, 1, true, true}, 5);
            break;
        }
        if (c.told)
            script.answer(Answer::Ok);
        // Set inside the draw function, so the test sees whether runPrintout ever called it.
        bool drawn = false;
        const bool printed = runPrintout(
            Orientation::Portrait, QStringLiteral("doc"),
            [&](PageWriter& writer) {
                drawn = true;
                drawTwoPages(writer);
            },
            {.failureMessage = message, .silentWithoutPrinter = c.silentWithoutPrinter});
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(printed, c.printed);
        ASSERT_EQ(script.boxes().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(script.boxes()[0].text, message);
        }
        if (c.drawn) {
            ASSERT_EQ(script.printouts().size(), 1u);
            // A drawn printout is aborted exactly when it was not printed.
            EXPECT_EQ(script.printouts()[0].aborted, !c.printed);
        }
    }
}

// PdfChoice makes the next printer choice a PDF at the given path. Nothing is on disk until
// finishPrintout. After it, the folder holds that PDF alone, with two pages and no temporary file
// beside it.
TEST(Printer, PrintToFileWritesThePdfOnlyWhenTheDocumentIsComplete) {
    TempDir dir;
    const std::string path = (dir.path() / "slips.pdf").string();
    PdfChoice choice(path);
    Printout printout = startPrintout(Orientation::Portrait, QStringLiteral("doc"));
    ASSERT_EQ(printout.status, Printout::Status::Ready);
    drawTwoPages(*printout.writer);
    EXPECT_FALSE(std::filesystem::exists(path)); // still unfinished
    EXPECT_TRUE(finishPrintout(*printout.writer, kNoPrinter));

    const std::string bytes = readBytes(path);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(pdfPages(bytes), 2);
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"slips.pdf"});
}

// After abort, further drawing and the end are ignored and the writer never counts as ended. An
// aborted PDF writes nothing: with no older file the folder stays empty, and an older file keeps
// its bytes.
TEST(Printer, AbortedPdfLeavesNoFileAndKeepsAnOlderOne) {
    for (bool older : {false, true}) {
        SCOPED_TRACE(older);
        TempDir dir;
        const std::string path = (dir.path() / "slips.pdf").string();
        if (older)
            writeBytes(path, "older");
        PdfChoice choice(path);
        Printout printout = startPrintout(Orientation::Portrait, QStringLiteral("doc"));
        ASSERT_EQ(printout.status, Printout::Status::Ready);
        drawTwoPages(*printout.writer);
        printout.writer->abort();
        printout.writer->text({0, 0}, QStringLiteral("after"));
        printout.writer->endDocument();
        EXPECT_FALSE(printout.writer->ended());
        if (older) {
            EXPECT_EQ(readBytes(path), "older");
        }
        EXPECT_EQ(filesIn(dir).size(), older ? 1u : 0u);
    }
}

// A disk that fills while the PDF is written: the printout says so, naming the file and why, the
// file of that name is the one from before, and nothing else is left beside it.
TEST(Printer, APdfThatDoesNotReachTheDiskWholeIsToldAndReplacesNothing) {
    // Each case makes the PDF fail on its way to disk in a different way. The room limit makes
    // writes fail with EFBIG and the failed flush gives EIO, and the error decides the wording of
    // the message.
    struct Case {
        const char* what;
        bool older;
        rlim_t room; // bytes a file may take; RLIM_INFINITY: as many as it likes
        bool noSync; // the data does not reach the disk when flushed
    };
    const Case cases[] = {
        {"no room at all, over an older file", true, 0, false},
        {"room for part of it, over an older file", true, 4096, false},
        {"room for part of it, no older file", false, 4096, false},
        {"room enough, but the flush to the disk fails", true, RLIM_INFINITY, true},
    };
    // Builds the expected message from the file's name, the step that failed, the full path and
    // the system's reason for the error number. A failed flush (EIO) reads as writing out to disk,
    // any other error as writing to the file.
    const auto toldOf = [](const std::string& path, int err) {
        return "sales.pdf を保存できませんでした。\r" +
               std::string(err == EIO ? "ファイルをディスクに書き出せません: "
                                      : "ファイルに書き込めません: ") +
               path + " (" + lukana::systemReason(err) + ")";
    };
    const QString message = QStringLiteral("失敗");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = (dir.path() / "sales.pdf").string();
        const std::string older = "%PDF-1.4 the good one of the same name";
        if (c.older)
            writeBytes(path, older);
        TestScript script;
        script.answer(Answer::Ok);
        setPrintoutHook({}); // the printer choice itself
        PdfChoice choice(path);
        if (c.noSync)
            lukana::setWriteFaultHook(
                [](lukana::WriteStage stage) { return stage == lukana::WriteStage::Sync; });
        bool printed = true;
        {
            // The room limit covers runPrintout alone and is lifted when the block ends, before
            // the file is read back.
            DiskRoom room(c.room);
            printed = runPrintout(Orientation::Portrait, QStringLiteral("sales"), drawTwoPages,
                                  {.failureMessage = message});
        }
        // Cleared before the first ASSERT, which would otherwise leave the test with the fault
        // hook still set.
        lukana::setWriteFaultHook({});
        EXPECT_FALSE(printed);
        ASSERT_EQ(script.boxes().size(), 1u);
        // The message names the path and the error: EIO for the failed flush, EFBIG for each room
        // limit, including 0, where not a byte fits.
        EXPECT_EQ(script.boxes()[0].text.toStdString(), toldOf(path, c.noSync ? EIO : EFBIG));
        if (c.older) {
            EXPECT_TRUE(readBytes(path) == older) << "the older file was replaced";
        }
        // Only the older file, if there was one, is left; the partly written PDF leaves nothing of
        // its own.
        EXPECT_EQ(filesIn(dir),
                  c.older ? std::vector<std::string>{"sales.pdf"} : std::vector<std::string>{});
    }
}

// The same on a real disk with 4 KiB left, over the good file of the same name.
TEST(Printer, APdfOntoARealFullDiskIsToldAndReplacesNothing) {
    // Mounting can need rights the test lacks; then the test is skipped rather than failed.
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small disk";
    const std::string path = (disk.path() / "sales.pdf").string();
    const std::string older = "%PDF-1.4 the good one of the same name";
    writeBytes(path, older);
    // The older file is written first and the disk is filled only after, to 4096 bytes free, so
    // the PDF runs out of room while the older file is already on the disk.
    disk.leaveFree(4096);
    TestScript script;
    script.answer(Answer::Ok);
    setPrintoutHook({}); // the printer choice itself
    PdfChoice choice(path);
    EXPECT_FALSE(runPrintout(Orientation::Portrait, QStringLiteral("sales"), drawTwoPages,
                             {.failureMessage = QStringLiteral("失敗")}));
    ASSERT_EQ(script.boxes().size(), 1u);
    // On a real full disk the reason given is the one for a disk without free space, not the
    // file-size one of the test above.
    EXPECT_EQ(script.boxes()[0].text.toStdString(),
              "sales.pdf を保存できませんでした。\rファイルに書き込めません: " + path +
                  " (ディスクの空き容量が足りません)");
    EXPECT_TRUE(readBytes(path) == older) << "the older file was replaced";
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
        names.insert(entry.path().filename().string());
    // Besides the file named filler, only the older PDF remains: no temporary PDF is left beside
    // them.
    EXPECT_EQ(names, (std::set<std::string>{"filler", "sales.pdf"}));
}

// A PDF is in grey when the printer dialog asked for grey, as a printer prints it.
TEST(Printer, APdfIsInGreyWhenTheDialogAskedForGrey) {
    // pdftoppm renders the PDF back to pixels; without it the test is skipped.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "no pdftoppm";
    for (const bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey" : "colour");
        TempDir dir;
        const std::string path = (dir.path() / "chart.pdf").string();
        {
            // PdfChoice's second argument adjusts the QPrinter as the dialog would, here its
            // colour mode.
            PdfChoice choice(path, [&](QPrinter& printer) {
                printer.setColorMode(grey ? QPrinter::GrayScale : QPrinter::Color);
            });
            Printout printout = startPrintout(Orientation::Portrait, QStringLiteral("chart"));
            ASSERT_EQ(printout.status, Printout::Status::Ready);
            printout.writer->setScale({0, 0}, {100, 100});
            // A red box over most of the page, so the centre pixel is inked in either mode.
            printout.writer->filledBox({10, 10}, {90, 90}, QColor(220, 0, 0));
            ASSERT_TRUE(finishPrintout(*printout.writer, kNoPrinter));
        }
        const QString image = QString::fromStdString((dir.path() / "page").string());
        // At 10 dots an inch into one file, named after the given prefix with ".ppm" added because
        // of -singlefile.
        ASSERT_EQ(QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("10"),
                                               QStringLiteral("-singlefile"),
                                               QString::fromStdString(path), image}),
                  0);
        const QImage page(image + QStringLiteral(".ppm"));
        ASSERT_FALSE(page.isNull());
        const QColor middle = page.pixelColor(page.width() / 2, page.height() / 2);
        EXPECT_LT(middle.green(), 200); // inked
        // A grey page gives equal red and green; in colour the red box keeps red far above green.
        EXPECT_EQ(middle.red() == middle.green(), grey)
            << middle.red() << " " << middle.green() << " " << middle.blue();
    }
}

// Under umask 022 a new PDF gets the usual 0644. A file written over keeps its own 0640 instead of
// taking that mode.
TEST(Printer, APdfGetsTheUsualModeAndOneWrittenOverKeepsItsOwn) {
    const struct {
        const char* what;
        int older; // mode of the file written over; 0: none
        int mode;
    } cases[] = {{"new file", 0, 0644}, {"written over", 0640, 0640}};
    UmaskGuard mask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = (dir.path() / "slips.pdf").string();
        if (c.older) {
            writeBytes(path, "older");
            ::chmod(path.c_str(), mode_t(c.older));
        }
        PdfChoice choice(path);
        Printout printout = startPrintout(Orientation::Portrait, QStringLiteral("doc"));
        ASSERT_EQ(printout.status, Printout::Status::Ready);
        drawTwoPages(*printout.writer);
        ASSERT_TRUE(finishPrintout(*printout.writer, kNoPrinter));
        EXPECT_EQ(readBytes(path).substr(0, 5), "%PDF-");
        EXPECT_EQ(modeOf(path), c.mode);
    }
}

// The pens are in pixels. The scale gives 2 pixels per x unit and 1 per y unit, yet the radius of
// 50 x units comes out as 100 pixels both across and up, so the pie stays round. Angles run
// counter-clockwise as seen even though y grows downward. From near 0 to about π/2 the up-right
// quarter fills in palette colour 9, and from about π to 3π/2 the down-left one fills in colour
// 10.
TEST(PainterSurface, PieRunsCounterClockwiseAsSeenAndStaysRoundOnANonSquareScale) {
    QImage image = blankImage();
    {
        QPainter painter(&image);
        PainterSurface surface(painter, QRectF(0, 0, 400, 300), PainterSurface::PenUnit::Pixel);
        surface.setScale({0, 0}, {200, 300}); // x units twice as wide as y units
        surface.setFillSolid(true);
        surface.setFillColor(paletteColor(9));
        surface.pie({100, 150}, 50, 1e-10, 3.1415 / 2); // the up-right quarter on screen
        surface.setFillColor(paletteColor(10));
        surface.pie({100, 150}, 50, 3.1415, 3.1415 * 1.5); // the down-left quarter
    }
    // centre (200, 150) px, radius 100 px
    EXPECT_EQ(image.pixelColor(250, 100), QColor(0, 0, 255));
    // Palette colour 9 reads back as pure blue and 10 as pure green; the up-left quarter, outside
    // both wedges, stays white.
    EXPECT_EQ(image.pixelColor(150, 200), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(150, 100), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(202, 55), QColor(Qt::white)); // 95 px straight up: inside
    EXPECT_EQ(image.pixelColor(202, 45), QColor(Qt::white)); // 105 px: outside
}

// The scale runs x from -100 to 300 and y from 300 at the top down to 0, one user unit a pixel.
// The box from (0, 300) to (9, 291) is pixels (100, 0) through (109, 9), with both corners filled
// in palette colour 12 and nothing past them. print moves the text position back to the scale's
// left edge, -100, and one line height down, a negative step since y grows upward.
TEST(PainterSurface, FilledBoxCoversBothCornersAndPrintMovesOneLineDownToTheLeftEdge) {
    QImage image = blankImage();
    QPointF after;
    double line = 0;
    {
        QPainter painter(&image);
        PainterSurface surface(painter, QRectF(0, 0, 400, 300), PainterSurface::PenUnit::Pixel);
        surface.setScale({-100, 300}, {300, 0}); // y up
        surface.filledBox({0, 300}, {9, 291}, paletteColor(12));
        surface.setTextPosition({50, 200});
        surface.print(QStringLiteral("日"));
        after = surface.textPosition();
        line = surface.lineHeight();
    }
    EXPECT_EQ(image.pixelColor(100, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(109, 9), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(110, 10), QColor(Qt::white));
    EXPECT_LT(line, 0);
    EXPECT_DOUBLE_EQ(after.x(), -100);
    EXPECT_DOUBLE_EQ(after.y(), 200 + line);
}

// The recording writer is used with no printer behind it, so every call lands on its first page.
// The second print goes one line down at x 0, the scale's left edge. 10 points at 1.2 spacing is
// 240 twips, and the arithmetic spreads 3900 y units over 11 inches of 1440 twips. That gives 240
// × 3900 / 15840 ≈ 59.09 units, so the text lands at y ≈ 394.09.
TEST(Printer, RecordsColoursFillsWedgesAndPrintedLines) {
    auto rec = std::make_shared<PrintRecording>();
    RecordingPageWriter writer(rec);
    writer.setScale({0, 0}, {2200, 3900});
    writer.setForeColor(paletteColor(9));
    writer.line({0, 0}, {2000, 0}, paletteColor(12));
    writer.setFillSolid(true);
    writer.setFillColor(paletteColor(10));
    writer.pie({1100, 1000}, 600, 0, 1.5);
    writer.filledBox({20, 330}, {80, 360}, paletteColor(9));
    writer.setFontSize(10);
    writer.setTextPosition({100, 335});
    // A semicolon inside a text is kept as it stands in the recorded call.
    writer.print(QStringLiteral("9時; 30"));
    writer.print(QStringLiteral("次"));
    // clear is recorded like any other call, as "clear".
    writer.clear();
    const double line = 10 * 1.2 * 20 * 3900 / (11 * 1440.0);
    EXPECT_EQ(rec->page(0), (QStringList{
                                "scale 0,0 2200,3900",
                                "fore 0,0,255",
                                "line 0,0 2000,0 255,0,0",
                                "solid 1",
                                "fill 0,255,0",
                                "pie 1100,1000 600 0 1.5",
                                "fillbox 20,330 80,360 0,0,255",
                                "font 10",
                                "text 100,335 9時; 30",
                                QStringLiteral("text 0,%1 次").arg(335 + line, 0, 'g', 10),
                                "clear",
                            }));
}

// textBetweenRules gets the rules at 200 and 600 units, a y of 100 and a font size of 10. Whether
// a text fits at 10 points is judged against the 400 units between the rules less one digit's
// width. Whatever its width, the ink must start right of pixel 100 and end left of pixel 300, at
// most one digit's width in from it, so the figure is right-aligned against the right rule.
TEST(PainterSurface, AFittedFigureEndsJustInsideItsRuleWhateverItsWidth) {
    // Two user units a pixel; the rules at 200 and 600 units are pixels 100 and 300. The last
    // texts are wider than the rules at 10 points: drawn smaller, the longest cut as well.
    const QString nines = QStringLiteral("999,").repeated(7);
    const struct {
        QString text;
        bool fitsAtTen;
    } cases[] = {
        {QStringLiteral("0"), true},
        {QStringLiteral("-¥99,999,999"), true},
        {QStringLiteral("金額計"), true},
        {QStringLiteral("@1,666.6"), true},
        {QStringLiteral("-¥") + nines + QStringLiteral("999"), false},
        {QStringLiteral("金額計").repeated(6), false},
        {QStringLiteral("-¥") + nines + nines + QStringLiteral("999"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QImage image = blankImage();
        double digitPixels = 0;
        {
            QPainter painter(&image);
            PainterSurface surface(painter, QRectF(0, 0, 400, 300));
            surface.setScale({0, 0}, {800, 600});
            surface.setFontSize(10);
            EXPECT_EQ(surface.textWidth(c.text) < 400 - surface.textWidth(QStringLiteral("0")),
                      c.fitsAtTen);
            textBetweenRules(surface, 200, 600, 100, c.text, 10);
            // A digit's width in units, halved at two units a pixel.
            digitPixels = surface.textWidth(QStringLiteral("0")) / 2;
        }
        const QRect ink = inkOf(image);
        EXPECT_GT(ink.left(), 100);
        EXPECT_LT(ink.right(), 300);
        EXPECT_GE(ink.right(), 300 - digitPixels);
    }
}

// 47244 dots a metre is 1200 dots an inch (1200 / 0.0254 ≈ 47244), so the paper is 9600 device
// units wide in portrait and 13200 in landscape. The paper surface and the recorder get the same
// scale and font size. The recorder's text widths must match the painted ones to 1e-9 in either
// orientation, and a recorded text call carries that same width.
TEST(Printer, TheRecordingMeasuresTextsAsA1200DotPrinterOnItsNominalPage) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(47244);
    device.setDotsPerMeterY(47244);
    QPainter painter(&device);
    for (Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        const bool portrait = orientation == Orientation::Portrait;
        PainterSurface paper(painter, QRectF(0, 0, (portrait ? 8 : 11) * 1200, 1000));
        auto recording = std::make_shared<PrintRecording>();
        recording->orientation = orientation;
        RecordingPageWriter recorder(recording);
        // The same setting calls reach both through the DrawingSurface interface, so they start
        // from identical states.
        for (DrawingSurface* surface :
             {static_cast<DrawingSurface*>(&paper), static_cast<DrawingSurface*>(&recorder)}) {
            surface->setScale({0, 0}, {3200, 4000});
            surface->setFontSize(9);
        }
        for (const QString& text : {QStringLiteral("-¥99,999,999"), QStringLiteral("金額計")}) {
            EXPECT_GT(recorder.textWidth(text), 0);
            EXPECT_NEAR(recorder.textWidth(text), paper.textWidth(text), 1e-9);
        }
        recorder.text({10, 20}, QStringLiteral("本店"));
        // The width stored on the last recorded call of the first page, the text just drawn.
        EXPECT_DOUBLE_EQ(recording->pages[0].back().width, paper.textWidth(QStringLiteral("本店")));
    }
}

// The PDF's fonts are read from its /BaseFont names, and every one of them must be the Japanese
// face, so no text falls back to another font.
TEST(Printer, PdfTextsAreInTheJapanesePageFace) {
    TempDir dir;
    const std::string path = (dir.path() / "list.pdf").string();
    PdfChoice choice(path);
    Printout printout = startPrintout(Orientation::Landscape, QStringLiteral("doc"));
    ASSERT_EQ(printout.status, Printout::Status::Ready);
    printout.writer->setScale({0, 0}, {3200, 4000});
    printout.writer->setFontSize(8);
    printout.writer->text({110, 340}, QStringLiteral("合計 -¥99,999,999 本店 2003/ 4/ 1 @1,666.6"));
    ASSERT_TRUE(finishPrintout(*printout.writer, kNoPrinter));

    // Captures the name after "/BaseFont /", stopping at whitespace or a PDF delimiter.
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s/<>\\[\\]]+)"));
    QStringList fonts;
    for (const QRegularExpressionMatch& m :
         baseFont.globalMatch(QString::fromLatin1(readBytes(path))))
        fonts << m.captured(1);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) // subsets are named "ABCDEF+IPAPGothic"
        EXPECT_TRUE(font.endsWith(QStringLiteral("IPAPGothic"))) << font.toStdString();
}

namespace {

// Four pages, each marked with its number in two printed lines over a rule. Each page relies on
// what the pages before it set: the scale and size of the first, the pen width of the second,
// the colour and size of the third.
void drawFourPages(PageWriter& writer) {
    writer.setScale({0, 0}, {1000, 1000});
    writer.setFontSize(12);
    // Each page prints its mark twice from (100, 100), the second a line lower, then draws its
    // rule. Settings changed after the rule take effect only from the next page on.
    for (int page = 1; page <= 4; ++page) {
        if (page > 1)
            writer.newPage();
        writer.setTextPosition({100, 100});
        writer.print(QStringLiteral("p%1").arg(page));
        writer.print(QStringLiteral("p%1").arg(page));
        writer.line({100, 400}, {900, 400});
        if (page == 2)
            writer.setLineWidth(4);
        if (page == 3) {
            writer.setForeColor(paletteColor(12));
            writer.setFontSize(9);
        }
    }
    // The draw function ends the document itself.
    writer.endDocument();
}

// The texts of each recorded page: "p2 | p3".
QString printedPages(const PrintRecording& rec) {
    QStringList pages;
    for (size_t i = 0; i < rec.pages.size(); ++i)
        pages << rec.texts(i).join(QLatin1Char(' '));
    return pages.join(QStringLiteral(" | "));
}

// Each recorded page's drawings with every setting in force as each was drawn, those made on
// earlier pages included: "line 100,400 900,400; scale 0,0 1000,1000 font 12 width 4 …".
std::vector<QStringList> drawnAsSeen(const PrintRecording& rec) {
    // What a surface starts with.
    std::map<PrintOp, QString> settings = {{PrintOp::FontSize, "font 10"},
                                           {PrintOp::LineWidth, "width 1"},
                                           {PrintOp::ForeColor, "fore 0,0,0"},
                                           {PrintOp::FillColor, "fill 0,0,0"},
                                           {PrintOp::FillSolid, "solid 0"}};
    // The settings map lives across pages, so each page sees what earlier ones set. std::map keeps
    // the ops in enum order, so the joined settings read the same whatever order the calls came
    // in. Scale has no starting value and shows only once set.
    std::vector<QStringList> pages;
    for (const std::vector<PrintCall>& page : rec.pages) {
        QStringList drawn;
        for (const PrintCall& call : page) {
            switch (call.op) {
            case PrintOp::Scale:
            case PrintOp::FontSize:
            case PrintOp::LineWidth:
            case PrintOp::ForeColor:
            case PrintOp::FillColor:
            case PrintOp::FillSolid:
                // Each setting call replaces the earlier value of its op, kept as its recorded
                // text.
                settings[call.op] = call.toString();
                break;
            // Every other call is a drawing, listed with all the settings it was drawn under.
            default: {
                QStringList seen;
                for (const auto& setting : settings)
                    seen << setting.second;
                drawn << call.toString() + QStringLiteral("; ") + seen.join(QLatin1Char(' '));
            }
            }
        }
        pages.push_back(drawn);
    }
    return pages;
}

} // namespace

// The document is drawn once whatever the order and copies; each page printed draws as it
// stands in the whole document, with what the pages before it set.
TEST(Printer, OnlyTheChosenPagesArePrintedInTheOrderAndCopiesChosen) {
    const struct {
        const char* pages;
        int copies;
        bool collate;
        bool reverse;
        std::vector<int> printed; // the document's pages, in the order printed
    } cases[] = {
        {"", 1, true, false, {1, 2, 3, 4}},     {"2-3", 1, true, false, {2, 3}},
        {"1,4", 1, true, false, {1, 4}},        {"2-3", 2, true, false, {2, 3, 2, 3}},
        {"2-3", 2, false, false, {2, 2, 3, 3}}, {"", 2, false, false, {1, 1, 2, 2, 3, 3, 4, 4}},
        {"", 1, true, true, {4, 3, 2, 1}},      {"1,3-9", 1, true, true, {4, 3, 1}},
        {"2-3", 2, true, true, {3, 2, 3, 2}},   {"2-3", 2, false, true, {3, 3, 2, 2}},
        {"3", 3, false, false, {3, 3, 3}},      {"1,3", 2, false, true, {3, 3, 1, 1}},
    };
    // The whole document, drawn once in order, is the reference each chosen run is compared with.
    TestScript whole;
    whole.printer(true);
    runPrintout(Orientation::Portrait, QStringLiteral("doc"), drawFourPages);
    ASSERT_EQ(whole.printouts().size(), 1u);
    const PrintRecording all = whole.printouts()[0];
    ASSERT_EQ(all.pages.size(), 4u);
    const std::vector<QStringList> allSeen = drawnAsSeen(all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        SCOPED_TRACE(c.copies);
        SCOPED_TRACE(c.collate ? "collated" : "uncollated");
        SCOPED_TRACE(c.reverse ? "reverse" : "in order");
        TestScript script;
        // The page choice is ranges, copies, collate and last page first. "1,3-9" reversed keeps
        // pages 1, 3 and 4, since pages past the fourth are dropped, and prints them as 4 3 1.
        // "2-3" twice, uncollated and reversed, keeps each page's copies together, last first: 3 3
        // 2 2.
        script.printerPages({QPageRanges::fromString(QString::fromLatin1(c.pages)), c.copies,
                             c.collate, c.reverse});
        int drawn = 0;
        EXPECT_TRUE(runPrintout(Orientation::Portrait, QStringLiteral("doc"), [&](PageWriter& w) {
            ++drawn;
            drawFourPages(w);
        }));
        // Whatever the pages, copies and order, the draw function runs once.
        EXPECT_EQ(drawn, 1);
        ASSERT_EQ(script.printouts().size(), 1u);
        const PrintRecording printed = script.printouts()[0];
        QStringList expected;
        for (int page : c.printed)
            expected << all.texts(size_t(page - 1)).join(QLatin1Char(' '));
        EXPECT_EQ(printedPages(printed), expected.join(QStringLiteral(" | ")));
        const std::vector<QStringList> seen = drawnAsSeen(printed);
        ASSERT_EQ(seen.size(), c.printed.size());
        // Each printed page must carry the drawings and settings of the reference page it stands
        // for, so page 3 printed alone still gets the width 4 set on page 2.
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i].join(QLatin1Char('\n')).toStdString(),
                      allSeen[size_t(c.printed[i] - 1)].join(QLatin1Char('\n')).toStdString())
                << "printed page " << i + 1;
        EXPECT_TRUE(printed.ended);
    }
}

// Pages chosen past the end of the document print nothing, say so, and leave no file.
TEST(Printer, PagesChosenPastTheEndPrintNothingAndSaySo) {
    // "5-6" chooses only pages past the end of the four-page document. In either order the
    // printout is aborted, not ended, with one box saying no page was chosen and nothing was
    // printed.
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reverse" : "in order");
        TestScript script;
        script.printerPages({QPageRanges::fromString(QStringLiteral("5-6")), 1, true, reverse})
            .answer(Answer::Ok);
        EXPECT_FALSE(runPrintout(Orientation::Portrait, QStringLiteral("doc"), drawFourPages));
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, "選ばれたページはありません。何も印刷しませんでした。");
        ASSERT_EQ(script.printouts().size(), 1u);
        EXPECT_FALSE(script.printouts()[0].ended);
        EXPECT_TRUE(script.printouts()[0].aborted);
    }
    // The same choice made through a PDF leaves the folder empty.
    TempDir dir;
    const std::string path = (dir.path() / "none.pdf").string();
    TestScript script;
    script.answer(Answer::Ok);
    setPrintoutHook({}); // the printer choice itself
    {
        PdfChoice pdf(path, [](QPrinter& printer) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(QPageRanges::fromString(QStringLiteral("5-6")));
        });
        EXPECT_FALSE(runPrintout(Orientation::Portrait, QStringLiteral("doc"), drawFourPages));
    }
    EXPECT_EQ(script.boxes().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The dialog's pages and copies decide how many pages the PDF holds: "2-3" once is 2, all four
// twice is 8, page 4 three times is 3. The same path is reused, so each run must replace the file
// for its count to match.
TEST(Printer, APdfHoldsThePagesAndCopiesAskedForInThePrinterDialog) {
    const struct {
        const char* pages;
        int copies;
        int written;
    } cases[] = {{"2-3", 1, 2}, {"", 2, 8}, {"4", 3, 3}};
    TempDir dir;
    const std::string path = (dir.path() / "pages.pdf").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        SCOPED_TRACE(c.copies);
        setPrinterHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path));
            // An empty range string leaves the printer's range as it was, so every page is
            // printed.
            if (*c.pages) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(QPageRanges::fromString(QString::fromLatin1(c.pages)));
            }
            printer.setCopyCount(c.copies);
            return true;
        });
        EXPECT_TRUE(runPrintout(Orientation::Portrait, QStringLiteral("doc"), drawFourPages));
        EXPECT_EQ(pdfPages(readBytes(path)), c.written);
    }
    setPrinterHook({});
}

// The printer dialog's order and copies reach the PDF, its document drawn once: its pages read
// back in the order and copies asked for.
TEST(Printer, APdfHoldsItsPagesInTheOrderAndCopiesTheDialogAsksForDrawnOnce) {
    // pdftotext extracts each page's text, with pages separated by form feeds; without it the test
    // is skipped.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "no pdftotext";
    const struct {
        const char* pages;
        int copies;
        bool collate;
        bool reverse;
        const char* printed; // the document's pages
    } cases[] = {
        {"", 1, true, true, "4 3 2 1"},          {"", 2, false, false, "1 1 2 2 3 3 4 4"},
        {"", 2, true, false, "1 2 3 4 1 2 3 4"}, {"2-3", 2, false, true, "3 3 2 2"},
        {"1,3", 2, true, true, "3 1 3 1"},
    };
    TempDir dir;
    const std::string path = (dir.path() / "order.pdf").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        SCOPED_TRACE(c.copies);
        SCOPED_TRACE(c.collate ? "collated" : "uncollated");
        SCOPED_TRACE(c.reverse ? "reverse" : "in order");
        int drawn = 0;
        {
            PdfChoice pdf(path, [&](QPrinter& printer) {
                if (*c.pages) {
                    printer.setPrintRange(QPrinter::PageRange);
                    printer.setPageRanges(QPageRanges::fromString(QString::fromLatin1(c.pages)));
                }
                printer.setCopyCount(c.copies);
                printer.setCollateCopies(c.collate);
                printer.setPageOrder(c.reverse ? QPrinter::LastPageFirst
                                               : QPrinter::FirstPageFirst);
            });
            EXPECT_TRUE(
                runPrintout(Orientation::Portrait, QStringLiteral("doc"), [&](PageWriter& writer) {
                    ++drawn;
                    drawFourPages(writer);
                }));
        }
        // The order and copies come from the PDF alone, not from drawing the document again.
        EXPECT_EQ(drawn, 1);
        QProcess reader;
        reader.start(pdftotext, {QString::fromStdString(path), QStringLiteral("-")});
        ASSERT_TRUE(reader.waitForFinished());
        // One line a page: its texts, "p4 p4".
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput())
                                .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QStringList expected;
        for (const QString& page : QString::fromLatin1(c.printed).split(QLatin1Char(' ')))
            expected << QStringLiteral("p%1 p%1").arg(page);
        // Each page's text is collapsed to single spaces, and pages left empty, such as the piece
        // after the last form feed, are dropped.
        for (QString& page : pages)
            page = page.simplified();
        pages.removeAll(QString());
        EXPECT_EQ(pages.join(QStringLiteral(" | ")).toStdString(),
                  expected.join(QStringLiteral(" | ")).toStdString());
    }
}

// Each start records what the printer offers before the hook picks a new size. The first offer is
// A4, after forgetPaperSize, the second is the B5 just chosen and the third the A5. The
// orientation offered is that of the printout being started, not of the one before.
TEST(Printer, TheNextPrinterChoiceOffersThePaperSizeLastChosen) {
    // Cleared first so the first offer is the default size, and again at the end so the last
    // choice does not carry past this test.
    forgetPaperSize();
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "a.pdf").string());
    QStringList offered;
    const auto choose = [&](QPageSize::PageSizeId size) {
        // size is captured by value because the hook runs inside startPrintout, after choose has
        // returned and its parameter is gone. offered and path outlive the hook, which is cleared
        // below.
        setPrinterHook([&, size](QPrinter& printer) {
            offered << QStringLiteral("%1 %2").arg(printer.pageLayout().pageSize().key(),
                                                   printer.pageLayout().orientation() ==
                                                           QPageLayout::Landscape
                                                       ? QStringLiteral("landscape")
                                                       : QStringLiteral("portrait"));
            printer.setPageSize(QPageSize(size));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
    };
    const std::pair<QPageSize::PageSizeId, Orientation> printouts[] = {
        {QPageSize::B5, Orientation::Portrait},
        {QPageSize::A5, Orientation::Landscape},
        {QPageSize::A4, Orientation::Portrait}};
    for (const auto& [size, orientation] : printouts) {
        choose(size);
        Printout printout = startPrintout(orientation, QStringLiteral("doc"));
        EXPECT_EQ(printout.status, Printout::Status::Ready);
    }
    setPrinterHook({});
    forgetPaperSize();
    // Each printout keeps the orientation its layout is drawn for.
    EXPECT_EQ(offered.join(QStringLiteral(", ")).toStdString(),
              "A4 portrait, ISOB5 landscape, A5 portrait");
}

namespace {

// What each setting of the recording holds where a text is drawn: every call that draws
// nothing sets what the drawings after it rely on.
std::vector<std::map<PrintOp, std::vector<double>>> settingsAtTexts(const PrintRecording& r) {
    // Settings are kept by op with their raw arguments and persist across pages; each text takes a
    // copy of them as they stand.
    std::map<PrintOp, std::vector<double>> inForce;
    std::vector<std::map<PrintOp, std::vector<double>>> atTexts;
    for (const std::vector<PrintCall>& page : r.pages)
        for (const PrintCall& call : page)
            switch (call.op) {
            case PrintOp::Text:
                atTexts.push_back(inForce);
                break;
            case PrintOp::Line:
            case PrintOp::Box:
            case PrintOp::FilledBox:
            case PrintOp::Pie:
            case PrintOp::Clear:
                break;
            default:
                // Every other op counts as a setting, its latest arguments replacing the earlier
                // ones.
                inForce[call.op] = call.args;
            }
    return atTexts;
}

} // namespace

// Every setting the drawing interface offers is made on the first page, a text drawn on the
// second: wherever that page is drawn again (the last page first, a further copy, a page chosen
// alone), its text is drawn with every setting as when the page was first drawn.
TEST(Printer, APageDrawnAgainHasEverySettingItWasDrawnWith) {
    using Kind = DrawingSetting::Kind;
    // One setting of each kind: the scale corners, font size 14, width 7, red and blue colours and
    // a solid fill. The static_assert stops the build when the number of kinds differs from this
    // list's length.
    const DrawingSetting settings[] = {
        {Kind::Scale, {0, 0}, {500, 700}},      {Kind::FontSize, {}, {}, 14},
        {Kind::LineWidth, {}, {}, 7},           {Kind::ForeColor, {}, {}, 0, Qt::red},
        {Kind::FillColor, {}, {}, 0, Qt::blue}, {Kind::FillSolid, {}, {}, 1},
    };
    static_assert(std::size(settings) == size_t(Kind::Count), "a setting left out here");
    const auto draw = [&](PageWriter& writer) {
        for (const DrawingSetting& setting : settings)
            setting.makeOn(writer);
        writer.text({10, 10}, QStringLiteral("p1"));
        writer.newPage();
        writer.text({10, 10}, QStringLiteral("p2"));
    };
    // drawChosenPages runs the page choice over a bare recording writer, and the settings at each
    // text are what get compared.
    const auto recorded = [&](const PageChoice& choice) {
        auto recording = std::make_shared<PrintRecording>();
        RecordingPageWriter writer(recording);
        drawChosenPages(writer, choice, draw);
        return settingsAtTexts(*recording);
    };
    // The default choice draws both pages once, in order. All settings are made before either
    // text, so straight[1], the settings at the second page's text, is what every text in every
    // choice must see.
    const auto straight = recorded({});
    ASSERT_EQ(straight.size(), 2u);
    const PageChoice choices[] = {
        {{}, 1, true, true},
        {{}, 2, true, false},
        {{}, 2, false, false},
        {QPageRanges::fromString(QStringLiteral("2")), 1, true, false},
        {QPageRanges::fromString(QStringLiteral("2")), 2, true, true},
    };
    for (const PageChoice& choice : choices) {
        SCOPED_TRACE(testing::Message() << choice.pages.toString().toStdString() << " x"
                                        << choice.copies << (choice.reverse ? " reversed" : ""));
        const auto atTexts = recorded(choice);
        EXPECT_FALSE(atTexts.empty());
        for (const auto& atText : atTexts)
            EXPECT_TRUE(atText == straight[1]);
    }
}
