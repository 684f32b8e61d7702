// Every window fits, whole, on a 1280x768 screen at the size it opens with and at its smallest
// size, also with full lists: the longest department name a folder takes, as many departments
// as the list holds, and a bank table with the longest names. Measured twice: headless with the
// program's fonts below an estimated title bar, and on an X server with a window manager
// (tests/on_x_display.sh), whose fonts and frames are those a desktop shows.
#include "daily/daily_report_window.h"
#include "daily/openers.h"
#include "platform/controls/text_box.h"
#include "registers/bank_codes.h"
#include "registers/openers.h"
#include "registers/register_window.h"
#include "registers/rename_dialogs.h"
#include "shell/break_time_window.h"
#include "shell/printer_method_choice.h"
#include "shell/splash_window.h"
#include "shell_fixture.h"
#include "storage/masters.h"
#include "storage/routines.h"
#include "vouchers/openers.h"
#include "vouchers/voucher_book_window.h"

#include "support/bank_code_file.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>

#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <vector>

using namespace lukana;

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 768;
constexpr int kTitleBar = 32; // the window manager's frame above the window, headless

std::set<std::string> checked;

std::string describe(const QRect& r) {
    std::ostringstream s;
    s << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
    return s.str();
}

// The smallest size the user can give the window: its layout's minimum, or its fixed size.
QSize smallestSize(const QWidget& w) {
    return QLayout::closestAcceptableSize(&w, QSize(0, 0));
}

// Every button shown in the window lies within it.
void expectButtonsInside(const QWidget& w, const std::string& name) {
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&w))
            continue;
        const QRect at(b->mapTo(&w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w.rect().contains(at))
            << name << " " << describe(w.rect()) << ": " << b->text().toStdString()
            << " lies outside the window at " << describe(at);
    }
}

// Headless: the window at its opening and at its smallest size, below an estimated title bar.
void expectFits(platform::Window& w) {
    const std::string name = w.metaObject()->className();
    checked.insert(name);
    for (const QSize size : {w.size(), smallestSize(w)}) {
        EXPECT_LE(size.width(), kScreenWidth) << name;
        EXPECT_LE(size.height(), kScreenHeight - kTitleBar) << name;
    }
    expectButtonsInside(w, name);
}

// Lets the X server and the window manager answer until done holds; false when they have not
// within a few seconds.
bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Shown by the server, inside the frame the window manager put around it unless it has none.
bool placed(const QWidget& w) {
    const QWindow* handle = w.windowHandle();
    return handle && handle->isExposed() &&
           (handle->frameMargins() != QMargins() ||
            w.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Counts the sizes the window system reports for a window, so that a test can wait for the
// window manager's answer to a resize.
class ReportedSizes : public QObject {
  public:
    explicit ReportedSizes(QWindow* window) : window_(window) { window->installEventFilter(this); }
    ~ReportedSizes() override { window_->removeEventFilter(this); }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            ++count_;
        return false;
    }

  private:
    QWindow* window_;
    int count_ = 0;
};

// The frame the window manager drew, title bar and borders included, lies on the screen.
void expectFramedOnScreen(const QWidget& w, const std::string& name, const char* when) {
    const QRect screen = w.screen()->geometry();
    EXPECT_TRUE(screen.contains(w.frameGeometry()))
        << name << " " << when << ": its frame " << describe(w.frameGeometry())
        << " leaves the screen " << describe(screen);
    expectButtonsInside(w, name);
}

// On X: the window where the window manager placed it, then made as small as it goes.
void expectFitsOnX(platform::Window& w) {
    const std::string name = w.metaObject()->className();
    checked.insert(name);
    ASSERT_TRUE(waitFor([&] { return placed(w); })) << name << " is never shown";
    expectFramedOnScreen(w, name, "at its opening size");
    const QSize smallest = smallestSize(w);
    if (smallest == w.size() || smallest.isEmpty())
        return; // as small as it goes, or laid out by hand with no least size
    ReportedSizes reported(w.windowHandle());
    w.resize(smallest);
    ASSERT_TRUE(waitFor([&] { return reported.count() > 0; })) << name << " is never resized";
    EXPECT_EQ(w.size(), smallest) << name;
    expectFramedOnScreen(w, name, "at its smallest size");
}

// 85 kanji: 255 bytes, the longest folder name.
std::string longestDepartmentName() {
    std::string name;
    for (int i = 0; i < 85; ++i)
        name += "店";
    return name;
}

// Banks and branches with the longest names of the real table.
void writeBankCodes(const std::string& folder) {
    writeBankCodeFile(
        QString::fromStdString(folder + "/" + kBankCodeFileName),
        {"INSERT INTO 金融機関コード VALUES "
         "('0484','ナショナル・オーストラリア・バンク・リミテッド'), "
         "('0403','バンク・オブ・アメリカ・エヌ・エイ')",
         "INSERT INTO 支店コード VALUES ('0484','001','ひばりケ丘ローンプラザ出張所','ヒバリ')"});
}

class WindowFitTest : public ShellTest {
  protected:
    // Starts with full lists, hands every kind of window to check as it opens and ends the run.
    void checkEveryWindow(const std::function<void(platform::Window&)>& check);
};

} // namespace

namespace {

// The script of the walk over every window, for the checks that show messages.
TestScript* walkScript = nullptr;

} // namespace

void WindowFitTest::checkEveryWindow(const std::function<void(platform::Window&)>& check) {
    const auto checkAndClose = [&](platform::Window& w) {
        check(w);
        w.unloadWindow();
    };

    checked.clear();
    TempDir program;
    programDir = program.str();
    writeBankCodes(program.str());
    TestScript script;
    walkScript = &script;
    auto main = firstStartWithLinks(script);
    ASSERT_TRUE(main);
    addBusyo(longestDepartmentName(), 8);
    for (int i = busyoCount; i < kBusyoCapacity; ++i)
        addBusyo("部署" + std::to_string(i), 10 + 2 * i);
    curBusyo = 1; // the longest name shows in every department choice
    // The department register starts on the bank choices of the departments.
    for (int i = 0; i < busyoCount; ++i)
        busyoRecs[static_cast<size_t>(i)].bankName =
            "ナショナル・オーストラリア・バンク・リミテッド";
    rebuildBusyoLists();
    check(*main);

    for (const char* button :
         {"salesListButton", "bestSellersButton", "customersButton", "departmentsButton",
          "suppliersButton", "accountTitlesButton", "subAccountsButton", "closingDaysButton",
          "menuItemsButton", "menuCategoriesButton", "backupButton"}) {
        script.window(checkAndClose);
        main->button(button)->click();
    }

    // The daily report and the guest slips it opens.
    script.window([&](platform::Window& daily) {
        check(daily);
        script.window(checkAndClose);
        dailyReportLinks().guestSlips(busyoNames[1]);
        daily.unloadWindow();
    });
    main->button("dailyReportButton")->click();

    // The voucher book and what its menus open.
    script.window([&](platform::Window& book) {
        check(book);
        const VoucherMenuLinks& menus = voucherMenuLinks();
        for (const std::function<void()>& open :
             {menus.closingDays, menus.taxSettings, menus.fiscalYearEnd, menus.monthlySummary,
              menus.periodList, menus.cashBook, std::function<void()>(openBankRegister)}) {
            script.window(checkAndClose);
            open();
        }
        book.unloadWindow();
    });
    main->button("voucherBookButton")->click();

    // The windows the start and the registers open by themselves.
    renameIndex = 1;
    LoginWindow login;
    SplashWindow splash;
    BreakTimeWindow breakTimes;
    PrinterMethodChoice printerChoice;
    RenameDialog rename(RenamedList::Departments);
    RecoveryDialog recovery;
    for (platform::Window* w : std::initializer_list<platform::Window*>{
             &login, &splash, &breakTimes, &printerChoice, &rename, &recovery}) {
        script.window(checkAndClose);
        runModal(*w);
    }
    EXPECT_EQ(checked.size(), 26u); // kinds of window

    exitProgram(script, *main, platform::Answer::No);
    programDir.clear();
}

TEST_F(WindowFitTest, EveryWindowFitsTheScreenWithFullLists) {
    checkEveryWindow(expectFits);
}

// Run by tests/on_x_display.sh; anywhere else it fails, as it measures nothing there.
TEST_F(WindowFitTest, EveryWindowFitsAnXScreen) {
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb") << "not on an X display";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(),
              QRect(0, 0, kScreenWidth, kScreenHeight));
    checkEveryWindow(expectFitsOnX);
}

// As in a desktop's dialogs, OK is the default: drawn so, and Enter where the focus opens
// presses it.
TEST_F(WindowFitTest, EveryDialogWithOkTakesEnterAsOk) {
    std::set<std::string> dialogs;
    checkEveryWindow([&](platform::Window& w) {
        const std::string name = w.metaObject()->className();
        checked.insert(name);
        QPushButton* ok = nullptr;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text().compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0)
                ok = b;
        if (!ok)
            return;
        dialogs.insert(name);
        EXPECT_TRUE(ok->isDefault()) << name;
        // What OK does is tested with each dialog; here only that Enter reaches it.
        QObject::disconnect(ok, &QAbstractButton::clicked, nullptr, nullptr);
        int presses = 0;
        QObject::connect(ok, &QAbstractButton::clicked, [&] { ++presses; });
        // Where the focus is, else in the first box, as a user types a name and presses Enter.
        QWidget* focus = w.focusWidget();
        for (QLineEdit* box : w.findChildren<QLineEdit*>())
            if (!focus && box->isVisible())
                focus = box;
        if (!focus)
            focus = &w;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focus, &enter);
        EXPECT_EQ(presses, 1) << name << ", the focus in a " << focus->metaObject()->className();
    });
    EXPECT_EQ(dialogs,
              (std::set<std::string>{"lukana::BackupDialog", "lukana::BreakTimeWindow",
                                     "lukana::ClosingDaysDialog", "lukana::FiscalYearEndDialog",
                                     "lukana::LoginWindow", "lukana::RecoveryDialog",
                                     "lukana::RenameDialog", "lukana::TaxSettingsDialog"}));
}

namespace {

// The kind of every box and cell editor of each window, in the order the window holds them:
// N a name, F a figure, C a code, P a password. A window missing here has no boxes.
QString kindsOfBoxes(const std::string& window) {
    const QString all = QString(25, QLatin1Char('F'));
    static const std::map<std::string, QString> kinds = {
        {"lukana::SalesListWindow", "FF"},          // year, month
        {"lukana::AnalysisWindow", "FFF FFF FFFF"}, // from, to, the four person counts
        // The list's name, the address's three areas and street, TEL, FAX, postal code, the
        // company code and kana, then each account: (holder,) bank, its code, branch, its code,
        // the account number.
        {"lukana::DepartmentRegister", "N NNNN CCC CN NCNCC NNCNCC NNCNCC NNCNCC"},
        {"lukana::SupplierRegister", "N FF"}, // name, closing and paying day
        {"lukana::AccountTitleRegister", "N"},
        {"lukana::SubAccountRegister", "N"},
        {"lukana::ClosingDaysDialog", "FFFF"},
        {"lukana::MenuItemRegister", "N FC"}, // name, price, code
        {"lukana::MenuCategoryRegister", "N"},
        // Year, month, day, the cash figures, the lists' amount editors.
        {"lukana::DailyReportWindow", "FFF " + QString(36, QLatin1Char('F'))},
        {"lukana::GuestSlipWindow", "FF"},        // a slip's cell, an order's quantity
        {"lukana::VoucherBookWindow", "FFF FFN"}, // year, month, day; amount, tax, note
        {"lukana::TaxSettingsDialog", "FFF F"},   // year, month, day; rate
        {"lukana::FiscalYearEndDialog", "FF"},
        {"lukana::MonthlySummaryWindow", "F"}, // closing day
        {"lukana::PeriodListWindow", "FFF FFF"},
        {"lukana::CashBookWindow", "F"}, // 先月残高
        {"lukana::BankRegister", "N"},
        {"lukana::LoginWindow", "NP"},
        {"lukana::BreakTimeWindow", all}, // five times on five rows
        {"lukana::RenameDialog", "N"},
    };
    const auto found = kinds.find(window);
    return found == kinds.end() ? QString() : QString(found->second).remove(QLatin1Char(' '));
}

QChar letterOf(platform::BoxKind kind) {
    using platform::BoxKind;
    switch (kind) {
    case BoxKind::Name:
        return QLatin1Char('N');
    case BoxKind::Figure:
        return QLatin1Char('F');
    case BoxKind::Code:
        return QLatin1Char('C');
    case BoxKind::Password:
        return QLatin1Char('P');
    }
    return QLatin1Char('?');
}

// Every box and cell editor of the window states the kind the window's table gives it, and a
// figure or code box shows a paste as the plain figure or code the files get, or refuses it,
// where a name box keeps it as given. The window's handlers are held back, so that the box
// alone answers.
void expectBoxesTakeTheirKind(platform::Window& w) {
    const std::string name = w.metaObject()->className();
    checked.insert(typeid(w).name());
    const QList<QLineEdit*> edits = w.findChildren<QLineEdit*>();
    QString kinds;
    for (QLineEdit* edit : edits) {
        auto* box = qobject_cast<platform::TextBox*>(edit);
        ASSERT_TRUE(box) << name << ": a box that states no kind";
        kinds += letterOf(box->kind());
    }
    const QString expected = kindsOfBoxes(name);
    ASSERT_EQ(kinds.toStdString(), expected.toStdString()) << name;
    for (qsizetype i = 0; i < edits.size(); ++i) {
        auto* box = static_cast<platform::TextBox*>(edits[i]);
        const QChar kind = expected[i];
        if (kind == QLatin1Char('P') || box->isReadOnly())
            continue;
        const bool taken = kind == QLatin1Char('F') || kind == QLatin1Char('C');
        const bool minus =
            kind == QLatin1Char('F') || box->codeSeparators().contains(QLatin1Char('-'));
        const bool letters = box->codeSeparators().contains(QLatin1Char('E'));
        const QString kept = box->text();
        const QSignalBlocker held(box);
        const struct {
            QString pasted;
            QString shown; // empty: refused
        } pastes[] = {{QStringLiteral("ー５００"), minus ? QStringLiteral("-500") : QString()},
                      {QStringLiteral("１Ｅ２０"), letters ? QStringLiteral("1E20") : QString()},
                      {QStringLiteral("２０"), QStringLiteral("20")}};
        for (const auto& p : pastes) {
            SCOPED_TRACE(name + " box " + std::to_string(i) + " " + p.pasted.toStdString());
            box->setText(QStringLiteral("7"));
            box->selectAll();
            QApplication::clipboard()->setText(p.pasted);
            box->paste();
            const QString shown = !taken              ? p.pasted
                                  : p.shown.isEmpty() ? QStringLiteral("7")
                                                      : p.shown;
            EXPECT_EQ(box->text(), shown);
            // What the files read of it is the figure shown.
            if (kind == QLatin1Char('F')) {
                EXPECT_EQ(leadingNumber(box->text().toStdString()), shown.toDouble());
            }
        }
        box->setText(kept);
    }
}

} // namespace

TEST_F(WindowFitTest, EveryBoxStatesWhatItTakes) {
    checkEveryWindow(expectBoxesTakeTheirKind);
}

namespace {

// Every figure, date and code box a window shows outside its grids, filled, takes a correction
// typed after a click into it, or after Tab into it, as the whole figure or code the window
// reads: the click selects the text as Tab does. So does a click after the box was clicked
// into and Enter pressed, or a message shown (its own or another box's), and a double-click
// on a figure with a sign and a point. A day box shows 12, a correction 7, which every box
// takes. The window's handlers are held back, so that the box alone answers.
void expectBoxesTakeACorrectionWhole(platform::Window& w) {
    const std::string name = w.metaObject()->className();
    checked.insert(typeid(w).name());
    QApplication::setActiveWindow(&w);
    const QList<QLineEdit*> edits = w.findChildren<QLineEdit*>();
    const QString kinds = kindsOfBoxes(name);
    ASSERT_EQ(kinds.size(), edits.size()) << name;
    // A register's details are typed for the item chosen in its list.
    if (auto* list = dynamic_cast<RegisterWindow*>(&w)) {
        if (list->nameList()->count() == 0) {
            list->nameBox()->setText(QStringLiteral("品目"));
            list->editButtons()[0]->click();
        }
        clickListRow(list->nameList(), 0);
    }
    // The daily report and the voucher book show a day once a department is chosen.
    if (auto* daily = dynamic_cast<DailyReportWindow*>(&w))
        daily->departmentChoice()->setListIndex(0);
    if (auto* book = dynamic_cast<VoucherBookWindow*>(&w))
        book->departmentChoice()->setListIndex(0);
    for (qsizetype i = 0; i < edits.size(); ++i) {
        auto* box = static_cast<platform::TextBox*>(edits[i]);
        const QChar kind = kinds[i];
        if ((kind != QLatin1Char('F') && kind != QLatin1Char('C')) || !box->isVisibleTo(&w) ||
            !box->isEnabled() || box->isReadOnly())
            continue;
        std::vector<WayIntoABox> ways(std::begin(kClickOrTab), std::end(kClickOrTab));
        ways.insert(ways.end(), std::begin(kClickAfterUse), std::end(kClickAfterUse));
        ways.push_back({"a double-click on a signed figure", userDoubleClick});
        for (const WayIntoABox& way : ways) {
            SCOPED_TRACE(name + " box " + std::to_string(i) + ", " + way.name);
            // Where Enter clicks a button of the window (OK, 追加), the box is left by it.
            const bool entering = way.reach == kClickAfterUse[0].reach;
            if (entering) {
                userClick(box);
                if (w.enterButton())
                    continue;
            }
            const QString kept = box->text();
            QSignalBlocker held(box);
            box->setText(way.reach == userDoubleClick ? QStringLiteral("-1.5")
                                                      : QStringLiteral("12"));
            // A refusal's message is the box's own signal.
            for (int m = 0; m < way.messages; ++m) {
                walkScript->answer(platform::Answer::Ok);
                held.unblock();
            }
            way.reach(box);
            held.reblock();
            ASSERT_TRUE(box->hasFocus());
            typeText(box, QStringLiteral("7"));
            EXPECT_EQ(box->text(), QStringLiteral("7"));
            box->setText(kept);
        }
    }
}

} // namespace

TEST_F(WindowFitTest, EveryBoxTakesACorrectionWholeAfterAClickOrTab) {
    checkEveryWindow(expectBoxesTakeACorrectionWhole);
}
