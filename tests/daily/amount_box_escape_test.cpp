// Escape in the daily report's amount boxes: what was typed since the box was opened, since Enter
// or since the box was left goes back, in the box, the day's sheet and the label beneath.
#include "daily_report_fixture.h"

#include <QLabel>

using namespace lukana;
using namespace lukana::platform;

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
