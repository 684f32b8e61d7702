// The print dialog's 印刷部数 takes a click as every figure box does (ページ指定, which a printer
// offers, in print_server_test.cpp).
#include "platform/windows/dialogs.h"
#include "support/next_dialog.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace lukana::platform;

// 印刷部数 "1", a click and 5: five copies, not fifteen.
TEST(PrintDialog, ItsCopiesSelectOnAClick) {
    TempDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.str()) + QStringLiteral("/a.pdf"));
    setPrinterHook({}); // the dialog itself
    actOnNextDialog([&](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        choosePrintToFile(dialog);
        auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_TRUE(copies && copies->isEnabled());
        auto* copiesText = copies->findChild<QLineEdit*>();
        ASSERT_TRUE(copiesText);
        ASSERT_EQ(copies->value(), 1);
        userClick(copiesText);
        ASSERT_TRUE(copies->hasFocus());
        typeText(copies, QStringLiteral("5"));
        EXPECT_EQ(copies->value(), 5);

        dialog.reject();
    });
    EXPECT_FALSE(choosePrinter(printer));
}
