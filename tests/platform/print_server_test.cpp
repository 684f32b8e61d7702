// Printouts through a print server of the tests' own (tests/print_server.sh): chosen in the
// print dialog on its default printer, and read back from what the printer made of them.
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "support/next_dialog.h"
#include "support/ui_script.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

using namespace lukana::platform;

namespace {

// The folder of the tests' print server, given by the test command.
QString printServer() {
    return qEnvironmentVariable("LUKANA_PRINT_SERVER");
}

#define REQUIRE_PRINT_SERVER()                                                                     \
    if (printServer().isEmpty())                                                                   \
    GTEST_SKIP() << "no print server of the tests' own: ctest and scripts/test start one "         \
                    "(tests/print_server.sh)"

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

// A title no other job on the server has.
QString uniqueTitle() {
    static int printed = 0;
    return QStringLiteral("lukana-%1-%2").arg(QCoreApplication::applicationPid()).arg(++printed);
}

// The document the printer made of the job of this title, once the job is done: its pages'
// texts, "p3 | p2". Empty when no such job came out.
QString pagesThePrinterMade(const QString& title) {
    const QDir out(printServer() + QStringLiteral("/out"));
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        for (const QString& job : out.entryList({QStringLiteral("job-*.job")}, QDir::Files)) {
            QFile file(out.filePath(job));
            if (!file.open(QIODevice::ReadOnly) ||
                !file.readAll().startsWith("title=" + title.toUtf8() + '\n'))
                continue;
            QProcess reader;
            reader.start(
                QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {out.filePath(job.chopped(4) + QStringLiteral(".pdf")), QStringLiteral("-")});
            if (!reader.waitForFinished())
                return {};
            QStringList pages =
                QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
            pages.removeLast(); // after the last page
            for (QString& page : pages)
                page = page.simplified();
            return pages.join(QStringLiteral(" | "));
        }
        QThread::msleep(20);
    }
    return {};
}

// Types into a spin box or a line edit as the user does: all it holds is typed over.
void typeOver(QWidget* box, const QString& text) {
    box->setFocus();
    sendKey(box, Qt::Key_A, Qt::ControlModifier);
    typeText(box, text);
}

template <class W> W* child(QDialog& dialog, const char* name) {
    auto* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

struct DialogChoice {
    const char* range; // "": every page; "2-3": 印刷範囲; anything else: ページ指定
    int copies;
    bool collate;
    bool reverse;
};

// Makes the choice in the print dialog's options on its default printer, as the user makes
// it, then presses its print button.
void choose(QDialog& dialog, const DialogChoice& c) {
    auto* printers = child<QComboBox>(dialog, "printers");
    ASSERT_TRUE(printers);
    ASSERT_EQ(printers->currentText(), QStringLiteral("lukana-pdf"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    for (QAbstractButton* b : buttons->buttons())
        if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole)
            clickButton(b); // the options
    const QString range = QString::fromLatin1(c.range);
    if (range.contains(QLatin1Char('-')) && !range.contains(QLatin1Char(','))) {
        clickButton(child<QRadioButton>(dialog, "printRange"));
        typeOver(child<QSpinBox>(dialog, "to"), range.section(QLatin1Char('-'), 1));
        typeOver(child<QSpinBox>(dialog, "from"), range.section(QLatin1Char('-'), 0, 0));
    } else if (!range.isEmpty()) {
        clickButton(child<QRadioButton>(dialog, "pagesRadioButton"));
        typeOver(child<QLineEdit>(dialog, "pagesLineEdit"), range);
    }
    typeOver(child<QSpinBox>(dialog, "copies"), QString::number(c.copies));
    for (auto [name, wanted] : {std::pair{"collate", c.collate}, std::pair{"reverse", c.reverse}}) {
        auto* box = child<QAbstractButton>(dialog, name);
        if (box && box->isChecked() != wanted)
            clickButton(box);
    }
    clickButton(buttons->button(QDialogButtonBox::Ok));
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
        TestScript script; // any message fails the test
        setPrintoutHook({});
        setPrinterHook({}); // the print dialog itself
        const QString title = uniqueTitle();
        actOnNextDialog([&](QDialog& dialog) { choose(dialog, c.choice); });
        ASSERT_TRUE(runPrintout(Orientation::Portrait, title, drawNumberedPages));
        EXPECT_EQ(pagesThePrinterMade(title).toStdString(), c.printed);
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
            ASSERT_EQ(child<QComboBox>(dialog, "printers")->currentText(),
                      QStringLiteral("lukana-pdf"));
            clickButton(child<QRadioButton>(dialog, "pagesRadioButton"));
            typeOver(child<QLineEdit>(dialog, "pagesLineEdit"), QString::fromLatin1(typed));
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
