#include <gtest/gtest.h>

#ifdef QT_WIDGETS_LIB
#include "platform/windows/translations.h"

#include <QApplication>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef QT_WIDGETS_LIB
    // Windows are tested headless, also when the build lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests see the print server of their own that the test command started, or none at
    // all: never the machine's printers.
    const QByteArray printServer = qgetenv("LUKANA_PRINT_SERVER");
    qputenv("CUPS_SERVER", printServer.isEmpty() ? QByteArray("/dev/null/no-print-server")
                                                 : printServer + "/cups.sock");
    QApplication app(argc, argv);
    // Every test draws in the program's fonts and reads Qt's texts in Japanese, as the program
    // does from its start, whichever tests run before it or alone.
    lukana::platform::installProgramFontsAndJapanese();
#endif
    return RUN_ALL_TESTS();
}
