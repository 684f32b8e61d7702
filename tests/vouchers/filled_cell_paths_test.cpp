// Every way into a filled figure cell of every grid, and a correction typed there: the figure
// stored is the one typed, in the window's record, its totals and the file.
#include "daily/core/day_lines.h"
#include "daily/core/guest_slips.h"
#include "daily/daily_report_window.h"
#include "daily/day_list_grid.h"
#include "daily/guest_slip_window.h"
#include "daily/order_panel.h"
#include "platform/controls/text_box.h"
#include "voucher_book_fixture.h"

#include <QLabel>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lukana;
using namespace lukana::platform;

namespace {

// A key that moves the window's editor onto the cell from a neighbouring one.
struct Arrow {
    int fromRow, fromCol;
    int key;
};

struct FilledCell {
    Grid* grid;
    int row, col;
    TextBox* editor;
};

// A way into the cell: how the editor is brought there, what is done in it then, whether the
// cell is clicked again after that, and how many messages it shows, each answered OK.
struct WayIn {
    const char* name;
    enum { Click, DoubleClick, ArrowKey } reach;
    void (*then)(TextBox*);
    bool clickAgain;
    int messages = 0;
};

void typeThenKey(TextBox* editor, const char* typed, int key) {
    typeText(editor, QString::fromLatin1(typed));
    sendKey(editor, key);
}

const WayIn kWays[] = {
    {"a click", WayIn::Click, nullptr, false},
    {"a double-click", WayIn::DoubleClick, nullptr, false},
    {"150, Enter and a click", WayIn::Click,
     [](TextBox* e) { typeThenKey(e, "150", Qt::Key_Return); }, true},
    {"a Tab away and a click", WayIn::Click, [](TextBox* e) { sendKey(e, Qt::Key_Tab); }, true},
    {"an arrow key", WayIn::ArrowKey, nullptr, false},
    {"9, Escape and a click", WayIn::Click, [](TextBox* e) { typeThenKey(e, "9", Qt::Key_Escape); },
     true},
    {"a click and a refused key", WayIn::Click, [](TextBox* e) { typeText(e, "x"); }, false},
    {"a click, Enter and a click", WayIn::Click, [](TextBox* e) { sendKey(e, Qt::Key_Return); },
     true},
    {"a click, a refusal's message and a click", WayIn::Click, [](TextBox* e) { pasteRefused(e); },
     true, 1},
    {"a click, another box's message and a click", WayIn::Click,
     [](TextBox*) { anotherBoxRefusesAPaste(); }, true, 1},
};

// Reaches the cell as the user does and types the correction.
void reachAndType(const WayIn& way, const FilledCell& c, const Arrow* arrow,
                  const QString& correction) {
    Grid& grid = *c.grid;
    switch (way.reach) {
    case WayIn::Click:
        clickOverCell(grid, c.row, c.col);
        break;
    case WayIn::DoubleClick:
        doubleClickOverCell(grid, c.row, c.col);
        break;
    case WayIn::ArrowKey:
        clickOverCell(grid, arrow->fromRow, arrow->fromCol);
        sendKey(c.editor, arrow->key);
        break;
    }
    if (way.then)
        way.then(c.editor);
    if (way.clickAgain)
        clickOverCell(grid, c.row, c.col);
    ASSERT_TRUE(c.editor->isVisible());
    ASSERT_EQ(grid.row(), c.row);
    ASSERT_EQ(grid.col(), c.col);
    typeText(c.editor, correction);
}

void activate(QWidget& window) {
    window.activateWindow();
    QApplication::processEvents();
}

void show(GuestSlipWindow& window) {
    window.load();
    window.show();
    activate(window);
}

class FilledCellTest : public VoucherBookTest {
  protected:
    using W = VoucherBook;
    // Each editor's case opens its window on the filled cell, has walk reach the cell and type
    // the correction, then checks what is stored.
    using Walk = std::function<void(const FilledCell&)>;
    int wayMessages = 0; // the messages of the way walked

    void expectWayMessages(TestScript& script) const {
        for (int i = 0; i < wayMessages; ++i)
            script.answer(Answer::Ok);
    }

    // A list of the daily report; each list holds one line of 1100 on the day shown.
    void dailyList(DayList list, const Walk& walk) {
        auto month = std::make_unique<NippouMonth>();
        for (DayList each : kDayLists) {
            storeLineAmounts((*month)[2], each, {1100});
            setLineParty((*month)[2], each, 0, each == DayList::Payments ? 10 : 1);
        }
        ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2014, 4), *month, 0).ok());
        TestScript script;
        expectWayMessages(script);
        script.answer(Answer::Yes); // save
        script.window<DailyReportWindow>([&](DailyReportWindow& w) {
            activate(w);
            DayListGrid* lists[] = {w.payments(), w.deposits(), w.withdrawals(), w.creditSales()};
            DayListGrid& shown = *lists[int(list)];
            ASSERT_EQ(shown.grid()->text(1, 1), "1100");
            walk({shown.grid(), 1, 1, shown.amountEditor()});
            EXPECT_EQ(shown.grid()->text(1, 1), "2200");
            EXPECT_EQ(shown.amounts(), std::vector<double>{2200});
            EXPECT_EQ(w.sheet().text(listTotalBox(list)), "2200");
            w.closeWindow();
        });
        DailyReportWindow window;
        runModal(window);
        auto saved = std::make_unique<NippouMonth>();
        double costs = 0;
        ASSERT_TRUE(readNippouMonth(nippouPath("本店", 2014, 4), *saved, costs).ok());
        EXPECT_EQ(lineCount((*saved)[2], list), 1);
        EXPECT_EQ(lineAmount((*saved)[2], list, 0), 2200);
    }

    // One guest slip of 3 women, 22:00 to 23:00, 33000 paid, three beers ordered of the menu
    // of ビール 750, 枝豆 300 and 焼酎 500.
    NippouDay& slipDay() {
        curYear = 2014, curMonth = 4, curDay = 2;
        NippouDay& day = nippouMonth[2];
        day = NippouDay{};
        countEntrySlip(day);
        day.slipValues[0][kSlipWomen] = 3;
        day.slipValues[0][kSlipArrivalHour] = 22;
        day.slipValues[0][kSlipDepartureHour] = 23;
        day.slipValues[0][kSlipPaid] = 33000;
        setQuantity(day, 0, 12, 3);
        mbunRecs.assign(kMbunCapacity, MenuBunrui{});
        mbunRecs[0] = {1, "飲物"};
        mbunCount = 1;
        menudRecs.assign(kMenudCapacity, MenuItem{});
        menudRecs[0] = {10, "ビール", 750, "", 1};
        menudRecs[1] = {11, "枝豆", 300, "", 1};
        menudRecs[2] = {12, "焼酎", 500, "", 1};
        menudCount = 3;
        return day;
    }

    // A figure of the guest slip: its column and value, the figure typed.
    void slipFigure(int col, int value, const QString& correction, const Walk& walk) {
        NippouDay& day = slipDay();
        TestScript script;
        expectWayMessages(script);
        GuestSlipWindow w(day, "本店");
        show(w);
        Grid& slips = *w.slips();
        ASSERT_FALSE(slips.text(3, col).isEmpty());
        walk({&slips, 3, col, w.cellEditor()});
        EXPECT_EQ(slips.text(3, col), correction);
        EXPECT_EQ(slips.text(2, col), correction) << "the totals row";
        EXPECT_EQ(day.slipValues[0][value], correction.toDouble());
    }

    // The quantity of 焼酎, the last item of the order panel: Enter there moves nowhere.
    void orderQuantity(const Walk& walk) {
        NippouDay& day = slipDay();
        TestScript script;
        expectWayMessages(script);
        GuestSlipWindow w(day, "本店");
        show(w);
        clickOverCell(*w.slips(), 3, 13);
        Grid& orders = *w.orderPanel()->orders();
        ASSERT_EQ(orders.text(3, 2), "3");
        walk({&orders, 3, 2, w.orderPanel()->quantityEditor()});
        EXPECT_EQ(orders.text(3, 2), "4");
        EXPECT_EQ(quantityOf(day, 0, 12), 4);
        EXPECT_EQ(orders.text(4, 2), " 4個");
        // The order's total is the slip's payment.
        EXPECT_EQ(day.slipValues[0][kSlipPaid], 2000);
        EXPECT_EQ(w.slips()->text(3, 14), "2000");
    }

    // The voucher of 10800 with a typed tax of 800; its amount or tax cell.
    void voucherFigure(int col, const QStringList& shown, double amount, double tax,
                       const Walk& walk) {
        april = std::make_unique<DenpyouMonth>();
        append((*april)[2], {10800, 2, 0, 1, 10, 1, 13, 0, 0, 800});
        saveMonths();
        TestScript script;
        expectWayMessages(script);
        script.answer(Answer::Yes); // save
        withVoucherBook(script, [&](W& w) {
            activate(w);
            TextBox* editor = col == W::kAmountCol ? w.amountEditor() : w.taxEditor();
            walk({w.voucherGrid(), 1, col, editor});
            EXPECT_EQ(cell(w, 1, W::kAmountCol), shown[0]);
            EXPECT_EQ(cell(w, 1, W::kTaxCol), shown[1]);
            EXPECT_EQ(cell(w, 1, W::kExcludedCol), shown[2]);
            EXPECT_TRUE(w.dayTotalLabel()->text().endsWith(shown[3]));
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        EXPECT_EQ((*saved)[2].denpyouCount, 1);
        EXPECT_EQ((*saved)[2].amount[0], amount);
        EXPECT_EQ((*saved)[2].tax[0], tax);
    }
};

TEST_F(FilledCellTest, EveryWayIntoAFilledCellStoresTheFigureTyped) {
    const Arrow right{3, 1, Qt::Key_Right}, left{3, 3, Qt::Key_Left};
    const struct {
        const char* editor;
        QString correction;
        std::vector<Arrow> arrows; // none where the grid moves no editor by the arrow keys
        std::function<void(const Walk&)> run;
    } editors[] = {
        {"買出し等", "2200", {}, [&](const Walk& walk) { dailyList(DayList::Payments, walk); }},
        {"銀行へ入金", "2200", {}, [&](const Walk& walk) { dailyList(DayList::Deposits, walk); }},
        {"銀行から引出し",
         "2200",
         {},
         [&](const Walk& walk) { dailyList(DayList::Withdrawals, walk); }},
        {"売掛金", "2200", {}, [&](const Walk& walk) { dailyList(DayList::CreditSales, walk); }},
        {"女性",
         "5",
         {right, left},
         [&](const Walk& walk) { slipFigure(2, kSlipWomen, "5", walk); }},
        {"ご清算",
         "30000",
         {{3, 11, Qt::Key_Right}},
         [&](const Walk& walk) { slipFigure(14, kSlipPaid, "30000", walk); }},
        {"購入数", "4", {{2, 2, Qt::Key_Down}}, [&](const Walk& walk) { orderQuantity(walk); }},
        {"金額(税込み)",
         "2160",
         {},
         [&](const Walk& walk) {
             voucherFigure(W::kAmountCol, {"2160", "160", "2000", "2,160"}, 2160, 160, walk);
         }},
        {"税",
         "120",
         {},
         [&](const Walk& walk) {
             voucherFigure(W::kTaxCol, {"10800", "120", "10680", "10,800"}, 10800, 120, walk);
         }},
    };
    for (const auto& e : editors)
        for (const auto& way : kWays) {
            std::vector<const Arrow*> arrows{nullptr};
            if (way.reach == WayIn::ArrowKey) {
                arrows.clear();
                for (const Arrow& a : e.arrows)
                    arrows.push_back(&a);
            }
            for (const Arrow* arrow : arrows) {
                SCOPED_TRACE(std::string(e.editor) + ", " + way.name +
                             (arrow ? " " + std::to_string(arrow->key) : std::string()));
                // The order quantity tells every key it refuses with its one message.
                const bool toldKey = std::string(e.editor) == "購入数" &&
                                     std::string(way.name) == "a click and a refused key";
                wayMessages = way.messages + (toldKey ? 1 : 0);
                e.run(
                    [&](const FilledCell& cell) { reachAndType(way, cell, arrow, e.correction); });
            }
        }
}

} // namespace
