// Keys of the daily report: Escape in its amount boxes takes the typing back, Tab moves through
// the cells of its lists.
#include "daily_report_fixture.h"
#include "support/window_clicks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <functional>
#include <string>

using namespace lukana;
using namespace lukana::platform;

// What was typed since the box was opened, since Enter or since the box was left goes back, in
// the box and the day's sheet.
TEST_F(DailyReportTest, EscapeInAnAmountBoxTakesTheTypingBack) {
    constexpr int kBox = 5;
    auto stored = std::make_unique<NippouMonth>();
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2026, 7), *stored, 600000).ok());
    open([](DailyReportWindow& w) {
        QApplication::setActiveWindow(&w);
        AmountPanel& amounts = *w.amounts();
        TextBox* box = amounts.box(kBox);
        userClick(amounts.label(kBox));
        ASSERT_TRUE(box->hasFocus());
        typeText(box, QStringLiteral("5000"));
        ASSERT_EQ(w.sheet().text(kBox), "5000");
        sendKey(box, Qt::Key_Escape);
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(w.sheet().text(kBox), "");

        // Enter keeps what was typed; Escape takes back only what follows.
        box->selectAll();
        typeText(box, QStringLiteral("1234"));
        sendKey(box, Qt::Key_Return);
        userClick(amounts.label(kBox));
        ASSERT_TRUE(box->hasFocus());
        typeText(box, QStringLiteral("9"));
        ASSERT_EQ(w.sheet().text(kBox), "9");
        sendKey(box, Qt::Key_Escape);
        EXPECT_EQ(box->text(), QStringLiteral("1234"));
        EXPECT_EQ(w.sheet().text(kBox), "1234");
        EXPECT_EQ(amounts.label(kBox)->text(), QStringLiteral("1,234"));

        TextBox* costs = amounts.fixedCostsBox();
        userClick(costs);
        typeText(costs, QStringLiteral("650000"));
        sendKey(costs, Qt::Key_Escape);
        EXPECT_EQ(costs->text(), QStringLiteral("600000"));
        EXPECT_EQ(w.sheet().fixedCostsText(), "600000");
        reportChanged = 0;
        w.closeWindow();
    });
}

// A party picked, Tab, an amount, Tab: the amount is the line's, the mark is reached next and
// Tab goes on to the next line's party; Shift+Tab comes back. Past the list's last cell the
// focus leaves the list.
TEST_F(DailyReportTest, TabMovesThroughTheCellsOfAList) {
    open([](DailyReportWindow& w) {
        QApplication::setActiveWindow(&w);
        DayListGrid& payments = *w.payments();
        Grid& grid = *payments.grid();
        clickOverCell(grid, 1, 0);
        ASSERT_TRUE(payments.pickList()->hasFocus());
        payments.pickList()->setListIndex(0);
        sendKey(payments.pickList(), Qt::Key_Tab);
        ASSERT_TRUE(payments.amountEditor()->hasFocus());
        typeText(payments.amountEditor(), QStringLiteral("500"));
        EXPECT_EQ(grid.text(1, 1), QStringLiteral("500"));
        sendKey(payments.amountEditor(), Qt::Key_Tab);
        EXPECT_TRUE(payments.exemptBox()->hasFocus());
        EXPECT_EQ(payments.exemptBox()->value(), 0) << "reached, not clicked";
        sendKey(payments.exemptBox(), Qt::Key_Tab);
        ASSERT_TRUE(payments.pickList()->hasFocus());
        EXPECT_EQ(grid.row(), 2);
        EXPECT_EQ(grid.col(), 0);
        sendKey(payments.pickList(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(payments.exemptBox()->hasFocus());
        EXPECT_EQ(grid.row(), 1);

        // The entry row's last cell is the list's last: Tab leaves the list.
        clickOverCell(grid, 2, 1);
        ASSERT_TRUE(payments.amountEditor()->hasFocus());
        sendKey(payments.amountEditor(), Qt::Key_Tab);
        sendKey(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(payments.amountEditor()->isVisible());
        EXPECT_FALSE(payments.exemptBox()->isVisible());
        EXPECT_FALSE(payments.pickList()->isVisible());
        EXPECT_NE(QApplication::focusWidget(), &grid);
        EXPECT_EQ(shownDay().kaidasiHikazei[0], 0);
        reportChanged = 0;
        w.closeWindow();
    });
}

namespace {

// A spot of the widget that no control of it covers.
QPoint emptySpotOf(QWidget* widget) {
    for (int y = 2; y < widget->height(); y += 4)
        for (int x = 2; x < widget->width(); x += 4)
            if (!widget->childAt(x, y))
                return {x, y};
    return {};
}

} // namespace

// A click anywhere outside an amount box being typed in ends its typing as leaving it does: the
// click back selects, and the correction replaces what was typed (30000 over 3000, not
// 300003000 nor 330000).
TEST_F(DailyReportTest, AClickElsewhereEndsTheTypingSoTheClickBackSelects) {
    constexpr int kRefill = 26; // レジ補充
    open([](DailyReportWindow& w) {
        QApplication::setActiveWindow(&w);
        AmountPanel& amounts = *w.amounts();
        QLabel* caption = nullptr;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("レジ補充")))
                caption = l;
        QGroupBox* frame = nullptr;
        for (QGroupBox* g : w.findChildren<QGroupBox*>())
            if (g->title() == QStringLiteral("店舗保留金"))
                frame = g;
        ASSERT_TRUE(caption && frame);
        const QPoint windowSpot = emptySpotOf(&w);
        const QPoint frameSpot = emptySpotOf(frame);
        ASSERT_FALSE(windowSpot.isNull());
        ASSERT_FALSE(frameSpot.isNull());
        const struct {
            const char* what;
            std::function<void()> click;
        } elsewhere[] = {
            {"an empty spot of the window", [&] { clickThroughWindow(&w, windowSpot); }},
            {"a caption", [&] { clickThroughWindow(caption); }},
            {"a frame", [&] { clickThroughWindow(frame, frameSpot); }},
            {"a list",
             [&] {
                 clickThroughWindow(w.payments()->grid(), {5, 5});
             }},
        };
        TextBox* refill = amounts.box(kRefill);
        TextBox* costs = amounts.fixedCostsBox();
        const struct {
            const char* what;
            TextBox* box;
            std::function<void()> clickInto; // the first click, and the click back
            std::function<std::string()> kept;
        } boxes[] = {
            {"レジ補充", refill,
             [&] {
                 clickThroughWindow(refill->isVisible() ? static_cast<QWidget*>(refill)
                                                        : amounts.label(kRefill));
             },
             [&] { return w.sheet().text(kRefill); }},
            {"月間固定費", costs, [&] { clickThroughWindow(costs); },
             [&] { return w.sheet().fixedCostsText(); }},
        };
        for (const auto& b : boxes)
            for (const auto& e : elsewhere) {
                SCOPED_TRACE(std::string(b.what) + ", " + e.what);
                b.clickInto();
                ASSERT_TRUE(b.box->hasFocus());
                typeText(b.box, QStringLiteral("3000"));
                e.click();
                b.clickInto();
                ASSERT_TRUE(b.box->hasFocus());
                typeText(b.box, QStringLiteral("30000"));
                sendKey(b.box, Qt::Key_Return);
                EXPECT_EQ(b.kept(), "30000");
            }
        EXPECT_EQ(amounts.label(kRefill)->text(), QStringLiteral("30,000"));
        reportChanged = 0;
        w.closeWindow();
    });
}

// Past twelve digits a key gives the box's one message, and Enter then ends the typing: the
// figure is the twelve digits typed, the box closed.
TEST_F(DailyReportTest, AKeyPastTwelveDigitsIsToldAndEnterEndsTheTyping) {
    constexpr int kCarried = 25; // 前日残現金
    script.answer(Answer::Ok);
    open([this](DailyReportWindow& w) {
        QApplication::setActiveWindow(&w);
        AmountPanel& amounts = *w.amounts();
        TextBox* box = amounts.box(kCarried);
        clickThroughWindow(amounts.label(kCarried));
        ASSERT_TRUE(box->hasFocus());
        typeText(box, QStringLiteral("800"));
        typeText(box, QStringLiteral("9999999999"));
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, QStringLiteral("金額は12桁までです。"));
        EXPECT_EQ(box->text(), QStringLiteral("800999999999"));
        EXPECT_EQ(box->selectedText(), box->text());
        sendKey(box, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(w.sheet().text(kCarried), "800999999999");
        EXPECT_EQ(amounts.label(kCarried)->text(), QStringLiteral("800,999,999,999"));
        reportChanged = 0;
        w.closeWindow();
    });
}
