// Printouts through a print server of the tests' own (tests/print_server.sh): chosen in the
// print dialog on its default printer, and read back from what the printer made of them.
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "support/next_dialog.h"
#include "support/print_server.h"
#include "support/ui_script.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>

#include <gtest/gtest.h>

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
