#include "platform/system/registry.h"
#include "platform/text/fonts.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/translations.h"
#include "support/files.h"
#include "support/next_dialog.h"
#include "support/print_server.h"
#include "support/temp_dir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace lukana::platform;

TEST(Fonts, WindowsFontNamesRenderWithInstalledFonts) {
    installFonts();
    struct Case {
        const char* asked;
        const char* rendered;
    };
    for (auto [asked, rendered] :
         {Case{"ＭＳ ゴシック", "IPAGothic"}, Case{"ＭＳ Ｐゴシック", "IPAPGothic"},
          Case{"ＭＳ 明朝", "IPAMincho"}, Case{"Courier New", "Liberation Mono"}}) {
        QFontInfo info(QFont(QString::fromUtf8(asked)));
        EXPECT_EQ(info.family(), rendered) << asked;
    }
}

// Every test program starts as the program does: a test run alone, before any other, draws in
// the program's font and reads Qt's texts and the dates in Japanese.
TEST(ProgramStart, EveryTestStartsInTheProgramsFontAndJapanese) {
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("キャンセル"));
}

TEST(Registry, WritesIniValuesUnderTheApplicationTitle) {
    TempDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(dir.str()));
    ASSERT_TRUE(saveSetting("Settings", "MainLeft", "1500"));
    QSettings check(QSettings::IniFormat, QSettings::UserScope, "ルカナ", "ルカナ");
    EXPECT_EQ(check.value("Settings/MainLeft").toString(), "1500");
    EXPECT_TRUE(check.fileName().startsWith(QString::fromStdString(dir.str())));
}

TEST(Translations, StandardDialogsSpeakJapanese) {
    // The texts the standard dialogs take their buttons and labels from.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    ASSERT_TRUE(installQtJapanese());
    EXPECT_EQ(cancel(), QStringLiteral("キャンセル"));
    EXPECT_NE(lookIn(), QStringLiteral("Look in:"));
}

namespace {

// English as a user meets it: a word of Latin letters holding a small letter, alone ("Cancel")
// or beside Japanese ("レター Extra"). Names such as "OK", "A4" or "JIS B5" and units ("10in",
// "ミリメートル (mm)") read the same in a Japanese dialog.
bool speaksEnglish(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z0-9])[A-Za-z]*[a-z][A-Za-z]*"));
    static const QStringList units{"mm", "cm", "in", "pt", "pc"};
    for (const auto& match : word.globalMatch(text))
        if (!units.contains(match.captured()))
            return true;
    return false;
}

// The texts a user reads in a dialog, its file names aside.
QStringList englishTexts(QWidget& dialog) {
    QStringList found;
    const auto check = [&](const QString& text) {
        if (speaksEnglish(text))
            found << text;
    };
    check(dialog.windowTitle());
    for (auto* w : dialog.findChildren<QLabel*>())
        check(w->text());
    for (auto* w : dialog.findChildren<QAbstractButton*>())
        check(w->text());
    for (auto* w : dialog.findChildren<QGroupBox*>())
        check(w->title());
    // The folder list, the file types the program names itself and the machine's printers
    // aside; the print dialog's own entry, printing to a file, is the last of its printers.
    for (auto* w : dialog.findChildren<QComboBox*>()) {
        if (w->objectName() == QLatin1String("printers"))
            check(w->itemText(w->count() - 1));
        else if (w->objectName() != QLatin1String("lookInCombo") &&
                 w->objectName() != QLatin1String("fileTypeCombo"))
            for (int i = 0; i < w->count(); ++i)
                check(w->itemText(i));
    }
    for (auto* w : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < w->count(); ++i)
            check(w->tabText(i));
    return found;
}

// Runs once the dialog opened next is up: collects its English texts and closes it.
void inspectNextDialog(QStringList& found, const std::function<void(QDialog&)>& more = {}) {
    actOnNextDialog([&found, more](QDialog& dialog) {
        found << englishTexts(dialog);
        if (more)
            more(dialog);
        dialog.reject();
    });
}

// What a file dialog lists of each entry of its folder, once its list has read the folder:
// "name: size | type | date", in the order listed.
QStringList listedEntries(QDialog& dialog, int entries) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return {};
    const QAbstractItemModel* model = view->model();
    QDeadlineTimer deadline(10000);
    while (model->rowCount(view->rootIndex()) < entries && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QStringList listed;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex name = model->index(row, 0, view->rootIndex());
        listed << name.data().toString() + QStringLiteral(": ") +
                      QStringList{name.siblingAtColumn(1).data().toString(),
                                  name.siblingAtColumn(2).data().toString(),
                                  name.siblingAtColumn(3).data().toString()}
                          .join(QStringLiteral(" | "));
    }
    listed.sort();
    return listed;
}

} // namespace

TEST(Translations, PrintPageSetupAndFileDialogsShowNoEnglishText) {
    installQtJapanese();
    // A folder and a file the file dialogs list: their sizes, types and dates are written in
    // Japanese too.
    TempDir folder;
    const QString root = QString::fromStdString(folder.str());
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("sub")));
    writeBytes((root + QStringLiteral("/a.csv")).toStdString(), std::string(85, 'a'));
    const auto date = [&](const char* name) {
        return QLocale(QLocale::Japanese, QLocale::Japan)
            .toString(QFileInfo(root + QLatin1Char('/') + QLatin1String(name)).lastModified(),
                      QLocale::ShortFormat)
            .toStdString();
    };
    // The model sorts its rows on a later timer, so the entries are compared in name order.
    const std::string listedInJapanese = "a.csv: 85 バイト | CSV ドキュメント | " + date("a.csv") +
                                         "\nsub:  | フォルダ | " + date("sub");
    const auto listed = [](QStringList& into) {
        return [&into](QDialog& d) { into = listedEntries(d, 2); };
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(root + QStringLiteral("/b.pdf"));

    // The dialog's texts and the toolkit's, not those of a printer's driver (its name, papers and
    // options): the dialog prints to a file, whatever printers the machine has.
    QStringList print;
    QStringList browsed;
    actOnNextDialog([&](QDialog& d) {
        choosePrintToFile(d);
        print << englishTexts(d);
        // The printer's properties and the file to print to open from buttons of the dialog.
        for (auto* b : d.findChildren<QAbstractButton*>()) {
            if (b->objectName() == QLatin1String("properties") && b->isEnabled()) {
                inspectNextDialog(print);
                b->click();
            }
            if (b->objectName() == QLatin1String("fileBrowser") && b->isEnabled()) {
                inspectNextDialog(print, listed(browsed));
                b->click();
            }
        }
        d.reject();
    });
    EXPECT_FALSE(choosePrinter(printer));
    EXPECT_EQ(print, QStringList{});
    EXPECT_EQ(browsed.join(QStringLiteral("\n")).toStdString(), listedInJapanese);

    QStringList pageSetup;
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPageSetupDialog setup(&printer);
    setup.show();
    pageSetup << englishTexts(setup);
    EXPECT_EQ(pageSetup, QStringList{});

    QStringList file;
    QStringList saved;
    inspectNextDialog(file, listed(saved));
    EXPECT_FALSE(
        chooseSaveFile({QStringLiteral("名前を付けて保存"), QStringLiteral("csvﾌｧｲﾙ (*.csv)"),
                        QStringLiteral("b.csv"), root}));
    EXPECT_EQ(file, QStringList{});
    EXPECT_EQ(saved.join(QStringLiteral("\n")).toStdString(), listedInJapanese);
}

// On a printer of the tests' print server, the print dialog and its printer's properties speak
// Japanese too, the texts the printer's driver gives aside (its make and model, its papers and
// options).
TEST(PrintServer, ThePrintDialogOnAPrinterShowsNoEnglishTextButTheDrivers) {
    REQUIRE_PRINT_SERVER();
    installQtJapanese();
    QPrinter printer(QPrinter::HighResolution);
    QStringList print;
    actOnNextDialog([&](QDialog& d) {
        ASSERT_EQ(d.findChild<QComboBox*>(QStringLiteral("printers"))->currentText(),
                  QStringLiteral("lukana-pdf"));
        print << englishTexts(d);
        for (auto* b : d.findChildren<QAbstractButton*>())
            if (b->objectName() == QLatin1String("properties") && b->isEnabled()) {
                inspectNextDialog(print);
                b->click();
            }
        d.reject();
    });
    EXPECT_FALSE(choosePrinter(printer));
    print.removeAll(QPrinterInfo::printerInfo(QStringLiteral("lukana-pdf")).makeAndModel());
    EXPECT_EQ(print.join(QStringLiteral(" | ")).toStdString(), "");
}

TEST(Translations, EveryPageSizeHasAWhollyJapaneseName) {
    installQtJapanese();
    QStringList english;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QString name = QPageSize::name(QPageSize::PageSizeId(id));
        if (speaksEnglish(name))
            english << name;
    }
    EXPECT_EQ(english.join(QStringLiteral(", ")).toStdString(), "");
}

TEST(Translations, FileSizesAreWrittenInJapaneseUnits) {
    installQtJapanese();
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0 バイト"},
                 {1023, "1,023 バイト"},
                 {1024, "1.00 KB"},
                 {6730, "6.57 KB"},
                 {5000000, "4.77 MB"},
                 {qint64(3) << 30, "3.00 GB"},
                 {(qint64(5) << 40) / 2, "2.50 TB"}};
    for (const auto& c : cases)
        EXPECT_EQ(fileSizeText(c.bytes).toStdString(), c.text) << c.bytes;
}

// Files of each unit listed in the save dialog, in the program's font: each size, type and
// date whole in its column, the longest of them too, and every column in view as it opens.
TEST(Translations, FileDialogShowsItsColumnsWholeAndOpensWideEnoughForThem) {
    installFonts();
    installQtJapanese();
    TempDir folder;
    const QString root = QString::fromStdString(folder.str());
    writeBytes((root + QStringLiteral("/a.csv")).toStdString(), std::string(1023, 'a'));
    writeBytes((root + QStringLiteral("/b.csv")).toStdString(), std::string(6730, 'b'));
    writeBytes((root + QStringLiteral("/c.csv")).toStdString(), {});
    std::filesystem::resize_file((root + QStringLiteral("/c.csv")).toStdString(),
                                 std::uintmax_t(3) << 30); // sparse
    // The longest size of a unit and a late date, wider than the dialog's own columns hold.
    writeBytes((root + QStringLiteral("/d.csv")).toStdString(), std::string(1048575, 'd'));
    QFile late(root + QStringLiteral("/d.csv"));
    ASSERT_TRUE(late.open(QIODevice::ReadWrite));
    ASSERT_TRUE(late.setFileTime(QDateTime(QDate(2026, 12, 28), QTime(23, 58)),
                                 QFileDevice::FileModificationTime));
    late.close();
    // A dialog without filters lists a PDF too, of a type its filters do not name.
    writeBytes((root + QStringLiteral("/e.pdf")).toStdString(), "%PDF-1.4\n");
    struct Column {
        int width, needed;
    };
    struct Shown {
        QStringList listed;
        std::vector<Column> columns;
        int viewport = 0, dialogWidth = 0;
    };
    const auto show = [&](const QString& filter, int entries) {
        // Each dialog starts from Qt's own widths, not those an earlier one left in the
        // settings.
        TempDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings.str()));
        Shown shown;
        QStringList english;
        inspectNextDialog(english, [&](QDialog& d) {
            shown.listed = listedEntries(d, entries);
            // Asked as any item view: the tree view keeps its size hints to itself.
            const QTreeView* tree = d.findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_TRUE(tree);
            const QAbstractItemView* view = tree;
            for (int col = 0; col < 4; ++col)
                shown.columns.push_back({tree->columnWidth(col), view->sizeHintForColumn(col)});
            shown.viewport = tree->viewport()->width();
            shown.dialogWidth = d.frameGeometry().width();
        });
        EXPECT_FALSE(chooseSaveFile(
            {QStringLiteral("名前を付けて保存"), filter, QStringLiteral("f.csv"), root}));
        return shown;
    };
    const Shown csv = show(QStringLiteral("csvﾌｧｲﾙ (*.csv)"), 4);
    const Shown any = show(QString(), 5);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QStringList& listed = csv.listed;
    ASSERT_EQ(listed.size(), 4);
    EXPECT_TRUE(listed[0].startsWith(QStringLiteral("a.csv: 1,023 バイト | CSV ドキュメント | ")))
        << listed[0].toStdString();
    EXPECT_TRUE(listed[1].startsWith(QStringLiteral("b.csv: 6.57 KB | ")))
        << listed[1].toStdString();
    EXPECT_TRUE(listed[2].startsWith(QStringLiteral("c.csv: 3.00 GB | ")))
        << listed[2].toStdString();
    EXPECT_EQ(listed[3].toStdString(), "d.csv: 1,024.00 KB | CSV ドキュメント | 2026/12/28 23:58");
    ASSERT_EQ(any.listed.size(), 5);
    EXPECT_TRUE(any.listed[4].startsWith(QStringLiteral("e.pdf: 9 バイト | PDF ドキュメント | ")))
        << any.listed[4].toStdString();
    for (const Shown* shown : {&csv, &any}) {
        SCOPED_TRACE(shown == &csv ? "csv" : "any");
        ASSERT_EQ(shown->columns.size(), 4u);
        int sum = 0;
        for (int col = 1; col < 4; ++col) {
            SCOPED_TRACE(col);
            EXPECT_GT(shown->columns[col].needed, 0);
            EXPECT_GE(shown->columns[col].width, shown->columns[col].needed);
        }
        for (const Column& c : shown->columns)
            sum += c.width;
        EXPECT_LE(sum, shown->viewport);
        EXPECT_LE(shown->dialogWidth, 1280);
    }
}
