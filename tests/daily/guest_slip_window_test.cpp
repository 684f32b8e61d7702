#include "daily/core/guest_slips.h"
#include "daily/guest_slip_window.h"
#include "daily/order_panel.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/text_box.h"
#include "platform/grid/grid.h"
#include "storage/months.h"
#include "storage/state.h"
#include "support/files.h"
#include "support/grid_clicks.h"
#include "support/painted_figures.h"
#include "support/temp_dir.h"
#include "support/ui_script.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

using namespace lukana;
using namespace lukana::platform;

namespace {

class GuestSlipWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        curYear = 2003;
        curMonth = 12;
        curDay = 9;
        nippouMonth[9] = NippouDay{};
        reportChanged = detailChanged = 0;
        // The registers' readers leave their lists at full capacity, counted by the counts.
        mbunRecs.assign(kMbunCapacity, MenuBunrui{});
        mbunRecs[0] = {1, "飲物"};
        mbunRecs[1] = {2, "料理"};
        menudRecs.assign(kMenudCapacity, MenuItem{});
        menudRecs[0] = {10, "ビール", 750, "", 1};
        menudRecs[1] = {11, "枝豆", 300, "", 2};
        menudRecs[2] = {12, "焼酎", 500, "", 1};
        menudCount = 3;
        mbunCount = 2;
    }
    void open() {
        window = std::make_unique<GuestSlipWindow>(day(), "本店");
        window->load();
        window->show();
    }
    NippouDay& day() { return nippouMonth[9]; }
    Grid& grid() { return *window->slips(); }
    QString cell(int row, int col) { return grid().text(row, col); }

    // Types into a cell as the user does: a click, then the editor's text.
    void type(int row, int col, const QString& text) {
        clickCell(grid(), row, col);
        ASSERT_TRUE(window->cellEditor()->isVisible());
        window->cellEditor()->setText(text);
    }
    void key(QWidget* widget, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }
    // A day of n slips, each with one man and n order lines of item 10.
    void fillDay(int n) {
        for (int t = 0; t < n; ++t) {
            countEntrySlip(day());
            day().slipValues[t][kSlipMen] = t + 1;
            setQuantity(day(), t, 10, t + 1);
        }
    }
    void order(int row, const QString& quantity) {
        Grid& orders = *window->orderPanel()->orders();
        clickCell(orders, row, 2);
        ASSERT_TRUE(window->orderPanel()->quantityEditor()->isVisible());
        window->orderPanel()->quantityEditor()->setText(quantity);
    }

    TestScript script;
    std::unique_ptr<GuestSlipWindow> window;
};

} // namespace

TEST_F(GuestSlipWindowTest, EmptyDayShowsHeadingsTotalsAndOneEntryRow) {
    open();
    EXPECT_EQ(window->windowTitle(), " 2003年 12月 9日の詳細");
    EXPECT_EQ(grid().rows(), 4);
    EXPECT_EQ(grid().fixedRows(), 3);
    EXPECT_EQ(grid().fixedCols(), 1);
    EXPECT_EQ(cell(1, 1), "男性");
    EXPECT_EQ(cell(0, 8), "入店");
    EXPECT_EQ(cell(2, 0), "合計");
    EXPECT_EQ(cell(3, 0), "1");
    for (int c : {1, 2, 3, 4, 5, 6, 7, 14})
        EXPECT_EQ(cell(2, c), "0") << c;
    EXPECT_EQ(cell(2, 12), " 0: 0");
    EXPECT_LE(window->width(), 1280);
    EXPECT_LE(window->height(), 768);
}

TEST_F(GuestSlipWindowTest, TypingIntoTheEntryRowCountsASlip) {
    open();
    type(3, 1, "2");
    EXPECT_EQ(day().slipCount, 1);
    EXPECT_EQ(grid().rows(), 5);
    EXPECT_EQ(cell(4, 0), "2");
    EXPECT_EQ(cell(3, 5), "2");
    EXPECT_EQ(cell(3, 6), "0");
    EXPECT_EQ(cell(3, 7), "2");
    EXPECT_EQ(reportChanged, 1);
    EXPECT_EQ(detailChanged, 1);
    window->cellEditor()->setText(""); // erased, the slip goes again
    EXPECT_EQ(day().slipCount, 0);
    EXPECT_EQ(day().slipValues[0][kSlipMen], 0);
    EXPECT_EQ(grid().rows(), 4);

    type(3, 14, "1,500"); // pasted with its comma
    EXPECT_EQ(day().slipCount, 1);
    EXPECT_EQ(cell(3, 14), "1500");
    EXPECT_EQ(day().slipValues[0][kSlipPaid], 1500);
    EXPECT_EQ(cell(2, 14), "1500");
}

TEST_F(GuestSlipWindowTest, StaysSpendAndTheirTotals) {
    struct Case {
        QString ah, am, dh, dm, stay;
    };
    const Case cases[] = {{"18", "30", "21", "15", " 2: 45"},
                          {"22", "", "25", "", " 3: 0"},
                          {"23", "", "", "30", " 1: 30"}};
    open();
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const int row = 3 + i;
        type(row, 8, c.ah);
        type(row, 9, c.am);
        type(row, 10, c.dh);
        type(row, 11, c.dm);
        EXPECT_EQ(cell(row, 12), c.stay) << i;
    }
    EXPECT_EQ(cell(2, 12), " 7: 15");

    type(3, 1, "3");
    type(3, 14, "10000");
    EXPECT_EQ(cell(3, 15), "@3,333.33");
    type(3, 1, "0");
    EXPECT_EQ(cell(3, 15), "@3,333.33"); // no persons: the cell keeps its text

    // Past what a stay reckons with: typed, it is refused; stored, the stay is not shown.
    script.answer(Answer::Ok);
    type(4, 8, "40000");
    key(window->cellEditor(), Qt::Key_Return);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "時刻は0から32767までです");
    EXPECT_EQ(cell(4, 8), "22");
    window.reset();
    day().slipValues[1][kSlipArrivalHour] = 40000;
    script.answer(Answer::Ok);
    open();
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[1].text, "時間が不正です");
    EXPECT_EQ(cell(4, 8), "40000");
    EXPECT_EQ(cell(4, 12), "");
}

TEST_F(GuestSlipWindowTest, StaysOfMoreThanADayAddUpWithoutWrapping) {
    open();
    type(3, 10, "20");
    type(4, 10, "5");
    EXPECT_EQ(cell(2, 12), " 25: 0");
}

TEST_F(GuestSlipWindowTest, KindEditorOpensSilentlyAndCountsTheEntryRow) {
    fillDay(1);
    day().slipValues[0][kSlipKind] = 3;
    open();
    EXPECT_EQ(cell(3, 16), "掛売");
    clickCell(grid(), 3, 16);
    EXPECT_TRUE(window->kindEditor()->isVisible());
    EXPECT_EQ(window->kindEditor()->currentText(), "売掛");
    EXPECT_EQ(day().slipValues[0][kSlipKind], 3);
    EXPECT_EQ(reportChanged, 0);
    EXPECT_EQ(detailChanged, 0);

    clickCell(grid(), 4, 16); // the entry row
    window->kindEditor()->setListIndex(1);
    EXPECT_EQ(day().slipCount, 2);
    EXPECT_EQ(day().slipValues[1][kSlipKind], 1);
    EXPECT_EQ(cell(4, 16), "現金");
    EXPECT_EQ(grid().rows(), 6);
}

TEST_F(GuestSlipWindowTest, EveryColumnIsInViewAndTheKindEditorLiesInside) {
    fillDay(1);
    open();
    clickCell(grid(), 3, 16);
    ASSERT_TRUE(window->kindEditor()->isVisible());
    const QWidget* view = grid().viewport();
    const QRect shown(view->mapToGlobal(QPoint(0, 0)), view->size());
    const QRect editor(window->kindEditor()->mapToGlobal(QPoint(0, 0)),
                       window->kindEditor()->size());
    EXPECT_TRUE(shown.contains(editor));
}

TEST_F(GuestSlipWindowTest, EnterMovesAlongTheTypedColumnsAndGoesRoundAnEmptyEntryRow) {
    fillDay(5);
    open();
    type(4, 1, "7");
    const int route[] = {2, 3, 4, 8, 9, 10, 11, 14};
    for (int col : route) {
        key(window->cellEditor(), Qt::Key_Return);
        EXPECT_EQ(grid().col(), col);
    }
    key(window->cellEditor(), Qt::Key_Return); // from ご清算 of slip 2
    EXPECT_EQ(grid().row(), 5);
    EXPECT_EQ(grid().col(), 1);
    EXPECT_TRUE(window->cellEditor()->isVisible());

    type(8, 14, ""); // the entry row, left empty: it goes round to its first column
    key(window->cellEditor(), Qt::Key_Return);
    EXPECT_EQ(day().slipCount, 5);
    EXPECT_EQ(grid().rows(), 9);
    EXPECT_EQ(grid().row(), 8);
    EXPECT_EQ(grid().col(), 1);
    EXPECT_TRUE(window->cellEditor()->isVisible());
}

TEST_F(GuestSlipWindowTest, DeletingASlip) {
    fillDay(3);
    open();
    window->deleteButton()->click(); // before any click: nothing, no question
    clickCell(grid(), 6, 1);         // the entry row: nothing either
    window->deleteButton()->click();
    EXPECT_TRUE(script.boxes().empty());

    script.answer(Answer::No);
    clickCell(grid(), 4, 1);
    window->deleteButton()->click();
    EXPECT_EQ(day().slipCount, 3);

    script.answer(Answer::Yes);
    clickCell(grid(), 4, 1);
    window->deleteButton()->click();
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[1].text, " 2の行を削除します。よろしいですか？");
    EXPECT_EQ(script.boxes()[1].title, "削除確認");
    EXPECT_EQ(script.boxes()[1].buttons, Buttons::YesNo);
    EXPECT_EQ(script.boxes()[1].icon, Icon::Question);
    EXPECT_EQ(day().slipCount, 2);
    EXPECT_EQ(cell(4, 1), "3");
    EXPECT_EQ(quantityOf(day(), 1, 10), 3);
    EXPECT_EQ(grid().rows(), 6);
    window->deleteButton()->click(); // the row clicked is stale now
    EXPECT_EQ(script.boxes().size(), 2u);
}

TEST_F(GuestSlipWindowTest, NinetyNineSlipsLeaveNoEntryRow) {
    fillDay(98);
    open();
    type(3 + 98, 1, "1");
    EXPECT_EQ(day().slipCount, 99);
    EXPECT_EQ(grid().rows(), 3 + 99);
}

TEST_F(GuestSlipWindowTest, OrderPanelBooksQuantitiesAndAppliesTheTotal) {
    fillDay(1);
    day().lineCount[0] = 0;
    day().lineMenu[0] = {};
    day().lineQty[0] = {};
    open();
    clickCell(grid(), 3, 13);
    ASSERT_TRUE(window->orderPanel()->isVisible());
    EXPECT_EQ(window->orderPanel()->caption()->text(), " 1番の伝票");
    Grid& orders = *window->orderPanel()->orders();
    EXPECT_EQ(orders.rows(), 5) << "the three items listed and the total row";
    EXPECT_EQ(window->orderPanel()->filter()->count(), 3);
    order(1, "2");
    EXPECT_EQ(quantityOf(day(), 0, 10), 2);
    EXPECT_EQ(orders.text(4, 1), "¥1,500");
    EXPECT_EQ(orders.text(4, 2), " 2個");
    EXPECT_EQ(cell(3, 14), "1500");
    EXPECT_EQ(cell(2, 14), "1500");
    EXPECT_EQ(cell(3, 15), "@1,500.");

    order(2, "1");
    order(3, "3");
    order(1, ""); // erased
    EXPECT_FALSE(quantityOf(day(), 0, 10));
    EXPECT_EQ(day().lineMenu[0][0], 11); // later lines move up
    EXPECT_EQ(orders.text(1, 2), "");
    order(1, "2");

    // A filter shows fewer items; the total still counts every line.
    window->orderPanel()->filter()->setListIndex(2);
    EXPECT_EQ(orders.rows(), 3);
    EXPECT_EQ(orders.text(1, 0), "枝豆");
    order(1, "4");
    EXPECT_EQ(quantityOf(day(), 0, 11), 4);
    EXPECT_EQ(orders.text(2, 1), "¥4,200");
    EXPECT_EQ(day().slipValues[0][kSlipPaid], 4200);

    window->applyTotalBox()->setValue(0);
    order(1, "1");
    EXPECT_EQ(day().slipValues[0][kSlipPaid], 4200);
}

// The order total goes into the amount paid as it adds up, past single precision too.
TEST_F(GuestSlipWindowTest, TheAppliedOrderTotalIsStoredExactly) {
    menudRecs[0].price = 123456789012;
    open();
    clickCell(grid(), 3, 13);
    order(1, "1");
    EXPECT_EQ(day().slipValues[0][kSlipPaid], 123456789012);
    EXPECT_EQ(cell(3, 14), "123456789012");
}

// A digit typed past twelve into a slip's cell, or a quantity of more digits pasted into the
// order panel, is refused with the message naming what the cell holds; the slip keeps what it
// held.
TEST_F(GuestSlipWindowTest, ADigitPastTwelveIsRefused) {
    fillDay(1);
    day().slipValues[0][kSlipPaid] = 999999999999;
    open();
    script.answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
    clickCell(grid(), 3, 14);
    TextBox* editor = window->cellEditor();
    ASSERT_TRUE(editor->isVisible());
    editor->end(false);
    typeText(editor, "9");
    EXPECT_EQ(day().slipValues[0][kSlipPaid], 999999999999);
    EXPECT_EQ(cell(3, 14), "999999999999");
    clickCell(grid(), 3, 1);
    editor->selectAll();
    typeText(editor, "1234567890123");
    EXPECT_EQ(cell(3, 1), "1") << "past the persons a slip takes";
    EXPECT_EQ(day().slipValues[0][kSlipMen], 1);
    key(editor, Qt::Key_Escape);

    clickCell(grid(), 3, 13);
    clickCell(*window->orderPanel()->orders(), 1, 2);
    TextBox* quantity = window->orderPanel()->quantityEditor();
    ASSERT_TRUE(quantity->isVisible());
    quantity->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567890123"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(quantity, &paste);
    EXPECT_EQ(quantityOf(day(), 0, 10), 1);

    ASSERT_EQ(script.boxes().size(), 3u);
    EXPECT_EQ(script.boxes()[0].text, QStringLiteral("金額は12桁までです。"));
    EXPECT_EQ(script.boxes()[1].text, QStringLiteral("人数は12桁までです。"));
    EXPECT_EQ(script.boxes()[2].text, QStringLiteral("数量は1から32767までです"));
}

// An order line whose amount would pass twelve digits is refused with the digit message, as
// the quantity limit refuses its own, and so is one that takes the slip's total past them: the
// slip keeps its quantities and its amount paid, and the month file no figure in exponent form.
TEST_F(GuestSlipWindowTest, AnOrderPastTwelveDigitsIsRefused) {
    menudRecs[0].price = 999999999999; // ビール
    menudRecs[1].price = 1;            // 枝豆
    menudRecs[2].price = 30518509;     // 焼酎: 32767 of it make 999,999,984,403
    menudRecs[3] = {13, "値引", -999999999999, "", 2};
    menudCount = 4;
    open();
    clickCell(grid(), 3, 13);
    const struct {
        int row;
        const char* quantity;
        bool refused;
        double paid;
    } steps[] = {
        {1, "32767", true, 0},             // 32,766,999,999,967,233
        {1, "2", true, 0},                 // 1,999,999,999,998
        {1, "1", false, 999999999999},     //
        {2, "1", true, 999999999999},      // a total of 1,000,000,000,000
        {1, "", false, 0},                 // removed
        {3, "32767", false, 999999984403}, //
        {2, "1", false, 999999984404},     //
        {4, "1", false, -15595},           //
        {3, "", false, -999999999998},     //
        {2, "", false, -999999999999},     //
        {1, "2", true, -999999999999},     // the line past 12 digits, the slip at 999,999,999,999
        {1, "1", false, 0},                //
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.quantity) + " at row " + std::to_string(s.row));
        const std::size_t told = script.boxes().size();
        const QString before = window->orderPanel()->orders()->text(s.row, 2);
        if (s.refused)
            script.answer(Answer::Ok);
        order(s.row, QString::fromUtf8(s.quantity));
        ASSERT_EQ(script.boxes().size(), told + (s.refused ? 1 : 0));
        if (s.refused) {
            EXPECT_EQ(script.boxes().back().text, QStringLiteral("金額は12桁までです。"));
            EXPECT_EQ(window->orderPanel()->orders()->text(s.row, 2), before);
        }
        EXPECT_EQ(day().slipValues[0][kSlipPaid], s.paid);
    }
    TempDir folder;
    const std::string file = (folder.path() / "200312.dat").string();
    ASSERT_TRUE(writeNippouMonth(file, nippouMonth, 0).ok());
    EXPECT_EQ(readBytes(file).find_first_of("Ee"), std::string::npos);
}

// The order panel's prices, total and pieces show whole beside a long menu name, every column
// in view.
TEST_F(GuestSlipWindowTest, OrderFiguresShowWholeBesideALongName) {
    menudRecs[0].name = std::string(40, 'W');
    menudRecs[0].price = 999999999999;
    menudRecs[1].price = -999999999999;
    fillDay(1);
    open();
    // Typed, a total past twelve digits is refused: the file holds this one.
    for (const auto& [quantity, total] :
         {std::pair{1, "¥999,999,999,999"}, std::pair{3, "¥2,999,999,999,997"}}) {
        setQuantity(day(), 0, 10, quantity);
        clickCell(grid(), 3, 13);
        Grid& orders = *window->orderPanel()->orders();
        ASSERT_EQ(orders.text(4, 1), QString::fromUtf8(total));
        for (int row = 1; row < orders.rows(); ++row)
            for (int col : {1, 2})
                EXPECT_LT(orders.fontMetrics().horizontalAdvance(orders.text(row, col)) *
                              kTwipsPerPixel,
                          orders.colWidth(col))
                    << orders.text(row, col).toStdString();
        EXPECT_LE(orders.widthShowingAllColumns(), orders.width());
    }
    EXPECT_TRUE(window->orderPanel()->orders()->shownText(1, 0).endsWith(QStringLiteral("…")));
}

// Twelve slips of minus twelve digits sum to fourteen: the totals, the unit prices ("@…") and
// the order panel's figures are painted whole, smaller where they must be, minus sign and all.
TEST_F(GuestSlipWindowTest, SumsPastTwelveDigitsArePaintedWhole) {
    fillDay(12);
    for (int t = 0; t < 12; ++t)
        day().slipValues[t][kSlipPaid] = -999999999999;
    menudRecs[0].price = 999999999999;
    open();
    ASSERT_EQ(cell(2, 14), QStringLiteral("-11999999999988"));
    const QStringList figures = expectFiguresPaintedWhole(grid());
    EXPECT_TRUE(figures.contains(QStringLiteral("-11999999999988")));
    EXPECT_TRUE(figures.contains(QStringLiteral("-@999,999,999,999.")))
        << figures.join(' ').toStdString();
    setQuantity(day(), 0, 10, 12); // typed, refused: the file holds it
    clickCell(grid(), 3, 13);
    Grid& orders = *window->orderPanel()->orders();
    EXPECT_TRUE(expectFiguresPaintedWhole(orders).contains(QStringLiteral("¥11,999,999,999,988")));
}

TEST_F(GuestSlipWindowTest, ClickingTheWindowClosesThePanelAndTheKindEditorOnly) {
    fillDay(1);
    open();
    clickCell(grid(), 3, 13);
    ASSERT_TRUE(window->orderPanel()->isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1000, 600), QPointF(1000, 600),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &press);
    EXPECT_FALSE(window->orderPanel()->isVisible());
    clickCell(grid(), 3, 1);
    QApplication::sendEvent(window.get(), &press);
    EXPECT_TRUE(window->cellEditor()->isVisible());
}

TEST_F(GuestSlipWindowTest, QuantityLimitsAndItemsNoLongerInTheMenu) {
    fillDay(1);
    day().lineMenu[0][0] = 99; // an item since removed from the menu
    open();
    clickCell(grid(), 3, 13);
    EXPECT_EQ(window->orderPanel()->orders()->text(4, 1), "¥");

    script.answer(Answer::Ok);
    order(1, "32768");
    key(window->orderPanel()->quantityEditor(), Qt::Key_Return);
    ASSERT_FALSE(script.boxes().empty());
    EXPECT_EQ(script.boxes().back().text, "数量は1から32767までです");
    EXPECT_FALSE(quantityOf(day(), 0, 10));
    EXPECT_EQ(window->orderPanel()->orders()->text(1, 2), "");
    EXPECT_EQ(day().lineCount[0], 1);

    for (int c = 1; c < kSlipLineCapacity; ++c) {
        day().lineMenu[0][c] = 1000 + c;
        day().lineQty[0][c] = 1;
    }
    day().lineCount[0] = kSlipLineCapacity;
    script.answer(Answer::Ok);
    order(1, "1");
    EXPECT_EQ(script.boxes().back().text, "1枚の伝票に入力できるメニューは101品目までです");
    EXPECT_FALSE(quantityOf(day(), 0, 10));
}

TEST_F(GuestSlipWindowTest, OrderingOnTheEntryRowCountsIt) {
    open();
    clickCell(grid(), 3, 13);
    order(1, "1");
    EXPECT_EQ(day().slipCount, 1);
    EXPECT_EQ(quantityOf(day(), 0, 10), 1);
    EXPECT_EQ(cell(3, 14), "750");
}

TEST_F(GuestSlipWindowTest, PrintButtonPrintsTheDayUnderTheDailyReportsDepartment) {
    fillDay(2);
    open();
    script.printer(true);
    window->printButton()->click();
    ASSERT_EQ(script.printouts().size(), 1u);
    EXPECT_EQ(script.printouts()[0].documentName, "詳細日報_本店_20031209");
    EXPECT_EQ(script.printouts()[0].texts(0)[0],
              "200,60 本店  ：  2003 年  12 月 9 日の詳細日報 1/ 1");
    EXPECT_EQ(reportChanged, 0);
}

TEST_F(GuestSlipWindowTest, TheOrderPanelLeavesTheKindColumnFreeAndEveryColumnComesBack) {
    fillDay(2);
    open();
    const int allColumns = grid().width();
    for (int row : {3, 4}) {
        clickCell(grid(), row, 13);
        ASSERT_TRUE(window->orderPanel()->isVisible());
        const QRect panel = window->orderPanel()->geometry();
        const QRect view(grid().viewport()->mapTo(window.get(), QPoint(0, 0)),
                         grid().viewport()->size());
        for (int col : {13, 14, 15, 16}) {
            const QRect cell = grid().cellRect(row, col, window.get());
            EXPECT_TRUE(view.contains(cell)) << "column " << col;
            EXPECT_FALSE(panel.intersects(cell)) << "column " << col;
        }
    }
    clickCell(grid(), 3, 14); // another column closes the panel
    EXPECT_FALSE(window->orderPanel()->isVisible());
    EXPECT_EQ(grid().width(), allColumns);
}

TEST_F(GuestSlipWindowTest, FigureColumnsShowTheirWidestText) {
    open();
    type(3, 1, "3");
    type(3, 14, "5000");
    type(4, 1, "1");
    type(4, 14, "999999999999");
    ASSERT_EQ(cell(3, 15), "@1,666.67");
    for (int row : {2, 3, 4})
        for (int col : {14, 15})
            EXPECT_LT(grid().fontMetrics().horizontalAdvance(cell(row, col)) * kTwipsPerPixel,
                      grid().colWidth(col))
                << cell(row, col).toStdString();
}

// On the last item Enter moves nowhere: it confirms the quantity and closes the editor. Opened
// again by a click, Escape takes back only what was typed after it.
TEST_F(GuestSlipWindowTest, EscapeAfterEnterKeepsTheConfirmedQuantity) {
    fillDay(1); // one man, one beer
    open();
    clickCell(grid(), 3, 13);
    Grid& orders = *window->orderPanel()->orders();
    TextBox* editor = window->orderPanel()->quantityEditor();
    clickCell(orders, 3, 2); // 焼酎, the last item
    typeText(editor, "2");
    sendKey(editor, Qt::Key_Return); // on the last item: closes the editor
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(day().slipValues[0][kSlipPaid], 1750);
    clickCell(orders, 3, 2);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->selectedText(), QStringLiteral("2"));
    typeText(editor, "5");
    EXPECT_EQ(day().slipValues[0][kSlipPaid], 3250);
    sendKey(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(orders.text(3, 2), "2");
    EXPECT_EQ(quantityOf(day(), 0, 12), 2);
    EXPECT_EQ(orders.text(4, 1), "¥1,750");
    EXPECT_EQ(day().slipValues[0][kSlipPaid], 1750);
    EXPECT_EQ(cell(3, 14), "1750");
}

// Escape in any of the window's cell editors puts back the cell, the slip and the totals as
// they were when the editor opened; Enter keeps what was typed.
TEST_F(GuestSlipWindowTest, EscapeClosesTheCellEditorAndLeavesTheCell) {
    const struct {
        const char* what;
        int col;                        // the slip's cell that shows the edit
        int totalCol;                   // its totals cell, -1 for none
        std::function<QWidget*()> edit; // opens an editor and edits; gives the editor
        std::function<double()> stored;
        QString before, edited;
    } cases[] = {
        {"persons", 1, 1,
         [this]() -> QWidget* {
             clickCell(grid(), 3, 1);
             typeText(window->cellEditor(), "14");
             return window->cellEditor();
         },
         [this] { return day().slipValues[0][kSlipMen]; }, "1", "14"},
        {"paid", 14, 14,
         [this]() -> QWidget* {
             clickCell(grid(), 3, 14);
             typeText(window->cellEditor(), "7500");
             return window->cellEditor();
         },
         [this] { return day().slipValues[0][kSlipPaid]; }, "750", "7500"},
        {"kind", 16, -1,
         [this]() -> QWidget* {
             clickCell(grid(), 3, 16);
             sendKey(window->kindEditor(), Qt::Key_Down);
             return window->kindEditor();
         },
         [this] { return day().slipValues[0][kSlipKind]; }, "現金", "カード"},
        {"order quantity", 14, 14,
         [this]() -> QWidget* {
             clickCell(grid(), 3, 13);
             clickCell(*window->orderPanel()->orders(), 1, 2);
             typeText(window->orderPanel()->quantityEditor(), "12");
             return window->orderPanel()->quantityEditor();
         },
         [this] { return double(quantityOf(day(), 0, 10).value_or(0)); }, "750", "9000"},
    };
    for (const auto& c : cases)
        for (bool escape : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (escape ? ", Escape" : ", Enter"));
            nippouMonth[9] = NippouDay{};
            fillDay(1); // one man, one beer
            day().slipValues[0][kSlipPaid] = 750;
            day().slipValues[0][kSlipKind] = 1;
            const double stored = c.stored();
            open();
            ASSERT_EQ(cell(3, c.col), c.before);
            QWidget* editor = c.edit();
            ASSERT_TRUE(editor->isVisible());
            ASSERT_EQ(cell(3, c.col), c.edited);
            sendKey(editor, escape ? Qt::Key_Escape : Qt::Key_Return);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(cell(3, c.col), escape ? c.before : c.edited);
            if (c.totalCol >= 0) {
                EXPECT_EQ(cell(2, c.totalCol), escape ? c.before : c.edited);
            }
            if (escape) {
                EXPECT_FALSE(editor->isVisible());
                EXPECT_EQ(c.stored(), stored);
            } else {
                EXPECT_NE(c.stored(), stored);
            }
        }
}

// A figure typed into a filled cell of a slip or of the order panel replaces the figure it
// holds: each editor opens with it selected. Enter keeps what was typed.
TEST_F(GuestSlipWindowTest, AFigureTypedIntoAFilledCellReplacesIt) {
    const struct {
        int col, value; // the slip's cell and its value; the order's quantity for kOrderCol
        double held;
        const char *typed, *shown;
    } cases[] = {
        {1, kSlipMen, 33, "30", "30"},
        {2, kSlipWomen, 33, "30", "30"},
        {3, kSlipBoys, 33, "30", "30"},
        {4, kSlipGirls, 33, "30", "30"},
        {8, kSlipArrivalHour, 22, "20", "20"},
        {9, kSlipArrivalMinute, 45, "30", "30"},
        {10, kSlipDepartureHour, 23, "21", "21"},
        {11, kSlipDepartureMinute, 55, "50", "50"},
        {14, kSlipPaid, 33000, "30000", "30000"},
        {13, -1, 33, "30", "22500"}, // 30 beers paid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        nippouMonth[9] = NippouDay{};
        fillDay(1); // one man, one beer
        if (c.value >= 0)
            day().slipValues[0][c.value] = float(c.held);
        else
            setQuantity(day(), 0, 10, int(c.held));
        open();
        TextBox* editor = window->cellEditor();
        int row = 3, col = c.col;
        Grid* cells = &grid();
        if (c.value < 0) {
            clickCell(grid(), 3, c.col);
            editor = window->orderPanel()->quantityEditor();
            cells = window->orderPanel()->orders();
            row = 1;
            col = 2;
        }
        clickCell(*cells, row, col);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->selectedText(), editor->text());
        EXPECT_EQ(editor->text().toDouble(), c.held);
        typeText(editor, c.typed);
        sendKey(editor, Qt::Key_Return);
        if (c.value >= 0) {
            EXPECT_EQ(day().slipValues[0][c.value], QString(c.typed).toDouble());
        } else {
            EXPECT_EQ(quantityOf(day(), 0, 10), QString(c.typed).toInt());
        }
        EXPECT_EQ(cell(3, c.value >= 0 ? c.col : 14), c.shown);
    }
}

// Twelve-digit spends per guest widen 客単価: the grid widens with it and 種別 stays in view,
// the kind editor on its cell. The window is never smaller than the size its controls are
// placed for: shrunk, the grid, the order panel and the buttons all lie inside it.
TEST_F(GuestSlipWindowTest, TheKindStaysInViewBesideTwelveDigitSpendsAndEveryControlInside) {
    open();
    type(3, 1, "1");
    type(3, 14, "999999999999");
    type(4, 1, "1");
    type(4, 14, "-999999999999");
    ASSERT_TRUE(cell(4, 15).contains(QStringLiteral("999,999,999,999")))
        << cell(4, 15).toStdString();
    const QRect view(grid().viewport()->mapTo(window.get(), QPoint(0, 0)),
                     grid().viewport()->size());
    for (int row : {1, 3, 4})
        EXPECT_TRUE(view.contains(grid().cellRect(row, 16, window.get()))) << row;
    clickCell(grid(), 4, 16);
    ASSERT_TRUE(window->kindEditor()->isVisible());
    EXPECT_TRUE(view.contains(window->kindEditor()->geometry()));

    window->resize(100, 100);
    EXPECT_GE(window->width(), window->minimumWidth());
    clickCell(grid(), 3, 13);
    ASSERT_TRUE(window->orderPanel()->isVisible());
    for (const QWidget* control :
         {static_cast<const QWidget*>(&grid()), static_cast<const QWidget*>(window->orderPanel()),
          static_cast<const QWidget*>(window->deleteButton()),
          static_cast<const QWidget*>(window->printButton()),
          static_cast<const QWidget*>(window->applyTotalBox())})
        EXPECT_TRUE(window->rect().contains(control->geometry()))
            << control->metaObject()->className();
}

// Columns wider than the window together: the grid stops at the window's edge and scrolls.
TEST_F(GuestSlipWindowTest, AGridWiderThanTheWindowEndsInsideIt) {
    open();
    grid().setColWidth(10, 20000); // one column alone wider than the window
    type(3, 1, "1");               // the totals refresh, and the grid its width
    ASSERT_GT(grid().widthShowingAllColumns(), window->width());
    EXPECT_TRUE(window->rect().contains(grid().geometry()))
        << grid().geometry().right() << " past " << window->width();
}

// What an order cell shows is what the slip keeps. A quantity that is not a whole number of 1
// to 32767 is refused with the quantity message when it is used (Enter, Down, Tab, a click on
// another cell): the slip, its cell, the total row and the amount paid keep the 4 from before.
// A refusal by a key keeps the line. Erased, the line goes, and the cell shows it gone.
TEST_F(GuestSlipWindowTest, AnOrderQuantityTheSlipCannotTakeIsRefused) {
    const auto tab = [](Qt::KeyboardModifiers modifiers) {
        return [modifiers](GuestSlipWindow& w) {
            QApplication::setActiveWindow(&w);
            sendKey(w.orderPanel()->quantityEditor(), Qt::Key_Tab, modifiers);
        };
    };
    const struct {
        const char* way;
        std::function<void(GuestSlipWindow&)> use;
        bool keepsLine;
    } ways[] = {
        {"Enter",
         [](GuestSlipWindow& w) { sendKey(w.orderPanel()->quantityEditor(), Qt::Key_Return); },
         true},
        {"Down",
         [](GuestSlipWindow& w) { sendKey(w.orderPanel()->quantityEditor(), Qt::Key_Down); }, true},
        {"Tab", tab(Qt::NoModifier), true},
        {"Shift+Tab", tab(Qt::ShiftModifier), true},
        {"a click on another item",
         [](GuestSlipWindow& w) { clickCell(*w.orderPanel()->orders(), 2, 2); }, false},
    };
    for (const char* typed : {"-5", "0", "2.6", "0.4", "32768", "-"})
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(typed) + ", " + way.way);
            nippouMonth[9] = NippouDay{};
            fillDay(1);
            setQuantity(day(), 0, 10, 4);
            day().slipValues[0][kSlipPaid] = 3000;
            const NippouDay before = day();
            open();
            clickCell(grid(), 3, 13);
            Grid& orders = *window->orderPanel()->orders();
            TextBox* editor = window->orderPanel()->quantityEditor();
            clickCell(orders, 1, 2);
            ASSERT_EQ(editor->selectedText(), "4");
            typeText(editor, typed);
            EXPECT_EQ(quantityOf(day(), 0, 10), 4) << "while typed";
            EXPECT_EQ(orders.text(1, 2), "4");
            const size_t shown = script.boxes().size();
            script.answer(Answer::Ok);
            way.use(*window);
            ASSERT_EQ(script.boxes().size(), shown + 1);
            EXPECT_EQ(script.boxes().back().text, "数量は1から32767までです");
            EXPECT_EQ(quantityOf(day(), 0, 10), 4);
            EXPECT_EQ(day().lineCount[0], before.lineCount[0]);
            EXPECT_EQ(day().slipValues[0], before.slipValues[0]);
            EXPECT_EQ(orders.text(1, 2), "4");
            EXPECT_EQ(orders.text(4, 1), "¥3,000");
            EXPECT_EQ(orders.text(4, 2), " 4個");
            EXPECT_EQ(cell(3, 14), "3000");
            if (editor->isVisible()) {
                EXPECT_EQ(editor->text(), "4");
                EXPECT_EQ(editor->selectedText(), "4") << "a retype replaces it";
            }
            if (way.keepsLine) {
                EXPECT_EQ(orders.row(), 1);
                EXPECT_EQ(orders.col(), 2);
            }
            window.reset();
        }

    nippouMonth[9] = NippouDay{};
    fillDay(1);
    setQuantity(day(), 0, 10, 4);
    open();
    clickCell(grid(), 3, 13);
    Grid& orders = *window->orderPanel()->orders();
    clickCell(orders, 1, 2);
    sendKey(window->orderPanel()->quantityEditor(), Qt::Key_Delete);
    sendKey(window->orderPanel()->quantityEditor(), Qt::Key_Return);
    EXPECT_FALSE(quantityOf(day(), 0, 10));
    EXPECT_EQ(day().lineCount[0], 0);
    EXPECT_EQ(orders.text(1, 2), "");
    EXPECT_EQ(orders.text(4, 2), " 0個");
    EXPECT_EQ(cell(3, 14), "0");

    // On the entry row: the digit that counted the slip on the way is taken back with it.
    window.reset();
    nippouMonth[9] = NippouDay{};
    open();
    clickCell(grid(), 3, 13);
    clickCell(*window->orderPanel()->orders(), 1, 2);
    typeText(window->orderPanel()->quantityEditor(), "1.5");
    EXPECT_EQ(day().slipCount, 0);
    EXPECT_EQ(grid().rows(), 4) << "the entry row and no slip";
    EXPECT_EQ(cell(3, 14), "");
    script.answer(Answer::Ok);
    sendKey(window->orderPanel()->quantityEditor(), Qt::Key_Return);
    EXPECT_EQ(script.boxes().back().text, "数量は1から32767までです");
    EXPECT_EQ(day().slipCount, 0);
    EXPECT_TRUE(slipIsEmpty(day(), 0));
}

// Persons, hours and minutes are whole numbers of 0 to 32767: anything else is refused with the
// message of what the cell holds when it is used, the slip and its totals as before, and the
// entry row stays uncounted.
TEST_F(GuestSlipWindowTest, PersonsAndTimesTakeWholeNumbersOnly) {
    const struct {
        int col, value;
        const char* typed;
        const char* message;
    } cases[] = {
        {1, kSlipMen, "2.6", "人数は0から32767までです"},
        {2, kSlipWomen, "-5", "人数は0から32767までです"},
        {4, kSlipGirls, "40000", "人数は0から32767までです"},
        {9, kSlipArrivalMinute, "7.5", "時刻は0から32767までです"},
        {10, kSlipDepartureHour, "-1", "時刻は0から32767までです"},
    };
    for (const auto& c : cases)
        for (bool entryRow : {false, true}) {
            SCOPED_TRACE(std::string(c.typed) + (entryRow ? ", entry row" : ""));
            nippouMonth[9] = NippouDay{};
            fillDay(1);
            for (int n = 0; n < 8; ++n)
                day().slipValues[0][n] = 2 + n;
            const NippouDay before = day();
            open();
            const int row = entryRow ? 4 : 3;
            const QString held = cell(row, c.col);
            const QString total = cell(2, c.col);
            clickCell(grid(), row, c.col);
            typeText(window->cellEditor(), c.typed);
            EXPECT_EQ(cell(row, c.col), held) << "while typed";
            const size_t shown = script.boxes().size();
            script.answer(Answer::Ok);
            key(window->cellEditor(), Qt::Key_Return);
            ASSERT_EQ(script.boxes().size(), shown + 1);
            EXPECT_EQ(script.boxes().back().text, c.message);
            EXPECT_EQ(day().slipCount, 1);
            EXPECT_EQ(day().slipValues[0], before.slipValues[0]);
            EXPECT_EQ(day().slipValues[1], before.slipValues[1]);
            EXPECT_EQ(cell(row, c.col), held);
            EXPECT_EQ(cell(2, c.col), total);
            EXPECT_EQ(cell(2, 7), "14") << "persons of all slips";
            window.reset();
        }
}

// Tab goes from cell to cell of a slip, passing the order cell, whose panel it does not leave
// open, and over the payment kind; the slip keeps every figure typed on the way.
TEST_F(GuestSlipWindowTest, TabMovesThroughTheCellsOfASlip) {
    open();
    QApplication::setActiveWindow(window.get());
    TextBox* editor = window->cellEditor();
    clickOverCell(grid(), 3, 1);
    ASSERT_TRUE(editor->hasFocus());
    typeText(editor, QStringLiteral("2"));
    sendKey(editor, Qt::Key_Tab);
    ASSERT_TRUE(editor->hasFocus());
    EXPECT_EQ(grid().col(), 2);
    typeText(editor, QStringLiteral("1"));
    EXPECT_EQ(day().slipValues[0][kSlipMen], 2);
    // On to the end: the cells reached, as row * 100 + column, each after the one before.
    std::vector<int> reached;
    for (int i = 0; i < 60 && (editor->hasFocus() || grid().hasFocus()); ++i) {
        reached.push_back(grid().row() * 100 + grid().col());
        sendKey(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_FALSE(reached.empty());
    EXPECT_TRUE(std::is_sorted(reached.begin(), reached.end()));
    EXPECT_EQ(std::adjacent_find(reached.begin(), reached.end()), reached.end());
    EXPECT_NE(std::find(reached.begin(), reached.end(), 316), reached.end()) << "the payment kind";
    EXPECT_EQ(reached.back() / 100, grid().rows() - 1) << "left past the last row";
    EXPECT_FALSE(window->orderPanel()->isVisible());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(day().slipValues[0][kSlipMen], 2);
}

// In the order panel Tab goes down the quantities, each typed into its own line, and leaves the
// list after the last item, never onto the total row.
TEST_F(GuestSlipWindowTest, TabMovesDownTheOrderQuantities) {
    fillDay(1);
    day().lineCount[0] = 0;
    day().lineMenu[0] = {};
    day().lineQty[0] = {};
    open();
    QApplication::setActiveWindow(window.get());
    clickCell(grid(), 3, 13);
    ASSERT_TRUE(window->orderPanel()->isVisible());
    Grid& orders = *window->orderPanel()->orders();
    TextBox* quantity = window->orderPanel()->quantityEditor();
    clickOverCell(orders, 1, 2);
    ASSERT_TRUE(quantity->hasFocus());
    typeText(quantity, QStringLiteral("2"));
    sendKey(quantity, Qt::Key_Tab);
    ASSERT_TRUE(quantity->hasFocus());
    EXPECT_EQ(orders.row(), 2);
    typeText(quantity, QStringLiteral("1"));
    sendKey(quantity, Qt::Key_Tab);
    EXPECT_EQ(orders.row(), 3);
    sendKey(quantity, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(orders.row(), 2);
    EXPECT_EQ(quantityOf(day(), 0, 10), 2);
    EXPECT_EQ(quantityOf(day(), 0, 11), 1);
    sendKey(quantity, Qt::Key_Tab);
    sendKey(quantity, Qt::Key_Tab);
    EXPECT_FALSE(quantity->isVisible());
    EXPECT_NE(QApplication::focusWidget(), &orders);
    EXPECT_EQ(orders.text(4, 2), " 3個");
}

// A value put into the entry slip and then taken back, refused or erased leaves no slip: the
// day counts the slips it had, with their totals, and the entry row is where it was. An order
// counts the entry slip as a value does.
TEST_F(GuestSlipWindowTest, AnEntrySlipLeftWithNothingInItIsNoSlip) {
    const struct {
        const char* what;
        std::function<void()> act; // on the entry row, row 5
        int messages;
    } ways[] = {
        {"男児 7, Escape",
         [this] {
             clickCell(grid(), 5, 3);
             typeText(window->cellEditor(), "7");
             sendKey(window->cellEditor(), Qt::Key_Escape);
         },
         0},
        {"男児 7 erased, a click away",
         [this] {
             clickCell(grid(), 5, 3);
             typeText(window->cellEditor(), "7");
             sendKey(window->cellEditor(), Qt::Key_Backspace);
             clickCell(grid(), 1, 3);
         },
         0},
        {"ご清算 \"-\", a click away",
         [this] {
             clickCell(grid(), 5, 14);
             typeText(window->cellEditor(), "-");
             clickCell(grid(), 1, 3);
         },
         0},
        {"男児 2.6 refused, Enter",
         [this] {
             clickCell(grid(), 5, 3);
             typeText(window->cellEditor(), "2.6");
             sendKey(window->cellEditor(), Qt::Key_Return);
         },
         1},
        {"a kind, Escape",
         [this] {
             clickCell(grid(), 5, 16);
             sendKey(window->kindEditor(), Qt::Key_Down);
             sendKey(window->kindEditor(), Qt::Key_Escape);
         },
         0},
        {"an order, Escape",
         [this] {
             clickCell(grid(), 5, 13);
             clickCell(*window->orderPanel()->orders(), 1, 2);
             typeText(window->orderPanel()->quantityEditor(), "2");
             sendKey(window->orderPanel()->quantityEditor(), Qt::Key_Escape);
         },
         0},
        {"an order erased",
         [this] {
             clickCell(grid(), 5, 13);
             clickCell(*window->orderPanel()->orders(), 1, 2);
             typeText(window->orderPanel()->quantityEditor(), "2");
             sendKey(window->orderPanel()->quantityEditor(), Qt::Key_Backspace);
         },
         0},
        {"an order of 0 refused, Enter",
         [this] {
             clickCell(grid(), 5, 13);
             clickCell(*window->orderPanel()->orders(), 1, 2);
             typeText(window->orderPanel()->quantityEditor(), "0");
             sendKey(window->orderPanel()->quantityEditor(), Qt::Key_Return);
         },
         1},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        nippouMonth[9] = NippouDay{};
        fillDay(2);
        open();
        ASSERT_EQ(grid().rows(), 6);
        for (int m = 0; m < w.messages; ++m)
            script.answer(Answer::Ok);
        const std::size_t told = script.boxes().size();
        w.act();
        EXPECT_EQ(script.boxes().size(), told + w.messages);
        EXPECT_EQ(day().slipCount, 2);
        EXPECT_TRUE(slipIsEmpty(day(), 2));
        EXPECT_EQ(grid().rows(), 6) << "two slips and the entry row";
        EXPECT_EQ(cell(5, 0), "3");
        for (int c : {1, 3, 7, 14, 16})
            EXPECT_EQ(cell(5, c), "") << c;
        EXPECT_EQ(cell(2, 7), "3") << "the persons of the two slips";
        EXPECT_EQ(cell(2, 3), "0");
        // The entry row takes a slip again (its paid cell stays in view beside the panel).
        clickCell(grid(), 5, 14);
        typeText(window->cellEditor(), "4");
        EXPECT_EQ(day().slipCount, 3);
        EXPECT_EQ(grid().rows(), 7);
    }
}

// A slip whose last value is erased goes as an erased order line does, whether the middle one
// or the last: the day counts the others, with their totals, and the entry row follows them.
// A slip that still holds a value, or whose erasing Escape took back, stays.
TEST_F(GuestSlipWindowTest, ASlipWhoseLastValueIsErasedGoes) {
    const auto erase = [this](int row, int col) {
        clickCell(grid(), row, col);
        sendKey(window->cellEditor(), Qt::Key_Backspace);
    };
    const struct {
        const char* what;
        int slip;                               // the slip acted on: 1 the middle, 2 the last
        std::function<void(SlipValues&)> holds; // what it holds besides orders
        int beers;                              // its order of item 10, paid as ordered
        std::function<void(int row)> act;
        bool goes;
        double persons; // of the day's slips after
    } cases[] = {
        {"男児, the middle slip's one value, erased", 1, [](SlipValues& v) { v[kSlipBoys] = 2; }, 0,
         [&](int row) { erase(row, 3); }, true, 6},
        {"男児 and 女児 of the last slip erased", 2,
         [](SlipValues& v) { v[kSlipBoys] = v[kSlipGirls] = 1; }, 0,
         [&](int row) {
             erase(row, 3);
             erase(row, 4);
         },
         true, 6},
        {"ご清算, the middle slip's one value, erased", 1,
         [](SlipValues& v) { v[kSlipPaid] = 3000; }, 0, [&](int row) { erase(row, 14); }, true, 6},
        {"the last slip's kind put to 未選択", 2, [](SlipValues& v) { v[kSlipKind] = 1; }, 0,
         [this](int row) {
             clickCell(grid(), row, 16);
             sendKey(window->kindEditor(), Qt::Key_Up);
         },
         true, 6},
        {"the middle slip's order erased, its paid following", 1, [](SlipValues&) {}, 2,
         [this](int row) {
             clickCell(grid(), row, 13);
             clickCell(*window->orderPanel()->orders(), 1, 2);
             sendKey(window->orderPanel()->quantityEditor(), Qt::Key_Backspace);
         },
         true, 6},
        {"男児 of the last slip erased, Escape", 2, [](SlipValues& v) { v[kSlipBoys] = 2; }, 0,
         [&](int row) {
             erase(row, 3);
             sendKey(window->cellEditor(), Qt::Key_Escape);
         },
         false, 8},
        {"ご清算 -500 typed over the middle slip's one value", 1,
         [](SlipValues& v) { v[kSlipPaid] = 3000; }, 0,
         [this](int row) {
             clickCell(grid(), row, 14);
             typeText(window->cellEditor(), "-500");
         },
         false, 6},
        {"男児 erased beside 男性", 1, [](SlipValues& v) { v[kSlipMen] = 2, v[kSlipBoys] = 2; }, 0,
         [&](int row) { erase(row, 3); }, false, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nippouMonth[9] = NippouDay{};
        for (int t = 0; t < 3; ++t) {
            countEntrySlip(day());
            if (t != c.slip)
                day().slipValues[t][kSlipMen] = t == 0 ? 1 : 5;
        }
        c.holds(day().slipValues[c.slip]);
        if (c.beers > 0) {
            setQuantity(day(), c.slip, 10, c.beers);
            day().slipValues[c.slip][kSlipPaid] = 750.0 * c.beers;
        }
        open();
        ASSERT_EQ(grid().rows(), 7);
        c.act(3 + c.slip);
        EXPECT_EQ(day().slipCount, c.goes ? 2 : 3);
        EXPECT_EQ(grid().rows(), c.goes ? 6 : 7) << "the slips and the entry row";
        EXPECT_EQ(cell(2, 7), QString::number(c.persons)) << "the persons of the slips";
        if (c.goes) {
            EXPECT_EQ(cell(3, 1), "1");
            EXPECT_EQ(cell(4, 1), "5");
            EXPECT_EQ(cell(5, 0), "3") << "the entry row";
            EXPECT_EQ(cell(5, 1), "");
            EXPECT_TRUE(slipIsEmpty(day(), 2));
            EXPECT_EQ(cell(2, 14), "0");
        }
        EXPECT_EQ(detailChanged, 1);
        window.reset();
        detailChanged = 0;
    }
}

// A sign typed after the quantity's digits (a second click placed the caret) is refused with
// the quantity's one message, not dropped in silence to leave 45: the text is then selected and
// the retype replaces it.
TEST_F(GuestSlipWindowTest, ASignTypedAfterAQuantityIsToldNotDropped) {
    fillDay(1);
    setQuantity(day(), 0, 10, 4);
    open();
    clickCell(grid(), 3, 13);
    Grid& orders = *window->orderPanel()->orders();
    TextBox* editor = window->orderPanel()->quantityEditor();
    clickCell(orders, 1, 2);
    userClick(editor);
    ASSERT_EQ(editor->selectedText(), "");
    ASSERT_EQ(editor->cursorPosition(), 1);
    script.answer(Answer::Ok);
    typeText(editor, "-");
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "数量は1から32767までです");
    EXPECT_EQ(editor->selectedText(), "4");
    typeText(editor, "5");
    sendKey(editor, Qt::Key_Return);
    EXPECT_EQ(quantityOf(day(), 0, 10), 5);
    EXPECT_EQ(script.boxes().size(), 1u);
}

// A click elsewhere in the window (an empty spot, the order panel's frame or caption) ends the
// typing of a slip's cell or of an order quantity: the click back selects, and the correction
// replaces what was typed (5, not 35; 2, not 72).
TEST_F(GuestSlipWindowTest, AClickElsewhereEndsTheTypingSoTheClickBackSelects) {
    using Click = std::function<void(GuestSlipWindow&)>;
    const Click emptySpot = [](GuestSlipWindow& w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1000, 600), QPointF(1000, 600),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    };
    const Click panelFrame = [](GuestSlipWindow& w) {
        OrderPanel* panel = w.orderPanel();
        userClick(panel, {panel->width() - 3.0, panel->height() - 3.0});
    };
    const Click panelCaption = [](GuestSlipWindow& w) { userClick(w.orderPanel()->caption()); };
    const struct {
        const char* what;
        bool quantity; // the order quantity, else the men of slip 1
        Click click;
    } cases[] = {
        {"a slip's cell, an empty spot", false, emptySpot},
        {"an order quantity, the panel's frame", true, panelFrame},
        {"an order quantity, the panel's caption", true, panelCaption},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nippouMonth[9] = NippouDay{};
        fillDay(1);
        setQuantity(day(), 0, 10, 4);
        open();
        TextBox* editor = window->cellEditor();
        if (c.quantity) {
            clickCell(grid(), 3, 13);
            editor = window->orderPanel()->quantityEditor();
            clickCell(*window->orderPanel()->orders(), 1, 2);
        } else {
            clickCell(grid(), 3, 1);
        }
        ASSERT_TRUE(editor->isVisible());
        typeText(editor, c.quantity ? "7" : "3");
        c.click(*window);
        // The click back: on the editor still laid over its cell, or on the cell.
        if (editor->isVisible()) {
            userClick(editor);
        } else if (c.quantity) {
            // A click on the window's ground closes the order panel.
            if (!window->orderPanel()->isVisible())
                clickCell(grid(), 3, 13);
            clickCell(*window->orderPanel()->orders(), 1, 2);
        } else {
            clickCell(grid(), 3, 1);
        }
        ASSERT_TRUE(editor->isVisible());
        typeText(editor, c.quantity ? "2" : "5");
        sendKey(editor, Qt::Key_Return);
        if (c.quantity)
            EXPECT_EQ(quantityOf(day(), 0, 10), 2);
        else
            EXPECT_EQ(day().slipValues[0][kSlipMen], 5);
        window.reset();
    }
}
