// Keys of the daily report: Escape in its amount boxes takes the typing back, Tab moves through
// the cells of its lists.
#include "daily_report_fixture.h"

#include <QApplication>
#include <QLabel>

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
