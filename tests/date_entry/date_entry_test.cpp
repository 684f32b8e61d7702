// Every window with date boxes, every way of leaving or using them, every typed form: what is
// used is the date the boxes show, or one message comes and nothing is used.
#include "analysis/analysis_window.h"
#include "analysis/period_frame.h"
#include "daily/amount_panel.h"
#include "daily/daily_report_window.h"
#include "daily/openers.h"
#include "daily/sales_list_window.h"
#include "platform/controls/text_box.h"
#include "platform/dates/closing_day_box.h"
#include "platform/dates/date_navigator.h"
#include "platform/grid/grid.h"
#include "platform/system/clock.h"
#include "platform/windows/pointer.h"
#include "shell/closing_days.h"
#include "shell/tax_settings.h"
#include "storage/masters.h"
#include "storage/months.h"
#include "storage/paths.h"
#include "storage/routines.h"
#include "storage/state.h"
#include "summaries/monthly_summary_window.h"
#include "summaries/period_list_window.h"
#include "support/departments.h"
#include "support/grid_clicks.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"
#include "support/window_clicks.h"
#include "vouchers/openers.h"
#include "vouchers/voucher_book_window.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace lukana {
void PrintTo(const SpinDate& d, std::ostream* os) {
    *os << d.year << '/' << d.month << '/' << d.day;
}
} // namespace lukana

using namespace lukana;
using platform::DateBoxes;
using platform::DatePart;

namespace {

DateBoxes* entryOf(QWidget* box) {
    return qobject_cast<DateBoxes*>(box->parentWidget());
}

void activate(QWidget& w) {
    w.activateWindow();
    QApplication::processEvents();
}

// How a date is typed: the box's text selected, as Tab leaves it, then the keys.
struct Form {
    const char* what;
    DatePart part; // where the entry has no such box: a year goes to the day, a day to the month
    bool backspace;
    QString keys;
    // What it gives typed as a day (of April, 30 days), a month or a year; 0: refused. Its
    // digits pass through other days ("78" the 7th, "25" the 2nd), which are never shown.
    int asDay, asMonth, asYear;
};

constexpr const char* kMonth = "月は1から12までです";
constexpr const char* kDay = "日は1から31までです";
constexpr const char* kYear = "年は1から9999までです";

// Every entry starts in April.
const Form kForms[] = {
    {"13 in the month", DatePart::Month, false, "13", 0, 0, 0},
    {"0", DatePart::Day, false, "0", 0, 0, 0},
    {"emptied", DatePart::Day, true, "", 0, 0, 0},
    {"-3", DatePart::Day, false, "-3", 0, 0, 0},
    {"ー５", DatePart::Day, false, "ー５", 0, 0, 0},
    {"45", DatePart::Day, false, "45", 0, 0, 0},
    {"78", DatePart::Day, false, "78", 0, 0, 0},
    {"500", DatePart::Day, false, "500", 0, 0, 0},
    {"10000 in the day", DatePart::Day, false, "10000", 0, 0, 0},
    {"1.4", DatePart::Day, false, "1.4", 0, 0, 0},
    {"0.6", DatePart::Day, false, "0.6", 0, 0, 0},
    {"25", DatePart::Day, false, "25", 25, 0, 0},
    {"10000 in the year", DatePart::Year, false, "10000", 0, 0, 0},
    {"Backspace, then 10", DatePart::Day, true, "10", 10, 10, 0},
    {"31 in a 30-day month", DatePart::Day, false, "31", 30, 0, 0},
};

struct Use {
    const char* what;
    // Acts on the window, its entry and the box typed into; `accepted` says whether the
    // typing should be taken, so that what the use asks (a printer, a file) is scripted.
    std::function<void(platform::Window&, DateBoxes&, QWidget* box, TestScript&, bool accepted)>
        act;
    // Whether the use went on (a window closed, a file asked for); null: nothing to see.
    std::function<bool(platform::Window&)> wentOn;
    // The date the use worked on, where it keeps one; null: none.
    std::function<std::optional<SpinDate>(platform::Window&)> used;
    // The typing is dropped without a message, and the use goes on: a way out that saves
    // nothing, Escape, a close.
    bool dropsTyping = false;
};

Use droppingTyping(Use use) {
    use.dropsTyping = true;
    return use;
}

bool closed(platform::Window& w) {
    return !w.isOpen();
}

Use pressKey(const char* what, int key, std::function<bool(platform::Window&)> wentOn = nullptr,
             std::function<std::optional<SpinDate>(platform::Window&)> used = nullptr) {
    return {what,
            [key](platform::Window&, DateBoxes&, QWidget* box, TestScript&, bool) {
                sendKey(box, key);
            },
            std::move(wentOn), std::move(used)};
}

const Use kEnter = pressKey("Enter", Qt::Key_Return);
const Use kTab = pressKey("Tab", Qt::Key_Tab);

Use closeBox() {
    return {"the close box",
            [](platform::Window& w, DateBoxes&, QWidget*, TestScript&, bool) {
                w.windowHandle()->close();
            },
            closed, nullptr};
}

Use click(const char* what, std::function<QWidget*(platform::Window&)> button,
          std::function<bool(platform::Window&)> wentOn = nullptr,
          std::function<std::optional<SpinDate>(platform::Window&)> used = nullptr,
          std::function<void(TestScript&)> script = nullptr) {
    return {
        what,
        [button, script](platform::Window& w, DateBoxes&, QWidget*, TestScript& s, bool accepted) {
            if (accepted && script)
                script(s);
            clickThroughWindow(button(w));
        },
        std::move(wentOn), std::move(used)};
}

SpinDate working() {
    return {curYear, curMonth, curDay};
}

// A window with date boxes: how it is opened, where its date is typed and how it is used.
struct DateWindow {
    const char* what;
    bool hasDay;
    std::function<void(std::function<void(platform::Window&, DateBoxes&)>, TestScript&)> open;
    std::vector<Use> uses;
};

class DateEntryTest : public ::testing::Test {
  protected:
    void SetUp() override { freshState(); }
    // Every case starts from here.
    void freshState() {
        resetSharedState();
        driveRoot = drive.str();
        std::filesystem::remove_all(dataRoot());
        std::filesystem::create_directories(dataRoot());
        addBusyo("本店", 1);
        ASSERT_TRUE(writeDepartments(rootFilePath("misena.dat")).ok());
        todayYear = 2026, todayMonth = 4, todayDay = 12;
        platform::setToday(platform::CalendarDay{2026, 4, 12});
        curBusyo = 0;
        denpyouBusyo = 0;
        kesanTuki = 4, kesanBi = 12;
        taxCount = 1;
        taxYear[0] = 2000, taxMonth[0] = 1, taxDay[0] = 1, taxRate[0] = 5;
        dailyReportLinks() = {};
        voucherMenuLinks() = {};
    }
    void TearDown() override {
        platform::setToday(std::nullopt);
        platform::setMousePointer(platform::Pointer::Normal);
        dailyReportLinks() = {};
        voucherMenuLinks() = {};
    }

    std::string file(const std::string& name) const {
        std::ifstream in(busyoFilePath("本店", name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    template <class W>
    static std::function<void(std::function<void(platform::Window&, DateBoxes&)>, TestScript&)>
    modal(std::function<DateBoxes*(W&)> entry) {
        return
            [entry](std::function<void(platform::Window&, DateBoxes&)> body, TestScript& script) {
                script.window<W>([&](W& w) {
                    activate(w);
                    body(w, *entry(w));
                });
                W window;
                platform::runModal(window);
            };
    }

    std::vector<DateWindow> windows();

    TempDir drive;
    std::optional<SpinDate> linked; // the date a linked window was opened on
    std::vector<std::pair<int, int>> reads;
};

// The last line of the tax dialog's list as a date ("2026年 4月 10日: 8％").
std::optional<SpinDate> lastRateDate(platform::Window& w) {
    auto& d = static_cast<TaxSettingsDialog&>(w);
    if (d.rateList()->count() < 2)
        return std::nullopt;
    const std::string line = d.rateList()->item(d.rateList()->count() - 1)->text().toStdString();
    SpinDate date;
    if (std::sscanf(line.c_str(), " %d年 %d月 %d日", &date.year, &date.month, &date.day) != 3)
        return std::nullopt;
    return date;
}

struct MonthsRead : MonthSource {
    explicit MonthsRead(std::vector<std::pair<int, int>>& reads) : reads(reads) {}
    void loadMonth(int year, int month, NippouMonth&) override { reads.emplace_back(year, month); }
    std::vector<std::pair<int, int>>& reads;
};

std::vector<DateWindow> DateEntryTest::windows() {
    auto recordLink = [this] { linked = working(); };
    auto linkedDate = [this](platform::Window&) { return linked; };
    auto openedLink = [this](platform::Window&) { return linked.has_value(); };
    auto printerAsked = [](TestScript& s) { s.printer(false); };
    auto rateAdded = [](platform::Window& w) { return lastRateDate(w).has_value(); };
    // The fiscal year end kesan.dat holds, as a date of the year the dialog works in.
    auto kesanFile = [this](platform::Window&) -> std::optional<SpinDate> {
        int month = 0, day = 0;
        if (std::sscanf(file("kesan.dat").c_str(), " %d\r\n %d", &month, &day) != 2)
            return std::nullopt;
        return SpinDate{1999, month, day};
    };
    auto fileAsked = [](TestScript& s) { s.saveFile(std::nullopt); };

    auto tax = [](platform::Window& w) -> TaxSettingsDialog& {
        return static_cast<TaxSettingsDialog&>(w);
    };
    auto report = [](platform::Window& w) -> DailyReportWindow& {
        return static_cast<DailyReportWindow&>(w);
    };
    auto sales = [](platform::Window& w) -> SalesListWindow& {
        return static_cast<SalesListWindow&>(w);
    };
    auto periods = [](platform::Window& w) -> PeriodListWindow& {
        return static_cast<PeriodListWindow&>(w);
    };
    auto analysis = [](platform::Window& w) -> AnalysisWindow& {
        return static_cast<AnalysisWindow&>(w);
    };
    auto workingMonth = [](platform::Window&) {
        return std::optional<SpinDate>(SpinDate{curYear, curMonth, 1});
    };
    // Both analyses: a window that saves nothing, whose period is typed in its frame.
    auto analysisWindow = [this, analysis, fileAsked](const char* what,
                                                      AnalysisKind kind) -> DateWindow {
        return {
            what,
            true,
            [this, kind](auto body, TestScript&) {
                AnalysisWindow w(kind, [this](const std::string&) {
                    return std::make_unique<MonthsRead>(reads);
                });
                platform::showModeless(w);
                activate(w);
                w.periodFrame()->selectPreset(PeriodPreset::ThisMonth); // 1 to 30 April
                reads.clear();
                body(w, *entryOf(w.periodFrame()->box(0, DatePart::Day)));
                w.unloadWindow();
            },
            {
                kEnter,
                kTab,
                click(
                    "再計算",
                    [analysis](platform::Window& w) {
                        return analysis(w).periodFrame()->recalculateButton();
                    },
                    [this](platform::Window&) { return !reads.empty(); },
                    [analysis](platform::Window& w) {
                        const AnalysisPeriod p = analysis(w).periodFrame()->period();
                        return std::optional<SpinDate>(
                            SpinDate{p.fromYear, p.fromMonth, p.fromDay});
                    }),
                click(
                    "CSV", [analysis](platform::Window& w) { return analysis(w).tableCsvButton(); },
                    nullptr, nullptr, fileAsked),
                droppingTyping(closeBox()),
                droppingTyping(pressKey("Escape", Qt::Key_Escape)),
            }};
    };

    return {
        {"tax settings",
         true,
         modal<TaxSettingsDialog>([](TaxSettingsDialog& d) {
             d.rateBox()->setText("8");
             return entryOf(d.dayBox());
         }),
         {
             kEnter, // commits the date alone, adding nothing (tax_settings_test.cpp)
             kTab,
             click(
                 "追加", [tax](platform::Window& w) { return tax(w).addButton(); }, rateAdded,
                 lastRateDate),
             // The rate typed and not added is asked about; はい files it on the date shown.
             click(
                 "OK", [tax](platform::Window& w) { return tax(w).okButton(); }, closed,
                 lastRateDate, [](TestScript& s) { s.answer(platform::Answer::Yes); }),
             click(
                 "適用", [tax](platform::Window& w) { return tax(w).applyButton(); },
                 [](platform::Window&) {
                     return std::filesystem::exists(rootFilePath("opt.dat"));
                 }),
             droppingTyping(click(
                 "ｷｬﾝｾﾙ", [tax](platform::Window& w) { return tax(w).cancelButton(); }, closed)),
             droppingTyping(closeBox()),
             droppingTyping(pressKey("Escape", Qt::Key_Escape, closed)),
         }},
        {"fiscal year end",
         true,
         modal<FiscalYearEndDialog>([](FiscalYearEndDialog& d) { return entryOf(d.dayBox()); }),
         {
             pressKey("Enter (OK)", Qt::Key_Return, closed, kesanFile),
             kTab,
             click(
                 "OK",
                 [](platform::Window& w) {
                     return static_cast<FiscalYearEndDialog&>(w).okButton();
                 },
                 closed, kesanFile),
             // Every close saves the date held: the close box and Escape drop the date typed.
             droppingTyping({"the close box", closeBox().act, closed, kesanFile}),
             droppingTyping(pressKey("Escape", Qt::Key_Escape, closed, kesanFile)),
         }},
        {"daily report",
         true,
         [this, recordLink](auto body, TestScript& script) {
             dailyReportLinks().voucherBook = recordLink;
             dailyReportLinks().guestSlips = [recordLink](const std::string&) { recordLink(); };
             modal<DailyReportWindow>(
                 [](DailyReportWindow& w) { return w.dateNavigator()->boxes(); })(body, script);
         },
         {
             kEnter,
             kTab,
             droppingTyping(pressKey("Escape", Qt::Key_Escape)),
             click(
                 "伝票入力",
                 [report](platform::Window& w) { return report(w).voucherBookButton(); },
                 openedLink, linkedDate),
             click(
                 "詳細情報入力", [report](platform::Window& w) { return report(w).slipsButton(); },
                 openedLink, linkedDate),
             click(
                 "戻る", [report](platform::Window& w) { return report(w).backButton(); }, closed,
                 [](platform::Window&) { return std::optional<SpinDate>(working()); }),
             // The close keeps to the day shown: its save question is that day's.
             droppingTyping({"the close box", closeBox().act, closed,
                             [](platform::Window&) { return std::optional<SpinDate>(working()); }}),
         }},
        {"voucher book",
         true,
         [this, recordLink](auto body, TestScript& script) {
             voucherMenuLinks().fiscalYearEnd = recordLink;
             modal<VoucherBookWindow>(
                 [](VoucherBookWindow& w) { return w.dateNavigator()->boxes(); })(body, script);
         },
         {
             kEnter,
             kTab,
             {"a menu",
              [](platform::Window& w, DateBoxes&, QWidget*, TestScript&, bool) {
                  QMenuBar* bar = static_cast<VoucherBookWindow&>(w).menuBar();
                  for (QAction* title : bar->actions()) {
                      if (!title->text().startsWith(QStringLiteral("設定")))
                          continue;
                      clickThroughWindow(bar, bar->actionGeometry(title).center());
                      QMenu* menu = title->menu();
                      if (!menu->isVisible())
                          return; // the press went no further
                      for (QAction* item : menu->actions())
                          if (item->text().startsWith(QStringLiteral("決算日")))
                              clickThroughWindow(menu, menu->actionGeometry(item).center());
                  }
              },
              openedLink, linkedDate},
             {"a menu by its keys (Alt+C, Y)",
              [](platform::Window& w, DateBoxes&, QWidget*, TestScript&, bool) {
                  pressThroughWindow(w.windowHandle(), Qt::Key_C, Qt::AltModifier);
                  if (QWidget* menu = QApplication::activePopupWidget())
                      pressThroughWindow(menu->windowHandle(), Qt::Key_Y, {}, QStringLiteral("y"));
              },
              openedLink, linkedDate},
             droppingTyping(pressKey("Escape", Qt::Key_Escape)),
             droppingTyping({"the close box", closeBox().act, closed,
                             [](platform::Window&) { return std::optional<SpinDate>(working()); }}),
         }},
        {"sales list",
         false,
         modal<SalesListWindow>([](SalesListWindow& w) { return entryOf(w.monthBox()); }),
         {
             kEnter,
             kTab,
             click(
                 "印刷", [sales](platform::Window& w) { return sales(w).printButton(); }, nullptr,
                 workingMonth, printerAsked),
             click(
                 "CSVファイル", [sales](platform::Window& w) { return sales(w).csvButton(); },
                 nullptr, workingMonth, fileAsked),
             click(
                 "戻る", [sales](platform::Window& w) { return sales(w).backButton(); }, closed,
                 workingMonth),
             droppingTyping(closeBox()),
             droppingTyping(pressKey("Escape", Qt::Key_Escape)),
         }},
        {"period list",
         true,
         modal<PeriodListWindow>([](PeriodListWindow& w) {
             w.periodEntry()->setDates({2026, 4, 12}, {2026, 4, 30});
             return w.periodEntry()->date(0);
         }),
         {
             kEnter,
             kTab,
             click("再計算",
                   [periods](platform::Window& w) { return periods(w).recalculateButton(); }),
             click(
                 "印刷", [periods](platform::Window& w) { return periods(w).printButton(); },
                 nullptr, nullptr, printerAsked),
             click(
                 "戻る", [periods](platform::Window& w) { return periods(w).backButton(); },
                 closed),
             droppingTyping(closeBox()),
             droppingTyping(pressKey("Escape", Qt::Key_Escape)),
         }},
        analysisWindow("customer analysis", AnalysisKind::Customers),
        analysisWindow("menu analysis", AnalysisKind::Menu),
    };
}

// The box a form is typed into: a year where there is no year goes to the day, a day where
// there is none to the month.
DatePart typedPart(const DateBoxes& entry, const Form& form) {
    if (entry.box(form.part))
        return form.part;
    return form.part == DatePart::Year ? DatePart::Day : DatePart::Month;
}

QWidget* typeForm(DateBoxes& entry, const Form& form) {
    platform::TextBox* box = entry.box(typedPart(entry, form));
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    if (form.backspace)
        sendKey(box, Qt::Key_Backspace);
    typeText(box, form.keys);
    return box;
}

int& partOf(SpinDate& date, DatePart part) {
    return part == DatePart::Year ? date.year : part == DatePart::Month ? date.month : date.day;
}

// What a form typed into the entry held at `start` makes: the date, or nothing and its message.
struct Outcome {
    std::optional<SpinDate> date;
    const char* message = nullptr;
};

Outcome outcome(const Form& form, DatePart part, SpinDate start) {
    const int n = part == DatePart::Day     ? form.asDay
                  : part == DatePart::Month ? form.asMonth
                                            : form.asYear;
    if (n == 0)
        return {std::nullopt, part == DatePart::Day     ? kDay
                              : part == DatePart::Month ? kMonth
                                                        : kYear};
    partOf(start, part) = n;
    return {start, nullptr};
}

// Every date the entry moves through: the one it ends on, nothing on the way.
std::vector<SpinDate> passes(SpinDate start, SpinDate end) {
    return end == start ? std::vector<SpinDate>{} : std::vector<SpinDate>{end};
}

// The weekday a window shows beside its date, where it shows one.
std::optional<QString> weekdayShown(DateBoxes& entry) {
    if (auto* nav = qobject_cast<platform::DateNavigator*>(entry.parentWidget()))
        if (nav->weekdayLabel())
            return nav->weekdayLabel()->text();
    return std::nullopt;
}

} // namespace

TEST_F(DateEntryTest, WhatIsUsedIsTheDateTheBoxesShowOrOneMessageAndNothingUsed) {
    for (const DateWindow& window : windows()) {
        for (const Use& use : window.uses) {
            for (const Form& form : kForms) {
                SCOPED_TRACE(std::string(window.what) + ", " + use.what + ", " + form.what);
                freshState();
                linked.reset();
                TestScript script;
                bool refused = false;
                window.open(
                    [&](platform::Window& w, DateBoxes& entry) {
                        const SpinDate start = entry.date();
                        ASSERT_EQ(start.month, 4);
                        const DatePart part = typedPart(entry, form);
                        const Outcome out = outcome(form, part, start);
                        const std::optional<SpinDate> expected = out.date;
                        refused = !expected;
                        if (refused && !use.dropsTyping)
                            script.answer(platform::Answer::Ok);
                        reads.clear();
                        const size_t shown = script.boxes().size();
                        std::vector<SpinDate> moved;
                        const QMetaObject::Connection watch =
                            QObject::connect(&entry, &DateBoxes::dateMoved, &entry,
                                             [&] { moved.push_back(entry.date()); });
                        QWidget* box = typeForm(entry, form);
                        // Typed and not yet used: no day on the way shown, loaded or linked.
                        EXPECT_EQ(entry.date(), start);
                        EXPECT_TRUE(moved.empty());
                        EXPECT_TRUE(reads.empty());
                        if (const auto weekday = weekdayShown(entry)) {
                            EXPECT_EQ(*weekday, platform::weekdayName(start));
                        }
                        use.act(w, entry, box, script, expected.has_value() && !use.dropsTyping);
                        QObject::disconnect(watch);

                        // What the boxes show is the date held, and the entry passed through
                        // nothing but the days typed on the way.
                        const SpinDate held = use.dropsTyping ? start : expected.value_or(start);
                        EXPECT_EQ(entry.date(), held);
                        EXPECT_EQ(moved, passes(start, held));
                        for (DatePart p : {DatePart::Year, DatePart::Month, DatePart::Day})
                            if (platform::TextBox* b = entry.box(p)) {
                                SpinDate shownDate = held;
                                EXPECT_EQ(leadingNumber(b->text().toStdString()),
                                          partOf(shownDate, p))
                                    << b->text().toStdString();
                            }
                        std::vector<QString> messages;
                        // A question the use asks of its own (OK's about a rate not added) is
                        // no message about the date.
                        for (size_t i = shown; i < script.boxes().size(); ++i)
                            if (script.boxes()[i].title != QStringLiteral("追加確認"))
                                messages.push_back(script.boxes()[i].text);
                        if (use.dropsTyping || expected) {
                            EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
                            if (use.wentOn) {
                                EXPECT_TRUE(use.wentOn(w));
                            }
                            if (use.used) {
                                EXPECT_EQ(use.used(w), std::optional<SpinDate>(held));
                            }
                        } else {
                            ASSERT_EQ(messages.size(), 1u);
                            EXPECT_EQ(messages[0], QString::fromUtf8(out.message));
                            if (use.wentOn) {
                                EXPECT_FALSE(use.wentOn(w));
                            }
                            EXPECT_FALSE(linked.has_value());
                            EXPECT_TRUE(reads.empty());
                            EXPECT_TRUE(w.isOpen());
                        }
                        if (w.isOpen())
                            w.unloadWindow();
                    },
                    script);
                // Nothing was written, but the date held by a window that saves it on closing.
                if ((refused && !use.dropsTyping) || (use.dropsTyping && !use.used)) {
                    EXPECT_FALSE(std::filesystem::exists(rootFilePath("opt.dat")));
                    EXPECT_FALSE(std::filesystem::exists(busyoFilePath("本店", "kesan.dat")));
                }
            }
        }
    }
}

// The daily report with its month's fixed costs: a day typed and refused, or taken, moves to
// the day the owner chose only, none for the digits on the way ("78" passes through the 7th,
// "25" the 2nd). Escape and the close box drop a day typed: the save question on closing is the
// day shown's. The days were only shown: the month file takes the fixed costs and no day.
TEST_F(DateEntryTest, TheDailyReportSavesOnlyTheDaysCommitted) {
    using Way = std::function<void(DailyReportWindow&, QWidget * box)>;
    const Way enter = [](DailyReportWindow&, QWidget* box) { sendKey(box, Qt::Key_Return); };
    const Way escape = [](DailyReportWindow&, QWidget* box) { sendKey(box, Qt::Key_Escape); };
    const Way closeBox = [](DailyReportWindow& w, QWidget*) { w.windowHandle()->close(); };
    const struct {
        const char* typed;
        const char* way;
        Way act;
        std::vector<int> saved; // the days shown; the last one shown at the end
        bool refused = false;
    } cases[] = {
        {"78", "Enter", enter, {12}, true},      {"45", "Enter", enter, {12}, true},
        {"1.4", "Enter", enter, {12}, true},     {"10000", "Enter", enter, {12}, true},
        {"25", "Enter", enter, {12, 25}},        {"25", "Escape", escape, {12}},
        {"78", "Escape", escape, {12}},          {"25", "the close box", closeBox, {12}},
        {"78", "the close box", closeBox, {12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ", " + c.way);
        freshState();
        TestScript script;
        if (c.refused)
            script.answer(platform::Answer::Ok);
        script.answer(platform::Answer::Yes); // the save question
        std::optional<SpinDate> held;         // the day shown when the window closed
        script.window<DailyReportWindow>([&](DailyReportWindow& w) {
            activate(w);
            ASSERT_EQ(working(), (SpinDate{2026, 4, 12}));
            platform::TextBox* costs = w.amounts()->fixedCostsBox();
            userTab(costs);
            sendKeys(costs, {Qt::ControlModifier | Qt::Key_A, Qt::Key_Backspace});
            typeText(costs, "700000");
            sendKey(costs, Qt::Key_Tab);
            platform::TextBox* day = w.dateNavigator()->boxes()->box(DatePart::Day);
            day->setFocus(Qt::TabFocusReason);
            day->selectAll();
            typeText(day, c.typed);
            c.act(w, day);
            if (w.isOpen()) {
                EXPECT_EQ(curDay, c.saved.back());
                EXPECT_EQ(script.boxes().size(), c.refused ? 1u : 0u);
                w.closeWindow();
            }
            held = w.dateNavigator()->boxes()->date();
            EXPECT_EQ(day->text().trimmed(), QString::number(c.saved.back()));
        });
        DailyReportWindow window;
        platform::runModal(window);
        ASSERT_EQ(script.boxes().size(), c.refused ? 2u : 1u);
        if (c.refused) {
            EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(kDay));
        }
        EXPECT_EQ(held, (std::optional<SpinDate>(SpinDate{2026, 4, c.saved.back()})));
        auto month = std::make_unique<NippouMonth>();
        double fixedCosts = 0;
        ASSERT_TRUE(readNippouMonth(nippouPath("本店", 2026, 4), *month, fixedCosts).ok());
        EXPECT_EQ(fixedCosts, 700000);
        std::vector<int> saved;
        for (int d = 1; d <= 31; ++d)
            if ((*month)[d].kingaku[21] != 0)
                saved.push_back(d);
        EXPECT_EQ(saved, std::vector<int>{}) << "a day only shown is not stored";
    }
}

// 締め日: a fraction typed is refused with one message by whatever uses it, and nothing is
// written; the close box and Escape, which save nothing, drop the typing without a word.
TEST_F(DateEntryTest, AClosingDayTypedCountsOnceCommittedAndAFractionIsRefused) {
    const char* const kUntouched = " 31\r\n 31\r\n 31\r\n 31\r\n";
    const struct {
        const char* typed;
        const char* way;
        std::function<void(ClosingDaysDialog&, QWidget* box)> act;
        bool refused;
        const char* file; // simebi.dat afterwards; null: not written
    } cases[] = {
        {"0.6", "OK", [](ClosingDaysDialog& d, QWidget*) { clickThroughWindow(d.okButton()); },
         true, kUntouched},
        {"7.5", "Enter", [](ClosingDaysDialog&, QWidget* box) { sendKey(box, Qt::Key_Return); },
         true, kUntouched},
        {"15.5", "Tab", [](ClosingDaysDialog&, QWidget* box) { sendKey(box, Qt::Key_Tab); }, true,
         kUntouched},
        {"15.5", "the close box", [](ClosingDaysDialog& d, QWidget*) { d.windowHandle()->close(); },
         false, nullptr},
        {"7.5", "Escape", [](ClosingDaysDialog&, QWidget* box) { sendKey(box, Qt::Key_Escape); },
         false, nullptr},
        {"7", "OK", [](ClosingDaysDialog& d, QWidget*) { clickThroughWindow(d.okButton()); }, false,
         " 31\r\n 7\r\n 31\r\n 31\r\n"},
        {"7", "Enter", [](ClosingDaysDialog&, QWidget* box) { sendKey(box, Qt::Key_Return); },
         false, " 31\r\n 7\r\n 31\r\n 31\r\n"},
        {"7", "the close box", [](ClosingDaysDialog& d, QWidget*) { d.windowHandle()->close(); },
         false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ", " + c.way);
        freshState();
        TestScript script;
        if (c.refused)
            script.answer(platform::Answer::Ok);
        script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
            activate(d);
            platform::TextBox* box = d.dayBoxes()[1];
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            typeText(box, c.typed);
            c.act(d, box);
            if (c.refused) {
                EXPECT_EQ(box->text(), "31");
                // Refused by what was to use it: the dialog stays, and OK then stores the 31
                // from before.
                EXPECT_TRUE(d.isOpen());
                if (d.isOpen())
                    clickThroughWindow(d.okButton());
            }
            EXPECT_FALSE(d.isOpen());
            if (d.isOpen())
                d.unloadWindow();
        });
        ClosingDaysDialog window;
        platform::runModal(window);
        ASSERT_EQ(script.boxes().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(kDay));
        }
        if (c.file) {
            EXPECT_EQ(file("simebi.dat"), c.file);
        } else {
            EXPECT_FALSE(std::filesystem::exists(busyoFilePath("本店", "simebi.dat")));
        }
    }
}

// The monthly summary's closing day: typed, it counts once a use of the window commits it (a
// fraction refused then with one message); the close box and Escape, which save nothing, drop
// it without a word.
TEST_F(DateEntryTest, TheMonthlySummarysClosingDayCountsOnceUsed) {
    using Act = std::function<void(MonthlySummaryWindow&, QWidget*)>;
    const Act recalculate = [](MonthlySummaryWindow& w, QWidget*) {
        clickThroughWindow(w.recalculateButton());
    };
    const Act closeBox = [](MonthlySummaryWindow& w, QWidget*) { w.windowHandle()->close(); };
    const Act escape = [](MonthlySummaryWindow&, QWidget* box) { sendKey(box, Qt::Key_Escape); };
    const struct {
        const char* typed;
        const char* way;
        Act act;
        bool refused;
        int kept; // the closing day the summary lists by afterwards
    } cases[] = {
        {"7", "再計算", recalculate, false, 7},      {"7.5", "再計算", recalculate, true, 20},
        {"7", "the close box", closeBox, false, 20}, {"7.5", "the close box", closeBox, false, 20},
        {"7.5", "Escape", escape, false, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ", " + c.way);
        freshState();
        simeGenkin = 20;
        TestScript script;
        if (c.refused)
            script.answer(platform::Answer::Ok);
        script.window<MonthlySummaryWindow>([&](MonthlySummaryWindow& w) {
            activate(w);
            platform::TextBox* box = w.closingDay()->box();
            ASSERT_EQ(box->text(), "20");
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            typeText(box, c.typed);
            EXPECT_EQ(simeGenkin, 20); // nothing for a digit on the way
            c.act(w, box);
            EXPECT_EQ(simeGenkin, c.kept);
            EXPECT_EQ(w.closingDay()->day(), c.kept);
            if (w.isOpen())
                w.unloadWindow();
        });
        MonthlySummaryWindow window;
        platform::runModal(window);
        ASSERT_EQ(script.boxes().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(kDay));
        }
    }
}

// The voucher book with a voucher typed on the 12th: a day typed and then Escape or the close
// box moves nowhere, and the close's save question keeps the 12th's voucher.
TEST_F(DateEntryTest, TheVoucherBookDropsADayTypedOnEscapeAndOnClosing) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape, then the close box" : "the close box");
        freshState();
        TestScript script;
        script.answer(platform::Answer::Yes); // the save question
        script.window<VoucherBookWindow>([&](VoucherBookWindow& w) {
            activate(w);
            platform::Grid& grid = *w.voucherGrid();
            clickCell(grid, 1, VoucherBookWindow::kAmountCol);
            typeText(w.amountEditor(), "1000");
            sendKey(w.amountEditor(), Qt::Key_Return);
            DateBoxes& entry = *w.dateNavigator()->boxes();
            platform::TextBox* day = entry.box(DatePart::Day);
            day->setFocus(Qt::TabFocusReason);
            day->selectAll();
            typeText(day, "2");
            if (escape) {
                sendKey(day, Qt::Key_Escape);
                EXPECT_EQ(entry.date(), (SpinDate{2026, 4, 12}));
                EXPECT_EQ(day->text().trimmed(), "12");
                EXPECT_TRUE(w.isOpen());
                EXPECT_EQ(curDay, 12);
            }
            w.windowHandle()->close();
            EXPECT_FALSE(w.isOpen());
            EXPECT_EQ(entry.date(), (SpinDate{2026, 4, 12}));
            EXPECT_EQ(day->text().trimmed(), "12");
        });
        VoucherBookWindow window;
        platform::runModal(window);
        ASSERT_EQ(script.boxes().size(), 1u); // the save question alone
        auto month = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(denpyouPath("本店", 2026, 4), *month).ok());
        EXPECT_EQ((*month)[12].denpyouCount, 1);
        EXPECT_EQ((*month)[12].amount[0], 1000);
        EXPECT_EQ((*month)[2].denpyouCount, 0);
    }
}
