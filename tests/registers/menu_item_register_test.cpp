/*
 * Checks the price helpers and drives the menu-item register. There, each item has a name, a unit
 * price, a code and a category taken from the department's category list. SetUp gives 本店 two
 * categories and puts the shared id counter at 8. Each record in menud.dat is an id, a code, a
 * category id, a name and a price, in list order. Tests check those bytes and the boxes TestScript
 * collected once openMenuItemRegister returns.
 */
#include "platform/controls/text_box.h"
#include "register_fixture.h"
#include "registers/menu_item_register.h"
#include "registers/menu_price.h"
#include "registers/openers.h"

#include <QClipboard>
#include <QMouseEvent>
#include <QPushButton>

using namespace lukana;
using namespace lukana::platform;

namespace {

// The message shown when a detail is touched while no item is selected.
const QString kNoItem = QStringLiteral(
    "メニューが選択されていません。左のリストの中からメニューを選択してから記述を行ってください。");

class MenuItemRegisterTest : public RegisterTest {
  protected:
    // Drinks has id 6 and Food has id 8, so category index 1 in the choice is Food.
    void SetUp() override {
        RegisterTest::SetUp();
        // 本店: categories Drinks (6) and Food (8).
        writeBytes(departmentFile("本店", "mbun.dat"), lines({" 2", " 6", "Drinks", " 8", "Food"}));
        ttidKyoutuu = 8;
    }
    std::string menudFile() const { return departmentFile("本店", "menud.dat"); }
    static void insert(MenuItemRegister& w, const QString& name) {
        w.nameBox()->setText(name);
        pressEnter(w.nameBox());
    }
    // Sends a left-button press alone, the event these tests use to enter a detail box by mouse.
    static void clickInto(QWidget* box) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
};

} // namespace

// priceFromText takes the number at the start of the trimmed text, stops at the first character
// that cannot continue it, and gives 0 when there is none. The result is held to 15 significant
// digits, so 1.23456789012345678 becomes 1.23456789012346. priceText prints it with no trailing
// zeros.
TEST(MenuPrice, LeadingNumberHeldToFifteenDigits) {
    struct Case {
        const char* typed;
        double price;
        const char* shown;
    } cases[] = {
        {"500円", 500, "500"},
        {"1200", 1200, "1200"},
        {" 12.5 ", 12.5, "12.5"},
        {"abc", 0, "0"},
        {"", 0, "0"},
        {".25", 0.25, "0.25"},
        {"12.3456789", 12.3456789, "12.3456789"},
        {"12345678円", 12345678, "12345678"},
        {"1.23456789012345678", 1.23456789012346, "1.23456789012346"},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(priceFromText(c.typed), c.price) << c.typed;
        // The shown text must survive a parse and a print, so "500円" ends as "500".
        EXPECT_EQ(priceText(priceFromText(c.typed)), c.shown) << c.typed;
    }
}

// The category choice starts with no entry selected. A new item shows price 0 and an empty code.
// Details typed for an item stay with it when another insert refills the list. The file keeps list
// order and uses category 0 for an item with no category.
TEST_F(MenuItemRegisterTest, DetailsGoIntoTheirItemAndTheFileHasItsOwnOrder) {
    TestScript script;
    script.window<MenuItemRegister>([&](MenuItemRegister& w) {
        EXPECT_EQ(w.windowTitle(), "メニュー情報登録");
        EXPECT_EQ(w.categoryChoice()->count(), 2);
        EXPECT_EQ(w.categoryChoice()->currentIndex(), -1);
        insert(w, "Beer"); // id 10
        clickRow(w.nameList(), 0);
        EXPECT_EQ(w.priceAndCodeBoxes()[0]->text(),
                  "0"); // a new item: price 0, no code, no category
        EXPECT_EQ(w.priceAndCodeBoxes()[1]->text(), "");
        EXPECT_EQ(w.categoryChoice()->currentIndex(), -1);
        w.priceAndCodeBoxes()[0]->setText("500円");
        w.priceAndCodeBoxes()[1]->setText("B01");
        w.categoryChoice()->setCurrentIndex(1);
        insert(w, "Wine"); // before Beer, which keeps what was typed for it
        // The insert dropped the selection, so the detail boxes were emptied.
        EXPECT_EQ(w.priceAndCodeBoxes()[0]->text(), ""); // the refill empties the details
        clickRow(w.nameList(), 0);
        w.priceAndCodeBoxes()[0]->clear();
        // The typed comma is dropped, the same way as in the name box.
        typeText(w.priceAndCodeBoxes()[0], "1,200");
        EXPECT_EQ(w.priceAndCodeBoxes()[0]->text(), "1200");
        w.saveButton()->click();
        clickRow(w.nameList(), 1); // only viewing: no change
        // The stored price 500 parsed from "500円" is shown, along with the code and category typed
        // for Beer.
        EXPECT_EQ(w.priceAndCodeBoxes()[0]->text(), "500");
        EXPECT_EQ(w.priceAndCodeBoxes()[1]->text(), "B01");
        EXPECT_EQ(w.categoryChoice()->currentText(), "Food");
        EXPECT_FALSE(w.listChanged());
        w.backButton()->click();
    });
    openMenuItemRegister();
    EXPECT_TRUE(script.boxes().empty());
    // id, code, category id, name, price
    EXPECT_EQ(readBytes(menudFile()),
              lines({" 2", " 12", "", " 0", "Wine", " 1200", " 10", "B01", " 8", "Beer", " 500"}));
    // Wine was numbered 12 after Beer's 10, so the counter ends at 12.
    EXPECT_EQ(readBytes(rootFilePath("ttid.dat")), ttidWithKyoutuu(12));
}

// The unit price is an amount box: a figure past 12 digits is refused there, and so is a
// figure in exponent form, each with its own message; the file keeps the price it had.
TEST_F(MenuItemRegisterTest, UnitPricePastTwelveDigitsIsRefused) {
    const std::string menu = lines({" 1", " 10", "B01", " 8", "Beer", " 500"});
    writeBytes(menudFile(), menu);
    TestScript script;
    script.answer(Answer::Ok).answer(Answer::Ok);
    script.window<MenuItemRegister>([&](MenuItemRegister& w) {
        clickRow(w.nameList(), 0);
        TextBox* price = w.priceAndCodeBoxes()[0];
        // Each figure is pasted over the whole price; both are refused and the old 500 stays.
        for (const QString& pasted :
             {QStringLiteral("1,234,567,890,123"), QStringLiteral("1e20")}) {
            price->selectAll();
            QApplication::clipboard()->setText(pasted);
            sendKey(price, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(price->text(), "500");
        }
        w.saveButton()->click();
        w.backButton()->click();
    });
    openMenuItemRegister();
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].text, QStringLiteral("金額は12桁までです。"));
    EXPECT_EQ(script.boxes()[1].text, QStringLiteral("金額は数値で入力してください。"));
    EXPECT_EQ(readBytes(menudFile()), menu);
}

// The price typed for Wine is kept when Wine moves, along with its code and category. Renaming an
// item uses the menu caption, and the leave question uses the category wording.
TEST_F(MenuItemRegisterTest, MoveCarriesTheDetailsAndRenameUsesTheMenuDialog) {
    writeBytes(menudFile(), lines({" 2", " 10", "B01", " 8", "Beer", " 500", " 12", "W01", " 6",
                                   "Wine", " 900"}));
    TestScript script;
    script.answer(Answer::Ok).answer(Answer::Yes); // rename warning, leave question
    script.window<MenuItemRegister>([&](MenuItemRegister& w) {
        clickRow(w.nameList(), 1);
        w.priceAndCodeBoxes()[0]->setText("950");
        w.moveButtons()[2]->click(); // to the top, with the price just typed
        EXPECT_EQ(rows(w.nameList()), (QStringList{"Wine", "Beer"}));
        EXPECT_EQ(w.selectedRow(), 0);
        EXPECT_EQ(w.priceAndCodeBoxes()[0]->text(), "950");
        EXPECT_EQ(w.priceAndCodeBoxes()[1]->text(), "W01");
        EXPECT_EQ(w.categoryChoice()->currentText(), "Drinks");
        w.editButtons()[2]->click();
        // After the rename, registerKind is 4.
        EXPECT_EQ(registerKind, 4);
        w.closeWindow();
    });
    script.window<RenameDialog>([](RenameDialog& d) {
        EXPECT_EQ(d.windowTitle(), "メニュー名変更");
        EXPECT_EQ(d.nameBox()->text(), "Wine");
        d.nameBox()->setText("Red wine");
        d.okButton()->click();
    });
    openMenuItemRegister();
    EXPECT_EQ(script.boxes()[1].text, "メニュー分類項目に変更があります。保存しますか？");
    // Red wine keeps id 12, code W01, category 6 and the typed 950, and it now comes first.
    EXPECT_EQ(readBytes(menudFile()), lines({" 2", " 12", "W01", " 6", "Red wine", " 950", " 10",
                                             "B01", " 8", "Beer", " 500"}));
}

// Beer's category 99 is not in the category list. Across these steps exactly two no-item messages
// appear, the change flag stays clear, and the save writes the unknown category id back unchanged.
TEST_F(MenuItemRegisterTest, DetailsWithNoItemSelectedShowTheMessage) {
    writeBytes(menudFile(), lines({" 1", " 10", "B01", " 99", "Beer", " 500"}));
    TestScript script;
    script.answer(Answer::Ok).answer(Answer::Ok).window<MenuItemRegister>([&](MenuItemRegister& w) {
        w.categoryChoice()->setCurrentIndex(0);
        clickInto(w.priceAndCodeBoxes()[0]);
        EXPECT_FALSE(w.listChanged());
        clickRow(w.nameList(), 0); // its category 99 no longer exists: no choice, id kept
        EXPECT_EQ(w.categoryChoice()->currentIndex(), -1);
        clickInto(w.priceAndCodeBoxes()[1]);
        w.saveButton()->click();
        w.backButton()->click();
    });
    openMenuItemRegister();
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].text, kNoItem);
    EXPECT_EQ(script.boxes()[1].text, kNoItem);
    EXPECT_EQ(readBytes(menudFile()), lines({" 1", " 10", "B01", " 99", "Beer", " 500"}));
}

// 支店 has no data files. Switching to it empties the list and the category choice without a box,
// and 支店 stays the current department after leaving.
TEST_F(MenuItemRegisterTest, DepartmentWithoutMenuFileShowsAnEmptyList) {
    writeBytes(menudFile(), lines({" 1", " 10", "B01", " 8", "Beer", " 500"}));
    TestScript script;
    script.window<MenuItemRegister>([&](MenuItemRegister& w) {
        EXPECT_EQ(rows(w.nameList()), QStringList{"Beer"});
        w.departmentChoice()->setCurrentIndex(1); // 支店 has neither menud.dat nor mbun.dat
        EXPECT_EQ(curBusyo, 1);
        EXPECT_TRUE(rows(w.nameList()).isEmpty());
        EXPECT_EQ(menudCount, 0);
        EXPECT_EQ(w.categoryChoice()->count(), 0);
        w.backButton()->click();
    });
    openMenuItemRegister();
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_EQ(curBusyo, 1);
}

// A stored unit price and code reached by a click or by Tab take the figure and code typed in
// place of their own, and are saved so.
TEST_F(MenuItemRegisterTest, AClickOrTabIntoAStoredPriceOrCodeTakesWhatIsTyped) {
    // Each way of reaching a box runs on a freshly written file. A box holding a stored value
    // takes the typed figure in place of it.
    for (const WayIntoABox& way : kClickOrTab) {
        SCOPED_TRACE(way.name);
        writeBytes(menudFile(), lines({" 1", " 10", "201", " 8", "Beer", " 600"}));
        TestScript script;
        script.window<MenuItemRegister>([&](MenuItemRegister& w) {
            QApplication::setActiveWindow(&w);
            clickRow(w.nameList(), 0);
            TextBox* price = w.priceAndCodeBoxes()[0];
            TextBox* code = w.priceAndCodeBoxes()[1];
            ASSERT_EQ(price->text(), QStringLiteral("600"));
            way.reach(price);
            typeText(price, QStringLiteral("650"));
            way.reach(code);
            typeText(code, QStringLiteral("305"));
            w.saveButton()->click();
            w.backButton()->click();
        });
        openMenuItemRegister();
        EXPECT_EQ(readBytes(menudFile()), lines({" 1", " 10", "305", " 8", "Beer", " 650"}));
    }
}

// An edit of a detail that Escape puts back as it was changes nothing: leaving asks nothing. An
// edit kept (or one put back on another item) asks as before.
TEST_F(MenuItemRegisterTest, AnEditPutBackByEscapeLeavesNothingToSave) {
    // Typing marks the list changed. Escape puts the old value back and clears the mark, while
    // Enter keeps both.
    const struct {
        const char* what;
        int box;      // price or code
        bool escaped; // else Enter keeps the edit
    } cases[] = {
        {"price, Escape", 0, true},
        {"code, Escape", 1, true},
        {"price, Enter", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(menudFile(), lines({" 1", " 10", "B01", " 6", "Beer", " 500"}));
        TestScript script;
        if (!c.escaped)
            script.answer(Answer::No).answer(Answer::Yes);
        script.window<MenuItemRegister>([&](MenuItemRegister& w) {
            clickRow(w.nameList(), 0);
            TextBox* box = w.priceAndCodeBoxes()[c.box];
            clickInto(box);
            typeText(box, "7");
            EXPECT_TRUE(w.listChanged());
            sendKey(box, c.escaped ? Qt::Key_Escape : Qt::Key_Return);
            EXPECT_EQ(w.listChanged(), !c.escaped);
            // Choosing the item again stores its details but does not change the flag.
            clickRow(w.nameList(), 0); // the item chosen again stores the details
            EXPECT_EQ(w.listChanged(), !c.escaped);
            w.backButton()->click();
            EXPECT_FALSE(w.isOpen());
        });
        openMenuItemRegister();
        if (c.escaped) {
            EXPECT_TRUE(script.boxes().empty());
        } else {
            ASSERT_EQ(script.boxes().size(), 2u);
            EXPECT_EQ(script.boxes()[0].title, "保存確認");
            EXPECT_EQ(script.boxes()[1].title, "保存再確認");
        }
    }
}
