// What the user types into the daily report, against what the program writes itself: the digit
// limit holds for typing only, and Escape takes back only what was typed since the last Enter.
#include "daily_report_fixture.h"

#include <QLabel>

#include <memory>
#include <vector>

using namespace lukana;
using namespace lukana::platform;

// Month-to-date figures past 12 digits are the program's own: showing and stepping days says
// nothing, and a credit sale typed afterwards is taken whole.
TEST_F(DailyReportTest, MonthTotalsPastTwelveDigitsRaiseNoMessageAndACreditIsTakenWhole) {
    auto month = std::make_unique<NippouMonth>();
    for (int d = 1; d <= 9; ++d)
        (*month)[d].kingaku[5] = (*month)[d].kingaku[7] = 200000000000;
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2026, 7), *month, 0).ok());
    script.answer(Answer::Yes); // the save question, and nothing else
    open([this](DailyReportWindow& w) {
        EXPECT_EQ(w.sheet().text(22), "1800000000000");
        step(w, DatePart::Day, true);
        step(w, DatePart::Day, false);
        step(w, DatePart::Day, false);
        step(w, DatePart::Day, true);
        EXPECT_EQ(curDay, 10);
        EXPECT_TRUE(script.boxes().empty());

        DayListGrid& credit = *w.creditSales();
        Grid& grid = *credit.grid();
        clickCell(grid, 1, 1);
        typeText(credit.amountEditor(), "20000001");
        EXPECT_EQ(grid.text(1, 1), "20000001");
        EXPECT_EQ(w.sheet().text(37), "20000001");
        EXPECT_EQ(w.sheet().text(22), "1800020000001");
        EXPECT_TRUE(script.boxes().empty());
        w.closeWindow();
    });
    ASSERT_EQ(script.boxes().size(), 1u);
    const auto saved = readMonth(2026, 7);
    const NippouDay& day = (*saved)[10];
    EXPECT_EQ(day.urikakeCount, 1);
    EXPECT_EQ(day.urikakeGaku[0], 20000001);
    EXPECT_EQ(day.kingaku[37], 20000001);
    const auto vouchers = readVouchers(2026, 7);
    const DenpyouDay& posted = (*vouchers)[10];
    ASSERT_EQ(posted.denpyouCount, 1);
    EXPECT_EQ(posted.amount[0], 20000001);
}

// Enter confirms a payment and closes its editor, which moves nowhere: opened again by a click,
// Escape takes back only what was typed after it.
TEST_F(DailyReportTest, EscapeAfterEnterKeepsTheConfirmedPayment) {
    open([](DailyReportWindow& w) {
        DayListGrid& payments = *w.payments();
        Grid& grid = *payments.grid();
        TextBox* editor = payments.amountEditor();
        clickCell(grid, 1, 1);
        typeText(editor, "5000");
        sendKey(editor, Qt::Key_Return);
        EXPECT_EQ(w.amounts()->label(0)->text(), QStringLiteral("5,000"));
        EXPECT_FALSE(editor->isVisible());
        clickCell(grid, 1, 1);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->selectedText(), QStringLiteral("5000"));
        typeText(editor, "7000");
        EXPECT_EQ(w.amounts()->label(0)->text(), QStringLiteral("7,000"));
        sendKey(editor, Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(grid.text(1, 1), QStringLiteral("5000"));
        EXPECT_EQ(payments.amounts(), std::vector<double>{5000});
        EXPECT_EQ(w.sheet().text(0), "5000");
        EXPECT_EQ(w.amounts()->label(0)->text(), QStringLiteral("5,000"));
        reportChanged = 0;
        w.closeWindow();
    });
}

// The digit message takes the focus as a shown box does; when it is answered the amount editor
// is still open on its cell with the focus, its text as before the refused key and selected,
// and the next keys go to it, replacing it.
// Both kinds of amount editor of the daily report: the cell editor of a list and the box laid
// over a cash figure.
TEST_F(DailyReportTest, AfterTheDigitMessageTheAmountEditorStaysOpen) {
    for (const bool cashBox : {false, true}) {
        SCOPED_TRACE(cashBox ? "cash box" : "list cell");
        std::vector<MessageBoxRecord> shown;
        open([&](DailyReportWindow& w) {
            setMessageBoxHook([&](const MessageBoxRecord& box) {
                shown.push_back(box);
                QWidget front;
                front.setWindowModality(Qt::ApplicationModal);
                front.show();
                front.activateWindow();
                QApplication::processEvents();
                front.hide();
                w.activateWindow();
                QApplication::processEvents();
                return Answer::Ok;
            });
            DayListGrid& payments = *w.payments();
            TextBox* editor = cashBox ? w.amounts()->box(5) : payments.amountEditor();
            if (cashBox)
                w.amounts()->open(5);
            else
                clickCell(*payments.grid(), 1, 1);
            typeText(editor, "123456789012");
            editor->setCursorPosition(5);
            typeText(editor, "9");
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, QStringLiteral("金額は12桁までです。"));
            EXPECT_TRUE(editor->isVisible());
            EXPECT_TRUE(editor->hasFocus());
            EXPECT_EQ(editor->text(), "123456789012");
            EXPECT_EQ(editor->selectedText(), "123456789012");
            typeText(editor, "7");
            EXPECT_EQ(cashBox ? editor->text() : payments.grid()->text(1, 1), "7");
            setMessageBoxHook({});
            reportChanged = 0;
            w.closeWindow();
        });
    }
}
