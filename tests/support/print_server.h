#pragma once
// The print server of the tests' own (tests/print_server.sh) that the test command starts for
// the tests named PrintServer.*: its folder, whose socket the tests reach through CUPS_SERVER
// (support/test_main.cpp) and whose out/ holds what its printer made; and printing there
// through the print dialog as the user does.
#include "support/next_dialog.h"
#include "support/ui_script.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

inline QString printServer() {
    return qEnvironmentVariable("LUKANA_PRINT_SERVER");
}

// Skips a test run by hand without the print server.
#define REQUIRE_PRINT_SERVER()                                                                     \
    if (printServer().isEmpty())                                                                   \
    GTEST_SKIP() << "no print server of the tests' own: ctest and scripts/test start one "         \
                    "(tests/print_server.sh)"

// A document title no other job on the server has.
inline QString uniqueTitle() {
    static int printed = 0;
    return QStringLiteral("lukana-%1-%2").arg(QCoreApplication::applicationPid()).arg(++printed);
}

// The texts of each page of a PDF file, as pdftotext reads them, blanks made single.
inline QStringList pdfPageTexts(const QString& path) {
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                 {path, QStringLiteral("-")});
    if (!reader.waitForFinished())
        return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    pages.removeLast(); // after the last page
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

// The PDF file the printer made of the job of this title once the job is done; empty when no
// such job came out.
inline QString documentThePrinterMade(const QString& title) {
    const QDir out(printServer() + QStringLiteral("/out"));
    const QByteArray titleLine = "title=" + title.toUtf8() + '\n';
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        for (const QString& job : out.entryList({QStringLiteral("job-*.job")}, QDir::Files)) {
            QFile file(out.filePath(job));
            if (file.open(QIODevice::ReadOnly) && file.readAll().startsWith(titleLine))
                return out.filePath(job.chopped(4) + QStringLiteral(".pdf"));
        }
        QThread::msleep(20);
    }
    return {};
}

// The pages the printer made of the job of this title once the job is done, as pdfPageTexts
// reads them. None when no such job came out.
inline QStringList pagesThePrinterMade(const QString& title) {
    const QString document = documentThePrinterMade(title);
    return document.isEmpty() ? QStringList() : pdfPageTexts(document);
}

// The size of a PDF file's first page in whole points, width by height: "516x729".
inline QString pdfPageSize(const QString& path) {
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    if (!reader.waitForFinished())
        return {};
    static const QRegularExpression size(QStringLiteral("Page size: *([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch found =
        size.match(QString::fromUtf8(reader.readAllStandardOutput()));
    if (!found.hasMatch())
        return {};
    return QStringLiteral("%1x%2")
        .arg(qRound(found.captured(1).toDouble()))
        .arg(qRound(found.captured(2).toDouble()));
}

// Types into a spin box or a line edit as the user does: all it holds is typed over.
inline void typeOver(QWidget* box, const QString& text) {
    box->setFocus();
    sendKey(box, Qt::Key_A, Qt::ControlModifier);
    typeText(box, text);
}

template <class W> W* dialogChild(QDialog& dialog, const char* name) {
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
inline void chooseOnThePrinter(QDialog& dialog, const DialogChoice& c) {
    auto* printers = dialogChild<QComboBox>(dialog, "printers");
    ASSERT_TRUE(printers);
    ASSERT_EQ(printers->currentText(), QStringLiteral("lukana-pdf"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    for (QAbstractButton* b : buttons->buttons())
        if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole)
            clickButton(b); // the options
    const QString range = QString::fromUtf8(c.range);
    if (range.contains(QLatin1Char('-')) && !range.contains(QLatin1Char(','))) {
        clickButton(dialogChild<QRadioButton>(dialog, "printRange"));
        typeOver(dialogChild<QSpinBox>(dialog, "to"), range.section(QLatin1Char('-'), 1));
        typeOver(dialogChild<QSpinBox>(dialog, "from"), range.section(QLatin1Char('-'), 0, 0));
    } else if (!range.isEmpty()) {
        clickButton(dialogChild<QRadioButton>(dialog, "pagesRadioButton"));
        typeOver(dialogChild<QLineEdit>(dialog, "pagesLineEdit"), range);
    }
    typeOver(dialogChild<QSpinBox>(dialog, "copies"), QString::number(c.copies));
    for (auto [name, wanted] : {std::pair{"collate", c.collate}, std::pair{"reverse", c.reverse}}) {
        auto* box = dialogChild<QAbstractButton>(dialog, name);
        if (box && box->isChecked() != wanted)
            clickButton(box);
    }
    clickButton(buttons->button(QDialogButtonBox::Ok));
}

// Prints through the print dialog, making this choice there: print prints a document of this
// title. The pages the printer made of it.
inline QStringList printedThroughTheDialog(const DialogChoice& choice, const QString& title,
                                           const std::function<void()>& print) {
    TestScript script; // any message fails the test
    lukana::platform::setPrintoutHook({});
    lukana::platform::setPrinterHook({}); // the print dialog itself
    actOnNextDialog([&](QDialog& dialog) { chooseOnThePrinter(dialog, choice); });
    print();
    return pagesThePrinterMade(title);
}
