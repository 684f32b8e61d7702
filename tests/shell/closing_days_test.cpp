// The closing-day dialog and the fiscal year-end dialog.
#include "settings_dialog_fixture.h"
#include "shell/closing_days.h"
#include "support/ui_script.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>

using namespace lukana;
using platform::Answer;

namespace {

// Fixture for both dialogs: every test starts with two departments, 本店 at list index 0 and 支店 at
// index 1, on top of the settings dialog fixture's own setup. FiscalYearEndTest reuses it
// unchanged.
class ClosingDaysTest : public SettingsDialogTest {
  protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        // The order sets the indexes: curBusyo = 1 selects 支店, as the first test checks through
        // currentText().
        departments({"本店", "支店"});
    }
    // Collects the text of the day boxes in the order dayBoxes() gives them. A test can then
    // compare what is on screen with one list, including text the dialog leaves unclamped, such as
    // a typed "0".
    static QStringList boxes(const ClosingDaysDialog& d) {
        QStringList texts;
        for (auto* box : d.dayBoxes())
            texts << box->text();
        return texts;
    }
    // Reads the four shared closing-day values in the same order as the lines of simebi.dat. The
    // tests show they stay at the loaded values while boxes are edited and change once a save is
    // written.
    static std::vector<int> shared() {
        return {simeKinmu, simeGenkin, simeKyuuryou, simeKurejitto};
    }
};

using FiscalYearEndTest = ClosingDaysTest;

// Focuses the widget and sends a single key press straight to it through sendEvent. The handler
// therefore runs before this returns, so the caller can check isOpen() right afterwards. The
// default is Return, and callers pass Key_Enter for the keypad key.
void pressEnter(QWidget* w, int key = Qt::Key_Return) {
    w->setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

// With curBusyo = 1 and no simebi.dat for 支店, every box shows 31. OK writes four lines, each a
// space, the day and CRLF, into 支店 only, and leaves 本店 without a file.
TEST_F(ClosingDaysTest, AMissingFileShows31EverywhereAndOkWritesIt) {
    curBusyo = 1;
    ClosingDaysDialog w;
    TestScript script;
    script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
        EXPECT_EQ(d.departmentChoice()->currentText(), "支店");
        EXPECT_EQ(boxes(d), (QStringList{"31", "31", "31", "31"}));
        d.okButton()->click();
    });
    // runModal runs the script's callback while the dialog is modal, so the checks after it see
    // the state left once the dialog has closed.
    runModal(w);
    EXPECT_EQ(readBytes(root("支店/simebi.dat")), " 31\r\n 31\r\n 31\r\n 31\r\n");
    EXPECT_FALSE(std::filesystem::exists(root("本店/simebi.dat")));
}

TEST_F(ClosingDaysTest, EnterInAnyControlPressesOk) {
    // The loop tries three cases: Return in the first day box, keypad Enter in the last day box,
    // and Return in the department choice.
    for (int control = 0; control < 3; ++control) {
        // The file is removed each round, so every write is checked against the defaults plus the
        // one typed day.
        std::filesystem::remove(root("本店/simebi.dat"));
        ClosingDaysDialog w;
        TestScript script;
        script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
            d.dayBoxes()[0]->setText("20");
            QWidget* in[] = {d.dayBoxes()[0], d.dayBoxes()[3], d.departmentChoice()};
            pressEnter(in[control], control == 1 ? Qt::Key_Enter : Qt::Key_Return);
            EXPECT_FALSE(d.isOpen()) << control;
            // If Enter failed to close the dialog, it is closed here so runModal returns and the
            // remaining controls are still tried.
            if (d.isOpen())
                d.closeWindow();
        });
        runModal(w);
        EXPECT_EQ(readBytes(root("本店/simebi.dat")), " 20\r\n 31\r\n 31\r\n 31\r\n") << control;
    }
}

TEST_F(ClosingDaysTest, SpinnersWrapAndTypedValuesAreClamped) {
    // The 0 on the second line loads as 31, as the first check shows, so a zero in the file counts
    // as a month end.
    writeBytes(root("本店/simebi.dat"), " 20\r\n 0\r\n 1\r\n 15\r\n");
    ClosingDaysDialog w;
    TestScript script;
    script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
        EXPECT_EQ(boxes(d), (QStringList{"20", "31", "1", "15"}));
        // The spinners wrap at both ends of 1..31, and the box text follows the new value.
        d.daySpinners()[1]->stepUp();   // 31 -> 1
        d.daySpinners()[2]->stepDown(); // 1 -> 31
        EXPECT_EQ(boxes(d), (QStringList{"20", "1", "31", "15"}));
        EXPECT_EQ(d.shownDays(), (std::array<int, 4>{20, 1, 31, 15}));

        // Each box's text is parsed on its own. 45 is clamped to 31 in both the box and the value.
        // 0 gives the value 31 while the box keeps "0". -4 shows and gives 31. The comma in "1,2"
        // is dropped, giving 12.
        d.dayBoxes()[0]->setText("45"); // shows 31, stores 31
        d.dayBoxes()[1]->setText("0");  // stores 31, the box keeps the 0
        d.dayBoxes()[2]->setText("-4"); // shows and stores 31
        d.dayBoxes()[3]->setText("1,2");
        EXPECT_EQ(boxes(d), (QStringList{"31", "0", "31", "12"}));
        EXPECT_EQ(d.shownDays(), (std::array<int, 4>{31, 31, 31, 12}));
        EXPECT_EQ(shared(), (std::vector<int>{20, 31, 1, 15})); // in force once written
        d.okButton()->click();
    });
    runModal(w);
    // After OK, the shared values equal shownDays(). The file holds 31 for the box still showing
    // "0".
    EXPECT_EQ(shared(), (std::vector<int>{31, 31, 31, 12}));
    EXPECT_EQ(readBytes(root("本店/simebi.dat")), " 31\r\n 31\r\n 31\r\n 12\r\n");
}

TEST_F(ClosingDaysTest, SwitchingDepartmentSavesTheOneLeftAndTheCloseBoxSavesNothing) {
    writeBytes(root("支店/simebi.dat"), " 10\r\n 20\r\n"); // short: the rest are month ends
    ClosingDaysDialog w;
    TestScript script;
    script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
        d.dayBoxes()[0]->setText("25");
        // Changing the department first saves the one being left, so 本店 gets 25 plus its defaults.
        // It then loads 支店, whose two-line file fills the third and fourth days with 31.
        d.departmentChoice()->setListIndex(1);
        EXPECT_EQ(readBytes(root("本店/simebi.dat")), " 25\r\n 31\r\n 31\r\n 31\r\n");
        EXPECT_EQ(boxes(d), (QStringList{"10", "20", "31", "31"}));
        d.dayBoxes()[1]->setText("5");
        // Closing without OK drops the 5 typed for 支店, and its short file is not rewritten with
        // the filled-in defaults.
        d.closeWindow();
    });
    runModal(w);
    EXPECT_EQ(readBytes(root("支店/simebi.dat")), " 10\r\n 20\r\n");
    // The shared values hold the department shown last, as its file holds them.
    EXPECT_EQ(shared(), (std::vector<int>{10, 20, 31, 31}));
}

TEST_F(ClosingDaysTest, ASwitchWhoseSaveFailsStaysOnTheDepartment) {
    ClosingDaysDialog w;
    TestScript script;
    // The queued Ok answers the one message box raised when the save fails during the switch.
    script.answer(Answer::Ok).window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
        d.dayBoxes()[0]->setText("25");
        // The hook returns true at the Write stage, so the save of 本店 fails there. It is cleared
        // straight after the switch so that the later OK can write.
        setWriteFaultHook([](WriteStage s) { return s == WriteStage::Write; });
        d.departmentChoice()->setListIndex(1);
        setWriteFaultHook({});
        // After the failed save the choice goes back to index 0, and the file and boxes are still
        // 本店's, with the typed 25 kept.
        EXPECT_EQ(d.departmentChoice()->listIndex(), 0);
        EXPECT_EQ(d.currentFile(), root("本店/simebi.dat"));
        EXPECT_EQ(boxes(d), (QStringList{"25", "31", "31", "31"}));
        d.okButton()->click();
    });
    runModal(w);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_TRUE(script.boxes()[0].text.startsWith("締め日を保存できませんでした。"));
    // The save by OK then succeeds, writing the 25 kept through the failed switch.
    EXPECT_EQ(readBytes(root("本店/simebi.dat")), " 25\r\n 31\r\n 31\r\n 31\r\n");
}

TEST_F(ClosingDaysTest, NoDepartmentChosenLoadsAndWritesNothing) {
    // 5 is past the two departments, so the choice has no selection (index -1). OK still closes
    // the dialog, but neither department gets a file.
    curBusyo = 5;
    ClosingDaysDialog w;
    TestScript script;
    script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
        EXPECT_EQ(d.departmentChoice()->listIndex(), -1);
        EXPECT_EQ(d.departmentChoice()->count(), 2);
        d.okButton()->click();
        EXPECT_FALSE(d.isOpen());
    });
    runModal(w);
    EXPECT_FALSE(std::filesystem::exists(root("本店/simebi.dat")));
    EXPECT_FALSE(std::filesystem::exists(root("支店/simebi.dat")));
}

TEST_F(FiscalYearEndTest, EveryCloseSavesTheDefaultMarch31) {
    // denpyouBusyo = 1 makes this dialog use 支店. Closing with closeWindow still writes kesan.dat
    // as two lines, month then day.
    denpyouBusyo = 1;
    kesanTuki = 3; // as the voucher book leaves it for a department without kesan.dat
    kesanBi = 31;
    FiscalYearEndDialog w;
    TestScript script;
    script.window<FiscalYearEndDialog>([&](FiscalYearEndDialog& d) {
        EXPECT_EQ(d.monthBox()->text(), "3");
        EXPECT_EQ(d.dayBox()->text(), "31");
        d.closeWindow();
    });
    runModal(w);
    EXPECT_EQ(readBytes(root("支店/kesan.dat")), " 3\r\n 31\r\n");
}

// A save that fails keeps the dialog open with the date typed, by OK or, once the box is left,
// the close box (which drops a date still being typed); the owner may save it once the disk
// takes it, or leave it unsaved.
TEST_F(FiscalYearEndTest, AFailedSaveKeepsTheDateTypedUntilSavedOrLeft) {
    // The loops run four cases: OK or the close box, each followed by either a successful save or
    // leaving without saving.
    denpyouBusyo = 0;
    const struct {
        const char* way;
        std::function<void(FiscalYearEndDialog&)> close;
    } ways[] = {
        {"OK", [](FiscalYearEndDialog& d) { d.okButton()->click(); }},
        {"the close box",
         [](FiscalYearEndDialog& d) {
             // The window is activated and events are processed so that focus can really move.
             // userTab then leaves the day box before close() is called.
             d.activateWindow();
             QApplication::processEvents();
             userTab(d.dayBox());
             d.close();
         }},
    };
    for (const auto& way : ways)
        for (bool savedAfterwards : {true, false}) {
            SCOPED_TRACE(std::string(way.way) + (savedAfterwards ? ", then saved" : ", then left"));
            // The file and both values are reset each round, because an earlier round may have
            // saved month 5.
            writeBytes(root("本店/kesan.dat"), " 3\r\n 31\r\n");
            kesanTuki = 3;
            kesanBi = 31;
            FiscalYearEndDialog w;
            TestScript script;
            // Answers are used in order. No answers the first failure box, keeping the dialog
            // open. Only when the date is left does a second failure follow, which is answered Yes
            // to close without saving. script.done() confirms every queued answer was used.
            script.answer(Answer::No);
            if (!savedAfterwards)
                script.answer(Answer::Yes);
            script.window<FiscalYearEndDialog>([&](FiscalYearEndDialog& d) {
                d.monthBox()->setFocus();
                d.monthBox()->selectAll();
                typeText(d.monthBox(), QStringLiteral("5"));
                // Failing at the Rename stage makes the save fail. The file keeps " 3\r\n 31\r\n",
                // as the case that leaves the date shows.
                setWriteFaultHook([](WriteStage stage) { return stage == WriteStage::Rename; });
                way.close(d);
                EXPECT_TRUE(d.isOpen());
                EXPECT_EQ(d.monthBox()->text(), "5");
                // After the first failed close the dialog is still open with "5", and kesanTuki
                // still holds 3.
                EXPECT_EQ(kesanTuki, 3);
                if (savedAfterwards)
                    setWriteFaultHook({});
                // The second close either succeeds because the hook is now cleared, or fails again
                // and the queued Yes closes the dialog.
                way.close(d);
                setWriteFaultHook({});
                EXPECT_FALSE(d.isOpen());
            });
            runModal(w);
            EXPECT_TRUE(script.done());
            ASSERT_GE(script.boxes().size(), 1u);
            const platform::MessageBoxRecord& box = script.boxes()[0];
            // The message has three parts separated by '\r': the failure line, a line naming
            // kesan.dat, and the question. No is its default button.
            const QStringList lines = box.text.split('\r');
            ASSERT_EQ(lines.size(), 3) << box.text.toStdString();
            EXPECT_EQ(lines[0], "決算日を保存できませんでした。");
            EXPECT_TRUE(lines[1].contains("kesan.dat")) << lines[1].toStdString();
            EXPECT_EQ(lines[2], "保存せずに閉じますか？");
            EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
            EXPECT_EQ(box.defaultButton, Answer::No);
            EXPECT_EQ(readBytes(root("本店/kesan.dat")),
                      savedAfterwards ? " 5\r\n 31\r\n" : " 3\r\n 31\r\n");
            EXPECT_EQ(kesanTuki, savedAfterwards ? 5 : 3);
        }
}

TEST_F(FiscalYearEndTest, EnterInEitherBoxPressesOk) {
    denpyouBusyo = 0;
    // Enter in the month box, then in the day box, must close the dialog.
    for (bool inDay : {false, true}) {
        FiscalYearEndDialog w;
        TestScript script;
        script.window<FiscalYearEndDialog>([&](FiscalYearEndDialog& d) {
            pressEnter(inDay ? d.dayBox() : d.monthBox());
            EXPECT_FALSE(d.isOpen()) << inDay;
            if (d.isOpen())
                d.closeWindow();
        });
        runModal(w);
    }
}

TEST_F(FiscalYearEndTest, TheDaySpinnerStepsThroughAYearWithout29February) {
    denpyouBusyo = 0;
    // Starting on 28 February, stepping the day up gives 1 March, so the day spinner carries into
    // the month. The year it uses has no 29 February, and the box shows the day padded as " 1".
    kesanTuki = 2;
    kesanBi = 28;
    FiscalYearEndDialog w;
    TestScript script;
    script.window<FiscalYearEndDialog>([&](FiscalYearEndDialog& d) {
        auto shown = [&] { return std::make_pair(d.shownMonth(), d.shownDay()); };
        d.daySpinner()->stepUp();
        EXPECT_EQ(shown(), std::make_pair(3, 1));
        EXPECT_EQ(d.dayBox()->text(), " 1");
        d.daySpinner()->stepDown();
        EXPECT_EQ(shown(), std::make_pair(2, 28));
        d.monthBox()->setText("12");
        d.dayBox()->setText("31");
        // On 31 December, stepping up wraps to 1 January. The month box and the month spinner
        // follow the change.
        d.daySpinner()->stepUp();
        EXPECT_EQ(shown(), std::make_pair(1, 1));
        EXPECT_EQ(d.monthBox()->text(), " 1");
        EXPECT_EQ(d.monthSpinner()->value(), 1);
        d.daySpinner()->stepDown();
        EXPECT_EQ(shown(), std::make_pair(12, 31));
        EXPECT_EQ(d.weekdayLabel()->text(), "金"); // 31 December 1999

        // A typed day past the month's end is its last day, once the month typed is committed.
        d.monthBox()->setText("2");
        d.dayBox()->setText("31");
        // The day box keeps the typed "31", but the shown date is still 12/31 because the month
        // typed is not yet committed.
        EXPECT_EQ(d.dayBox()->text(), "31");
        EXPECT_EQ(shown(), std::make_pair(12, 31));
        d.okButton()->click();
    });
    runModal(w);
    // OK commits month 2. Its day 31 is cut to 28, the last day of that month, which is what is
    // written.
    EXPECT_EQ(readBytes(root("本店/kesan.dat")), " 2\r\n 28\r\n");
}

TEST_F(FiscalYearEndTest, TheMonthSpinnerKeepsTheDayWithinTheMonth) {
    denpyouBusyo = 0;
    kesanTuki = 3;
    kesanBi = 31;
    FiscalYearEndDialog w;
    TestScript script;
    script.window<FiscalYearEndDialog>([&](FiscalYearEndDialog& d) {
        // Stepping from 31 March to April gives 30, because the day is kept within the new month.
        d.monthSpinner()->stepUp();
        EXPECT_EQ(std::make_pair(d.shownMonth(), d.shownDay()), std::make_pair(4, 30));
        EXPECT_EQ(std::make_pair(kesanTuki, kesanBi), std::make_pair(3, 31)); // until saved
        EXPECT_EQ(d.monthBox()->text(), " 4");
        EXPECT_EQ(d.dayBox()->text(), " 30");
        d.monthBox()->setText("12");
        // From 12, stepping up wraps to 1 and the day stays 30.
        d.monthSpinner()->stepUp();
        EXPECT_EQ(std::make_pair(d.shownMonth(), d.shownDay()), std::make_pair(1, 30));
        d.closeWindow();
    });
    runModal(w);
    // closeWindow saves what is shown, so both kesan.dat and the values hold 1/30.
    EXPECT_EQ(std::make_pair(kesanTuki, kesanBi), std::make_pair(1, 30));
    EXPECT_EQ(readBytes(root("本店/kesan.dat")), " 1\r\n 30\r\n");
}

// "0" typed, or a day below it pasted, into the day box is refused once the box is left: the
// boxes show the day kept, as kesan.dat gets it.
TEST_F(FiscalYearEndTest, ADayBelowOneIsRefusedOnceLeftAndTheDayKept) {
    denpyouBusyo = 0;
    // "0" is typed, and the other two strings are pasted, because the box may not accept them as
    // keystrokes.
    for (const QString& typed :
         {QStringLiteral("0"), QStringLiteral("ー５"), QStringLiteral("-3")}) {
        kesanTuki = 1;
        kesanBi = 31;
        FiscalYearEndDialog w;
        TestScript script;
        // Ok answers the one refusal message.
        script.answer(Answer::Ok);
        script.window<FiscalYearEndDialog>([&](FiscalYearEndDialog& d) {
            SCOPED_TRACE(typed.toStdString());
            d.activateWindow();
            d.dayBox()->setFocus();
            QApplication::processEvents();
            d.dayBox()->selectAll();
            if (typed == "0") {
                typeText(d.dayBox(), typed);
            } else {
                QApplication::clipboard()->setText(typed);
                d.dayBox()->paste();
            }
            // Moving focus to the month box leaves the day box, which triggers the check. The day
            // box then shows " 31", the day kept, and the month text is untouched.
            d.monthBox()->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(script.boxes().size(), 1u);
            EXPECT_EQ(script.boxes()[0].text, "日は1から31までです");
            EXPECT_EQ(d.dayBox()->text(), " 31");
            EXPECT_EQ(d.monthBox()->text(), "1");
            d.okButton()->click();
        });
        runModal(w);
        EXPECT_EQ(readBytes(root("本店/kesan.dat")), " 1\r\n 31\r\n");
    }
}

// Full-width digits, typed or pasted, are the days shown and stored.
TEST_F(ClosingDaysTest, FullWidthDaysAreTheDaysStored) {
    ClosingDaysDialog w;
    TestScript script;
    script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
        d.dayBoxes()[0]->clear();
        // Full-width "２５" typed becomes 25. Full-width "１，５" pasted with Ctrl+V loses its comma
        // and becomes 15.
        typeText(d.dayBoxes()[0], QStringLiteral("２５"));
        d.dayBoxes()[3]->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("１，５"));
        sendKey(d.dayBoxes()[3], Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(boxes(d), (QStringList{"25", "31", "31", "15"}));
        d.okButton()->click();
    });
    runModal(w);
    EXPECT_EQ(readBytes(root("本店/simebi.dat")), " 25\r\n 31\r\n 31\r\n 15\r\n");
}

// Escape, in a box or in the department choice, closes either dialog as its close box does: the
// closing days typed are not written; the fiscal year end is written as held, the month typed
// dropped.
TEST_F(ClosingDaysTest, EscapeDoesWhatTheCloseBoxDoes) {
    denpyouBusyo = 0;
    kesanTuki = 3;
    kesanBi = 31;
    // Escape gives focus to the chosen widget before sending the key. The close-box case ignores
    // the widget.
    const auto escape = [](platform::Window&, QWidget* focus) {
        focus->setFocus();
        sendKey(focus, Qt::Key_Escape);
    };
    const struct {
        const char* way;
        bool inTheChoice; // else in the box typed into
        std::function<void(platform::Window&, QWidget* focus)> close;
    } ways[] = {
        {"Escape in the box", false, escape},
        {"Escape in the department choice", true, escape},
        {"the close box", false, [](platform::Window& w, QWidget*) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        std::filesystem::remove(root("本店/simebi.dat"));
        std::filesystem::remove(root("本店/kesan.dat"));
        // One script serves both dialogs in each round. Each dialog is scoped in a block, so it is
        // gone before the file checks and before the next dialog opens.
        TestScript script;
        {
            ClosingDaysDialog w;
            script.window<ClosingDaysDialog>([&](ClosingDaysDialog& d) {
                d.dayBoxes()[1]->setFocus();
                d.dayBoxes()[1]->selectAll();
                typeText(d.dayBoxes()[1], QStringLiteral("20"));
                // In the choice case, focus moves away from the box after "20" is typed, and
                // Escape is sent to the department choice.
                way.close(d, way.inTheChoice ? static_cast<QWidget*>(d.departmentChoice())
                                             : d.dayBoxes()[1]);
                EXPECT_FALSE(d.isOpen());
            });
            runModal(w);
        }
        // None of the ways writes simebi.dat, so the typed 20 is lost.
        EXPECT_FALSE(std::filesystem::exists(root("本店/simebi.dat")));
        {
            FiscalYearEndDialog w;
            script.window<FiscalYearEndDialog>([&](FiscalYearEndDialog& d) {
                d.monthBox()->setFocus();
                d.monthBox()->selectAll();
                typeText(d.monthBox(), QStringLiteral("5"));
                // The same way is used with the month box holding the typed 5.
                way.close(d, d.monthBox());
                EXPECT_FALSE(d.isOpen());
            });
            runModal(w);
        }
        // 決算日 saves on every close: the month held, the month typed dropped.
        EXPECT_EQ(readBytes(root("本店/kesan.dat")), " 3\r\n 31\r\n");
    }
}
