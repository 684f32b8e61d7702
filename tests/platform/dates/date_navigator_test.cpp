/*
 * Tests a date navigator: year, month and day boxes with spinners and a weekday label, moving a
 * held date only after its onMove handler agrees. Spinner steps carry over month and year ends and
 * cut the day to the month's length. Typed or pasted text is a draft until Enter, leaving the box,
 * commit() or the window's buttons and shortcuts commit it, and a value out of range is then
 * refused with one message. DateProbe puts the navigator in a window with print, OK and Cancel
 * buttons. It checks how the default and escape keys, mnemonics, clicks and switching to another
 * program treat that draft.
 */
#include "platform/controls/spinner.h"
#include "platform/controls/text_box.h"
#include "platform/dates/date_navigator.h"
#include "platform/windows/window.h"
#include "storage/routines.h"
#include "support/ui_script.h"
#include "support/window_clicks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lukana;
using namespace lukana::platform;

namespace {

using Action = std::function<void(DateBoxes&)>;

// Steps the spinner directly, as an arrow click would, without the box needing focus.
Action spinUp(DatePart part) {
    return [part](DateBoxes& b) { b.spinner(part)->stepUp(); };
}
Action spinDown(DatePart part) {
    return [part](DateBoxes& b) { b.spinner(part)->stepDown(); };
}
// Selects the text and focuses the box so typed keys replace it; an empty text clears the box
// instead, since typing nothing would leave the old text.
Action type(DatePart part, QString text) {
    return [part, text](DateBoxes& b) {
        b.box(part)->selectAll();
        b.box(part)->setFocus();
        if (text.isEmpty())
            b.box(part)->clear();
        else
            typeText(b.box(part), text);
    };
}

// Enter in the box is the commit for a typed draft.
Action typeThenEnter(DatePart part, QString text) {
    return [part, text](DateBoxes& b) {
        type(part, text)(b);
        sendKey(b.box(part), Qt::Key_Return);
    };
}

// Sets the text in one go, with no focus or keys; the navigator still treats it as a draft, so
// "13" in the month or "10000" in the year moves nothing.
Action paste(DatePart part, QString text) {
    return [part, text](DateBoxes& b) { b.box(part)->setText(text); };
}

QStringList boxTexts(const DateBoxes& b) {
    return {b.box(DatePart::Year)->text(), b.box(DatePart::Month)->text(),
            b.box(DatePart::Day)->text()};
}

// Read back as a SpinDate so tests can check the spinners agree with the held date, above all
// after a refusal puts them back.
SpinDate spinnerValues(const DateBoxes& b) {
    return {b.spinner(DatePart::Year)->value(), b.spinner(DatePart::Month)->value(),
            b.spinner(DatePart::Day)->value()};
}

} // namespace

// Each case loads a date, runs one action and expects the number of onMove calls, whether the last
// move changed month, the date, spinners, texts, weekday, and at most one message. Traced: a day
// up from 31 December 2003 gives 1 January 2004. A month up from 31 January 2004 cuts to 29
// February, since 2004 is a leap year. A year up from 29 February 2004 gives 28 February 2005.
TEST(DateNavigator, MovesAsTheUserSpinsAndTypes) {
    struct Case {
        const char* what;
        SpinDate from;
        Action action;
        int calls;
        bool monthChanged;
        SpinDate to;
        QStringList boxes;
        const char* message = nullptr; // the one message of a refusal
    };
    using enum DatePart;
    // A leading space in an expected text marks a box the navigator rewrote after a step, cut or
    // refusal; a box loaded by setDate or committed as typed has none. "12 typed into the month"
    // checks that the keys "1" then "2" make one move to December, not a stop in January. At
    // 9999-12-31 and 1-1-1 a step neither moves nor calls the handler.
    const Case cases[] = {
        {"day up from 31 December",
         {2003, 12, 31},
         spinUp(Day),
         1,
         true,
         {2004, 1, 1},
         {" 2004", " 1", " 1"}},
        {"day down from 1 March",
         {2003, 3, 1},
         spinDown(Day),
         1,
         true,
         {2003, 2, 28},
         {"2003", " 2", " 28"}},
        {"day down from 1 March, leap year",
         {2004, 3, 1},
         spinDown(Day),
         1,
         true,
         {2004, 2, 29},
         {"2004", " 2", " 29"}},
        {"day up from 30 April",
         {2003, 4, 30},
         spinUp(Day),
         1,
         true,
         {2003, 5, 1},
         {"2003", " 5", " 1"}},
        {"day up from 28 February",
         {2003, 2, 28},
         spinUp(Day),
         1,
         true,
         {2003, 3, 1},
         {"2003", " 3", " 1"}},
        {"day down from 1 January",
         {2004, 1, 1},
         spinDown(Day),
         1,
         true,
         {2003, 12, 31},
         {" 2003", " 12", " 31"}},
        {"day up within the month",
         {2003, 4, 10},
         spinUp(Day),
         1,
         false,
         {2003, 4, 11},
         {"2003", "4", " 11"}},
        {"month up from 31 January",
         {2004, 1, 31},
         spinUp(Month),
         1,
         true,
         {2004, 2, 29},
         {"2004", " 2", " 29"}},
        {"month up from December",
         {2003, 12, 5},
         spinUp(Month),
         1,
         true,
         {2004, 1, 5},
         {" 2004", " 1", "5"}},
        {"year up from 29 February",
         {2004, 2, 29},
         spinUp(Year),
         1,
         true,
         {2005, 2, 28},
         {" 2005", "2", " 28"}},
        {"0 typed into the day moves nothing",
         {2004, 3, 15},
         type(Day, "0"),
         0,
         false,
         {2004, 3, 15},
         {"2004", "3", "0"}},
        {"0 typed into the day, then Enter: refused",
         {2004, 3, 15},
         typeThenEnter(Day, "0"),
         0,
         false,
         {2004, 3, 15},
         {"2004", "3", " 15"},
         "日は1から31までです"},
        {"day box emptied moves nothing",
         {2004, 3, 15},
         type(Day, ""),
         0,
         false,
         {2004, 3, 15},
         {"2004", "3", ""}},
        {"45 typed on 10 April, then Enter: refused, no 4th on the way",
         {2003, 4, 10},
         typeThenEnter(Day, "45"),
         0,
         false,
         {2003, 4, 10},
         {"2003", "4", " 10"},
         "日は1から31までです"},
        {"1.4 typed, then Enter: refused, no 1st on the way",
         {2003, 4, 10},
         typeThenEnter(Day, "1.4"),
         0,
         false,
         {2003, 4, 10},
         {"2003", "4", " 10"},
         "日は1から31までです"},
        {"31 typed in February waits",
         {2003, 2, 10},
         type(Day, "31"),
         0,
         false,
         {2003, 2, 10},
         {"2003", "2", "31"}},
        {"31 typed in February, then Enter: the 28th",
         {2003, 2, 10},
         typeThenEnter(Day, "31"),
         1,
         false,
         {2003, 2, 28},
         {"2003", "2", " 28"}},
        {"15 typed key by key waits, the 1st not shown on the way",
         {2003, 4, 10},
         type(Day, "15"),
         0,
         false,
         {2003, 4, 10},
         {"2003", "4", "15"}},
        {"15 typed key by key, then Enter: one move",
         {2003, 4, 10},
         typeThenEnter(Day, "15"),
         1,
         false,
         {2003, 4, 15},
         {"2003", "4", "15"}},
        {"1,5 typed, then Enter: the comma goes",
         {2003, 4, 10},
         typeThenEnter(Day, "1,5"),
         1,
         false,
         {2003, 4, 15},
         {"2003", "4", "15"}},
        {"13 pasted into the month",
         {2003, 4, 10},
         paste(Month, "13"),
         0,
         false,
         {2003, 4, 10},
         {"2003", "13", "10"}},
        {"13 in the month, then Enter: refused",
         {2003, 4, 10},
         typeThenEnter(Month, "13"),
         0,
         false,
         {2003, 4, 10},
         {"2003", " 4", "10"},
         "月は1から12までです"},
        {"2 typed into the month of 31 March waits",
         {2004, 3, 31},
         type(Month, "2"),
         0,
         false,
         {2004, 3, 31},
         {"2004", "2", "31"}},
        {"2 typed into the month of 31 March, then Enter",
         {2004, 3, 31},
         typeThenEnter(Month, "2"),
         1,
         true,
         {2004, 2, 29},
         {"2004", "2", " 29"}},
        {"12 typed into the month goes by no January",
         {2004, 3, 31},
         typeThenEnter(Month, "12"),
         1,
         true,
         {2004, 12, 31},
         {"2004", "12", "31"}},
        {"a year outside is ignored",
         {2003, 4, 10},
         paste(Year, "10000"),
         0,
         false,
         {2003, 4, 10},
         {"10000", "4", "10"}},
        {"a year typed waits for Enter",
         {2003, 4, 10},
         type(Year, "2005"),
         0,
         false,
         {2003, 4, 10},
         {"2005", "4", "10"}},
        {"a year typed, then Enter",
         {2003, 4, 10},
         typeThenEnter(Year, "2005"),
         1,
         true,
         {2005, 4, 10},
         {"2005", "4", "10"}},
        {"year box emptied",
         {2003, 4, 10},
         type(Year, ""),
         0,
         false,
         {2003, 4, 10},
         {"", "4", "10"}},
        {"no step past 31 December 9999",
         {9999, 12, 31},
         spinUp(Day),
         0,
         false,
         {9999, 12, 31},
         {"9999", "12", "31"}},
        {"no step before 1 January 1",
         {1, 1, 1},
         spinDown(Month),
         0,
         false,
         {1, 1, 1},
         {"1", "1", "1"}},
        {"no year past 9999",
         {9999, 5, 5},
         spinUp(Year),
         0,
         false,
         {9999, 5, 5},
         {"9999", "5", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        if (c.message)
            script.answer(Answer::Ok);
        // A new navigator for each case; setDate is a load and calls no handler.
        DateNavigator nav;
        nav.setDate(c.from);
        std::vector<DateMove> moves;
        nav.onMove([&](const DateMove& m) {
            // The handler runs before the move takes effect, so nav.date() is still m.from;
            // returning true accepts the move.
            EXPECT_EQ(nav.date(), m.from); // still the date moved from
            moves.push_back(m);
            return true;
        });
        c.action(*nav.boxes());
        EXPECT_EQ(static_cast<int>(moves.size()), c.calls);
        if (!moves.empty()) {
            EXPECT_EQ(moves.front().from, c.from);
            // When a case has moves, the last one's target must be the date now held, and
            // monthChanged is checked on that last move only.
            EXPECT_EQ(moves.back().to, nav.date());
            EXPECT_EQ(moves.back().monthChanged(), c.monthChanged);
        }
        EXPECT_EQ(nav.date(), c.to);
        EXPECT_EQ(spinnerValues(*nav.boxes()), c.to);
        EXPECT_EQ(boxTexts(*nav.boxes()), c.boxes);
        // The label must match weekdayName for the held date whether or not anything moved.
        EXPECT_EQ(nav.weekdayLabel()->text(), weekdayName(nav.date()));
        ASSERT_EQ(script.boxes().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(c.message));
        }
    }
}

// The handler refuses every move. Each spinner click asks once, and the navigator puts spinners,
// texts and weekday back to 31 December 2003 without asking again. Because the spinner was
// restored, a second click asks a second time.
TEST(DateNavigator, ARefusedMovePutsTheSpinnersBackQuietly) {
    DateNavigator nav;
    nav.setDate({2003, 12, 31});
    int asked = 0;
    nav.onMove([&](const DateMove&) {
        ++asked;
        return false;
    });
    for (int attempt = 1; attempt <= 2; ++attempt) { // the next click asks again
        nav.boxes()->spinner(DatePart::Day)->stepUp();
        EXPECT_EQ(asked, attempt);
        EXPECT_EQ(nav.date(), (SpinDate{2003, 12, 31}));
        EXPECT_EQ(spinnerValues(*nav.boxes()), (SpinDate{2003, 12, 31}));
        EXPECT_EQ(boxTexts(*nav.boxes()), (QStringList{"2003", "12", "31"}));
        EXPECT_EQ(nav.weekdayLabel()->text(), "水");
    }
    // A typed day is not asked about until it is committed; refused then, the boxes show the
    // date held.
    nav.boxes()->box(DatePart::Day)->setText("5");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(nav.boxes()->box(DatePart::Day)->text(), "5");
    sendKey(nav.boxes()->box(DatePart::Day), Qt::Key_Return);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(nav.date(), (SpinDate{2003, 12, 31}));
    EXPECT_EQ(spinnerValues(*nav.boxes()), (SpinDate{2003, 12, 31}));
    EXPECT_EQ(boxTexts(*nav.boxes()), (QStringList{"2003", "12", " 31"}));
    // Taken once the window agrees: the day typed, then the arrow's step.
    nav.boxes()->box(DatePart::Day)->setText("5");
    nav.onMove([](const DateMove&) { return true; });
    nav.boxes()->spinner(DatePart::Month)->stepDown();
    EXPECT_EQ(nav.date(), (SpinDate{2003, 11, 5}));
    EXPECT_EQ(nav.weekdayLabel()->text(), "水");
}

// setDate fires neither onMove nor onTouched. Every edit afterwards fires onTouched first, even
// "13", which moves nothing, and "12", which matches the month held.
TEST(DateNavigator, LoadingCallsNothingAndShowsTheWeekday) {
    DateNavigator nav;
    int calls = 0, touched = 0;
    nav.onMove([&](const DateMove&) {
        ++calls;
        return true;
    });
    nav.onTouched([&] { ++touched; });
    nav.setDate({2003, 12, 9});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(boxTexts(*nav.boxes()), (QStringList{"2003", "12", "9"}));
    EXPECT_EQ(spinnerValues(*nav.boxes()), (SpinDate{2003, 12, 9}));
    EXPECT_EQ(nav.weekdayLabel()->text(), "火");
    // Every edit touches first, even one that moves nothing.
    nav.boxes()->box(DatePart::Month)->setText("13");
    EXPECT_EQ(touched, 1);
    nav.boxes()->box(DatePart::Month)->setText("12");
    EXPECT_EQ(touched, 2);
    nav.boxes()->spinner(DatePart::Day)->stepUp();
    EXPECT_EQ(touched, 3);
    EXPECT_EQ(calls, 1);
}

TEST(DateNavigator, WithoutTheDay) {
    // With only year and month there is no day box and no weekday label, and setDate keeps the 1st
    // as the day, so 9 December 2003 is held as 1 December.
    DateNavigator nav(DateBoxes::Parts::YearMonth, {"年", "月分"});
    EXPECT_EQ(nav.weekdayLabel(), nullptr);
    EXPECT_EQ(nav.boxes()->box(DatePart::Day), nullptr);
    nav.setDate({2003, 12, 9});
    EXPECT_EQ(nav.date(), (SpinDate{2003, 12, 1}));
    std::vector<DateMove> moves;
    nav.onMove([&](const DateMove& m) {
        moves.push_back(m);
        return true;
    });
    // The month up from December 2003 carries the year: one move to 1 January 2004, and both boxes
    // are rewritten.
    nav.boxes()->spinner(DatePart::Month)->stepUp();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].to, (SpinDate{2004, 1, 1}));
    EXPECT_TRUE(moves[0].monthChanged());
    EXPECT_EQ(nav.boxes()->box(DatePart::Year)->text(), " 2004");
    EXPECT_EQ(nav.boxes()->box(DatePart::Month)->text(), " 1");
    nav.boxes()->box(DatePart::Year)->setText("1999");
    EXPECT_EQ(nav.date(), (SpinDate{2004, 1, 1})); // until it is committed
    // commit() on the boxes takes the drafted year and returns true; the year box keeps "1999" as
    // typed.
    EXPECT_TRUE(nav.boxes()->commit());
    EXPECT_EQ(nav.date(), (SpinDate{1999, 1, 1}));
    EXPECT_EQ(nav.boxes()->box(DatePart::Year)->text(), "1999");
}

// Left while the user is in another program, what was typed waits: no message comes until they
// are back and leave the box.
TEST(DateNavigator, NoMessageWhileTheUserIsInAnotherProgram) {
    TestScript script;
    QWidget window;
    // The navigator is a child of window, which deletes it.
    auto* nav = new DateNavigator(DateBoxes::Parts::YearMonthDay, {}, &window);
    nav->setDate({2003, 4, 10});
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    TextBox* month = nav->boxes()->box(DatePart::Month);
    // Focus comes by Tab, as a user would arrive, and the text is selected so "13" replaces "4".
    month->setFocus(Qt::TabFocusReason);
    month->selectAll();
    typeText(month, "13");

    // Activating another window takes focus from the month box, yet the draft "13" stays and no
    // message shows.
    QWidget elsewhere; // the user's other program, in front
    elsewhere.show();
    elsewhere.activateWindow();
    QApplication::processEvents();
    ASSERT_NE(QApplication::activeWindow(), &window);
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_EQ(month->text(), "13");

    window.activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(script.boxes().empty()); // coming back leaves nothing
    script.answer(Answer::Ok);
    // Tab leaves the box in the active window: only now is "13" refused, the month is rewritten as
    // " 4" and 10 April 2003 is kept.
    sendKey(month, Qt::Key_Tab);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "月は1から12までです");
    EXPECT_EQ(month->text(), " 4");
    EXPECT_EQ(nav->date(), (SpinDate{2003, 4, 10}));
}

namespace {

// A window that uses its date as the spinners hold it: what is typed counts only by the
// layer's commit. Enter clicks OK; Escape clicks the Cancel where it has one.
class DateProbe : public Window {
  public:
    // Every widget is parented to the window and laid out. OK is the default button, and Cancel is
    // the escape button only when withCancel is set. print and OK record the date the navigator
    // holds when clicked, so used shows what a button saw after the window committed. onMove
    // accepts every move and records its target.
    explicit DateProbe(bool withCancel, bool savesNothing = false)
        : nav(new DateNavigator(DateBoxes::Parts::YearMonthDay, {}, this)),
          other(new QLineEdit(this)), print(new QPushButton(QStringLiteral("印刷(&P)"), this)),
          ok(new QPushButton(QStringLiteral("OK"), this)),
          cancel(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this)) {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{nav, other, print, ok, cancel})
            layout->addWidget(w);
        nav->setDate({2003, 4, 10});
        nav->onMove([this](const DateMove& m) {
            moves.push_back(m.to);
            return true;
        });
        setDefaultButton(ok);
        if (withCancel)
            setEscapeButton(cancel);
        if (savesNothing)
            setClosingSavesNothing();
        for (QPushButton* b : {print, ok})
            connect(b, &QPushButton::clicked, this, [this] { used.push_back(nav->date()); });
        connect(cancel, &QPushButton::clicked, this, [this] { ++cancelled; });
        showModeless(*this);
        activate(*this);
    }
    // The window is unloaded before its members go, so nothing outlives it.
    ~DateProbe() override { unloadWindow(); }

    static void activate(QWidget& w) {
        // The event pass lets activation and focus events arrive before the next step of a test.
        w.activateWindow();
        QApplication::processEvents();
    }
    TextBox* month() const { return nav->boxes()->box(DatePart::Month); }
    void typeMonth(const QString& text) {
        // Focus by Tab and a full selection so the typed month replaces the loaded "4".
        month()->setFocus(Qt::TabFocusReason);
        month()->selectAll();
        typeText(month(), text);
    }

    DateNavigator* nav;
    QLineEdit* other;
    QPushButton *print, *ok, *cancel;
    // moves holds every date onMove accepted, and used holds the date print or OK saw when
    // clicked.
    std::vector<SpinDate> moves, used;
    int cancelled = 0;
};

constexpr const char* kMonthRefused = "月は1から12までです";

} // namespace

// The user types a month, goes to another program (the box keeps its typing), and while away
// the focus leaves the box. Back, Enter or Escape on the window: the window commits before the
// button Enter clicks, and Escape drops the typing, a Cancel's or not.
TEST(DateNavigator, EnterOrEscapeOnTheWindowAfterTheUserWasInAnotherProgram) {
    // The key goes to the line edit, not the month box, so only the window's default and escape
    // handling can act. Enter commits first: a month of 5 is taken before OK records it, and 13 is
    // refused and OK never clicked. Escape drops the draft in every set-up, with no message even
    // for 13.
    const struct {
        const char* what;
        bool withCancel;
        bool savesNothing;
        const char* month;
        int key;
        SpinDate date;              // the date held after the key
        std::vector<SpinDate> used; // by OK
        const char* message;
        int cancelled;
    } cases[] = {
        {"Enter: OK uses the month typed",
         false,
         false,
         "5",
         Qt::Key_Return,
         {2003, 5, 10},
         {{2003, 5, 10}},
         nullptr,
         0},
        {"Enter: a month refused, OK not clicked",
         false,
         false,
         "13",
         Qt::Key_Return,
         {2003, 4, 10},
         {},
         kMonthRefused,
         0},
        {"Escape without a Cancel: a month dropped",
         false,
         false,
         "5",
         Qt::Key_Escape,
         {2003, 4, 10},
         {},
         nullptr,
         0},
        {"Escape where closing saves nothing: a refused month dropped, no message",
         false,
         true,
         "13",
         Qt::Key_Escape,
         {2003, 4, 10},
         {},
         nullptr,
         0},
        {"Escape where closing saves nothing: a month dropped",
         false,
         true,
         "5",
         Qt::Key_Escape,
         {2003, 4, 10},
         {},
         nullptr,
         0},
        {"Escape clicks the Cancel: a refused month dropped",
         true,
         false,
         "13",
         Qt::Key_Escape,
         {2003, 4, 10},
         {},
         nullptr,
         1},
        {"Escape clicks the Cancel: a month dropped",
         true,
         false,
         "5",
         Qt::Key_Escape,
         {2003, 4, 10},
         {},
         nullptr,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        if (c.message)
            script.answer(Answer::Ok);
        DateProbe probe(c.withCancel, c.savesNothing);
        probe.typeMonth(c.month);
        {
            QWidget elsewhere; // the user's other program, in front
            elsewhere.show();
            DateProbe::activate(elsewhere);
            ASSERT_NE(QApplication::activeWindow(), &probe);
            probe.other->setFocus();
            DateProbe::activate(probe);
        }
        ASSERT_EQ(QApplication::focusWidget(), probe.other);
        EXPECT_EQ(probe.month()->text(), c.month); // kept while away
        sendKey(probe.other, c.key);
        EXPECT_EQ(probe.nav->date(), c.date);
        EXPECT_EQ(probe.used, c.used);
        EXPECT_EQ(probe.cancelled, c.cancelled);
        // Whatever spacing the box shows, its number must be the month held after the key.
        EXPECT_EQ(leadingNumber(probe.month()->text().toStdString()), c.date.month);
        ASSERT_EQ(script.boxes().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(c.message));
        }
    }
}

// After a refusal's message the box's text is selected, so that the retype replaces it: the day
// box holding 10, "1.4" refused, then "14" is the 14th, not "101.4"; a month past 12 the same.
TEST(DateNavigator, ARetypeAfterARefusalReplacesTheText) {
    // Each case commits a refused draft with Enter, then checks that the box keeps focus with all
    // its text selected. So "14" typed next replaces "1.4" and gives 14 April, and "6" after "13"
    // gives June; no second message is shown.
    const struct {
        DatePart part;
        QString refused, retyped;
        SpinDate to;
    } cases[] = {{DatePart::Day, "1.4", "14", {2003, 4, 14}},
                 {DatePart::Month, "13", "6", {2003, 6, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused.toStdString());
        TestScript script;
        script.answer(Answer::Ok);
        DateProbe probe(false);
        TextBox* box = probe.nav->boxes()->box(c.part);
        clickThroughWindow(box);
        typeText(box, c.refused);
        sendKey(box, Qt::Key_Return);
        ASSERT_EQ(script.boxes().size(), 1u);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), box->text());
        typeText(box, c.retyped);
        sendKey(box, Qt::Key_Return);
        EXPECT_EQ(probe.nav->date(), c.to);
        EXPECT_EQ(script.boxes().size(), 1u);
    }
}

// A click or a double-click to place the caret in the box being typed in commits nothing: "1"
// typed towards "12" loads no January.
TEST(DateNavigator, AClickInTheBoxBeingTypedInCommitsNothing) {
    // A click or double-click that places the caret must not commit "1", which would load January.
    // The later "12" then makes exactly one move, to December.
    for (bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "a double-click" : "a click");
        TestScript script;
        DateProbe probe(false);
        probe.typeMonth("1");
        twice ? doubleClickThroughWindow(probe.month()) : clickThroughWindow(probe.month());
        EXPECT_TRUE(probe.moves.empty());
        EXPECT_EQ(probe.nav->date(), (SpinDate{2003, 4, 10}));
        probe.month()->selectAll();
        typeText(probe.month(), "12");
        sendKey(probe.month(), Qt::Key_Return);
        EXPECT_EQ(probe.moves, (std::vector<SpinDate>{{2003, 12, 10}}));
        EXPECT_TRUE(script.boxes().empty());
    }
}

// A shortcut commits the typing of its own window only: another window's refusal neither shows
// nor swallows the key. A Cancel's mnemonic drops the typing. (A mnemonic presses its button at
// once and clicks it a moment later: the press shows that it acted.)
TEST(DateNavigator, AShortcutCommitsTheActiveWindowsTypingOnly) {
    // other is created last and is active, so Alt+P presses its print button. typedIn's "13" is
    // neither refused nor shown, and stays in its box.
    TestScript script;
    DateProbe typedIn(false);
    typedIn.typeMonth("13");
    DateProbe other(false);
    pressThroughWindow(other.windowHandle(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(other.print->isDown());
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_EQ(typedIn.month()->text(), "13");

    // Once typedIn is active, its own Alt+P commits first, so the refusal comes and the print
    // button is never pressed; the month is rewritten as " 4".
    DateProbe::activate(typedIn);
    script.answer(Answer::Ok);
    pressThroughWindow(typedIn.windowHandle(), Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(kMonthRefused));
    EXPECT_FALSE(typedIn.print->isDown());
    EXPECT_EQ(typedIn.month()->text(), " 4");

    // Alt+C on a window with a Cancel presses Cancel and drops "13" with no message, so the count
    // of messages stays at one.
    DateProbe cancelled(true);
    cancelled.typeMonth("13");
    pressThroughWindow(cancelled.windowHandle(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(cancelled.cancel->isDown());
    EXPECT_EQ(script.boxes().size(), 1u); // no second message
    EXPECT_EQ(cancelled.month()->text(), " 4");
    EXPECT_EQ(cancelled.nav->date(), (SpinDate{2003, 4, 10}));
}

// A Cancel drops the typing at its click: pressed, the typing stays, and a press released off
// the button leaves it in place, the dialog open, without a message.
TEST(DateNavigator, ACancelDropsTheTypingAtItsClickNotAtThePress) {
    TestScript script;
    DateProbe probe(true);
    probe.typeMonth("13");
    QWidget* top = probe.window();
    // Sends a mouse event straight to the top-level window at the centre of a widget. A press
    // reports the left button held and a release reports none, and the timestamps let the press
    // and release be 50 ms apart.
    auto mouse = [&](QWidget* over, QEvent::Type type, int time) {
        const QPoint at = over->rect().center();
        qt_handleMouseEvent(top->windowHandle(), over->mapTo(top, at), over->mapToGlobal(at),
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::LeftButton, type, Qt::NoModifier, time);
    };
    mouse(probe.cancel, QEvent::MouseButtonPress, 100000);
    EXPECT_TRUE(probe.cancel->isDown());
    EXPECT_EQ(probe.month()->text(), "13");
    // Pressed on Cancel and released over OK, neither button is clicked, so the draft "13" stays,
    // no message shows and the dialog is still open.
    mouse(probe.ok, QEvent::MouseButtonRelease, 100050); // released off the button
    EXPECT_EQ(probe.cancelled, 0);
    EXPECT_TRUE(probe.used.empty());
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_EQ(probe.month()->text(), "13");
    EXPECT_EQ(probe.nav->date(), (SpinDate{2003, 4, 10}));

    // The typing is still there to be used: OK then refuses it.
    script.answer(Answer::Ok);
    // Clicking OK commits first and refuses the 13, so OK never records a date.
    clickThroughWindow(probe.ok);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, QString::fromUtf8(kMonthRefused));
    EXPECT_TRUE(probe.used.empty());

    probe.typeMonth("5");
    // A full click on Cancel drops the draft "5" without a message or a move, and the month box
    // shows " 4" again.
    clickThroughWindow(probe.cancel);
    EXPECT_EQ(probe.cancelled, 1);
    EXPECT_EQ(script.boxes().size(), 1u); // no second message
    EXPECT_EQ(probe.month()->text(), " 4");
    EXPECT_EQ(probe.nav->date(), (SpinDate{2003, 4, 10}));
    EXPECT_TRUE(probe.moves.empty());
}
