// Printouts through a print server of the tests' own (tests/print_server.sh): chosen in the
// print dialog on its default printer, and read back from what the printer made of them.
#include "platform/printing/printer.h"
#include "platform/windows/dialogs.h"
#include "support/combo_choice.h"
#include "support/next_dialog.h"
#include "support/print_server.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>

using namespace lukana::platform;

namespace {

// Four pages, each holding its number: "p1" to "p4".
void drawNumberedPages(PageWriter& writer) {
    writer.setScale({0, 0}, {1000, 1000});
    writer.setFontSize(20);
    for (int page = 1; page <= 4; ++page) {
        if (page > 1)
            writer.newPage();
        writer.text({100, 100}, QStringLiteral("p%1").arg(page));
    }
}

} // namespace

// The pages, their order and the copies chosen in the print dialog come out of the printer as
// chosen: each page once in its place, however the choice is split between the program, which
// draws the pages chosen in the order chosen, and the printer, which makes the copies. A page
// order left to the printer as well would turn the pages back.
TEST(PrintServer, ThePrinterMakesThePagesOrderAndCopiesChosenInThePrintDialog) {
    REQUIRE_PRINT_SERVER();
    const struct {
        DialogChoice choice;
        const char* printed;
    } cases[] = {
        {{"", 1, true, false}, "p1 | p2 | p3 | p4"},
        {{"", 1, true, true}, "p4 | p3 | p2 | p1"},
        {{"2-3", 1, true, false}, "p2 | p3"},
        {{"2-2", 1, true, true}, "p2"},
        {{"1,3-4", 1, true, false}, "p1 | p3 | p4"},
        {{"2", 1, true, false}, "p2"},
        {{"1,3-4", 1, true, true}, "p4 | p3 | p1"},
        {{"2-3", 2, true, false}, "p2 | p3 | p2 | p3"},
        {{"2-3", 2, false, false}, "p2 | p2 | p3 | p3"},
        {{"2-3", 2, true, true}, "p3 | p2 | p3 | p2"},
        {{"1,4", 2, false, true}, "p4 | p4 | p1 | p1"},
        {{"", 2, true, true}, "p4 | p3 | p2 | p1 | p4 | p3 | p2 | p1"},
        // Typed full-width, as every figure box takes them.
        {{"２", 1, true, false}, "p2"},
        {{"１－３", 1, true, false}, "p1 | p2 | p3"},
        {{"１，３", 1, true, true}, "p3 | p1"},
        {{"１, ３－４", 1, true, false}, "p1 | p3 | p4"},
    };
    forgetPaperSize();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.choice.range << "\" x" << c.choice.copies
                                        << (c.choice.collate ? " collated" : " uncollated")
                                        << (c.choice.reverse ? " reversed" : ""));
        const QString title = uniqueTitle();
        const QStringList pages = printedThroughTheDialog(c.choice, title, [&] {
            EXPECT_TRUE(runPrintout(Orientation::Portrait, title, drawNumberedPages));
        });
        EXPECT_EQ(pages.join(QStringLiteral(" | ")).toStdString(), c.printed);
    }
}

// Pages chosen past the end send the printer nothing, not even a blank sheet: a job once begun
// on a print server comes out whatever is done with it afterwards. The job printed after them
// comes out, and none before it.
TEST(PrintServer, PagesChosenPastTheEndReachNoPrinter) {
    REQUIRE_PRINT_SERVER();
    forgetPaperSize();
    for (const DialogChoice& choice :
         {DialogChoice{"9", 1, true, false}, DialogChoice{"5-6", 2, false, true}}) {
        SCOPED_TRACE(choice.range);
        const QString nothing = uniqueTitle();
        {
            TestScript script;
            script.answer(Answer::Ok);
            setPrintoutHook({});
            setPrinterHook({});
            actOnNextDialog([&](QDialog& dialog) { chooseOnThePrinter(dialog, choice); });
            EXPECT_FALSE(runPrintout(Orientation::Portrait, nothing, drawNumberedPages));
            ASSERT_EQ(script.boxes().size(), 1u);
            EXPECT_EQ(script.boxes()[0].text, kNoPageChosen);
        }
        const QString after = uniqueTitle();
        const QStringList pages = printedThroughTheDialog({"2", 1, true, false}, after, [&] {
            EXPECT_TRUE(runPrintout(Orientation::Portrait, after, drawNumberedPages));
        });
        EXPECT_EQ(pages.join(QStringLiteral(" | ")).toStdString(), "p2");
        const QDir out(printServer() + QStringLiteral("/out"));
        for (const QString& job : out.entryList({QStringLiteral("job-*.job")}, QDir::Files)) {
            QFile file(out.filePath(job));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().startsWith("title=" + nothing.toUtf8() + '\n'))
                << job.toStdString();
        }
    }
}

// Pages typed in ページ指定 that cannot be read are refused in Japanese, the dialog staying
// open to have them typed again; the toolkit's own check of them, which refuses every entry in
// English, never shows.
TEST(PrintServer, APageListThatCannotBeReadIsRefusedInJapanese) {
    REQUIRE_PRINT_SERVER();
    ToolkitBoxes toolkit;
    for (const char* typed : {"", "x", "3-1", "2,"}) {
        SCOPED_TRACE(typed);
        TestScript script;
        script.answer(Answer::Ok);
        setPrintoutHook({});
        setPrinterHook({});
        bool stayedOpen = false;
        actOnNextDialog([&](QDialog& dialog) {
            ASSERT_EQ(dialogChild<QComboBox>(dialog, "printers")->currentText(),
                      QStringLiteral("lukana-pdf"));
            clickButton(dialogChild<QRadioButton>(dialog, "pagesRadioButton"));
            typeOver(dialogChild<QLineEdit>(dialog, "pagesLineEdit"), QString::fromLatin1(typed));
            clickButton(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
            stayedOpen = dialog.isVisible();
            dialog.reject();
        });
        QPrinter printer(QPrinter::HighResolution);
        EXPECT_FALSE(choosePrinter(printer));
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, kPageListUnreadable);
    }
    EXPECT_EQ(toolkit.texts.join(u'|').toStdString(), "");
}

// ページ指定 takes a click as every box does: pages typed, a click and 3 are page 3; a further
// click places the caret.
TEST(PrintServer, ThePageListSelectsOnAClick) {
    REQUIRE_PRINT_SERVER();
    setPrinterHook({});
    actOnNextDialog([&](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        clickButton(dialogChild<QRadioButton>(dialog, "pagesRadioButton"));
        auto* pages = dialogChild<QLineEdit>(dialog, "pagesLineEdit");
        ASSERT_TRUE(pages && pages->isEnabled());
        typeOver(pages, QStringLiteral("1-2"));
        pages->clearFocus(); // the box left
        userClick(pages);
        typeText(pages, QStringLiteral("3"));
        EXPECT_EQ(pages->text(), QStringLiteral("3"));
        userClick(pages);
        typeText(pages, QStringLiteral("4"));
        EXPECT_EQ(pages->text(), QStringLiteral("34"));
        dialog.reject();
    });
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_FALSE(choosePrinter(printer));
}

namespace {

// One page, "paper".
void drawOnePage(PageWriter& writer) {
    writer.setScale({0, 0}, {1000, 1000});
    writer.text({100, 100}, QStringLiteral("paper"));
}

// What the user does in the printer's properties: nothing, or they open, show a paper, and are
// left with a paper chosen or with Cancel.
struct InProperties {
    bool open = false;
    QPageSize::PageSizeId choose = QPageSize::Custom; // Custom: the paper shown is kept
    const char* turnTo = "";                          // "portrait", "landscape" or "" to keep
    bool cancel = false;
};

// Opens the properties as the user does, notes the paper they show ("516x729 portrait"), makes
// the choice there and closes them.
QString useProperties(QDialog& printDialog, const InProperties& in) {
    QString shown;
    actOnNextDialog([&](QDialog& properties) {
        auto* sizes = dialogChild<QComboBox>(properties, "pageSizeCombo");
        auto* landscape = dialogChild<QRadioButton>(properties, "landscape");
        ASSERT_TRUE(sizes && landscape);
        const auto orientation = [&] {
            return landscape->isChecked() ? QStringLiteral("landscape")
                                          : QStringLiteral("portrait");
        };
        const QSize points = qvariant_cast<QPageSize>(sizes->currentData()).sizePoints();
        shown = QStringLiteral("%1x%2 ").arg(points.width()).arg(points.height()) + orientation();
        if (in.choose != QPageSize::Custom) {
            int row = -1;
            for (int i = 0; i < sizes->count(); ++i)
                if (qvariant_cast<QPageSize>(sizes->itemData(i))
                        .isEquivalentTo(QPageSize(in.choose)))
                    row = i;
            ASSERT_GE(row, 0);
            chooseFromList(sizes, row);
        }
        if (*in.turnTo && orientation() != QLatin1String(in.turnTo)) {
            auto* turn = dialogChild<QRadioButton>(properties, in.turnTo);
            turn->setFocus();
            sendKey(turn, Qt::Key_Space);
            ASSERT_EQ(orientation(), QLatin1String(in.turnTo));
        }
        auto* buttons = properties.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttons);
        clickButton(buttons->button(in.cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok));
    });
    clickButton(dialogChild<QPushButton>(printDialog, "properties"));
    return shown;
}

} // namespace

// The sheet a document's first page was printed on, upright, and the way its text lies:
// "516x729 landscape". A printer gets a landscape page upright with its drawing turned; a
// file has its pages as they lie.
QString paperOf(const QString& document) {
    const QStringList size = pdfPageSize(document).split(u'x');
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                 {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), document,
                  QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    if (size.size() != 2 || !reader.waitForFinished())
        return {};
    const QRegularExpressionMatch box =
        word.match(QString::fromUtf8(reader.readAllStandardOutput()));
    if (!box.hasMatch())
        return {};
    const int width = size[0].toInt(), height = size[1].toInt();
    const bool turned = box.captured(3).toDouble() - box.captured(1).toDouble() <
                        box.captured(4).toDouble() - box.captured(2).toDouble();
    return QStringLiteral("%1x%2 %3")
        .arg(std::min(width, height))
        .arg(std::max(width, height))
        .arg((width > height) != turned ? QStringLiteral("landscape") : QStringLiteral("portrait"));
}

// The paper chosen in one printout's properties is the paper of the next printouts of the run,
// on the printer and in a PDF file, and what their properties show; the printer's own default
// (A4) and the locale's paper for a file (US Letter) come in neither. A printout printed turned
// against its orientation turns the next one as well.
TEST(PrintServer, TheNextPrintoutsPrintOnThePaperChosenLast) {
    REQUIRE_PRINT_SERVER();
    TempDir folder;
    const QString file = QString::fromStdString((folder.path() / "paper.pdf").string());
    const struct {
        const char* what;
        Orientation asked;
        bool toFile;
        InProperties properties;
        const char* shown; // by the properties, when opened
        const char* printed;
    } steps[] = {
        {"B5 chosen",
         Orientation::Landscape,
         false,
         {true, QPageSize::JisB5},
         "595x842 landscape",
         "516x729 landscape"},
        {"next, untouched", Orientation::Portrait, false, {}, "", "516x729 portrait"},
        {"next, properties cancelled",
         Orientation::Portrait,
         false,
         {true, QPageSize::A4, "", true},
         "516x729 portrait",
         "516x729 portrait"},
        {"to a file, untouched", Orientation::Portrait, true, {}, "", "516x729 portrait"},
        {"to a file, properties seen",
         Orientation::Landscape,
         true,
         {true},
         "516x729 landscape",
         "516x729 landscape"},
        {"turned",
         Orientation::Landscape,
         false,
         {true, QPageSize::Custom, "portrait"},
         "516x729 landscape",
         "516x729 portrait"},
        {"next, turned too", Orientation::Landscape, false, {}, "", "516x729 portrait"},
    };
    forgetPaperSize();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        TestScript script; // any message fails the test
        setPrintoutHook({});
        setPrinterHook({});
        QFile::remove(file);
        QString shown;
        actOnNextDialog([&](QDialog& dialog) {
            if (step.toFile) {
                choosePrintToFile(dialog);
                typeOver(dialogChild<QLineEdit>(dialog, "filename"), file);
            }
            if (step.properties.open)
                shown = useProperties(dialog, step.properties);
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons);
            clickButton(buttons->button(QDialogButtonBox::Ok));
        });
        const QString title = uniqueTitle();
        EXPECT_TRUE(runPrintout(step.asked, title, drawOnePage));
        EXPECT_EQ(shown.toStdString(), step.shown);
        const QString document = step.toFile ? file : documentThePrinterMade(title);
        ASSERT_FALSE(document.isEmpty());
        EXPECT_EQ(pdfPageTexts(document).join(u'|').toStdString(), "paper");
        EXPECT_EQ(paperOf(document).toStdString(), step.printed);
    }
    forgetPaperSize();
}
