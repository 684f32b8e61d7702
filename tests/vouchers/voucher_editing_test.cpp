// Editing the grid: the editors, the Enter order, the delete and the typed tax.
#include "storage/cp932.h"
#include "voucher_book_fixture.h"

#include "platform/controls/combo_box.h"
#include "platform/controls/text_box.h"
#include "platform/dates/date_boxes.h"
#include "platform/dates/date_navigator.h"
#include "support/window_clicks.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

#include <array>
#include <optional>
#include <string>

using namespace lukana;
using namespace lukana::platform;

namespace {

using W = VoucherBook;

class VoucherEditingTest : public VoucherBookTest {
  protected:
    void SetUp() override {
        VoucherBookTest::SetUp();
        // 1050 paid from the shop to 酒屋 for 水道光熱費 / 電気.
        append((*april)[2], {1050, 2, 0, 1, 10, 1, 13, 1, 0, 0, "メモ"});
        saveMonths();
    }
    static std::vector<QWidget*> editors(const W& w) {
        return {w.exemptEditor(),  w.entryTypeEditor(),  w.fromEditor(),
                w.amountEditor(),  w.taxEditor(),        w.toEditor(),
                w.accountEditor(), w.subAccountEditor(), w.noteEditor()};
    }
    static int shownEditors(const W& w) {
        int n = 0;
        for (QWidget* e : editors(w))
            n += !e->isHidden();
        return n;
    }
    static int item(const ComboBox* box, const QString& text) {
        return box->findText(text, Qt::MatchExactly);
    }
    // A day or month typed over its box's text, and Enter.
    static void typeDate(W& w, DatePart part, const QString& text) {
        TextBox* box = w.dateNavigator()->boxes()->box(part);
        clickThroughWindow(box);
        sendKey(box, Qt::Key_End);
        sendKey(box, Qt::Key_Home, Qt::ShiftModifier);
        typeText(box, text);
        sendKey(box, Qt::Key_Return);
    }
    // To another day or month by its box, and back; `shown` is the shown one's number.
    static void awayAndBack(W& w, DatePart part, const int& shown, int away) {
        const int before = shown;
        typeDate(w, part, QString::number(away));
        ASSERT_EQ(shown, away);
        typeDate(w, part, QString::number(before));
        ASSERT_EQ(shown, before);
    }
};

TEST_F(VoucherEditingTest, PlacingAnEditorChangesNothing) {
    (*april)[2].tax[0] = 50;
    saveMonths();
    TestScript script;
    withVoucherBook(script, [&](W& w) {
        for (int col = 0; col < W::kColumnCount; ++col) {
            if (col == W::kExemptCol)
                continue; // a click there turns the mark over
            SCOPED_TRACE(col);
            click(w, 1, col);
            const bool hasEditor = col != W::kNumberCol && col != W::kExcludedCol;
            EXPECT_EQ(shownEditors(w), hasEditor ? 1 : 0);
            click(w, 2, col); // the entry row
            EXPECT_EQ(shownEditors(w), hasEditor ? 1 : 0);
        }
        click(w, 0, W::kAmountCol);
        EXPECT_EQ(shownEditors(w), 0);
        EXPECT_FALSE(w.vouchersChanged());
        EXPECT_EQ(w.voucherGrid()->rows(), 3);
        EXPECT_EQ(denpyouMonth[2].tax[0], 50);
        EXPECT_EQ(cell(w, 1, W::kExemptCol), "");
    });
    EXPECT_TRUE(script.boxes().empty());
}

TEST_F(VoucherEditingTest, EditorsWriteCellsAndFields) {
    TestScript script;
    script.answer(Answer::No);
    withVoucherBook(script, [&](W& w) {
        DenpyouDay& day = denpyouMonth[2];
        // Types 3 and 4 set the exempt mark, 0 to 2 clear it, also one ticked in the box.
        click(w, 1, W::kEntryTypeCol);
        w.entryTypeEditor()->setListIndex(3);
        EXPECT_EQ(cell(w, 1, W::kExemptCol), "◎");
        EXPECT_EQ(cell(w, 1, W::kEntryTypeCol), "銀行から出金");
        EXPECT_EQ(day.taxExempt[0], 1);
        EXPECT_EQ(day.entryType[0], 3);
        EXPECT_EQ(cell(w, 1, W::kToCol), "酒屋"); // the parties stay
        EXPECT_TRUE(w.vouchersChanged());
        w.entryTypeEditor()->setListIndex(2);
        EXPECT_EQ(cell(w, 1, W::kExemptCol), "");
        EXPECT_EQ(day.taxExempt[0], 0);
        click(w, 1, W::kExemptCol);
        w.exemptEditor()->setValue(1);
        EXPECT_EQ(cell(w, 1, W::kExemptCol), "◎");
        EXPECT_EQ(day.taxExempt[0], 1);
        click(w, 1, W::kEntryTypeCol);
        w.entryTypeEditor()->setListIndex(0);
        EXPECT_EQ(cell(w, 1, W::kExemptCol), "");
        EXPECT_EQ(day.taxExempt[0], 0);

        // Another title empties the sub-account.
        click(w, 1, W::kAccountCol);
        EXPECT_EQ(w.accountEditor()->currentText(), "水道光熱費");
        w.accountEditor()->setListIndex(item(w.accountEditor(), "雑費"));
        EXPECT_EQ(cell(w, 1, W::kSubAccountCol), "");
        EXPECT_EQ(day.subAccountId[0], 0);
        EXPECT_EQ(day.accountId[0], 16);

        // The sub-accounts of the title and of every title.
        click(w, 1, W::kAccountCol);
        w.accountEditor()->setListIndex(item(w.accountEditor(), "給与"));
        click(w, 1, W::kSubAccountCol);
        EXPECT_EQ(w.subAccountEditor()->count(), 2);
        w.subAccountEditor()->setListIndex(1);
        EXPECT_EQ(cell(w, 1, W::kSubAccountCol), "体験入店費");
        EXPECT_EQ(day.subAccountId[0], tyIds[3]);

        // The amount loses its commas; a typed tax splits at once.
        click(w, 1, W::kAmountCol);
        EXPECT_EQ(w.amountEditor()->text(), "1050");
        w.amountEditor()->clear();
        typeText(w.amountEditor(), "2,100");
        EXPECT_EQ(w.amountEditor()->text(), "2100");
        EXPECT_EQ(cell(w, 1, W::kAmountCol), "2100");
        EXPECT_EQ(cell(w, 1, W::kTaxCol), "155"); // 2100 at 8 %
        click(w, 1, W::kTaxCol);
        w.taxEditor()->clear();
        typeText(w.taxEditor(), "50");
        EXPECT_EQ(cell(w, 1, W::kTaxCol), "50");
        EXPECT_EQ(cell(w, 1, W::kExcludedCol), "2050");
        EXPECT_EQ(day.tax[0], 50);

        // The parties by entry type: a payment goes to suppliers only.
        click(w, 1, W::kEntryTypeCol);
        w.entryTypeEditor()->setListIndex(1);
        click(w, 1, W::kToCol);
        EXPECT_EQ(w.toEditor()->count(), 2); // 酒屋 and 魚屋, not the other department's
        EXPECT_EQ(w.toEditor()->currentText(), "酒屋");
        w.toEditor()->setListIndex(1);
        EXPECT_EQ(day.toKind[0], 1);
        EXPECT_EQ(day.toId[0], 12);
        click(w, 1, W::kFromCol);
        EXPECT_EQ(w.fromEditor()->currentText(), "本店");
        w.fromEditor()->setListIndex(2); // the main bank, shown without its type word
        EXPECT_EQ(cell(w, 1, W::kFromCol), "みずほ 新宿 1234567");
        EXPECT_EQ(day.fromKind[0], 4);
        EXPECT_EQ(day.fromId[0], 1);
        click(w, 1, W::kNoteCol);
        w.noteEditor()->clear();
        typeText(w.noteEditor(), "a,b");
        EXPECT_EQ(day.note[0], "ab");
        EXPECT_EQ(w.voucherGrid()->rows(), 3); // no row appended on a voucher row
    });
}

// The row is ticked by hand: 支払い chosen again clears the tick; the same title keeps the
// sub-account; every choice marks the month changed.
TEST_F(VoucherEditingTest, ChoosingTheChosenEntryAgainRunsItsHandling) {
    (*april)[2].taxExempt[0] = 1;
    saveMonths();
    struct Case {
        const char* what;
        int col;
        ComboBox* (W::*editor)() const;
        QString chosen;
        QString exemptCell;
    };
    const Case cases[] = {
        {"type", W::kEntryTypeCol, &W::entryTypeEditor, "支払い", ""},
        {"from", W::kFromCol, &W::fromEditor, "本店", "◎"},
        {"to", W::kToCol, &W::toEditor, "酒屋", "◎"},
        {"title", W::kAccountCol, &W::accountEditor, "水道光熱費", "◎"},
        {"sub-account", W::kSubAccountCol, &W::subAccountEditor, "電気", "◎"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        script.answer(Answer::No);
        withVoucherBook(script, [&](W& w) {
            ASSERT_EQ(cell(w, 1, W::kExemptCol), "◎");
            click(w, 1, c.col);
            ComboBox* editor = (w.*c.editor)();
            ASSERT_EQ(editor->currentText(), c.chosen);
            chooseFromList(editor, editor->listIndex());
            const DenpyouDay& day = denpyouMonth[2];
            EXPECT_EQ(cell(w, 1, c.col), c.chosen);
            EXPECT_EQ(cell(w, 1, W::kExemptCol), c.exemptCell);
            EXPECT_EQ(day.taxExempt[0], c.exemptCell.isEmpty() ? 0 : 1);
            EXPECT_EQ(cell(w, 1, W::kSubAccountCol), "電気");
            EXPECT_EQ(day.subAccountId[0], 1);
            EXPECT_EQ(day.accountId[0], 13);
            EXPECT_TRUE(w.vouchersChanged());
            EXPECT_EQ(w.voucherGrid()->rows(), 3);
        });
    }
}

TEST_F(VoucherEditingTest, WhichEditorsAppendARowOnTheEntryRow) {
    struct Case {
        const char* what;
        std::function<void(W&)> edit;
        bool appends;
    };
    const Case cases[] = {
        {"type", [](W& w) { click(w, 2, W::kEntryTypeCol), w.entryTypeEditor()->setListIndex(1); },
         true},
        {"from", [](W& w) { click(w, 2, W::kFromCol), w.fromEditor()->setListIndex(0); }, true},
        {"to", [](W& w) { click(w, 2, W::kToCol), w.toEditor()->setListIndex(0); }, true},
        {"title", [](W& w) { click(w, 2, W::kAccountCol), w.accountEditor()->setListIndex(0); },
         true},
        {"sub-account",
         [](W& w) { click(w, 2, W::kSubAccountCol), w.subAccountEditor()->setListIndex(0); }, true},
        {"note", [](W& w) { click(w, 2, W::kNoteCol), typeText(w.noteEditor(), "x"); }, true},
        {"amount", [](W& w) { click(w, 2, W::kAmountCol), typeText(w.amountEditor(), "5"); }, true},
        {"box", [](W& w) { click(w, 2, W::kExemptCol), w.exemptEditor()->setValue(1); }, false},
        {"tax", [](W& w) { click(w, 2, W::kTaxCol), typeText(w.taxEditor(), "5"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        script.answer(Answer::No);
        withVoucherBook(script, [&](W& w) {
            c.edit(w);
            EXPECT_EQ(w.voucherGrid()->rows(), c.appends ? 4 : 3);
            EXPECT_TRUE(w.vouchersChanged());
            if (c.appends) {
                EXPECT_EQ(cell(w, 3, W::kNumberCol), "3");
                EXPECT_EQ(w.voucherGrid()->cellBackground(3, W::kExemptCol), QColor(255, 255, 0));
            }
        });
    }
}

TEST_F(VoucherEditingTest, ATypedTaxIsKept) {
    DenpyouDay& stored = (*april)[2];
    stored.amount[0] = 108;
    append(stored, {500, 2, 0, 1, 10});
    saveMonths();
    TestScript script;
    script.answer(Answer::Yes);
    withVoucherBook(script, [&](W& w) {
        EXPECT_EQ(cell(w, 1, W::kTaxCol), "8");
        click(w, 1, W::kTaxCol);
        w.taxEditor()->clear();
        typeText(w.taxEditor(), "7");
        // Another title: the totals run, the typed tax stays.
        click(w, 1, W::kAccountCol);
        w.accountEditor()->setListIndex(0);
        EXPECT_EQ(cell(w, 1, W::kTaxCol), "7");
        EXPECT_EQ(cell(w, 1, W::kExcludedCol), "101");
        // An amount typed on another row.
        click(w, 2, W::kAmountCol);
        typeText(w.amountEditor(), "5000");
        EXPECT_EQ(cell(w, 1, W::kTaxCol), "7");
        EXPECT_EQ(cell(w, 2, W::kAmountCol), "5000");
    });
    TestScript again;
    again.answer(Answer::No);
    withVoucherBook(again, [&](W& w) {
        EXPECT_EQ(cell(w, 1, W::kTaxCol), "7");
        EXPECT_EQ(cell(w, 1, W::kExcludedCol), "101");
        // Another amount drops it; the amount typed again as it was would keep it.
        click(w, 1, W::kAmountCol);
        w.amountEditor()->clear();
        typeText(w.amountEditor(), "216");
        EXPECT_EQ(cell(w, 1, W::kTaxCol), "16");
        EXPECT_EQ(cell(w, 1, W::kExcludedCol), "200");
    });
}

// An exempt voucher keeps no tax, so a click on its tax cell is refused with a message: no editor
// opens there, and the editor open before stays on its own cell as it was, the 非課税 mark with
// its tick, a note taking what is typed. No longer exempt, the voucher takes a typed tax again.
TEST_F(VoucherEditingTest, TheTaxOfAnExemptVoucherIsRefusedWithAMessage) {
    (*april)[2].taxExempt[0] = 1;
    append((*april)[2], {2200, 2, 0, 1, 10, 1, 13});
    saveMonths();
    const QString message = QStringLiteral("非課税の伝票には消費税を入力できません。");
    TestScript script;
    for (int i = 0; i < 3; ++i)
        script.answer(Answer::Ok);
    withVoucherBook(script, [&](W& w) {
        const QStringList row1 = rowTexts(w, 1);
        click(w, 1, W::kTaxCol);
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(script.boxes()[0].text, message);
        EXPECT_EQ(shownEditors(w), 0);
        EXPECT_EQ(rowTexts(w, 1), row1);
        EXPECT_FALSE(w.vouchersChanged());

        // A note being typed on another row keeps its cell.
        click(w, 2, W::kNoteCol);
        typeText(w.noteEditor(), QStringLiteral("月末"));
        click(w, 1, W::kTaxCol);
        ASSERT_EQ(script.boxes().size(), 2u);
        ASSERT_TRUE(w.noteEditor()->isVisible());
        typeText(w.noteEditor(), QStringLiteral("払い"));
        EXPECT_EQ(cell(w, 2, W::kNoteCol), "月末払い");
        EXPECT_EQ(denpyouMonth[2].note[1], "月末払い");
        EXPECT_EQ(rowTexts(w, 1), row1);

        // The mark just ticked stays laid over its cell, ticked, and a click on it clears it.
        click(w, 2, W::kExemptCol);
        ASSERT_TRUE(w.exemptEditor()->isVisible());
        click(w, 2, W::kTaxCol);
        ASSERT_EQ(script.boxes().size(), 3u);
        EXPECT_EQ(shownEditors(w), 1);
        EXPECT_TRUE(w.exemptEditor()->isVisible());
        EXPECT_EQ(w.exemptEditor()->value(), 1);
        EXPECT_EQ(cell(w, 2, W::kExemptCol), "◎");
        EXPECT_EQ(cell(w, 2, W::kTaxCol), "");
        clickAt(w.exemptEditor(), acrossTheMiddle(w.exemptEditor(), 0.5));
        EXPECT_EQ(cell(w, 2, W::kExemptCol), "");
        EXPECT_EQ(denpyouMonth[2].taxExempt[1], 0);
        click(w, 2, W::kTaxCol);
        ASSERT_TRUE(w.taxEditor()->isVisible());
        typeText(w.taxEditor(), "50");
        EXPECT_EQ(cell(w, 2, W::kTaxCol), "50");
        EXPECT_EQ(denpyouMonth[2].tax[1], 50);
        EXPECT_EQ(script.boxes().size(), 3u);
        w.unloadWindow();
    });
}

// Tab passes the tax of an exempt voucher without a word, both ways, and goes on to the next
// cell that takes a figure; a voucher that is not exempt takes Tab into its tax.
TEST_F(VoucherEditingTest, TabPassesTheTaxOfAnExemptVoucherWithoutAWord) {
    (*april)[2].taxExempt[0] = 1;
    append((*april)[2], {2200, 2, 0, 1, 10, 1, 13});
    saveMonths();
    TestScript script;
    withVoucherBook(script, [&](W& w) {
        QApplication::setActiveWindow(&w);
        Grid& grid = *w.voucherGrid();
        click(w, 1, W::kAmountCol);
        ASSERT_TRUE(w.amountEditor()->hasFocus());
        sendKey(w.amountEditor(), Qt::Key_Tab);
        EXPECT_TRUE(script.boxes().empty());
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.col(), W::kToCol);
        EXPECT_TRUE(w.toEditor()->hasFocus());
        sendKey(w.toEditor(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(script.boxes().empty());
        EXPECT_EQ(grid.col(), W::kAmountCol);
        EXPECT_TRUE(w.amountEditor()->hasFocus());

        click(w, 2, W::kAmountCol);
        sendKey(w.amountEditor(), Qt::Key_Tab);
        EXPECT_EQ(grid.row(), 2);
        EXPECT_EQ(grid.col(), W::kTaxCol);
        EXPECT_TRUE(w.taxEditor()->hasFocus());
        EXPECT_TRUE(script.boxes().empty());
        w.unloadWindow();
    });
}

// A figure past twelve digits is refused; the cell and the file keep the figure typed before
// it, written out.
TEST_F(VoucherEditingTest, AThirteenthDigitIsRefusedAndTheVoucherKeepsItsFigure) {
    struct Editor {
        int col;
        TextBox* (W::*editor)() const;
    };
    const Editor editors[] = {{W::kAmountCol, &W::amountEditor}, {W::kTaxCol, &W::taxEditor}};
    const struct {
        const char* typed;
        const char* refusedKey;
        const char* cell;
        double figure;
    } figures[] = {{"123456789012", "3", "123456789012", 123456789012}};
    // A note whose CP932 bytes hold 0x45, the second half of ウ.
    append((*april)[3], {1050, 2, 0, 1, 10, 1, 13, 1, 0, 0, "ウイスキー"});
    saveMonths();
    for (const Editor& e : editors)
        for (const auto& f : figures) {
            SCOPED_TRACE(testing::Message() << e.col << " " << f.typed << f.refusedKey);
            TestScript script;
            script.answer(Answer::Ok).answer(Answer::Yes);
            withVoucherBook(script, [&](W& w) {
                click(w, 1, e.col);
                TextBox* editor = (w.*e.editor)();
                editor->clear();
                typeText(editor, f.typed);
                typeText(editor, f.refusedKey);
                EXPECT_EQ(editor->text(), f.typed);
                EXPECT_EQ(editor->cursorPosition(), editor->text().size());
                EXPECT_EQ(cell(w, 1, e.col), f.cell);
            });
            ASSERT_EQ(script.boxes().size(), 2u);
            EXPECT_EQ(script.boxes()[0].text, "金額は12桁までです。");
            auto saved = std::make_unique<DenpyouMonth>();
            ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
            const DenpyouDay& day = (*saved)[2];
            EXPECT_EQ(e.col == W::kAmountCol ? day.amount[0] : day.tax[0], f.figure);
            // In the decoded text: a CP932 byte 0x45 may be the second half of a character.
            const std::optional<std::string> text = fromCp932(readBytes(aprilFile()));
            ASSERT_TRUE(text);
            EXPECT_EQ(text->find('E'), std::string::npos) << "no exponent form";
            saveMonths();
        }
}

// Full-width digits, typed or pasted, are the figure they show: the cell and the file hold it.
TEST_F(VoucherEditingTest, FullWidthDigitsAreStoredAsTheirFigure) {
    const struct {
        int col;
        TextBox* (W::*editor)() const;
        bool paste;
    } editors[] = {{W::kAmountCol, &W::amountEditor, false},
                   {W::kTaxCol, &W::taxEditor, false},
                   {W::kAmountCol, &W::amountEditor, true}};
    for (const auto& e : editors) {
        SCOPED_TRACE(testing::Message() << e.col << (e.paste ? " pasted" : " typed"));
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](W& w) {
            click(w, 1, e.col);
            TextBox* editor = (w.*e.editor)();
            editor->clear();
            if (e.paste) {
                QApplication::clipboard()->setText(QStringLiteral("１２３"));
                sendKey(editor, Qt::Key_V, Qt::ControlModifier);
            } else {
                typeText(editor, QStringLiteral("１２３"));
            }
            EXPECT_EQ(editor->text(), "123");
            EXPECT_EQ(cell(w, 1, e.col), "123");
        });
        EXPECT_EQ(script.boxes().size(), 1u);
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        const DenpyouDay& day = (*saved)[2];
        EXPECT_EQ(e.col == W::kAmountCol ? day.amount[0] : day.tax[0], 123);
        saveMonths();
    }
}

// The mark laid over the 非課税 cell takes a click anywhere on the cell, not only on its small
// square: the click that places it turns it over, and each click on the placed mark turns it
// over once, in the cell and in the voucher.
TEST_F(VoucherEditingTest, AClickAnywhereOnTheExemptCellTurnsTheMarkOver) {
    TestScript script;
    withVoucherBook(script, [&](W& w) {
        click(w, 1, W::kExemptCol);
        ASSERT_TRUE(w.exemptEditor()->isVisible());
        int tick = 1;
        for (double part : kAwayFromTheSquare)
            for (int turn = 0; turn < 2; ++turn) {
                EXPECT_EQ(cell(w, 1, W::kExemptCol), tick ? "◎" : "") << part;
                EXPECT_EQ(denpyouMonth[2].taxExempt[0], tick) << part;
                clickAt(w.exemptEditor(), acrossTheMiddle(w.exemptEditor(), part));
                tick = !tick;
            }
        w.unloadWindow();
    });
}

// One click on a voucher's 非課税 cell, where no mark is placed yet, ticks it and takes the
// voucher's tax out of the totals; the file keeps the tick.
TEST_F(VoucherEditingTest, OneClickOnTheExemptCellTicksIt) {
    append((*april)[2], {2200, 2, 0, 1, 11});
    saveMonths();
    TestScript script;
    script.answer(Answer::Yes);
    withVoucherBook(script, [&](W& w) {
        const QString taxed = w.periodExcludedLabel()->text();
        const struct {
            int row;
            std::array<int, 2> ticks;
        } clicks[] = {{1, {1, 0}}, {2, {1, 1}}, {1, {0, 1}}, {1, {1, 1}}};
        for (const auto& c : clicks) {
            SCOPED_TRACE(c.row);
            click(w, c.row, W::kExemptCol);
            ASSERT_TRUE(w.exemptEditor()->isVisible());
            for (int slot = 0; slot < 2; ++slot) {
                EXPECT_EQ(cell(w, slot + 1, W::kExemptCol), c.ticks[slot] ? "◎" : "") << slot;
                EXPECT_EQ(denpyouMonth[2].taxExempt[slot], c.ticks[slot]) << slot;
            }
        }
        EXPECT_NE(w.periodExcludedLabel()->text(), taxed);
        EXPECT_EQ(w.voucherGrid()->rows(), 4) << "two vouchers and the entry row";
    });
    auto saved = std::make_unique<DenpyouMonth>();
    ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
    EXPECT_EQ((*saved)[2].taxExempt[0], 1);
    EXPECT_EQ((*saved)[2].taxExempt[1], 1);
}

// A voucher made exempt and then not has its tax again as it was before, typed, stored or
// worked out from the rate, whether the mark is cleared by a click, by an entry type that is
// not exempt or by Escape, and whatever showed the day again in between: a delete of the row
// above it, an absorption of the daily report, a move to another day and back. The totals and the
// file follow. The file has no room for that tax: once the month is saved and read again, the
// voucher is exempt without a tax, and no longer exempt it has the rate's.
TEST_F(VoucherEditingTest, ATaxComesBackWhenTheVoucherIsNoLongerExempt) {
    const struct {
        const char* what;
        double stored;     // in the file
        const char* typed; // into the tax cell before the tick, or none
        const char* tax;   // shown at the end, and saved
    } taxes[] = {
        {"typed", 0, "2000", "2000"},
        {"stored", 2000, nullptr, "2000"},
        {"from the rate", 0, nullptr, "2444"},
    };
    const struct {
        const char* what;
        void (*tick)(W&, int row);
        void (*clear)(W&, int row);
        bool whileOpen; // the mark is cleared in the editor that set it
    } marks[] = {
        {"the mark, twice", [](W& w, int row) { click(w, row, W::kExemptCol); },
         [](W& w, int row) { click(w, row, W::kExemptCol); }, false},
        {"the mark, then 入金", [](W& w, int row) { click(w, row, W::kExemptCol); },
         [](W& w, int row) {
             click(w, row, W::kEntryTypeCol);
             w.entryTypeEditor()->setListIndex(2);
         },
         false},
        {"銀行から出金, then 支払い",
         [](W& w, int row) {
             click(w, row, W::kEntryTypeCol);
             w.entryTypeEditor()->setListIndex(3);
         },
         [](W& w, int row) {
             if (w.entryTypeEditor()->isHidden())
                 click(w, row, W::kEntryTypeCol);
             w.entryTypeEditor()->setListIndex(1);
         },
         false},
        {"the mark, then Escape", [](W& w, int row) { click(w, row, W::kExemptCol); },
         [](W& w, int) { sendKey(w.exemptEditor(), Qt::Key_Escape); }, true},
    };
    const struct {
        const char* what;
        void (*act)(W&);
        int row;        // of the voucher afterwards
        bool readAgain; // the month was saved and read again
    } refills[] = {
        {"nothing between", [](W&) {}, 2, false},
        {"the row above deleted",
         [](W& w) {
             click(w, 1, W::kNoteCol);
             clickThroughWindow(w.deleteButton());
         },
         1, false},
        {"the daily report absorbed", [](W& w) { clickThroughWindow(w.absorbButton()); }, 2, false},
        {"another day and back", [](W& w) { awayAndBack(w, DatePart::Day, curDay, 3); }, 2, false},
        {"another month and back, saved",
         [](W& w) { awayAndBack(w, DatePart::Month, curMonth, 5); }, 2, true},
    };
    // A day of the daily report with a payment the vouchers do not have yet.
    auto report = std::make_unique<NippouMonth>();
    (*report)[2].kaidasiCount = 1;
    (*report)[2].kaidasiSiireId[0] = -1, (*report)[2].kaidasiGaku[0] = 700;
    ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2014, 4), *report, 0).ok());
    for (const auto& t : taxes)
        for (const auto& m : marks)
            for (const auto& refill : refills) {
                if (m.whileOpen && &refill != &refills[0])
                    continue; // Escape takes back only while the editor is open
                SCOPED_TRACE(std::string(t.what) + ", " + m.what + ", " + refill.what);
                april = std::make_unique<DenpyouMonth>();
                append((*april)[2], {1050, 2, 0, 1, 10, 1, 13, 1, 0, 0, "メモ"});
                append((*april)[2], {33000, 2, 0, 1, 10, 1, 13, 0, 0, t.stored});
                saveMonths();
                const QString tax = refill.readAgain ? QStringLiteral("2444") : t.tax;
                TestScript script;
                script.answer(Answer::Yes);
                if (refill.readAgain)
                    script.answer(Answer::Yes);
                withVoucherBook(script, [&](W& w) {
                    if (t.typed) {
                        click(w, 2, W::kTaxCol);
                        typeText(w.taxEditor(), QString::fromLatin1(t.typed));
                    }
                    m.tick(w, 2);
                    ASSERT_EQ(cell(w, 2, W::kExemptCol), "◎");
                    ASSERT_EQ(cell(w, 2, W::kTaxCol), "");
                    refill.act(w);
                    const int row = refill.row;
                    ASSERT_EQ(cell(w, row, W::kAmountCol), "33000");
                    ASSERT_EQ(cell(w, row, W::kExemptCol), "◎");
                    m.clear(w, row);
                    EXPECT_EQ(cell(w, row, W::kExemptCol), "");
                    EXPECT_EQ(cell(w, row, W::kTaxCol), tax);
                    EXPECT_EQ(cell(w, row, W::kExcludedCol), QString::number(33000 - tax.toInt()));
                });
                auto saved = std::make_unique<DenpyouMonth>();
                ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
                const int slot = refill.row - 1;
                EXPECT_EQ((*saved)[2].amount[slot], 33000);
                EXPECT_EQ((*saved)[2].taxExempt[slot], 0);
                EXPECT_EQ((*saved)[2].tax[slot], tax.toDouble());
            }
}

// An amount typed while the voucher is exempt drops the tax it had before: no longer exempt, it
// has the tax of its new amount from the rate, also when the day was shown again in between. The
// figure it had typed again changes nothing, and Escape takes the typing back: the voucher keeps
// its tax from before.
TEST_F(VoucherEditingTest, AnAmountTypedWhileExemptDropsTheKeptTax) {
    const struct {
        const char* what;
        void (*type)(W&);
        int row;            // of the voucher afterwards
        const char* amount; // shown at the end, and saved
        const char* tax;
    } cases[] = {
        {"typed", [](W& w) { typeText(w.amountEditor(), QStringLiteral("22000")); }, 2, "22000",
         "1629"},
        {"typed, then the row above deleted",
         [](W& w) {
             typeText(w.amountEditor(), QStringLiteral("22000"));
             click(w, 1, W::kNoteCol);
             clickThroughWindow(w.deleteButton());
         },
         1, "22000", "1629"},
        {"the same figure typed", [](W& w) { typeText(w.amountEditor(), QStringLiteral("33000")); },
         2, "33000", "2000"},
        {"typed, then Escape",
         [](W& w) {
             typeText(w.amountEditor(), QStringLiteral("22000"));
             sendKey(w.amountEditor(), Qt::Key_Escape);
         },
         2, "33000", "2000"},
        {"typed, then Escape, then the row above deleted",
         [](W& w) {
             typeText(w.amountEditor(), QStringLiteral("22000"));
             sendKey(w.amountEditor(), Qt::Key_Escape);
             click(w, 1, W::kNoteCol);
             clickThroughWindow(w.deleteButton());
         },
         1, "33000", "2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        april = std::make_unique<DenpyouMonth>();
        append((*april)[2], {1050, 2, 0, 1, 10, 1, 13, 1, 0, 0, "メモ"});
        append((*april)[2], {33000, 2, 0, 1, 10, 1, 13});
        saveMonths();
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](W& w) {
            click(w, 2, W::kTaxCol);
            typeText(w.taxEditor(), QStringLiteral("2000"));
            click(w, 2, W::kExemptCol);
            ASSERT_EQ(cell(w, 2, W::kTaxCol), "");
            click(w, 2, W::kAmountCol);
            c.type(w);
            click(w, c.row, W::kExemptCol);
            EXPECT_EQ(cell(w, c.row, W::kExemptCol), "");
            EXPECT_EQ(cell(w, c.row, W::kAmountCol), c.amount);
            EXPECT_EQ(cell(w, c.row, W::kTaxCol), c.tax);
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        const int slot = c.row - 1;
        EXPECT_EQ((*saved)[2].amount[slot], QString(c.amount).toDouble());
        EXPECT_EQ((*saved)[2].taxExempt[slot], 0);
        EXPECT_EQ((*saved)[2].tax[slot], QString(c.tax).toDouble());
    }
}

// What is typed into a filled amount, tax or note cell replaces what it holds: each editor opens
// with it selected. Enter keeps what was typed, and the file stores it.
TEST_F(VoucherEditingTest, WhatIsTypedIntoAFilledCellReplacesIt) {
    const struct {
        int col;
        V voucher;
        const char* typed;
        QStringList shown;  // amount, tax, excluded
        double amount, tax; // as saved, the split tax too
        std::string note;
    } cases[] = {
        {W::kAmountCol, {33000, 2, 0, 1, 10}, "30000", {"30000", "2222", "27778"}, 30000, 2222, ""},
        {W::kTaxCol,
         {10800, 2, 0, 1, 10, 0, 0, 0, 0, 981},
         "800",
         {"10800", "800", "10000"},
         10800,
         800,
         ""},
        {W::kNoteCol,
         {33000, 2, 0, 1, 10, 0, 0, 0, 0, 0, "仕入れ"},
         "月末",
         {"33000", "2444", "30556"},
         33000,
         2444,
         "月末"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        april = std::make_unique<DenpyouMonth>();
        append((*april)[2], c.voucher);
        saveMonths();
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](W& w) {
            click(w, 1, c.col);
            TextBox* editor = c.col == W::kAmountCol ? w.amountEditor()
                              : c.col == W::kTaxCol  ? w.taxEditor()
                                                     : w.noteEditor();
            ASSERT_TRUE(editor->isVisible());
            EXPECT_FALSE(editor->text().isEmpty());
            EXPECT_EQ(editor->selectedText(), editor->text());
            typeText(editor, QString::fromUtf8(c.typed));
            pressEnter(editor);
            EXPECT_EQ(cell(w, 1, W::kAmountCol), c.shown[0]);
            EXPECT_EQ(cell(w, 1, W::kTaxCol), c.shown[1]);
            EXPECT_EQ(cell(w, 1, W::kExcludedCol), c.shown[2]);
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        EXPECT_EQ((*saved)[2].amount[0], c.amount);
        EXPECT_EQ((*saved)[2].tax[0], c.tax);
        EXPECT_EQ((*saved)[2].note[0], c.note);
    }
}

TEST_F(VoucherEditingTest, EnterOrder) {
    TestScript script;
    script.answer(Answer::No); // the note typed is not saved
    withVoucherBook(script, [&](W& w) {
        struct Step {
            QWidget* editor;
            int row, col; // where Enter lands
        };
        click(w, 1, W::kEntryTypeCol);
        const Step steps[] = {
            {w.entryTypeEditor(), 1, W::kFromCol},     {w.fromEditor(), 1, W::kAccountCol},
            {w.accountEditor(), 1, W::kSubAccountCol}, {w.subAccountEditor(), 1, W::kNoteCol},
            {w.noteEditor(), 2, W::kEntryTypeCol},
        };
        for (const Step& s : steps) {
            pressEnter(s.editor);
            EXPECT_EQ(w.voucherGrid()->row(), s.row);
            EXPECT_EQ(w.voucherGrid()->col(), s.col);
        }
        EXPECT_FALSE(w.entryTypeEditor()->isHidden());
        // The note of the entry row left empty appends nothing: Enter opens the row's own type.
        click(w, 2, W::kNoteCol);
        pressEnter(w.noteEditor());
        EXPECT_EQ(w.voucherGrid()->rows(), 3);
        EXPECT_EQ(w.voucherGrid()->row(), 2);
        EXPECT_EQ(w.voucherGrid()->col(), W::kEntryTypeCol);
        EXPECT_FALSE(w.vouchersChanged());
        // A note typed there makes it a voucher: Enter opens the new entry row's type.
        click(w, 2, W::kNoteCol);
        typeText(w.noteEditor(), "x");
        pressEnter(w.noteEditor());
        EXPECT_EQ(w.voucherGrid()->rows(), 4);
        EXPECT_EQ(w.voucherGrid()->row(), 3);
        EXPECT_EQ(w.voucherGrid()->col(), W::kEntryTypeCol);
        // Amount, to, amount.
        click(w, 1, W::kAmountCol);
        pressEnter(w.amountEditor());
        EXPECT_EQ(w.voucherGrid()->col(), W::kToCol);
        EXPECT_FALSE(w.toEditor()->isHidden());
        pressEnter(w.toEditor());
        EXPECT_EQ(w.voucherGrid()->col(), W::kAmountCol);
        EXPECT_FALSE(w.amountEditor()->isHidden());
    });
}

// A party chosen, Tab, an amount, Tab, a tax, Enter: the amount and the tax land in their cells
// of the row, and nothing leaves the grid (no save question, no other day). Shift+Tab goes back
// a cell; Tab from the last cell of the last row leaves the grid.
TEST_F(VoucherEditingTest, TabMovesThroughTheCellsOfTheGrid) {
    TestScript script;
    script.answer(Answer::No); // the save question on closing
    withVoucherBook(script, [&](W& w) {
        QApplication::setActiveWindow(&w);
        const auto typeHere = [](const char* text) {
            typeText(QApplication::focusWidget(), QString::fromUtf8(text));
        };
        const auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            sendKey(QApplication::focusWidget(), k, m);
        };
        click(w, 1, W::kFromCol);
        w.fromEditor()->setListIndex(0);
        key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w.amountEditor());
        typeHere("1000");
        key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w.taxEditor());
        typeHere("50");
        key(Qt::Key_Return);
        EXPECT_EQ(cell(w, 1, W::kAmountCol), QStringLiteral("1000"));
        EXPECT_EQ(cell(w, 1, W::kTaxCol), QStringLiteral("50"));
        EXPECT_TRUE(script.boxes().empty());
        EXPECT_EQ(curDay, 2);
        EXPECT_EQ(curYear, 2014);

        // Back a cell from the grid, which Enter left the focus to: the amount, selected.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), w.amountEditor());
        typeHere("2000");
        EXPECT_EQ(cell(w, 1, W::kAmountCol), QStringLiteral("2000"));

        const int last = w.voucherGrid()->rows() - 1;
        click(w, last, W::kNoteCol);
        ASSERT_EQ(QApplication::focusWidget(), w.noteEditor());
        key(Qt::Key_Tab);
        EXPECT_TRUE(w.noteEditor()->isHidden());
        EXPECT_NE(QApplication::focusWidget(), w.voucherGrid());
        EXPECT_EQ(w.voucherGrid()->rows(), last + 1);
    });
}

TEST_F(VoucherEditingTest, EnterBringsTheNextEditorIntoView) {
    for (int i = 2; i <= 40; ++i)
        append((*april)[2], {100.0 * i, 2, 0, 1, 10});
    saveMonths();
    TestScript script;
    withVoucherBook(script, [&](W& w) {
        const QRect view = w.voucherGrid()->viewport()->rect();
        click(w, 1, W::kEntryTypeCol);
        QWidget* editor = w.entryTypeEditor();
        // Through every row by Enter alone, down past the rows first in view.
        while (w.voucherGrid()->row() < 40) {
            pressEnter(editor);
            ASSERT_EQ(shownEditors(w), 1);
            for (QWidget* e : editors(w))
                if (!e->isHidden())
                    editor = e;
            EXPECT_TRUE(view.contains(editor->geometry()))
                << w.voucherGrid()->row() << "/" << w.voucherGrid()->col();
        }
        EXPECT_FALSE(w.vouchersChanged());
    });
}

TEST_F(VoucherEditingTest, DeleteRenumbersAndMarksChanged) {
    for (int i = 2; i <= 5; ++i)
        append((*april)[2], {100.0 * i, 2, 0, 1, 10});
    saveMonths();
    TestScript script;
    script.answer(Answer::No);
    withVoucherBook(script, [&](W& w) {
        w.deleteButton()->click(); // no row current yet
        EXPECT_EQ(w.voucherGrid()->rows(), 7);
        click(w, 6, W::kNoteCol); // the entry row
        w.deleteButton()->click();
        EXPECT_EQ(w.voucherGrid()->rows(), 7);
        EXPECT_FALSE(w.vouchersChanged());
        click(w, 3, W::kNoteCol);
        w.deleteButton()->click();
        EXPECT_EQ(w.voucherGrid()->rows(), 6);
        EXPECT_EQ(column(*w.voucherGrid(), W::kAmountCol),
                  (QStringList{"金額(税込み)", "1050", "200", "400", "500", ""}));
        EXPECT_EQ(column(*w.voucherGrid(), W::kNumberCol),
                  (QStringList{"No.", "1", "2", "3", "4", "5"}));
        EXPECT_EQ(denpyouMonth[2].denpyouCount, 4);
        EXPECT_TRUE(w.vouchersChanged());
    });
}

TEST_F(VoucherEditingTest, AFullDayTakesNoMoreVouchers) {
    DenpyouDay& day = (*april)[2];
    for (int i = day.denpyouCount; i < kDenpyouCapacity; ++i)
        append(day, {1, 2, 0, 1, 10});
    saveMonths();
    TestScript script;
    script.answer(Answer::Ok);
    withVoucherBook(script, [&](W& w) {
        const int entry = w.voucherGrid()->rows() - 1;
        EXPECT_EQ(entry, kDenpyouCapacity + 1);
        w.voucherGrid()->setTopRow(entry);
        click(w, entry, W::kNoteCol);
        EXPECT_EQ(shownEditors(w), 0);
        EXPECT_FALSE(w.vouchersChanged());
    });
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, "1日に入力できる伝票は401件までです。");
}

} // namespace

// Escape in any editor of a voucher puts back the cell, the voucher and the totals as they were
// when the editor opened; Enter keeps the edit.
TEST_F(VoucherEditingTest, EscapePutsTheVoucherBack) {
    append((*april)[2], {500, 2, 0, 1, 10, 1, 13, 0}); // 水道光熱費 without a sub-account
    saveMonths();
    const struct {
        const char* what;
        int row, col;
        QWidget* (*editor)(const W&);
        void (*edit)(const W&);
        std::string (*stored)();
    } cases[] = {
        {"amount", 1, W::kAmountCol, [](const W& w) -> QWidget* { return w.amountEditor(); },
         [](const W& w) { typeText(w.amountEditor(), "5"); },
         [] { return std::to_string(denpyouMonth[2].tax[0]); }},
        {"note", 1, W::kNoteCol, [](const W& w) -> QWidget* { return w.noteEditor(); },
         [](const W& w) { typeText(w.noteEditor(), "x"); }, [] { return denpyouMonth[2].note[0]; }},
        {"exempt mark", 1, W::kExemptCol, [](const W& w) -> QWidget* { return w.exemptEditor(); },
         [](const W&) {}, // the click that placed it ticked it
         [] { return std::to_string(denpyouMonth[2].taxExempt[0]); }},
        {"entry type", 1, W::kEntryTypeCol,
         [](const W& w) -> QWidget* { return w.entryTypeEditor(); },
         [](const W& w) { sendKey(w.entryTypeEditor(), Qt::Key_Down); },
         [] { return std::to_string(denpyouMonth[2].entryType[0]); }},
        {"to", 1, W::kToCol, [](const W& w) -> QWidget* { return w.toEditor(); },
         [](const W& w) { sendKey(w.toEditor(), Qt::Key_Down); },
         [] { return std::to_string(denpyouMonth[2].toId[0]); }},
        {"no sub-account", 2, W::kSubAccountCol,
         [](const W& w) -> QWidget* { return w.subAccountEditor(); },
         [](const W& w) { sendKey(w.subAccountEditor(), Qt::Key_Down); },
         [] { return std::to_string(denpyouMonth[2].subAccountId[1]); }},
    };
    for (const auto& c : cases)
        for (bool escape : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (escape ? ", Escape" : ", Enter"));
            TestScript script;
            withVoucherBook(script, [&](W& w) {
                const QStringList before = rowTexts(w, c.row);
                const QString dayTotal = w.dayTotalLabel()->text();
                const std::string stored = c.stored();
                click(w, c.row, c.col);
                QWidget* editor = c.editor(w);
                ASSERT_TRUE(editor->isVisible());
                c.edit(w);
                ASSERT_NE(cell(w, c.row, c.col), before[c.col]);
                if (escape) {
                    sendKey(editor, Qt::Key_Escape);
                    EXPECT_FALSE(editor->isVisible());
                    EXPECT_EQ(rowTexts(w, c.row), before);
                    EXPECT_EQ(w.dayTotalLabel()->text(), dayTotal);
                    EXPECT_EQ(c.stored(), stored);
                } else {
                    pressEnter(editor);
                    EXPECT_NE(cell(w, c.row, c.col), before[c.col]);
                }
                EXPECT_EQ(w.voucherGrid()->rows(), 4) << "two vouchers and the entry row";
                w.unloadWindow(); // closes without the save question
            });
        }
}

// The entry row is no voucher yet: a new voucher typed into it has only what is typed, whatever
// its slot held before. A delete leaves the last voucher's fields behind in the slot that becomes
// the entry row's, and a tick on the entry row stays in its slot when the day is shown again.
TEST_F(VoucherEditingTest, ANewVoucherOnTheEntryRowHasOnlyWhatIsTyped) {
    const struct {
        const char* what;
        void (*before)(W&);
        int entryRow; // afterwards
    } cases[] = {
        {"a row deleted",
         [](W& w) {
             click(w, 1, W::kNoteCol);
             clickThroughWindow(w.deleteButton());
         },
         2},
        {"ticked on the entry row, another day and back",
         [](W& w) {
             click(w, 3, W::kExemptCol);
             ASSERT_EQ(denpyouMonth[2].taxExempt[2], 1);
             awayAndBack(w, DatePart::Day, curDay, 3);
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        april = std::make_unique<DenpyouMonth>();
        append((*april)[2], {1050, 2, 0, 1, 10, 1, 13, 1, 0, 0, "メモ"});
        append((*april)[2], {2200, 2, 0, 1, 11, 3, 13, 1, 1, 160, "二件目"});
        saveMonths();
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](W& w) {
            c.before(w);
            const int row = c.entryRow;
            ASSERT_EQ(w.voucherGrid()->rows(), row + 1);
            click(w, row, W::kNoteCol);
            typeText(w.noteEditor(), QStringLiteral("新規"));
            EXPECT_EQ(rowTexts(w, row), (QStringList{QString::number(row), "", "", "", "", "", "",
                                                     "", "", "", "新規"}));
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        const DenpyouDay& day = (*saved)[2];
        const int slot = c.entryRow - 1;
        ASSERT_EQ(day.denpyouCount, c.entryRow);
        EXPECT_EQ(day.note[slot], "新規");
        EXPECT_EQ(day.amount[slot], 0);
        EXPECT_EQ(day.tax[slot], 0);
        EXPECT_EQ(day.taxExempt[slot], 0);
        EXPECT_EQ(day.entryType[slot], 0);
        EXPECT_EQ(day.toKind[slot], 0);
        EXPECT_EQ(day.toId[slot], 0);
        EXPECT_EQ(day.fromKind[slot], 0);
        EXPECT_EQ(day.accountId[slot], 0);
        EXPECT_EQ(day.subAccountId[slot], 0);
    }
}

// A tax kept while the voucher is exempt survives a scroll of the grid, which closes the mark and
// draws other rows, and is back once the mark is cleared, whether it was typed or stored.
TEST_F(VoucherEditingTest, AKeptTaxSurvivesAScrollOfTheGrid) {
    const struct {
        const char* what;
        double stored;
        const char* typed;
    } taxes[] = {{"typed", 0, "2000"}, {"stored", 2000, nullptr}};
    for (const auto& t : taxes) {
        SCOPED_TRACE(t.what);
        april = std::make_unique<DenpyouMonth>();
        append((*april)[2], {33000, 2, 0, 1, 10, 1, 13, 0, 0, t.stored});
        for (int i = 2; i <= 60; ++i)
            append((*april)[2], {100.0 * i, 2, 0, 1, 10});
        saveMonths();
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](W& w) {
            Grid& grid = *w.voucherGrid();
            if (t.typed) {
                click(w, 1, W::kTaxCol);
                typeText(w.taxEditor(), QString::fromLatin1(t.typed));
            }
            click(w, 1, W::kExemptCol);
            ASSERT_EQ(cell(w, 1, W::kExemptCol), "◎");
            ASSERT_EQ(cell(w, 1, W::kTaxCol), "");
            ASSERT_TRUE(w.exemptEditor()->isVisible());
            // Down by the wheel until the first row is out of view, and back.
            for (int notches : {-3, 3}) {
                const int before = grid.topRow();
                const QPointF at = grid.viewport()->rect().center();
                QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), {}, {0, 120 * notches},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(grid.viewport(), &wheel);
                ASSERT_NE(grid.topRow(), before);
                EXPECT_FALSE(w.exemptEditor()->isVisible());
            }
            ASSERT_EQ(grid.topRow(), 1);
            click(w, 1, W::kExemptCol);
            EXPECT_EQ(cell(w, 1, W::kExemptCol), "");
            EXPECT_EQ(cell(w, 1, W::kTaxCol), "2000");
            EXPECT_EQ(cell(w, 1, W::kExcludedCol), "31000");
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        EXPECT_EQ((*saved)[2].taxExempt[0], 0);
        EXPECT_EQ((*saved)[2].tax[0], 2000);
    }
}

// What makes the entry row a voucher, put back by Escape or erased, leaves no voucher: the row
// is the entry row again, the day's total is as before and the month is saved with one voucher.
TEST_F(VoucherEditingTest, AnEntryRowLeftWithNothingInItIsNoVoucher) {
    const auto choose = [](int col, ComboBox* (W::*editor)() const) {
        return [col, editor](W& w) {
            click(w, 2, col);
            sendKey((w.*editor)(), Qt::Key_Down);
            sendKey((w.*editor)(), Qt::Key_Escape);
        };
    };
    const auto type = [](int col, TextBox* (W::*editor)() const, int key) {
        return [col, editor, key](W& w) {
            click(w, 2, col);
            typeText((w.*editor)(), "7");
            sendKey((w.*editor)(), key);
            click(w, 0, W::kNumberCol);
        };
    };
    const struct {
        const char* what;
        std::function<void(W&)> act;
    } ways[] = {
        {"amount 7, Escape", type(W::kAmountCol, &W::amountEditor, Qt::Key_Escape)},
        {"amount 7 erased", type(W::kAmountCol, &W::amountEditor, Qt::Key_Backspace)},
        {"note 7, Escape", type(W::kNoteCol, &W::noteEditor, Qt::Key_Escape)},
        {"note 7 erased", type(W::kNoteCol, &W::noteEditor, Qt::Key_Backspace)},
        {"type, Escape", choose(W::kEntryTypeCol, &W::entryTypeEditor)},
        {"to, Escape", choose(W::kToCol, &W::toEditor)},
        {"title, Escape", choose(W::kAccountCol, &W::accountEditor)},
        {"amount, a letter refused",
         [](W& w) {
             click(w, 2, W::kAmountCol);
             typeText(w.amountEditor(), "a");
             click(w, 0, W::kNumberCol);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        saveMonths();
        TestScript script;
        script.answer(Answer::Yes);
        withVoucherBook(script, [&](W& w) {
            const QString dayTotal = w.dayTotalLabel()->text();
            way.act(w);
            EXPECT_EQ(w.voucherGrid()->rows(), 3) << "one voucher and the entry row";
            EXPECT_EQ(cell(w, 2, W::kNumberCol), "2");
            for (int col :
                 {W::kEntryTypeCol, W::kAmountCol, W::kToCol, W::kAccountCol, W::kNoteCol})
                EXPECT_EQ(cell(w, 2, col), "") << col;
            EXPECT_EQ(w.dayTotalLabel()->text(), dayTotal);
            // The entry row takes a voucher again.
            click(w, 2, W::kAmountCol);
            typeText(w.amountEditor(), "5");
            EXPECT_EQ(w.voucherGrid()->rows(), 4);
            sendKey(w.amountEditor(), Qt::Key_Escape);
            EXPECT_EQ(w.voucherGrid()->rows(), 3);
            click(w, 1, W::kNoteCol);
            typeText(w.noteEditor(), "x"); // the month is saved for this change
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        EXPECT_EQ((*saved)[2].denpyouCount, 1);
    }
}

// A voucher whose last value is erased goes, as an order line does, the middle one or the last:
// the grid, the day's total and the saved month hold the others. A voucher that keeps a value,
// or whose last erasing Escape took back, stays.
TEST_F(VoucherEditingTest, AVoucherWhoseLastValueIsErasedGoes) {
    const auto erase = [](W& w, int row, int col, TextBox* (W::*editor)() const) {
        click(w, row, col);
        sendKey((w.*editor)(), Qt::Key_Backspace);
    };
    const auto amount = [&](int row) {
        return [&, row](W& w) { erase(w, row, W::kAmountCol, &W::amountEditor); };
    };
    const auto amountAndNote = [&](int row, bool escape) {
        return [&, row, escape](W& w) {
            erase(w, row, W::kAmountCol, &W::amountEditor);
            erase(w, row, W::kNoteCol, &W::noteEditor);
            if (escape)
                sendKey(w.noteEditor(), Qt::Key_Escape);
        };
    };
    // The vouchers: 1050 with its fields, 2000 alone, 3000 with a note.
    const struct {
        const char* what;
        std::function<void(W&)> act;
        std::vector<double> after;
        const char* dayTotal;
    } ways[] = {
        {"the middle one's amount, its one value, erased", amount(2), {1050, 3000}, "4,050"},
        {"the last one's amount and note erased", amountAndNote(3, false), {1050, 2000}, "3,050"},
        {"the last one's amount and note erased, Escape",
         amountAndNote(3, true),
         {1050, 2000, 0},
         "3,050"},
        {"the last one's amount erased beside its note", amount(3), {1050, 2000, 0}, "3,050"},
        {"the first one's amount erased beside its fields", amount(1), {0, 2000, 3000}, "5,000"},
    };
    append((*april)[2], {.amount = 2000});
    append((*april)[2], {.amount = 3000, .note = "n"});
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        saveMonths();
        TestScript script;
        script.answer(Answer::Yes);
        const int count = int(way.after.size());
        withVoucherBook(script, [&](W& w) {
            ASSERT_EQ(w.voucherGrid()->rows(), 5);
            way.act(w);
            click(w, 0, W::kNumberCol);
            EXPECT_EQ(w.voucherGrid()->rows(), count + 2) << "the vouchers and the entry row";
            EXPECT_EQ(cell(w, count + 1, W::kNumberCol), QString::number(count + 1));
            EXPECT_EQ(cell(w, count + 1, W::kAmountCol), "");
            EXPECT_TRUE(w.dayTotalLabel()->text().endsWith(way.dayTotal))
                << w.dayTotalLabel()->text().toStdString();
            EXPECT_TRUE(w.vouchersChanged());
        });
        auto saved = std::make_unique<DenpyouMonth>();
        ASSERT_TRUE(readDenpyouMonth(aprilFile(), *saved).ok());
        ASSERT_EQ((*saved)[2].denpyouCount, count);
        for (int k = 0; k < count; ++k)
            EXPECT_EQ((*saved)[2].amount[k], way.after[k]) << k;
    }
}
