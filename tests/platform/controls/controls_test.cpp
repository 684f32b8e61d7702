#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/option_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/spinner.h"
#include "platform/controls/text_box.h"
#include "support/combo_choice.h"
#include "support/ui_script.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace lukana::platform;

namespace {
// A paste by Ctrl+V, as the user makes it.
std::function<void(TextBox&)> pasteKeyed(const char* text) {
    return [text](TextBox& b) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        sendKey(&b, Qt::Key_V, Qt::ControlModifier);
    };
}

// An amount box as the windows set one up, holding a text the window wrote.
void setUpAmountBox(TextBox& box, const QString& written) {
    box.setStripCommas(true);
    box.setMaxDigits(kAmountDigits);
    box.setText(written);
}
} // namespace

TEST(TextBox, ChangeRunsInsideTheWriteAndOnlyOnARealChange) {
    TextBox box(BoxKind::Name);
    QStringList seen;
    box.onChange([&] { seen << box.text(); });
    box.setText("12");
    EXPECT_EQ(seen, QStringList{"12"}); // synchronously, before setText returns
    box.setText("12");
    EXPECT_EQ(seen, QStringList{"12"}); // same value: no change
    box.setFocus();
    typeText(&box, "3");
    EXPECT_EQ(seen, (QStringList{"12", "123"}));
}

TEST(TextBox, StripsCommasAsTheyAreTyped) {
    TextBox box(BoxKind::Name);
    box.setStripCommas(true);
    QStringList seen;
    box.onChange([&] { seen << box.text(); });
    typeText(&box, "a,b,,c");
    EXPECT_EQ(box.text(), "abc");
    EXPECT_EQ(seen, (QStringList{"a", "ab", "abc"}));
    box.setCursorPosition(1);
    typeText(&box, ",x");
    EXPECT_EQ(box.text(), "axbc"); // typing goes on where the comma was
    box.setText("1,000");
    EXPECT_EQ(box.text(), "1000");
    EXPECT_EQ(seen.back(), "1000");
}

TEST(Controls, NestedCascadeRunsInsideTheOuterHandler) {
    // A handler writing another box: its handler runs before the write returns, and a guard
    // flag set around the write silences it.
    TextBox a(BoxKind::Name), b(BoxKind::Name);
    int guard = 0;
    QStringList log;
    b.onChange([&] {
        if (guard)
            return;
        log << "b=" + b.text();
    });
    a.onChange([&] {
        log << "a:before";
        b.setText(a.text() + "!");
        log << "a:after";
    });
    a.setText("x");
    EXPECT_EQ(log, (QStringList{"a:before", "b=x!", "a:after"}));
    log.clear();
    guard = 1;
    a.setText("y");
    EXPECT_EQ(log, (QStringList{"a:before", "a:after"}));
    EXPECT_EQ(b.text(), "y!");
}

TEST(Controls, ChoiceControlsFireOnRealChangesOnly) {
    ComboBox combo;
    combo.addItems({"a", "b"}); // the first item added selects it
    CheckBox check;
    QWidget group; // option buttons of one parent form a group
    auto& opt1 = *new OptionButton("1", &group);
    auto& opt2 = *new OptionButton("2", &group);
    ScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 10);

    int combos = 0, checks = 0, opts1 = 0, opts2 = 0, bars = 0;
    combo.onChange([&] { ++combos; });
    check.onChange([&] { ++checks; });
    opt1.onChange([&] { ++opts1; });
    opt2.onChange([&] { ++opts2; });
    bar.onChange([&] { ++bars; });

    combo.setListIndex(0); // already chosen
    combo.setListIndex(1);
    combo.setListIndex(1);
    combo.clear(); // to no entry
    EXPECT_EQ(combos, 2);
    EXPECT_EQ(combo.listIndex(), -1);

    check.setValue(0);
    check.setValue(1);
    check.setValue(1);
    EXPECT_EQ(checks, 1);

    opt1.setChecked(true);
    opt2.setChecked(true); // opt1 loses the choice: only opt2's event runs
    opt2.setChecked(true);
    EXPECT_EQ(opts1, 1);
    EXPECT_EQ(opts2, 1);
    EXPECT_FALSE(opt1.isChecked());

    bar.setValue(0);
    bar.setValue(4);
    bar.setValue(4);
    EXPECT_EQ(bars, 1);
}

TEST(Spinner, TopIsTheLargestValueAndTheUpArrowRaises) {
    Spinner spin;
    spin.setRange(0, 32);
    EXPECT_TRUE(spin.setValue(5));
    spin.stepUp();
    EXPECT_EQ(spin.value(), 6);
    spin.stepDown();
    spin.stepDown();
    EXPECT_EQ(spin.value(), 4);
    EXPECT_EQ(spin.minimum(), 0);
    EXPECT_EQ(spin.maximum(), 32);
    ASSERT_TRUE(spin.setValue(32));
    spin.stepUp(); // the top end stays
    EXPECT_EQ(spin.value(), 32);
    // A value it cannot take is refused and changes nothing.
    EXPECT_FALSE(spin.setValue(33));
    EXPECT_FALSE(spin.setValue(-1));
    EXPECT_EQ(spin.value(), 32);
}

TEST(Spinner, APressWhoseButtonWentUpOverAQuestionStepsOnceAndStops) {
    // The change handler asks a question; the user answers it with the mouse, so the button
    // is released over the question, never over the arrow.
    Spinner spin;
    spin.setRange(0, 32);
    ASSERT_TRUE(spin.setValue(5));
    spin.show();
    int asked = 0;
    spin.onChange([&] { ++asked; });
    auto* bar = spin.findChild<ScrollBar*>();
    ASSERT_NE(bar, nullptr);
    const QPointF upArrow(bar->width() / 2.0, 2);
    QMouseEvent press(QEvent::MouseButtonPress, upArrow, bar->mapToGlobal(upArrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    EXPECT_EQ(spin.value(), 6);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(bar->repeating()) << "the arrow would step on by itself";
}

TEST(Spinner, TypedNumberMovesTheSpinnerWithoutWritingBackIntoTheBox) {
    TextBox box(BoxKind::Name);
    Spinner spin;
    spin.setRange(0, 13);
    int changes = 0;
    spin.onChange([&] {
        ++changes;
        if (!spin.fromBox())
            box.setText(QString::number(spin.value()));
    });
    box.onChange([&] { spin.setValueFromBox(box.text().toInt()); });
    box.setText("07");
    EXPECT_EQ(spin.value(), 7);
    EXPECT_EQ(box.text(), "07");
    spin.stepUp();
    EXPECT_EQ(box.text(), "8");
    EXPECT_FALSE(spin.fromBox());
    EXPECT_EQ(changes, 2);
}

TEST(ListBox, ChangeOnARealChangeOnlyAndClickOnTheChosenRow) {
    ListBox list;
    list.resize(200, 200);
    list.addItems({"a", "b", "c"});
    list.show();
    int changes = 0, clicks = 0;
    list.onChange([&] { ++changes; });
    list.onClick([&] { ++clicks; });
    auto clickRow = [&](int row) { clickListRow(&list, row); };

    struct Step {
        std::function<void()> act;
        int index, changes, clicks;
    };
    const Step steps[] = {
        {[&] { list.setListIndex(1); }, 1, 1, 0},
        {[&] { list.setListIndex(1); }, 1, 1, 0}, // already chosen
        {[&] { clickRow(1); }, 1, 1, 1},          // the chosen row: a click, no change
        {[&] { clickRow(2); }, 2, 2, 1},          // another row: a change, no click
        {[&] { list.setListIndex(-1); }, -1, 3, 1},
        {[&] { clickRow(0); }, 0, 4, 1},
        {[&] { list.clear(); }, -1, 5, 1},
        {[&] {
             list.setItemsQuietly({"x", "y"});
         },
         -1, 5, 1},
        {[&] { list.setListIndex(5); }, -1, 5, 1}, // no such row
        {[&] { clickRow(0); }, 0, 6, 1},
        {[&] {
             list.setItemsQuietly({"x", "y"});
         },
         -1, 6, 1},
        {[&] { list.setListIndex(0); }, 0, 7, 1}, // chosen anew after the quiet refill
    };
    int n = 0;
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(list.listIndex(), s.index) << "step " << n;
        EXPECT_EQ(changes, s.changes) << "step " << n;
        EXPECT_EQ(clicks, s.clicks) << "step " << n;
        ++n;
    }
}

TEST(ComboBox, ClickOnEveryChoiceAlsoOfTheEntryAlreadyChosen) {
    ComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setListIndexQuietly(-1);
    combo.show();
    int changes = 0, clicks = 0;
    combo.onChange([&] { ++changes; });
    combo.onClick([&] { ++clicks; });

    struct Step {
        const char* what;
        std::function<void()> act;
        int index, changes, clicks;
    };
    const Step steps[] = {
        {"window chooses", [&] { combo.setListIndex(1); }, 1, 1, 1},
        {"window chooses it again", [&] { combo.setListIndex(1); }, 1, 1, 1},
        {"user chooses it again", [&] { chooseFromList(&combo, 1); }, 1, 1, 2},
        {"user chooses another", [&] { chooseFromList(&combo, 2); }, 2, 2, 3},
        {"quiet load", [&] { combo.setListIndexQuietly(0); }, 0, 2, 3},
        {"user chooses the loaded one", [&] { chooseFromList(&combo, 0); }, 0, 2, 4},
        {"list opened and left",
         [&] {
             combo.showPopup();
             combo.hidePopup();
         },
         0, 2, 4},
        {"then the window chooses", [&] { combo.setListIndex(2); }, 2, 3, 5},
        {"emptied", [&] { combo.clear(); }, -1, 4, 6},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(combo.listIndex(), s.index);
        EXPECT_EQ(changes, s.changes);
        EXPECT_EQ(clicks, s.clicks);
    }
}

TEST(Controls, QuietLoadsRunNoChangeEventAndCountAsTheValueSeen) {
    TextBox box(BoxKind::Name);
    ComboBox list;
    list.addItems({"未選択", "現金", "カード", "売掛"});
    CheckBox tick;
    QStringList log;
    box.onChange([&] { log << "box=" + box.text(); });
    list.onChange([&] { log << QString("list=%1").arg(list.listIndex()); });
    tick.onChange([&] { log << QString("tick=%1").arg(tick.value()); });

    box.setTextQuietly("-500");
    list.setListIndexQuietly(3);
    tick.setValueQuietly(1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(box.text(), "-500");
    EXPECT_EQ(list.listIndex(), 3);
    EXPECT_EQ(tick.value(), 1);

    // The loaded value is what the next write compares with.
    box.setText("-500");
    list.setListIndex(3);
    tick.setValue(1);
    EXPECT_TRUE(log.isEmpty());
    box.setText("-50");
    list.setListIndex(-1);
    tick.setValue(0);
    EXPECT_EQ(log, (QStringList{"box=-50", "list=-1", "tick=0"}));

    // Commas still go, quietly.
    log.clear();
    box.setStripCommas(true);
    box.setTextQuietly("1,500");
    EXPECT_EQ(box.text(), "1500");
    EXPECT_TRUE(log.isEmpty());
}

// The digit limit concerns typing only: a key or a paste past it is refused with the message
// and leaves the text as it was before it, selected so that a retype replaces it; a figure the
// window writes, however long, is taken without a word, may be shortened and brought back by an
// undo.
TEST(TextBox, OnlyTypingPastTheDigitLimitIsRefused) {
    const QString twelve = QStringLiteral("999999999999");
    const QString thirteen = QStringLiteral("1234567890123");
    const QString fifteen = QStringLiteral("123456789012345");
    const QString limit = QStringLiteral("金額は12桁までです。");
    const QString notFigure = QStringLiteral("金額は数値で入力してください。");
    const QString none;
    constexpr int kUndo = -1; // Ctrl+Z
    auto keys = [](std::vector<int> pressed) {
        return [pressed](TextBox& b) {
            for (int key : pressed)
                key == kUndo ? sendKey(&b, Qt::Key_Z, Qt::ControlModifier) : sendKey(&b, key);
        };
    };
    const auto paste = pasteKeyed;
    const struct {
        const char* what;
        QString start; // written by the window
        int cursor;
        std::function<void(TextBox&)> act;
        QString after;
        int cursorAfter; // not after a message, which selects the text
        QString told;    // the message of a refusal; none for a key that is no figure
    } cases[] = {
        {"window writes 13 digits", "5", 1, [&](TextBox& b) { b.setText(thirteen); }, thirteen, 13,
         none},
        {"window loads 13 digits quietly", "5", 1, [&](TextBox& b) { b.setTextQuietly(thirteen); },
         thirteen, 13, none},
        {"13th digit typed at the end", twelve, 12, [](TextBox& b) { typeText(&b, "9"); }, twelve,
         12, limit},
        {"13th digit typed inside", twelve, 3, [](TextBox& b) { typeText(&b, "1"); }, twelve, 3,
         limit},
        {"12th digit typed", "99999999999", 11, [](TextBox& b) { typeText(&b, "9"); }, twelve, 12,
         none},
        {"13 digits pasted", "12", 1, paste("1,234,567,890,123"), "12", 1, limit},
        {"12 digits pasted", "", 0, paste("999,999,999,999"), twelve, 12, none},
        {"decimals do not count", "999999999999.2", 14, [](TextBox& b) { typeText(&b, "5"); },
         "999999999999.25", 15, none},
        {"13th digit before the point", "999999999999.2", 0, [](TextBox& b) { typeText(&b, "1"); },
         "999999999999.2", 0, limit},
        {"the minus does not count", "-99999999999", 12, [](TextBox& b) { typeText(&b, "9"); },
         "-999999999999", 13, none},
        {"13th digit after a minus", "-999999999999", 13, [](TextBox& b) { typeText(&b, "9"); },
         "-999999999999", 13, limit},
        {"a long written figure is shortened", thirteen, 13,
         [](TextBox& b) { sendKey(&b, Qt::Key_Backspace); }, "123456789012", 12, none},
        {"a long written figure grows no further", thirteen, 13,
         [](TextBox& b) { typeText(&b, "4"); }, thirteen, 13, limit},
        {"a long written figure takes no new digit in place of one", thirteen, 13,
         [](TextBox& b) {
             b.setSelection(12, 1);
             typeText(&b, "9");
         },
         thirteen, 13, limit},
        {"an exponent past the limit typed", "1e2", 3, [](TextBox& b) { typeText(&b, "0"); }, "1e2",
         3, none},
        {"an exponent past the limit after a minus", "-1e1", 4,
         [](TextBox& b) { typeText(&b, "2"); }, "-1e1", 4, none},
        // Within the limit an exponent is no figure a box takes: refused without a word.
        {"an exponent within the limit", "1e", 2, [](TextBox& b) { typeText(&b, "5"); }, "1e", 2,
         none},
        {"an exponent that reads as twelve digits", "9.99e1", 6,
         [](TextBox& b) { typeText(&b, "1"); }, "9.99e1", 6, none},
        {"an exponent past a double", "1e40", 4, [](TextBox& b) { typeText(&b, "0"); }, "1e40", 4,
         none},
        {"an exponent the commas hid", "", 0, paste("1,0e20"), "", 0, notFigure},
        {"a full-width exponent pasted", "", 0, paste("１Ｅ２０"), "", 0, notFigure},
        {"a small exponent pasted", "", 0, paste("1e5"), "", 0, notFigure},
        {"a thin space hiding a rounding", "", 0, paste("\u2009999,999,999,999.5"), "", 0, limit},
        {"a thin space and a figure", "", 0, paste("\u20091000"), " 1000", 5, none},
        {"half a yen past the limit", "999999999999.", 13, [](TextBox& b) { typeText(&b, "5"); },
         "999999999999.", 13, limit},
        // An undo that brings back the long figure the window wrote, or part of it, makes no new
        // figure.
        {"a long written figure shortened and brought back", thirteen, 13,
         keys({Qt::Key_Backspace, kUndo}), thirteen, 13, none},
        {"a long written figure emptied and brought back", thirteen, 0,
         keys({Qt::Key_Delete, Qt::Key_Delete, kUndo}), thirteen, 0, none},
        {"the later of two deletions brought back", fifteen, 15,
         keys({Qt::Key_Backspace, Qt::Key_Home, Qt::Key_Delete, kUndo}),
         QStringLiteral("12345678901234"), 0, none},
        {"the minus of a long written figure deleted", "-1999999999998", 1,
         [](TextBox& b) { sendKey(&b, Qt::Key_Backspace); }, "-1999999999998", 1, limit},
        {"the point of a long written figure deleted", "999999999999.5", 12,
         [](TextBox& b) { sendKey(&b, Qt::Key_Delete); }, "999999999999.5", 12, limit},
        {"a fraction the files hold as 13 digits", "999999999999.499", 16,
         [](TextBox& b) { typeText(&b, "9"); }, "999999999999.499", 16, limit},
        {"full-width digits typed", "", 0, [](TextBox& b) { typeText(&b, "１２３"); }, "123", 3,
         none},
        {"full-width figure pasted", "", 0, paste("－１，２３４．５"), "-1234.5", 7, none},
        {"thirteen full-width digits pasted", "", 0, paste("１２３４５６７８９０１２３"), "", 0,
         limit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        TextBox box(BoxKind::Figure);
        setUpAmountBox(box, c.start);
        box.setCursorPosition(c.cursor);
        QStringList seen;
        box.onChange([&] { seen << box.text(); });
        if (!c.told.isEmpty())
            script.answer(Answer::Ok);
        c.act(box);
        EXPECT_EQ(box.text(), c.after);
        if (c.told.isEmpty())
            EXPECT_EQ(box.cursorPosition(), c.cursorAfter);
        else
            EXPECT_EQ(box.selectedText(), c.after);
        EXPECT_EQ(script.boxes().size(), c.told.isEmpty() ? 0u : 1u);
        if (!c.told.isEmpty() && !script.boxes().empty()) {
            EXPECT_EQ(script.boxes()[0].text, c.told);
            EXPECT_TRUE(seen.isEmpty()) << "a refused edit is no change";
        }
    }
}

// A box taking a figure has no input method, which would bring full-width digits; other boxes
// keep theirs.
TEST(TextBox, AFigureBoxHasNoInputMethod) {
    TextBox figure(BoxKind::Figure);
    TextBox name(BoxKind::Name);
    EXPECT_FALSE(figure.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(name.testAttribute(Qt::WA_InputMethodEnabled));
}

// Edits around a refusal: the undo history outlives it, and an editor loaded with a cell's
// text (an empty one too) judges what is typed by that text only.
TEST(TextBox, ARefusalKeepsTheUndoHistoryAndTheWindowsLastText) {
    const QString thirteen = QStringLiteral("1234567890123");
    // A carried figure deleted by the user, the window's write, then digits typed that are the
    // carried figure shortened.
    const QString carried = QStringLiteral("1999999999998.14");
    auto deletedThenWritten = [](std::function<void(TextBox&)> write) {
        return [write](TextBox& b) {
            b.selectAll();
            sendKey(&b, Qt::Key_Delete);
            write(b);
            typeText(&b, QStringLiteral("1999999999998"));
        };
    };
    const QStringList carriedTyped = {
        "",        "1",        "19",        "199",        "1999",        "19999",       "199999",
        "1999999", "19999999", "199999999", "1999999999", "19999999999", "199999999999"};
    const struct {
        const char* what;
        QString start; // written by the window
        std::function<void(TextBox&)> act;
        QString after;
        int cursorAfter;
        QStringList seen; // the change events
    } cases[] = {
        {"an undo after a refused key",
         "1999999999998",
         [](TextBox& b) {
             sendKey(&b, Qt::Key_Backspace);
             typeText(&b, "5");
             sendKey(&b, Qt::Key_Z, Qt::ControlModifier);
         },
         "1999999999998",
         13,
         {"199999999999", "1999999999998"}},
        {"a long figure emptied, then an empty cell loaded",
         thirteen,
         [&](TextBox& b) {
             b.selectAll();
             sendKey(&b, Qt::Key_Delete);
             b.setTextQuietly(QString());
             typeText(&b, thirteen);
         },
         "123456789012",
         12,
         {"", "1", "12", "123", "1234", "12345", "123456", "1234567", "12345678", "123456789",
          "1234567890", "12345678901", "123456789012"}},
        // The window writes the text the box already shows: a write all the same.
        {"a carried figure deleted, then the empty text written again", carried,
         deletedThenWritten([](TextBox& b) { b.setText(QString()); }), "199999999999", 12,
         carriedTyped},
        {"a carried figure deleted, then cleared", carried,
         deletedThenWritten([](TextBox& b) { b.clear(); }), "199999999999", 12, carriedTyped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        TextBox box(BoxKind::Figure);
        setUpAmountBox(box, c.start);
        QStringList seen;
        box.onChange([&] { seen << box.text(); });
        script.answer(Answer::Ok);
        c.act(box);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(box.cursorPosition(), c.cursorAfter);
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, QStringLiteral("金額は12桁までです。"));
        EXPECT_EQ(seen, c.seen);
    }
}

namespace {

// The window of a box, in front, with a name box before it that holds the focus.
struct BoxInFront {
    explicit BoxInFront(BoxKind kind)
        : before(new TextBox(BoxKind::Name, &window)), box(new TextBox(kind, &window)) {
        before->setGeometry(0, 0, 120, 24);
        box->setGeometry(0, 30, 120, 24);
        box->setCodeSeparators(QStringLiteral("-"));
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus(Qt::OtherFocusReason);
    }
    QWidget window;
    TextBox* before;
    TextBox* box;
};

// The row of the menu a right click opens in the box, by the keys it names beside its text
// (Ctrl+Z for undo), whatever language its text is in.
QAction* menuAction(TextBox* box, QKeySequence::StandardKey standard) {
    const QPoint at(4, 4);
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &open);
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu)
        return nullptr;
    const QString keys = QKeySequence(standard).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 1) == keys)
            return action;
    return nullptr;
}

void pickFromMenu(TextBox* box, QKeySequence::StandardKey standard) {
    QAction* action = menuAction(box, standard);
    ASSERT_TRUE(action) << QKeySequence(standard).toString().toStdString();
    action->trigger();
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

} // namespace

// A click into a filled figure or code box that is not being typed in selects its text, so
// that a correction typed replaces it, however the hand shakes while the button is down; Tab
// selects it as well. The box is not typed in after the focus came from elsewhere, after Enter,
// after the window wrote it and after any message, its own or another box's. A further click
// into a box being typed in places the caret, as does a click into a name box.
TEST(TextBox, AClickIntoAFilledBoxNotTypedInSelectsItsText) {
    const auto click = [](TextBox* b) { userClick(b); };
    // Pressed over the first digit, let go over the second.
    const auto shakenClick = [](TextBox* b) { userClick(b, {6, b->height() / 2.0}, 6); };
    const auto twoClicks = [](TextBox* b) {
        userClick(b);
        userClick(b);
    };
    const auto typedThenClicked = [](TextBox* b) {
        userClick(b);
        sendKey(b, Qt::Key_End);
        userClick(b);
    };
    const auto focusedThenClicked = [](TextBox* b) {
        b->setFocus();
        b->selectAll();
        userClick(b);
    };
    const auto tab = [](TextBox* b) { userTab(b); };
    const auto way = [](const WayIntoABox& w) { return [&w](TextBox* b) { w.reach(b); }; };
    const auto enteredThenClicked = [](TextBox* b) {
        userClick(b);
        sendKey(b, Qt::Key_End);
        typeText(b, QStringLiteral("0"));
        sendKey(b, Qt::Key_Backspace);
        sendKey(b, Qt::Key_Return);
        userClick(b);
    };
    const auto writtenThenClicked = [](TextBox* b) {
        userClick(b);
        sendKey(b, Qt::Key_End);
        b->setText(QStringLiteral("600"));
        userClick(b);
    };
    // The digit limit's message, once the caret was placed by a second click.
    const auto limitThenClicked = [](TextBox* b) {
        b->setMaxDigits(3);
        userClick(b);
        userClick(b);
        typeText(b, QStringLiteral("1"));
        userClick(b);
    };
    const struct {
        const char* what;
        BoxKind kind;
        std::function<void(TextBox*)> reach;
        QString after; // 600 filled, then 65 typed
        int messages = 0;
    } cases[] = {
        {"a click into a figure box", BoxKind::Figure, click, "65"},
        {"a click into a code box", BoxKind::Code, click, "65"},
        {"a click whose hand shakes", BoxKind::Figure, shakenClick, "65"},
        {"Tab into a figure box", BoxKind::Figure, tab, "65"},
        {"Tab into a code box", BoxKind::Code, tab, "65"},
        {"a click into the box the window gave the focus", BoxKind::Figure, focusedThenClicked,
         "65"},
        {"a figure box: a click, Enter and a click", BoxKind::Figure, way(kClickAfterUse[0]), "65"},
        {"a code box: a click, Enter and a click", BoxKind::Code, way(kClickAfterUse[0]), "65"},
        {"keys, Enter and a click", BoxKind::Figure, enteredThenClicked, "65"},
        {"a figure box: its refusal's message and a click", BoxKind::Figure, way(kClickAfterUse[1]),
         "65", 1},
        {"a code box: its refusal's message and a click", BoxKind::Code, way(kClickAfterUse[1]),
         "65", 1},
        {"another box's message and a click", BoxKind::Figure, way(kClickAfterUse[2]), "65", 1},
        {"the digit limit's message and a click", BoxKind::Figure, limitThenClicked, "65", 1},
        {"the window's write and a click", BoxKind::Figure, writtenThenClicked, "65"},
        {"a second click", BoxKind::Figure, twoClicks, "60065"},
        {"a click after a key", BoxKind::Code, typedThenClicked, "60065"},
        {"a click into a name box", BoxKind::Name, click, "60065"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        for (int i = 0; i < c.messages; ++i)
            script.answer(Answer::Ok);
        BoxInFront front(c.kind);
        front.box->setText(QStringLiteral("600"));
        c.reach(front.box);
        ASSERT_TRUE(front.box->hasFocus());
        typeText(front.box, QStringLiteral("65"));
        EXPECT_EQ(front.box->text(), c.after);
        EXPECT_EQ(script.boxes().size(), static_cast<size_t>(c.messages));
    }
}

// A double-click selects the whole figure or code, its sign, point and separators too, not the
// word under the pointer, whether the box was typed in or not.
TEST(TextBox, ADoubleClickSelectsTheWholeFigure) {
    const struct {
        BoxKind kind;
        QString held;
    } cases[] = {{BoxKind::Figure, QStringLiteral("-5000")},
                 {BoxKind::Figure, QStringLiteral("-0.25")},
                 {BoxKind::Figure, QStringLiteral("1234.5")},
                 {BoxKind::Code, QStringLiteral("150-0001")}};
    for (const auto& c : cases)
        for (bool typedIn : {false, true}) {
            SCOPED_TRACE(c.held.toStdString() + (typedIn ? ", typed in" : ""));
            BoxInFront front(c.kind);
            front.box->setText(c.held);
            if (typedIn) {
                userClick(front.box);
                userClick(front.box);
            }
            userDoubleClick(front.box);
            EXPECT_EQ(front.box->selectedText(), c.held);
            typeText(front.box, QStringLiteral("7"));
            EXPECT_EQ(front.box->text(), QStringLiteral("7"));
        }
}

// Once the box is left for another control, the next click into it selects again; a window in
// front for a while (a message) leaves the box in use, and a click then places the caret.
TEST(TextBox, AClickSelectsAgainOnlyAfterTheBoxWasLeft) {
    BoxInFront front(BoxKind::Figure);
    front.box->setText(QStringLiteral("600"));
    userClick(front.box);
    typeText(front.box, QStringLiteral("65"));
    userClick(front.before);
    userClick(front.box);
    typeText(front.box, QStringLiteral("7"));
    EXPECT_EQ(front.box->text(), QStringLiteral("7"));

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&front.window);
    ASSERT_TRUE(front.box->hasFocus());
    userClick(front.box);
    typeText(front.box, QStringLiteral("8"));
    EXPECT_EQ(front.box->text(), QStringLiteral("78"));
}

// A click anywhere outside a box being typed in ends its typing though the box keeps the focus
// (an empty spot, a label, a frame, another window of the program): the click back selects and
// the correction replaces what was typed. A menu of the window leaves the box in use.
TEST(TextBox, AClickElsewhereEndsTheTypingSoTheClickBackSelects) {
    using Elsewhere = std::function<void(BoxInFront&)>;
    const Elsewhere emptySpot = [](BoxInFront& f) { userClick(&f.window, {200, 150}); };
    const Elsewhere label = [](BoxInFront& f) {
        auto* l = new QLabel(QStringLiteral("金額"), &f.window);
        l->setGeometry(130, 30, 60, 24);
        l->show();
        userClick(l);
    };
    const Elsewhere frame = [](BoxInFront& f) {
        auto* fr = new QFrame(&f.window);
        fr->setFrameShape(QFrame::Box);
        fr->setGeometry(0, 60, 200, 80);
        fr->show();
        userClick(fr);
    };
    const Elsewhere otherWindow = [](BoxInFront& f) {
        QWidget other;
        other.resize(100, 100);
        other.show();
        QApplication::setActiveWindow(&other);
        userClick(&other);
        QApplication::setActiveWindow(&f.window);
    };
    const Elsewhere menuBar = [](BoxInFront& f) {
        auto* bar = new QMenuBar(&f.window);
        bar->addMenu(QStringLiteral("ファイル"));
        bar->setGeometry(0, 150, 200, 24);
        bar->show();
        userClick(bar, {150, 12});
    };
    // Qt gives a window behind a modal one no mouse event: only the window system's press, in
    // the core protocol's form or the input extension's.
    const auto blockedWindow = [](bool inputExtension) -> Elsewhere {
        return [inputExtension](BoxInFront& f) {
            QWidget behind;
            behind.resize(100, 100);
            behind.show();
            QApplication::setActiveWindow(&f.window);
            const auto window = static_cast<quint32>(behind.winId());
            struct {
                quint8 responseType, button;
                quint16 sequence;
                quint32 time, root, event, child;
                quint8 rest[20];
            } core{4, 1, 0, 0, 0, window, 0, {}};
            struct {
                quint8 responseType, extension;
                quint16 sequence;
                quint32 length;
                quint16 eventType, device;
                quint32 time, button, root, event, child;
                quint8 rest[48];
            } input{35, 131, 0, 0, 4, 2, 0, 1, 0, window, 0, {}};
            void* press = inputExtension ? static_cast<void*>(&input) : static_cast<void*>(&core);
            qintptr result = 0;
            QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", press,
                                                                    &result);
        };
    };
    const struct {
        const char* what;
        BoxKind kind;
        Elsewhere click;
        QString after; // 600 filled, clicked, 65 typed, the click elsewhere, a click back, 7 typed
    } cases[] = {
        {"a figure box, an empty spot", BoxKind::Figure, emptySpot, "7"},
        {"a code box, an empty spot", BoxKind::Code, emptySpot, "7"},
        {"a figure box, a label", BoxKind::Figure, label, "7"},
        {"a code box, a label", BoxKind::Code, label, "7"},
        {"a figure box, a frame", BoxKind::Figure, frame, "7"},
        {"a figure box, another window", BoxKind::Figure, otherWindow, "7"},
        {"a code box, another window", BoxKind::Code, otherWindow, "7"},
        {"a figure box, a window behind a modal one", BoxKind::Figure, blockedWindow(false), "7"},
        {"a code box, a window behind a modal one, by the input extension", BoxKind::Code,
         blockedWindow(true), "7"},
        {"a figure box, the menu bar", BoxKind::Figure, menuBar, "657"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        BoxInFront front(c.kind);
        front.box->setText(QStringLiteral("600"));
        userClick(front.box);
        typeText(front.box, QStringLiteral("65"));
        c.click(front);
        ASSERT_TRUE(front.box->hasFocus());
        userClick(front.box);
        typeText(front.box, QStringLiteral("7"));
        EXPECT_EQ(front.box->text(), c.after);
        // Ended as the box left ends it: Escape takes back only what followed.
        sendKey(front.box, Qt::Key_Escape);
        EXPECT_EQ(front.box->text(), c.after == "7" ? QStringLiteral("65") : QStringLiteral("600"));
        EXPECT_TRUE(script.boxes().empty());
    }
}

// Undo and redo in a code box, by their keys or the box's menu, over a code the window wrote
// with characters the box refuses, also after a key or a paste the box refused: what comes back
// is a text the box held, the refused characters no more often than the window wrote them,
// whatever brought it, and keys the box refuses stay refused after it.
TEST(TextBox, AnUndoOrRedoInACodeBoxBringsBackNoRefusedCharacter) {
    const auto keys = [](std::initializer_list<QKeyCombination> pressed) {
        return [pressed = std::vector<QKeyCombination>(pressed)](TextBox* b) {
            for (QKeyCombination k : pressed)
                sendKey(b, k.key(), k.keyboardModifiers());
        };
    };
    const QKeyCombination undo = Qt::CTRL | Qt::Key_Z, redo = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
    // End, 9, the caret after the first space, Backspace: "031234 56789".
    const auto spaceTaken = [](TextBox* b) {
        sendKey(b, Qt::Key_End);
        typeText(b, QStringLiteral("9"));
        sendKeys(b, {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace});
    };
    const auto then = [](std::function<void(TextBox*)> first, std::function<void(TextBox*)> next) {
        return [first, next](TextBox* b) {
            first(b);
            next(b);
        };
    };
    // Home, Right x4, Backspace (the 1), End, a refused x, Backspace (the 8).
    const auto twoBackspaces = [](TextBox* b) {
        sendKeys(b, {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                     Qt::Key_Backspace, Qt::Key_End});
        typeText(b, QStringLiteral("x"));
        sendKey(b, Qt::Key_Backspace);
    };
    const QString tel = QStringLiteral("03 1234 5678");
    const struct {
        const char* what;
        QString stored;
        std::function<void(TextBox*)> act;
        QString after;
        int messages = 0;
    } cases[] = {
        {"the space a Backspace took, brought back", tel, then(spaceTaken, keys({undo})),
         "03 1234 56789"},
        {"brought back and taken again", tel, then(spaceTaken, keys({undo, redo})), "031234 56789"},
        {"taken, brought back, taken, brought back", tel,
         then(spaceTaken, keys({undo, redo, undo})), "03 1234 56789"},
        {"both edits undone", tel, then(spaceTaken, keys({undo, undo})), tel},
        {"the whole code replaced, brought back and replaced again", tel,
         [&](TextBox* b) {
             sendKey(b, Qt::Key_A, Qt::ControlModifier);
             typeText(b, QStringLiteral("5"));
             keys({undo, redo})(b);
         },
         "5"},
        {"a letter the window wrote, brought back", QStringLiteral("12a3"),
         [&](TextBox* b) {
             sendKey(b, Qt::Key_End);
             typeText(b, QStringLiteral("4"));
             sendKey(b, Qt::Key_Left);
             sendKey(b, Qt::Key_Left);
             sendKey(b, Qt::Key_Backspace);
             keys({undo})(b);
         },
         "12a34"},
        {"brought back by the menu's undo", tel,
         then(spaceTaken, [](TextBox* b) { pickFromMenu(b, QKeySequence::Undo); }),
         "03 1234 56789"},
        {"taken again by the menu's redo", tel,
         then(spaceTaken,
              [](TextBox* b) {
                  pickFromMenu(b, QKeySequence::Undo);
                  pickFromMenu(b, QKeySequence::Redo);
              }),
         "031234 56789"},
        {"two taken after a refused key, brought back", tel, then(twoBackspaces, keys({undo})),
         tel},
        {"two taken after a refused key, brought back and taken again", tel,
         then(twoBackspaces, keys({undo, redo})), QStringLiteral("03 234 567")},
        {"taken again and brought back", tel, then(twoBackspaces, keys({undo, redo, undo})), tel},
        {"a redo with nothing to redo", tel, then(twoBackspaces, keys({undo, redo, redo})),
         QStringLiteral("03 234 567")},
        {"two taken after a refused key, taken again by the menu's redo", tel,
         then(twoBackspaces,
              [&](TextBox* b) {
                  keys({undo})(b);
                  pickFromMenu(b, QKeySequence::Redo);
              }),
         QStringLiteral("03 234 567")},
        {"an undo of nothing after a refused key", tel,
         [&](TextBox* b) {
             sendKey(b, Qt::Key_End);
             typeText(b, QStringLiteral("x"));
             keys({undo, redo})(b);
         },
         tel},
        {"a space taken, a refused paste, brought back and taken again", tel,
         [&](TextBox* b) {
             sendKeys(
                 b, {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace});
             pasteRefused(b);
             keys({undo, redo})(b);
         },
         QStringLiteral("031234 5678"), 1},
        {"a letter the window wrote taken, a refused letter, brought back and taken again",
         QStringLiteral("12a3"),
         [&](TextBox* b) {
             sendKeys(b, {Qt::Key_End, Qt::Key_Left, Qt::Key_Backspace});
             typeText(b, QStringLiteral("b"));
             sendKey(b, Qt::Key_Backspace);
             keys({undo, redo})(b);
         },
         QStringLiteral("13")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        for (int i = 0; i < c.messages; ++i)
            script.answer(Answer::Ok);
        BoxInFront front(BoxKind::Code);
        TextBox* box = front.box;
        box->setText(c.stored);
        box->setFocus();
        c.act(box);
        EXPECT_EQ(box->text(), c.after);
        typeText(box, QStringLiteral("x#ｙ"));
        EXPECT_EQ(box->text(), c.after);
        EXPECT_TRUE(box->hasAcceptableInput());
    }
}

// The line edit's redo of a deleted selection leaves the selection behind, past the text; a
// Delete would then remove another character, and the undo after bring back characters that
// were never there (a NUL, a second minus). Whether by the keys or the box's menu, the redo
// leaves the caret where it is drawn, the Delete at the end takes nothing, and the undo brings
// back only a text the box has shown: it still refuses what it refuses.
TEST(TextBox, AnUndoThatWouldBringBackAGarbledTextIsTakenBack) {
    const auto byKeys = [](TextBox* b, bool undo) {
        undo ? sendKey(b, Qt::Key_Z, Qt::ControlModifier)
             : sendKey(b, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
    const auto byMenu = [](TextBox* b, bool undo) {
        pickFromMenu(b, undo ? QKeySequence::Undo : QKeySequence::Redo);
    };
    const struct {
        const char* what;
        BoxKind kind;
        QString written;
        QString kept; // after Shift+Left, Delete, undo, redo, Delete
        std::function<void(TextBox*, bool undo)> undoRedo;
    } cases[] = {
        {"a code box, by the keys", BoxKind::Code, "03 1234 5678", "03 1234 567", byKeys},
        {"a code box, by the menu", BoxKind::Code, "03 1234 5678", "03 1234 567", byMenu},
        {"a figure box, by the keys", BoxKind::Figure, "-123456789012", "-12345678901", byKeys},
        {"a figure box, by the menu", BoxKind::Figure, "-123456789012", "-12345678901", byMenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxInFront front(c.kind);
        TextBox* box = front.box;
        if (c.kind == BoxKind::Figure)
            setUpAmountBox(*box, c.written);
        else
            box->setText(c.written);
        QStringList seen;
        box->onChange([&] { seen << box->text(); });
        box->setFocus();
        sendKey(box, Qt::Key_End);
        sendKey(box, Qt::Key_Left, Qt::ShiftModifier);
        sendKey(box, Qt::Key_Delete);
        c.undoRedo(box, true);
        c.undoRedo(box, false);
        sendKey(box, Qt::Key_Delete);
        ASSERT_EQ(box->text(), c.kept);
        c.undoRedo(box, true);
        const QString shown = box->text();
        EXPECT_TRUE(shown == c.written || seen.contains(shown)) << shown.toStdString();
        for (const QString& text : seen) {
            EXPECT_FALSE(text.contains(QChar(0))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("--"))) << text.toStdString();
        }
        typeText(box, QStringLiteral("x#"));
        EXPECT_EQ(box->text(), shown);
        EXPECT_TRUE(box->hasAcceptableInput());
    }
}

// With the caret after the first character: Shift+Left, Delete, undo, redo, Delete, undo, undo.
// The line edit's own history would glue a text the box never showed ("10010" from 1000, 13
// digits in a 12-digit box, a second plus in a telephone number), the last undo even back in
// its unmodified state. Deletions and their undoing only ever show the written text with some
// of its characters left out: so does every text the window sees, and the one the box keeps.
TEST(TextBox, AnUndoOrRedoBringsBackOnlyATextTheBoxHasShown) {
    const auto leftOut = [](const QString& part, const QString& whole) {
        qsizetype kept = 0;
        for (QChar c : whole)
            kept += kept < part.size() && part[kept] == c ? 1 : 0;
        return kept == part.size();
    };
    const struct {
        const char* what;
        BoxKind kind;
        QString written;
    } cases[] = {
        {"a thousand", BoxKind::Figure, "1000"},
        {"twelve digits", BoxKind::Figure, "123456789012"},
        {"a telephone number", BoxKind::Code, "+81 3 1234 5678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxInFront front(c.kind);
        TextBox* box = front.box;
        box->setCodeSeparators(QStringLiteral(" -"));
        setUpAmountBox(*box, c.written);
        QStringList seen;
        box->onChange([&] { seen << box->text(); });
        box->setFocus();
        sendKeys(box, {Qt::Key_Home, Qt::Key_Right, Qt::SHIFT | Qt::Key_Left, Qt::Key_Delete,
                       Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::Key_Delete,
                       Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Z});
        ASSERT_FALSE(seen.isEmpty());
        for (const QString& text : seen)
            EXPECT_TRUE(leftOut(text, c.written)) << text.toStdString();
        EXPECT_TRUE(leftOut(box->text(), c.written)) << box->text().toStdString();
        EXPECT_TRUE(seen.contains(box->text()) || box->text() == c.written);
        EXPECT_TRUE(box->hasAcceptableInput());
    }
}

// After a redo of a deleted selection a key acts where the caret is drawn: a digit goes in
// before 234, Delete takes its 2; the line edit alone would drop the 9 with the last digit.
TEST(TextBox, AKeyAfterARedoActsWhereTheCaretIsDrawn) {
    const struct {
        const char* what;
        std::function<void(TextBox*)> key;
        QString after;
    } cases[] = {
        {"a digit", [](TextBox* b) { typeText(b, QStringLiteral("9")); }, "9234"},
        {"Delete", [](TextBox* b) { sendKey(b, Qt::Key_Delete); }, "34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxInFront front(BoxKind::Figure);
        TextBox* box = front.box;
        setUpAmountBox(*box, QStringLiteral("1234"));
        box->setFocus();
        sendKeys(box, {Qt::Key_Home, Qt::Key_Right, Qt::SHIFT | Qt::Key_Left, Qt::Key_Delete,
                       Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
        ASSERT_EQ(box->text(), QStringLiteral("234"));
        c.key(box);
        EXPECT_EQ(box->text(), c.after);
    }
}

TEST(ComboBox, DropDownListIsNoWiderThanItsWindow) {
    QWidget window;
    window.resize(400, 300);
    auto* combo = new ComboBox(&window);
    combo->setGeometry(200, 10, 150, 24);
    combo->addItem(QString(300, QChar(0x9b5a))); // a 300-character supplier name
    combo->addItem(QStringLiteral("酒屋"));
    window.show();
    combo->showPopup();
    const QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const QRect holder(window.mapToGlobal(QPoint(0, 0)), window.size());
    EXPECT_LE(popup->width(), holder.width());
    EXPECT_GE(popup->x(), holder.left());
    EXPECT_LE(popup->geometry().right(), holder.right());
    EXPECT_EQ(combo->view()->textElideMode(), Qt::ElideRight);
    combo->hidePopup();
}

// What a box takes, typed key by key and pasted whole: a figure or code box shows its text made
// plain, or refuses the key or paste that would leave a text not read whole as its figure or
// code; a name box keeps what it is given.
TEST(TextBox, ABoxTakesOnlyWhatItsKindReadsWhole) {
    const QString postal = QStringLiteral("-");
    const struct {
        const char* what;
        BoxKind kind;
        QString separators;
        QString given;
        QString typed;  // key by key into an empty box
        QString pasted; // at once into an empty box
    } cases[] = {
        {"long-vowel mark as a minus", BoxKind::Figure, {}, "ー500", "-500", "-500"},
        {"half-width long-vowel mark", BoxKind::Figure, {}, "ｰ500", "-500", "-500"},
        {"hyphen", BoxKind::Figure, {}, "‐500", "-500", "-500"},
        {"small minus", BoxKind::Figure, {}, "﹣500", "-500", "-500"},
        {"full-width minus and digits", BoxKind::Figure, {}, "－５００", "-500", "-500"},
        {"mathematical minus", BoxKind::Figure, {}, "−500", "-500", "-500"},
        {"full-width plus", BoxKind::Figure, {}, "＋５００", "+500", "+500"},
        {"small plus", BoxKind::Figure, {}, "﹢500", "+500", "+500"},
        {"full-width point and comma", BoxKind::Figure, {}, "１，２３４．５", "1234.5", "1234.5"},
        {"full-width exponent", BoxKind::Figure, {}, "１Ｅ２０", "120", ""},
        {"exponent", BoxKind::Figure, {}, "1E20", "120", ""},
        {"ideographic space inside", BoxKind::Figure, {}, "338　1332684", "338 ", ""},
        {"blanks around", BoxKind::Figure, {}, "　500 ", " 500 ", " 500 "},
        {"a unit after", BoxKind::Figure, {}, "500yen", "500", ""},
        {"hexadecimal", BoxKind::Figure, {}, "0x1F", "01", ""},
        {"hexadecimal the old way", BoxKind::Figure, {}, "&H10", "10", ""},
        {"a D exponent", BoxKind::Figure, {}, "1d3", "13", ""},
        {"two points", BoxKind::Figure, {}, "1.2.3", "1.23", ""},
        {"a sign alone", BoxKind::Figure, {}, "ー", "-", "-"},
        {"a point alone", BoxKind::Figure, {}, "．", ".", "."},
        {"postal code with a long-vowel mark", BoxKind::Code, postal, "１２３ー４５６７",
         "123-4567", "123-4567"},
        {"leading zeros kept", BoxKind::Code, {}, "００１２", "0012", "0012"},
        {"a hyphen where the code takes none", BoxKind::Code, {}, "123-4567", "1234567", ""},
        {"a letter in a code", BoxKind::Code, postal, "12a3", "123", ""},
        {"a name keeps its full-width forms",
         BoxKind::Name,
         {},
         "ー５００円",
         "ー５００円",
         "ー５００円"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextBox typed(c.kind);
        typed.setCodeSeparators(c.separators);
        typeText(&typed, c.given);
        EXPECT_EQ(typed.text(), c.typed);
        TextBox pasted(c.kind);
        pasted.setCodeSeparators(c.separators);
        QApplication::clipboard()->setText(c.given);
        pasted.paste();
        EXPECT_EQ(pasted.text(), c.pasted);
        EXPECT_EQ(pasted.testAttribute(Qt::WA_InputMethodEnabled), c.kind == BoxKind::Name);
    }
}

// A write through the line edit itself, as a connection to its slots makes, is the window's
// write all the same: made plain, taken whole however long, and the text typing is judged by.
TEST(TextBox, AWriteThroughTheLineEditIsTheWindowsWrite) {
    TestScript script;
    QWidget window;
    auto* box = new TextBox(BoxKind::Figure, &window);
    box->setMaxDigits(kAmountDigits);
    auto* emptyButton = new QPushButton(&window);
    QObject::connect(emptyButton, &QPushButton::clicked, box, &QLineEdit::clear);
    QLineEdit* base = box;
    base->setText(QStringLiteral("１２３４５６７８９０１２３"));
    EXPECT_EQ(box->text(), QStringLiteral("1234567890123"));
    EXPECT_TRUE(box->hasAcceptableInput());
    sendKey(box, Qt::Key_Backspace); // shortened: no new figure
    EXPECT_EQ(box->text(), QStringLiteral("123456789012"));
    emptyButton->click();
    EXPECT_EQ(box->text(), QString());
    script.answer(Answer::Ok);
    typeText(box, QStringLiteral("1234567890123"));
    EXPECT_EQ(box->text(), QStringLiteral("123456789012"));
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, QStringLiteral("金額は12桁までです。"));
}

// The commas a paste loses take the cursor back with them: it stays after what was pasted.
TEST(TextBox, ThePastedCommasTakeTheCursorBack) {
    for (const QString& pasted : {QStringLiteral("１，０００"), QStringLiteral("1,000")}) {
        SCOPED_TRACE(pasted.toStdString());
        TextBox box(BoxKind::Figure);
        box.setText(QStringLiteral("5"));
        box.setCursorPosition(0);
        QApplication::clipboard()->setText(pasted);
        sendKey(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), QStringLiteral("10005"));
        EXPECT_EQ(box.cursorPosition(), 4);
    }
}

// A code kept from before with a character the box would not take can still be mended: only
// what an edit brings is judged. A refused paste is told what the box takes; a key is not.
TEST(TextBox, ACodeKeptFromBeforeCanBeMended) {
    const QString tel = QStringLiteral("-()");
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    auto keys = [](std::vector<int> pressed) {
        return [pressed](TextBox& b) {
            for (int key : pressed)
                sendKey(&b, key);
        };
    };
    auto type = [](const char* text) {
        return [text](TextBox& b) { typeText(&b, QString::fromUtf8(text)); };
    };
    const auto paste = pasteKeyed;
    const struct {
        const char* what;
        QString separators;
        QString stored;
        std::function<void(TextBox&)> act;
        QString after;
        QString told;
    } cases[] = {
        {"a Backspace after spaces",
         tel,
         "03 1234 5678",
         keys({Qt::Key_Backspace}),
         "03 1234 567",
         {}},
        {"a space deleted",
         tel,
         "03 1234 5678",
         keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Delete}),
         "031234 5678",
         {}},
        {"a digit typed", tel, "03 1234 5678", type("9"), "03 1234 56789", {}},
        {"a hyphen typed", tel, "+81 3", type("-"), "+81 3-", {}},
        {"a full-width digit typed", tel, "+81 3", type("４"), "+81 34", {}},
        {"a new space typed", tel, "03 1234 5678", type(" "), "03 1234 5678", {}},
        {"a new plus typed", tel, "+81 3", type("+"), "+81 3", {}},
        {"a letter pasted", tel, "03 1234 5678", paste("1a"), "03 1234 5678",
         "コードは数字と「-」「(」「)」で入力してください。"},
        {"digits pasted", tel, "03 1234", paste("５６"), "03 123456", {}},
        {"a menu code's hyphen deleted",
         letters,
         "A-01",
         keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}),
         "A01",
         {}},
        {"a menu code's hyphen kept, a digit typed", letters, "A-01", type("2"), "A-012", {}},
        {"a second hyphen in a menu code", letters, "A-01", type("-"), "A-01", {}},
        {"a hyphen pasted into a menu code", letters, "A01", paste("B-2"), "A01",
         "コードは数字と英字で入力してください。"},
        {"a code of digits alone",
         {},
         "12",
         paste("3.4"),
         "12",
         "コードは数字で入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        TextBox box(BoxKind::Code);
        box.setCodeSeparators(c.separators);
        box.setText(c.stored);
        if (!c.told.isEmpty())
            script.answer(Answer::Ok);
        c.act(box);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(script.boxes().size(), c.told.isEmpty() ? 0u : 1u);
        if (!c.told.isEmpty() && !script.boxes().empty()) {
            EXPECT_EQ(script.boxes()[0].text, c.told);
        }
    }
}

// The digit limit names what the box holds; a refused paste, what the box takes.
TEST(TextBox, ARefusalNamesWhatTheBoxHolds) {
    const struct {
        const char* what;
        QString holds; // none: no limit
        const char* pasted;
        QString told;
    } cases[] = {
        {"a person count past the limit", QStringLiteral("人数"), "1234567890123",
         QStringLiteral("人数は12桁までです。")},
        {"an exponent in a person count", QStringLiteral("人数"), "1e5",
         QStringLiteral("人数は数値で入力してください。")},
        {"an amount past the limit", QStringLiteral("金額"), "１２３４５６７８９０１２３",
         QStringLiteral("金額は12桁までです。")},
        {"a day with a unit", {}, "5日", QStringLiteral("数値を入力してください。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        TextBox box(BoxKind::Figure);
        if (!c.holds.isEmpty())
            box.setMaxDigits(kAmountDigits, c.holds);
        box.setText(QStringLiteral("7"));
        box.selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        script.answer(Answer::Ok);
        sendKey(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), QStringLiteral("7"));
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, c.told);
    }
}

// Whichever way a refused text is pasted (Ctrl+V, Shift+Insert, the box's menu), the
// box keeps its text and says what it takes, once.
TEST(TextBox, EveryWayOfARefusedPasteSaysWhatTheBoxTakes) {
    const auto byKeys = [](QKeyCombination keys) {
        return [keys](TextBox* b, const QString& text) {
            QApplication::clipboard()->setText(text);
            sendKey(b, keys.key(), keys.keyboardModifiers());
        };
    };
    const struct {
        const char* what;
        std::function<void(TextBox*, const QString&)> paste;
    } ways[] = {
        {"Ctrl+V", byKeys(Qt::CTRL | Qt::Key_V)},
        {"Shift+Insert", byKeys(Qt::SHIFT | Qt::Key_Insert)},
        {"the menu's paste",
         [](TextBox* b, const QString& text) {
             QApplication::clipboard()->setText(text);
             pickFromMenu(b, QKeySequence::Paste);
         }},
    };
    const struct {
        const char* what;
        BoxKind kind;
        QString separators;
        QString held;
        QString pasted;
        QString told;
    } boxes[] = {
        {"a postal code", BoxKind::Code, "-", "150-0001", "1a",
         QStringLiteral("コードは数字と「-」で入力してください。")},
        {"a menu code", BoxKind::Code, "AB", "A01", "#",
         QStringLiteral("コードは数字と英字で入力してください。")},
        {"an amount", BoxKind::Figure, "", "7", "5円",
         QStringLiteral("金額は数値で入力してください。")},
        {"an amount past its digits", BoxKind::Figure, "", "7", "1234567890123",
         QStringLiteral("金額は12桁までです。")},
    };
    for (const auto& way : ways)
        for (const auto& c : boxes) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            TestScript script;
            script.answer(Answer::Ok);
            BoxInFront front(c.kind);
            TextBox* box = front.box;
            box->setCodeSeparators(c.separators);
            if (c.kind == BoxKind::Figure)
                box->setMaxDigits(kAmountDigits);
            box->setText(c.held);
            box->setFocus();
            box->selectAll();
            way.paste(box, c.pasted);
            QCoreApplication::processEvents();
            EXPECT_EQ(box->text(), c.held);
            ASSERT_EQ(script.boxes().size(), 1u);
            EXPECT_EQ(script.boxes()[0].text, c.told);
        }
}

namespace {

// A window that notes each Escape that reaches it, and what its box showed then.
struct EscapeWatch : QWidget {
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            seen << (box ? box->text() : QString());
        QWidget::keyPressEvent(event);
    }
    TextBox* box = nullptr;
    QStringList seen;
};

} // namespace

// Escape in a figure or code box takes back what was typed since the window wrote the box,
// since Enter or since the box was left, through the change event, and goes on to the window
// (its Cancel) with the box as it was. Escape over nothing typed changes nothing.
TEST(TextBox, EscapeTakesTheTypingBack) {
    const auto typed = [](const char* text) {
        return [text](TextBox* b, QWidget*) { typeText(b, QString::fromUtf8(text)); };
    };
    const struct {
        const char* what;
        BoxKind kind;
        std::function<void(TextBox*, QWidget* other)> act;
        QString after;   // 600 written, then act and Escape
        QStringList got; // by the change event
    } cases[] = {
        {"a figure typed", BoxKind::Figure, typed("65"), "600", {"6", "65", "600"}},
        {"a code typed", BoxKind::Code, typed("65"), "600", {"6", "65", "600"}},
        {"nothing typed", BoxKind::Figure, [](TextBox*, QWidget*) {}, "600", {}},
        {"typed, Enter, typed",
         BoxKind::Figure,
         [](TextBox* b, QWidget*) {
             typeText(b, QStringLiteral("65"));
             sendKey(b, Qt::Key_Return);
             typeText(b, QStringLiteral("7"));
         },
         "65",
         {"6", "65", "657", "65"}},
        {"typed, the box left and typed in again",
         BoxKind::Figure,
         [](TextBox* b, QWidget* other) {
             typeText(b, QStringLiteral("65"));
             other->setFocus(Qt::TabFocusReason);
             b->setFocus(Qt::TabFocusReason);
             sendKey(b, Qt::Key_End);
             typeText(b, QStringLiteral("7"));
         },
         "65",
         {"6", "65", "657", "65"}},
        {"typed and written by the window",
         BoxKind::Figure,
         [](TextBox* b, QWidget*) {
             typeText(b, QStringLiteral("65"));
             b->setText(QStringLiteral("650"));
             typeText(b, QStringLiteral("1"));
         },
         "650",
         {"6", "65", "650", "6501", "650"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EscapeWatch window;
        auto* other = new TextBox(BoxKind::Name, &window);
        auto* box = new TextBox(c.kind, &window);
        window.box = box;
        other->setGeometry(0, 0, 120, 24);
        box->setGeometry(0, 30, 120, 24);
        window.show();
        QApplication::setActiveWindow(&window);
        box->setText(QStringLiteral("600"));
        QStringList got;
        box->onChange([&] { got << box->text(); });
        box->setFocus();
        box->selectAll();
        c.act(box, other);
        sendKey(box, Qt::Key_Escape);
        EXPECT_EQ(box->text(), c.after);
        EXPECT_EQ(got, c.got);
        EXPECT_EQ(window.seen, QStringList{c.after});
    }
}
