// The tax table edits, the date spinners and the tax settings dialog.
#include "settings_dialog_fixture.h"
#include "shell/tax_settings.h"
#include "shell/tax_table.h"
#include "shell_fixture.h"
#include "storage/date_carry.h"
#include "storage/settings.h"
#include "support/window_clicks.h"

#include <QApplication>
#include <QDate>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

using namespace lukana;
using platform::Answer;

namespace {

std::vector<std::string> taxLines(const TaxTable& table) {
    std::vector<std::string> lines;
    for (int i = 0; i < static_cast<int>(table.entries.size()); ++i)
        lines.push_back(taxLine(table, i));
    return lines;
}

// The standard plain table: 5 percent from 1 January 2000.
TaxTable plainTable() {
    return {{{2000, 1, 1, 5}}, 0, 0};
}

QStringList listLines(const TaxSettingsDialog& w) {
    QStringList lines;
    for (int i = 0; i < w.rateList()->count(); ++i)
        lines << w.rateList()->item(i)->text();
    return lines;
}

SpinDate picked(const TaxSettingsDialog& w) {
    return {w.yearSpinner()->value(), w.monthSpinner()->value(), w.daySpinner()->value()};
}

// The dialog active, with 12 January 2026 committed and 8 percent typed.
void showWithDateAndRate(TaxSettingsDialog& d) {
    d.activateWindow();
    QApplication::processEvents();
    d.yearBox()->setText("2026");
    d.monthBox()->setText("1");
    d.dayBox()->setText("12");
    EXPECT_TRUE(qobject_cast<platform::DateBoxes*>(d.dayBox()->parentWidget())->commit());
    d.rateBox()->setText("8");
}

// The texts of the boxes shown, in order.
QStringList shownTexts(const TestScript& script) {
    QStringList shown;
    for (const auto& box : script.boxes())
        shown << box.text;
    return shown;
}

// Types into a box as after Tab: its text selected, then the keys.
void typeInto(QLineEdit* box, const QString& keys) {
    box->setFocus();
    QApplication::processEvents();
    box->selectAll();
    typeText(box, keys);
}

// 10 percent from 10 April 2027 typed into the active dialog, and Enter in the rate box.
void enterTenPercentFrom20270410(TaxSettingsDialog& d) {
    d.activateWindow();
    QApplication::processEvents();
    typeInto(d.yearBox(), "2027");
    typeInto(d.monthBox(), "4");
    typeInto(d.dayBox(), "10");
    typeInto(d.rateBox(), "10");
    sendKey(d.rateBox(), Qt::Key_Return);
}

// opt.dat holding the standard 5 percent from 2000 and these lines, rounding and timing 0.
std::string optWith(std::initializer_list<std::array<int, 4>> lines) {
    std::string bytes = " " + std::to_string(lines.size() + 1) + "\r\n 2000\r\n 1\r\n 1\r\n 5\r\n";
    for (const auto& line : lines)
        for (int n : line)
            bytes += " " + std::to_string(n) + "\r\n";
    return bytes + " 0\r\n 0\r\n";
}

const QString kReplaceQuestion =
    QStringLiteral("この日付の税率はすでに登録されています。入力した税率に置き換えますか？");
const QString kAddQuestion = QStringLiteral("入力した税率が追加されていません。追加しますか？");

using TaxTableTest = SettingsDialogTest;

// The dialog on a fresh data tree; the program may also start there.
class TaxDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::filesystem::create_directories(dataRoot());
        todayYear = 2004, todayMonth = 3, todayDay = 15;
    }

    // The dialog on the standard table with no opt.dat: 10% from 2027/4/10 typed and added
    // with Enter, then `then`, then OK clicked, which closes it. The boxes take these answers;
    // their texts, as shown, and the last box are returned.
    QStringList tenPercentThenOk(const std::vector<Answer>& answers,
                                 const std::function<void(TaxSettingsDialog&)>& then,
                                 platform::MessageBoxRecord* last = nullptr) {
        std::filesystem::remove(root("opt.dat"));
        setDefaultTax();
        TaxSettingsDialog w;
        TestScript script;
        for (Answer a : answers)
            script.answer(a);
        script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
            enterTenPercentFrom20270410(d);
            then(d);
            clickThroughWindow(d.okButton());
            EXPECT_FALSE(d.isOpen());
            if (d.isOpen())
                d.closeWindow();
        });
        runModal(w);
        const QStringList shown = shownTexts(script);
        if (last && !script.boxes().empty())
            *last = script.boxes().back();
        return shown;
    }
};

} // namespace

TEST_F(TaxTableTest, AddKeepsDateOrderAndASameDateEntryFollows) {
    TaxTable table = plainTable();
    ASSERT_EQ(addTaxEntry(table, 2014, 4, 1, 8), TaxAddResult::Added);
    ASSERT_EQ(addTaxEntry(table, 2014, 4, 1, 10), TaxAddResult::Added);
    ASSERT_EQ(addTaxEntry(table, 1990, 1, 1, 3), TaxAddResult::Added);
    EXPECT_EQ(taxLines(table),
              (std::vector<std::string>{" 1990年 1月 1日: 3％", " 2000年 1月 1日: 5％",
                                        " 2014年 4月 1日: 8％", " 2014年 4月 1日: 10％"}));
    setDefaultTax();
    ASSERT_TRUE(saveTaxTable(table, root("opt.dat")).ok());
    EXPECT_EQ(Zeiritu(2014, 4, 1), 10);
    EXPECT_EQ(Zeiritu(2014, 3, 31), 5);

    // Entries read from a file may carry out of their ranges; they sort as the calendar does.
    table.entries[1].year = 2013;
    table.entries[1].month = 13; // January 2014
    ASSERT_EQ(addTaxEntry(table, 2014, 2, 1, 7), TaxAddResult::Added);
    EXPECT_EQ(taxLine(table, 2), " 2014年 2月 1日: 7％");

    ASSERT_TRUE(deleteTaxEntry(table, 0));
    EXPECT_EQ(taxLine(table, 0), " 2013年 13月 1日: 5％");
    EXPECT_EQ(table.entries.size(), 4u);
    EXPECT_FALSE(deleteTaxEntry(table, 4));
    EXPECT_FALSE(deleteTaxEntry(table, -1));
}

// Filing on a date the table holds, as a calendar day: the same rate adds nothing, another
// asks and then replaces every entry of the day by one or keeps them; a bad rate asks nothing.
TEST_F(TaxTableTest, FilingOnAListedDateReplacesOrKeepsAndNeverRepeats) {
    // As read from a file: 2014/1/1 written as month 13 of 2013.
    const TaxTable fromFile{
        {{2000, 1, 1, 5}, {2013, 13, 1, 8}, {2014, 1, 1, 10}, {2015, 1, 1, 12}}, 0, 0};
    const std::vector<std::string> asRead = {" 2000年 1月 1日: 5％", " 2013年 13月 1日: 8％",
                                             " 2014年 1月 1日: 10％", " 2015年 1月 1日: 12％"};
    const struct {
        const char* what;
        int day;
        double rate;
        bool replace; // the answer, when asked
        TaxAddResult result;
        bool asked;
        std::vector<std::string> lines;
    } cases[] = {
        {"the rate in force", 1, 10, true, TaxAddResult::Listed, false, asRead},
        {"another rate, kept", 1, 8, false, TaxAddResult::Kept, true, asRead},
        {"a negative rate", 1, -8, true, TaxAddResult::Negative, false, asRead},
        {"another rate, replaced", 1, 7.5, true, TaxAddResult::Replaced, true,
         std::vector<std::string>{" 2000年 1月 1日: 5％", " 2014年 1月 1日: 8％",
                                  " 2015年 1月 1日: 12％"}},
        {"a day not listed", 2, 10, true, TaxAddResult::Added, false,
         std::vector<std::string>{" 2000年 1月 1日: 5％", " 2013年 13月 1日: 8％",
                                  " 2014年 1月 1日: 10％", " 2014年 1月 2日: 10％",
                                  " 2015年 1月 1日: 12％"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaxTable table = fromFile;
        bool asked = false;
        const auto answer = [&] {
            asked = true;
            return c.replace;
        };
        EXPECT_EQ(fileTaxRate(table, 2014, 1, c.day, c.rate, answer), c.result);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(taxLines(table), c.lines);
    }
}

TEST_F(TaxTableTest, RatesAreRoundedHalfToEvenAndBadOnesRefused) {
    struct Case {
        double typed;
        TaxAddResult result;
        int stored;
    };
    for (const Case& c :
         {Case{5.5, TaxAddResult::Added, 6}, Case{4.5, TaxAddResult::Added, 4},
          Case{8.49, TaxAddResult::Added, 8}, Case{0.4, TaxAddResult::Added, 0},
          Case{0, TaxAddResult::NoRate, 0}, Case{-3, TaxAddResult::Negative, 0},
          Case{-0.2, TaxAddResult::Negative, 0}, Case{32767.4, TaxAddResult::Added, 32767},
          Case{32767.6, TaxAddResult::TooLarge, 0}, Case{1e300, TaxAddResult::TooLarge, 0}}) {
        TaxTable table;
        EXPECT_EQ(addTaxEntry(table, 2000, 1, 1, c.typed), c.result) << c.typed;
        EXPECT_EQ(table.entries.size(), c.result == TaxAddResult::Added ? 1u : 0u) << c.typed;
        if (c.result == TaxAddResult::Added) {
            EXPECT_EQ(table.entries[0].rate, c.stored) << c.typed;
        }
    }
}

TEST_F(TaxTableTest, TheTableHoldsAtMost1001Entries) {
    TaxTable table;
    for (int i = 0; i < kTaxCapacity; ++i)
        ASSERT_EQ(addTaxEntry(table, 2000 + i % 50, 1, 1, 5), TaxAddResult::Added);
    EXPECT_EQ(addTaxEntry(table, 1900, 1, 1, 5), TaxAddResult::Full);
    EXPECT_EQ(table.entries.size(), size_t(kTaxCapacity));
    EXPECT_EQ(table.entries[0].year, 2000); // nothing moved
    EXPECT_TRUE(saveTaxTable(table, root("opt.dat")).ok());
    EXPECT_EQ(taxCount, kTaxCapacity);
    EXPECT_EQ(TaxTable::inForce(), table);
}

TEST_F(TaxDialogTest, AddAndDeleteThroughTheDialogAndOkWritesOptDat) {
    setDefaultTax();
    TaxSettingsDialog w;
    TestScript script;
    script.answer(Answer::Ok).answer(Answer::Yes); // no rate; the second rate on 2014/4/1
    script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
        EXPECT_EQ(d.yearBox()->text(), " 2004");
        EXPECT_EQ(d.monthBox()->text(), " 3");
        EXPECT_EQ(d.dayBox()->text().trimmed(), "15");
        EXPECT_EQ(listLines(d), QStringList{" 2000年 1月 1日: 5％"});
        EXPECT_FALSE(d.deleteButton()->isEnabled());

        // An empty rate is refused.
        d.addButton()->click();
        EXPECT_EQ(d.draft().entries.size(), 1u);

        d.yearBox()->setText("2014");
        d.monthBox()->setText("4");
        d.dayBox()->setText("1");
        d.rateBox()->setText("8");
        d.addButton()->click();
        d.rateBox()->setText("9.5");
        d.addButton()->click(); // same date: replaces the 8, as answered
        EXPECT_EQ(listLines(d), (QStringList{" 2000年 1月 1日: 5％", " 2014年 4月 1日: 10％"}));
        EXPECT_EQ(d.rateBox()->text(), "9.5"); // the inputs stay for the next entry

        d.rateList()->setCurrentRow(0);
        EXPECT_TRUE(d.deleteButton()->isEnabled());
        d.deleteButton()->click();
        EXPECT_FALSE(d.deleteButton()->isEnabled());
        EXPECT_EQ(d.rateList()->currentRow(), -1);
        EXPECT_EQ(listLines(d), QStringList{" 2014年 4月 1日: 10％"});

        d.roundingOptions()[1]->click();
        d.tabs()->setCurrentIndex(1);
        EXPECT_TRUE(d.tabPages()[1]->isEnabled());
        EXPECT_FALSE(d.tabPages()[0]->isEnabled());
        d.salesTimingOptions()[1]->click();
        d.okButton()->click();
    });
    runModal(w);
    EXPECT_EQ(script.boxes().at(0).text, "税率が入力されていません");
    EXPECT_EQ(readBytes(root("opt.dat")), " 1\r\n 2014\r\n 4\r\n 1\r\n 10\r\n 1\r\n 1\r\n");
}

// The table is the one the program's first start writes into opt.dat.
TEST_F(TaxDialogTest, TheStandardRatesAreListedInDateOrder) {
    std::filesystem::remove(dataRoot());
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    setDefaultTax();
    ASSERT_TRUE(readTaxTable(root("opt.dat")).ok());
    QStringList lines;
    TaxSettingsDialog w;
    script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
        lines = listLines(d);
        d.closeWindow();
    });
    runModal(w);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.back(), " 2019年 10月 1日: 10％");
    const QRegularExpression date(QStringLiteral(R"(^ *(\d+)年 *(\d+)月 *(\d+)日:)"));
    QDate previous;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = date.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const QDate from(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (previous.isValid()) {
            EXPECT_LT(previous, from) << line.toStdString();
        }
        previous = from;
    }
    exitProgram(script, *main, Answer::No);
}

TEST_F(TaxDialogTest, DeleteWithoutASelectedLineOnlyDisablesAndAClickEnablesAgain) {
    setTaxTable({{2000, 1, 1, 5}, {2014, 4, 1, 8}});
    TaxSettingsDialog w;
    TestScript script;
    script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
        clickListRow(d.rateList(), 1);
        EXPECT_TRUE(d.deleteButton()->isEnabled());
        clickListRow(d.rateList(), 1, Qt::ControlModifier); // deselected; it stays the current line
        ASSERT_TRUE(d.rateList()->selectedItems().isEmpty());
        d.deleteButton()->click();
        EXPECT_FALSE(d.deleteButton()->isEnabled());
        EXPECT_EQ(d.draft().entries.size(), 2u);
        // Clicking the same line again selects it and enables the button.
        clickListRow(d.rateList(), 1);
        EXPECT_TRUE(d.deleteButton()->isEnabled());
        d.deleteButton()->click();
        EXPECT_EQ(listLines(d), QStringList{" 2000年 1月 1日: 5％"});
        d.closeWindow();
    });
    runModal(w);
}

// Only OK and Apply put the edits into force; Cancel and the close box leave the table and
// switches as opt.dat holds them.
TEST_F(TaxDialogTest, ApplyWritesAndStaysCancelAndTheCloseBoxLeaveTheFileInForce) {
    setDefaultTax();
    ASSERT_TRUE(writeTaxTable(root("opt.dat")).ok());
    const std::string stored = readBytes(root("opt.dat"));

    {
        TaxSettingsDialog w;
        TestScript script;
        script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
            d.roundingOptions()[1]->click();
            EXPECT_EQ(d.draft().rounding, 1);
            EXPECT_EQ(taxRounding, 0); // not in force before it is saved
            d.cancelButton()->click();
        });
        runModal(w);
        EXPECT_EQ(taxRounding, 0);
        EXPECT_EQ(readBytes(root("opt.dat")), stored);
    }
    {
        TaxSettingsDialog w;
        TestScript script;
        script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
            d.rateBox()->setText("8");
            d.addButton()->click();
            d.applyButton()->click();
            EXPECT_TRUE(d.isOpen());
            EXPECT_EQ(taxCount, 2); // in force once written
            EXPECT_EQ(readBytes(root("opt.dat")),
                      " 2\r\n 2000\r\n 1\r\n 1\r\n 5\r\n 2004\r\n 3\r\n 15\r\n 8\r\n 0\r\n 0\r\n");
            d.nextTab();
            d.salesTimingOptions()[1]->click();
            d.closeWindow(); // the close box: the switch goes with the dialog
        });
        runModal(w);
        EXPECT_EQ(salesTiming, 0);
        EXPECT_EQ(taxCount, 2);
        EXPECT_EQ(readBytes(root("opt.dat")),
                  " 2\r\n 2000\r\n 1\r\n 1\r\n 5\r\n 2004\r\n 3\r\n 15\r\n 8\r\n 0\r\n 0\r\n");
    }
}

// A write that fails puts nothing into force: the dialog keeps the edits, the program the table
// it had.
TEST_F(TaxDialogTest, AFailedWriteIsToldAndTheDialogStaysOpen) {
    setDefaultTax();
    const TaxTable before = TaxTable::inForce();
    setWriteFaultHook([](WriteStage stage) { return stage == WriteStage::Rename; });
    TaxSettingsDialog w;
    TestScript script;
    script.answer(Answer::Ok)
        .answer(Answer::Ok)
        .window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
            d.rateBox()->setText("10");
            d.addButton()->click();
            d.roundingOptions()[1]->click();
            d.okButton()->click();
            EXPECT_TRUE(d.isOpen());
            d.applyButton()->click();
            EXPECT_EQ(TaxTable::inForce(), before);
            EXPECT_EQ(d.draft().entries.size(), 2u);
            d.closeWindow();
        });
    runModal(w);
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_TRUE(script.boxes()[0].text.startsWith("税率の設定を保存できませんでした。"));
    EXPECT_FALSE(std::filesystem::exists(root("opt.dat")));
    EXPECT_EQ(TaxTable::inForce(), before);
}

TEST_F(TaxDialogTest, NegativeRatesAndAFullTableAreRefusedWithAMessage) {
    TaxTable full;
    for (int i = 0; i < kTaxCapacity; ++i)
        ASSERT_EQ(addTaxEntry(full, 2000, 1, 1, 5), TaxAddResult::Added);
    ASSERT_TRUE(saveTaxTable(full, root("opt.dat")).ok());
    TaxSettingsDialog w;
    TestScript script;
    script.answer(Answer::Ok)
        .answer(Answer::Ok)
        .window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
            d.rateBox()->setText("-5");
            d.addButton()->click();
            d.rateBox()->setText("5");
            d.addButton()->click();
            EXPECT_EQ(d.rateList()->count(), kTaxCapacity);
            d.closeWindow();
        });
    runModal(w);
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].text, "マイナスの税率は登録できません");
    EXPECT_EQ(script.boxes()[1].text, "税率は1001件までしか登録できません");
    EXPECT_EQ(taxCount, kTaxCapacity);
}

TEST_F(TaxDialogTest, DateBoxesMoveTheSpinnersAndTheSpinnersRollOver) {
    setDefaultTax();
    TaxSettingsDialog w;
    TestScript script;
    script.answer(Answer::Ok);
    script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
        platform::DateBoxes& entry =
            *qobject_cast<platform::DateBoxes*>(d.dayBox()->parentWidget());
        // A day typed waits for its commit, as a month or year does.
        d.dayBox()->setText("31");
        EXPECT_EQ(d.dayBox()->text(), "31");
        EXPECT_EQ(picked(d), (SpinDate{2004, 3, 15}));
        d.monthBox()->setText("13");
        EXPECT_EQ(d.monthSpinner()->value(), 3);
        d.yearBox()->setText("10000");
        EXPECT_EQ(d.yearSpinner()->value(), 2004);
        d.yearBox()->setText("2004");
        d.monthBox()->setText(" 3");

        // Emptying the day box moves nothing; 追加 then refuses it, adds nothing and puts back
        // the date from before the typing.
        d.dayBox()->clear();
        EXPECT_EQ(picked(d), (SpinDate{2004, 3, 15}));
        EXPECT_EQ(d.dayBox()->text(), "");
        d.rateBox()->setText("5");
        d.addButton()->click();
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, "日は1から31までです");
        EXPECT_EQ(d.rateList()->count(), 1);
        EXPECT_EQ(picked(d), (SpinDate{2004, 3, 15}));
        EXPECT_EQ(d.dayBox()->text().trimmed(), "15");

        // The arrows, after what was typed: down from 1 March 2004, up past December.
        d.dayBox()->setText("1");
        d.monthBox()->setText("3");
        d.daySpinner()->stepDown();
        EXPECT_EQ(picked(d), (SpinDate{2004, 2, 29}));
        EXPECT_EQ(d.dayBox()->text(), " 29");
        EXPECT_EQ(d.monthBox()->text(), " 2");
        d.monthBox()->setText("12");
        d.monthSpinner()->stepUp();
        EXPECT_EQ(picked(d), (SpinDate{2005, 1, 29}));
        EXPECT_EQ(d.yearBox()->text(), " 2005");

        // A month typed into a longer day steps the day back once committed; years stay in
        // range.
        d.dayBox()->setText("31");
        d.monthBox()->setText("4");
        EXPECT_EQ(picked(d), (SpinDate{2005, 1, 29}));
        EXPECT_TRUE(entry.commit());
        EXPECT_EQ(picked(d), (SpinDate{2005, 4, 30}));
        d.yearBox()->setText("9999");
        d.monthBox()->setText("12");
        d.dayBox()->setText("31");
        d.daySpinner()->stepUp(); // no step past the last year: nothing moves
        EXPECT_EQ(picked(d), (SpinDate{9999, 12, 31}));
        EXPECT_EQ(d.dayBox()->text(), "31");
        d.closeWindow();
    });
    runModal(w);
}

// A rate and a day typed full-width, as the input method gives them, are taken as they show.
TEST_F(TaxDialogTest, AFullWidthRateAndDayAreTaken) {
    setDefaultTax();
    TaxSettingsDialog w;
    TestScript script;
    script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
        d.yearBox()->setText("2019");
        d.monthBox()->setText("10");
        for (QLineEdit* box : {d.dayBox(), d.rateBox()}) {
            box->selectAll(); // replaced whole: an emptied day would carry to the month before
            typeText(box, box == d.dayBox() ? QStringLiteral("２") : QStringLiteral("１０"));
        }
        d.addButton()->click();
        EXPECT_EQ(listLines(d), (QStringList{" 2000年 1月 1日: 5％", " 2019年 10月 2日: 10％"}));
        d.okButton()->click();
    });
    runModal(w);
}

// Enter in the rate adds the date and rate typed, as 追加 does; Enter in a date box commits
// the date alone and clicks nothing, the rate perhaps still to come, and no button is drawn as
// the one it clicks. The dialog stays open and writes nothing, and OK is the default again
// once the focus has left them.
TEST_F(TaxDialogTest, EnterInTheRateAddsAndInTheDateCommitsItAlone) {
    setDefaultTax();
    TaxSettingsDialog w;
    TestScript script;
    script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
        QApplication::setActiveWindow(&d);
        showWithDateAndRate(d);
        d.rateBox()->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(d.addButton()->isDefault());
        EXPECT_FALSE(d.okButton()->isDefault());
        sendKey(d.rateBox(), Qt::Key_Return);
        d.rateBox()->selectAll();
        typeText(d.rateBox(), "10");
        d.dayBox()->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(d.addButton()->isDefault());
        EXPECT_FALSE(d.okButton()->isDefault());
        d.dayBox()->selectAll();
        typeText(d.dayBox(), "15");
        sendKey(d.dayBox(), Qt::Key_Enter);
        EXPECT_TRUE(script.boxes().empty());
        EXPECT_EQ(d.dayBox()->text().trimmed(), "15");
        EXPECT_TRUE(d.dayBox()->hasFocus());
        EXPECT_EQ(listLines(d), (QStringList{" 2000年 1月 1日: 5％", " 2026年 1月 12日: 8％"}));
        d.rateBox()->setFocus();
        sendKey(d.rateBox(), Qt::Key_Return);
        EXPECT_EQ(listLines(d), (QStringList{" 2000年 1月 1日: 5％", " 2026年 1月 12日: 8％",
                                             " 2026年 1月 15日: 10％"}));
        EXPECT_TRUE(d.isOpen());
        EXPECT_FALSE(std::filesystem::exists(root("opt.dat")));
        d.rateList()->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(d.okButton()->isDefault());
        EXPECT_FALSE(d.addButton()->isDefault());
        d.closeWindow();
    });
    runModal(w);
}

// A month or year that is no date is refused, when its box is left or used, and files no
// rate; a day past the month's end shows as its last day, the day the rate is filed on.
TEST_F(TaxDialogTest, ADateBoxShowsTheDateUsedOrRefusesWhatIsNoDate) {
    setDefaultTax();
    TaxSettingsDialog w;
    TestScript script;
    for (int i = 0; i < 4; ++i)
        script.answer(Answer::Ok);
    script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
        showWithDateAndRate(d);
        const struct {
            const char* what;
            platform::TextBox* box;
            QString typed;
            std::function<void()> use;
        } refused[] = {
            {"month 13, Enter", d.monthBox(), "13", [&] { sendKey(d.monthBox(), Qt::Key_Return); }},
            {"month 13, 追加", d.monthBox(), "13", [&] { d.addButton()->click(); }},
            {"month 13, left", d.monthBox(), "13",
             [&] {
                 d.rateBox()->setFocus();
                 QApplication::processEvents();
                 sendKey(d.rateBox(), Qt::Key_Return);
             }},
            {"year 0, Enter", d.yearBox(), "0", [&] { sendKey(d.yearBox(), Qt::Key_Return); }},
        };
        for (const auto& c : refused) {
            SCOPED_TRACE(c.what);
            const size_t shown = script.boxes().size();
            c.box->setFocus();
            QApplication::processEvents();
            c.box->selectAll();
            typeText(c.box, c.typed);
            c.use();
            ASSERT_EQ(script.boxes().size(), shown + 1);
            EXPECT_EQ(script.boxes().back().text, c.box == d.monthBox()
                                                      ? QStringLiteral("月は1から12までです")
                                                      : QStringLiteral("年は1から9999までです"));
            EXPECT_EQ(c.box->text(), c.box == d.monthBox() ? " 1" : " 2026");
        }
        // Only the rate Enter added after the month was put back: on the date shown.
        EXPECT_EQ(listLines(d), (QStringList{" 2000年 1月 1日: 5％", " 2026年 1月 12日: 8％"}));

        d.monthBox()->setText("4");
        d.dayBox()->setFocus();
        d.dayBox()->setText("31");
        sendKey(d.dayBox(), Qt::Key_Return);
        EXPECT_EQ(d.dayBox()->text(), " 30");
        EXPECT_EQ(d.monthBox()->text(), "4");
        d.addButton()->click();
        EXPECT_EQ(listLines(d).last(), " 2026年 4月 30日: 8％");
        d.closeWindow();
    });
    runModal(w);
}

// OK with a date and a rate typed and not added asks first: はい adds the rate and saves, いいえ
// saves without it, キャンセル stays with nothing saved. A rate already added, none typed, or
// one that 追加 refuses asks nothing more or saves nothing.
TEST_F(TaxDialogTest, OkAsksWhetherToAddARateTypedAndNotAdded) {
    const std::string withoutIt = " 1\r\n 2000\r\n 1\r\n 1\r\n 5\r\n 0\r\n 0\r\n";
    const std::string withIt =
        " 2\r\n 2000\r\n 1\r\n 1\r\n 5\r\n 2026\r\n 1\r\n 12\r\n 8\r\n 0\r\n 0\r\n";
    const QString question = QStringLiteral("入力した税率が追加されていません。追加しますか？");
    const auto typed = [](const char* rate) {
        return [rate](TaxSettingsDialog& d) { d.rateBox()->setText(rate); };
    };
    const struct {
        const char* what;
        std::function<void(TaxSettingsDialog&)> before; // after 2026年1月12日 and 8 typed
        std::optional<Answer> answer;                   // none: no question
        QStringList told;                               // after the question
        bool staysOpen;
        std::string saved; // empty: nothing saved
    } cases[] = {
        {"はい", {}, Answer::Yes, {}, false, withIt},
        {"いいえ", {}, Answer::No, {}, false, withoutIt},
        {"キャンセル", {}, Answer::Cancel, {}, true, {}},
        {"added before",
         [](TaxSettingsDialog& d) { d.addButton()->click(); },
         std::nullopt,
         {},
         false,
         withIt},
        {"no rate typed", typed(""), std::nullopt, {}, false, withoutIt},
        {"a rate of 0", typed("0"), std::nullopt, {}, false, withoutIt},
        {"another rate on a date added",
         [](TaxSettingsDialog& d) {
             d.addButton()->click();
             d.rateBox()->setText("10");
         },
         Answer::No,
         {},
         false,
         withIt},
        {"はい to a rate 追加 refuses",
         typed("-3"),
         Answer::Yes,
         {QStringLiteral("マイナスの税率は登録できません")},
         true,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(root("opt.dat"));
        setDefaultTax();
        TaxSettingsDialog w;
        TestScript script;
        if (c.answer)
            script.answer(*c.answer);
        for (qsizetype i = 0; i < c.told.size(); ++i)
            script.answer(Answer::Ok);
        script.window<TaxSettingsDialog>([&](TaxSettingsDialog& d) {
            showWithDateAndRate(d);
            if (c.before)
                c.before(d);
            d.okButton()->click();
            EXPECT_EQ(d.isOpen(), c.staysOpen);
            if (d.isOpen())
                d.closeWindow();
        });
        runModal(w);
        const QStringList shown = shownTexts(script);
        EXPECT_EQ(shown, c.answer ? QStringList{question} + c.told : QStringList{});
        if (c.answer && !script.boxes().empty()) {
            EXPECT_EQ(script.boxes()[0].title, QStringLiteral("追加確認"));
            EXPECT_EQ(script.boxes()[0].buttons, platform::Buttons::YesNoCancel);
        }
        if (c.saved.empty()) {
            EXPECT_FALSE(std::filesystem::exists(root("opt.dat")));
        } else {
            EXPECT_EQ(readBytes(root("opt.dat")), c.saved);
        }
    }
}

// OK asks about a rate typed since the last 追加, never about the rate 追加 left in its box
// once the date has moved.
TEST_F(TaxDialogTest, OkAsksOnlyAboutARateTypedSinceTheLastAdd) {
    const struct {
        const char* what;
        std::function<void(TaxSettingsDialog&)> after; // after 10% from 2027/4/10 added
        std::optional<Answer> answer;                  // none: no question
        std::string saved;
    } cases[] = {
        {"the year stepped back by its arrow",
         [](TaxSettingsDialog& d) {
             clickThroughWindow(d.yearSpinner(), QPoint(d.yearSpinner()->width() / 2,
                                                        d.yearSpinner()->height() - 3));
             ASSERT_EQ(d.yearSpinner()->value(), 2026);
         },
         std::nullopt, optWith({{2027, 4, 10, 10}})},
        {"the year typed", [](TaxSettingsDialog& d) { typeInto(d.yearBox(), "2026"); },
         std::nullopt, optWith({{2027, 4, 10, 10}})},
        {"the day typed", [](TaxSettingsDialog& d) { typeInto(d.dayBox(), "9"); }, std::nullopt,
         optWith({{2027, 4, 10, 10}})},
        {"the year typed, 10 typed again",
         [](TaxSettingsDialog& d) {
             typeInto(d.yearBox(), "2026");
             typeInto(d.rateBox(), "10");
         },
         Answer::Yes, optWith({{2026, 4, 10, 10}, {2027, 4, 10, 10}})},
        {"8 typed", [](TaxSettingsDialog& d) { typeInto(d.rateBox(), "8"); }, Answer::No,
         optWith({{2027, 4, 10, 10}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Answer> answers =
            c.answer ? std::vector<Answer>{*c.answer} : std::vector<Answer>{};
        EXPECT_EQ(tenPercentThenOk(answers, c.after),
                  c.answer ? QStringList{kAddQuestion} : QStringList{});
        EXPECT_EQ(readBytes(root("opt.dat")), c.saved);
    }
}

// A rate for a date already listed asks whether to replace the listed one: はい replaces it,
// いいえ keeps it; through OK's question as well.
TEST_F(TaxDialogTest, ARateForADateListedAsksToReplaceIt) {
    const auto enter13 = [](TaxSettingsDialog& d) {
        typeInto(d.rateBox(), "13");
        sendKey(d.rateBox(), Qt::Key_Return);
    };
    const auto add13 = [](TaxSettingsDialog& d) {
        typeInto(d.dayBox(), "10");
        typeInto(d.rateBox(), "13");
        clickThroughWindow(d.addButton());
    };
    const auto ok13 = [](TaxSettingsDialog& d) { typeInto(d.rateBox(), "13"); };
    const struct {
        const char* what;
        std::function<void(TaxSettingsDialog&)> then; // after 10% from 2027/4/10 added
        std::vector<Answer> answers;                  // the replace question's last
        int saved;                                    // the rate of 2027/4/10 in opt.dat
    } cases[] = {
        {"Enter, はい", enter13, {Answer::Yes}, 13},
        {"Enter, いいえ", enter13, {Answer::No}, 10},
        {"the day typed again, 追加, はい", add13, {Answer::Yes}, 13},
        {"OK, はい, はい", ok13, {Answer::Yes, Answer::Yes}, 13},
        {"OK, はい, いいえ", ok13, {Answer::Yes, Answer::No}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList listed; // before OK
        platform::MessageBoxRecord asked;
        const QStringList shown = tenPercentThenOk(
            c.answers,
            [&](TaxSettingsDialog& d) {
                c.then(d);
                listed = listLines(d);
            },
            &asked);
        EXPECT_EQ(shown.size(), qsizetype(c.answers.size()));
        EXPECT_EQ(asked.text, kReplaceQuestion);
        EXPECT_EQ(asked.title, QStringLiteral("確認"));
        EXPECT_EQ(asked.buttons, platform::Buttons::YesNo);
        if (c.answers.size() > 1) {
            EXPECT_EQ(shown.value(0), kAddQuestion);
        } else { // the list shows what the answer left
            const QString line = QStringLiteral(" 2027年 4月 10日: %1％").arg(c.saved);
            EXPECT_EQ(listed, (QStringList{" 2000年 1月 1日: 5％", line}));
        }
        EXPECT_EQ(readBytes(root("opt.dat")), optWith({{2027, 4, 10, c.saved}}));
    }
}

// A line the list holds (the same date, the same rate) is not added again, without a word,
// whichever way it is filed again; OK then asks nothing.
TEST_F(TaxDialogTest, AnIdenticalLineIsNotAddedTwice) {
    const struct {
        const char* what;
        std::function<void(TaxSettingsDialog&)> again; // after 10% from 2027/4/10 added
        QStringList told;
    } cases[] = {
        {"Enter twice", [](TaxSettingsDialog& d) { sendKey(d.rateBox(), Qt::Key_Return); }, {}},
        {"Enter after a refused month",
         [](TaxSettingsDialog& d) {
             typeInto(d.monthBox(), "13");
             sendKey(d.monthBox(), Qt::Key_Return);
             sendKey(d.monthBox(), Qt::Key_Return);
         },
         {QStringLiteral("月は1から12までです")}},
        {"追加 after Enter", [](TaxSettingsDialog& d) { clickThroughWindow(d.addButton()); }, {}},
        {"the rate typed again, Enter",
         [](TaxSettingsDialog& d) {
             typeInto(d.rateBox(), "10");
             sendKey(d.rateBox(), Qt::Key_Return);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Answer> answers(c.told.size(), Answer::Ok);
        EXPECT_EQ(tenPercentThenOk(answers,
                                   [&](TaxSettingsDialog& d) {
                                       c.again(d);
                                       EXPECT_EQ(listLines(d),
                                                 (QStringList{" 2000年 1月 1日: 5％",
                                                              " 2027年 4月 10日: 10％"}));
                                   }),
                  c.told);
        EXPECT_EQ(readBytes(root("opt.dat")), optWith({{2027, 4, 10, 10}}));
    }
}
