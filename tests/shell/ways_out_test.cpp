// Every window that edits what the files hold, left by every way that saves nothing, after an
// edit of each kind it offers: the shared state is then what a fresh read of the files gives,
// and so are the tax the voucher book shows and the account the daily report posts under.
#include "daily/amount_panel.h"
#include "daily/core/posting.h"
#include "daily/daily_report_window.h"
#include "platform/controls/spinner.h"
#include "platform/dates/date_boxes.h"
#include "platform/dates/date_navigator.h"
#include "registers/account_title_register.h"
#include "registers/bank_register.h"
#include "registers/menu_item_register.h"
#include "registers/openers.h"
#include "registers/sub_account_register.h"
#include "registers/supplier_register.h"
#include "shell/break_time_window.h"
#include "shell/closing_days.h"
#include "shell/tax_settings.h"
#include "shell/window_openers.h"
#include "storage/tax_split.h"
#include "vouchers/voucher_book_fixture.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

using namespace lukana;
using platform::Answer;

namespace {

// What the program holds of the files in memory, and what it computes from it.
struct Held {
    // One row per rate, in the order the globals hold them: year, month and day the rate starts,
    // then the rate, as heldNow copies them.
    std::vector<std::vector<int>> taxTable;
    int taxRounding, salesTiming;
    // closingDays holds the four closing days in the order heldNow lists them; fiscalYearEnd holds
    // the month, then the day; breakTimes holds the six slots flattened as start hour, start
    // minute and minutes, so it always has 18 values.
    std::vector<int> closingDays, fiscalYearEnd, breakTimes;
    std::vector<std::string> suppliers, accountTitles, subAccounts, banks, menuItems;
    // Each ids vector is cut to the same count as its names vector. counters holds the five id
    // counters in the order ttidSiire, ttidTekiyou, ttidTy, ttidKouza, ttidKyoutuu.
    std::vector<int> supplierIds, accountTitleIds, subAccountIds, bankIds, menuItemIds, counters;
    std::vector<double> vouchers; // day 2: count, then amount and tax of each
    std::vector<double> report;   // day 2's amounts and the fixed costs
    double taxShownFor11000;      // the voucher book's tax of an 11,000 voucher on 2 April 2014
    int creditSaleAccount;        // the account the daily report posts a credit sale under
    // The defaulted comparison checks every field member by member, doubles exactly. Any drift in
    // any list, setting or derived value makes EXPECT_EQ on two Held fail, and PrintTo then shows
    // both sides.
    bool operator==(const Held&) const = default;
};

// Prints only a summary: counts of the lists plus a few single values. Two Held that differ only
// in a name or an id print alike. It indexes closingDays[1], fiscalYearEnd[1], breakTimes[0] and
// vouchers[0], which a Held from heldNow always fills.
void PrintTo(const Held& h, std::ostream* os) {
    *os << "taxes " << h.taxTable.size() << " rounding " << h.taxRounding << " timing "
        << h.salesTiming << " closing " << h.closingDays[1] << " year end " << h.fiscalYearEnd[0]
        << "/" << h.fiscalYearEnd[1] << " break " << h.breakTimes[0] << " suppliers "
        << h.suppliers.size() << " titles " << h.accountTitles.size() << " banks " << h.banks.size()
        << " vouchers " << h.vouchers[0] << " tax " << h.taxShownFor11000 << " credit account "
        << h.creditSaleAccount;
}

// Clamps count into [0, size] so a count global never reads past its vector. With 3 values, a
// count of 5 gives all 3 and a count of -1 gives none.
template <class T> std::vector<T> first(const std::vector<T>& values, int count) {
    return {values.begin(), values.begin() + std::clamp(count, 0, int(values.size()))};
}

// Snapshots the globals into a Held. It also runs two of the program's own computations on them,
// so a setting left changed in memory shows up even where no list differs.
Held heldNow() {
    Held h;
    for (int i = 0; i < taxCount; ++i)
        h.taxTable.push_back({taxYear[i], taxMonth[i], taxDay[i], taxRate[i]});
    h.taxRounding = taxRounding;
    h.salesTiming = salesTiming;
    h.closingDays = {simeKinmu, simeGenkin, simeKyuuryou, simeKurejitto};
    h.fiscalYearEnd = {kesanTuki, kesanBi};
    // Six break slots, each added as three values.
    for (size_t i = 0; i < 6; ++i)
        h.breakTimes.insert(h.breakTimes.end(),
                            {breakStartHour[i], breakStartMinute[i], breakMinutes[i]});
    h.suppliers = first(siireNames, siireCount);
    h.supplierIds = first(siireIds, siireCount);
    h.accountTitles = first(tekiyouNames, tekiyouCount);
    h.accountTitleIds = first(tekiyouIds, tekiyouCount);
    h.subAccounts = first(tyNames, tyCount);
    h.subAccountIds = first(tyIds, tyCount);
    h.banks = first(kouzaNames, kouzaCount);
    h.bankIds = first(kouzaIds, kouzaCount);
    for (int i = 0; i < menudCount; ++i) {
        h.menuItems.push_back(menudRecs[i].name);
        h.menuItemIds.push_back(menudRecs[i].id);
    }
    h.counters = {ttidSiire, ttidTekiyou, ttidTy, ttidKouza, ttidKyoutuu};
    // Only day 2 of the month in memory is taken, the day SetUp gives the 11,000 voucher that the
    // voucher book rows edit.
    const DenpyouDay& day = denpyouMonth[2];
    // The count goes first, as a double, so the count and the amount/tax pairs share one vector.
    // One voucher gives three entries.
    h.vouchers = {double(day.denpyouCount)};
    for (int k = 0; k < day.denpyouCount; ++k)
        h.vouchers.insert(h.vouchers.end(), {day.amount[k], day.tax[k]});
    // kingaku[5] is the cash-sales figure the daily report row types into box 5; SetUp writes
    // 30000 there. koteihi is the fixed-cost figure written as 1000.
    h.report = {nippouMonth[2].kingaku[5], nippouMonth[2].kingaku[6], koteihi};
    // The rate is looked up for 2 April 2014 with the rounding in memory; value_or(0) gives a zero
    // rate if no rate applies. With the one 5 % rate and rounding 0, the test expects 523. That
    // matches the tax held within the amount: 11,000 × 5 / 105 = 523.8, rounded down.
    h.taxShownFor11000 = voucherTax(11000, 0, false, Zeiritu(2014, 4, 2).value_or(0), taxRounding);
    // A fresh day with a single 3,000 credit sale, not a day of the month in memory. The posted
    // account then depends only on the sales timing and the supplier list passed to
    // postDailyReportDay.
    auto credit = std::make_unique<NippouDay>();
    credit->urikakeCount = 1;
    credit->urikakeGaku[0] = 3000;
    auto posted = std::make_unique<DenpyouDay>();
    postDailyReportDay(*credit, salesTiming, siireCount, siireIds, siirePayKind, *posted);
    // The account of the first voucher the posting produced.
    h.creditSaleAccount = posted->accountId[0];
    return h;
}

// Every file read again into memory, as the windows read them.
void readTheFiles() {
    // EXPECT rather than ASSERT, so one failed read is reported and the remaining files are still
    // read.
    EXPECT_TRUE(readTaxTable(rootFilePath("opt.dat")).ok());
    // Zeroed before the read, so a day the read does not set is seen as zero below rather than as
    // the previous row's value.
    simeKinmu = simeGenkin = simeKyuuryou = simeKurejitto = 0;
    EXPECT_TRUE(readClosingDays(busyoFilePath("本店", "simebi.dat")).ok());
    // Any closing day still zero after the read becomes 31, as the windows treat it.
    for (int* day : {&simeKinmu, &simeGenkin, &simeKyuuryou, &simeKurejitto})
        if (*day == 0)
            *day = 31;
    EXPECT_TRUE(readFiscalYearEnd(busyoFilePath("本店", "kesan.dat")).ok());
    EXPECT_TRUE(readBreakTimes(rootFilePath("kkJikan.dat")).ok());
    EXPECT_TRUE(readSuppliers(rootFilePath("siire.dat")).ok());
    EXPECT_TRUE(readAccountTitles(rootFilePath("tekiyou.dat")).ok());
    EXPECT_TRUE(readSubAccounts(rootFilePath("ty.dat")).ok());
    EXPECT_TRUE(readBanks(busyoFilePath("本店", "kouza.dat")).ok());
    EXPECT_TRUE(readMenuItems(busyoFilePath("本店", "menud.dat")).ok());
    EXPECT_TRUE(readIdCounters(rootFilePath("ttid.dat")).ok());
    // The voucher and report months of April 2014 for 本店. The report read also sets koteihi.
    EXPECT_TRUE(readDenpyouMonth(denpyouPath("本店", 2014, 4), denpyouMonth).ok());
    EXPECT_TRUE(readNippouMonth(nippouPath("本店", 2014, 4), nippouMonth, koteihi).ok());
}

// Overwrites everything in memory with the files' contents. Take heldNow before calling it when
// the memory state itself is what is being checked.
Held heldInTheFiles() {
    readTheFiles();
    return heldNow();
}

// How a window is left without saving.
enum class Way { Cancel, Escape, CloseBox, FailedSave, No, FailedSaveThenNo };

// Gives each way its label in the row names shown by SCOPED_TRACE.
const char* wayName(Way way) {
    switch (way) {
    case Way::Cancel:
        return "ｷｬﾝｾﾙ";
    case Way::Escape:
        return "Escape";
    case Way::CloseBox:
        return "the close box";
    case Way::FailedSave:
        return "a failed save";
    case Way::No:
        return "いいえ";
    case Way::FailedSaveThenNo:
        return "a failed save, then いいえ";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

// Makes every write fail at its rename stage until setWriteFaultHook({}) clears the hook. Each
// caller clears it before moving on, so later rows and the file reads write normally.
void failWrites() {
    setWriteFaultHook([](WriteStage stage) { return stage == WriteStage::Rename; });
}

// Leaves a settings dialog: cancel is its ｷｬﾝｾﾙ (null: it has none), save its saving button,
// Escape pressed in box. A failed save is told, and the dialog is then closed by its close box.
void leave(platform::Window& w, Way way, QPushButton* cancel, QPushButton* save, QWidget* box) {
    // Cancel clicks cancel without a null check. Only the tax rows, whose dialog has a ｷｬﾝｾﾙ, pass
    // Cancel; the closing-day and break-time rows pass nullptr and leave Cancel out of their ways.
    switch (way) {
    case Way::Cancel:
        cancel->click();
        break;
    case Way::Escape:
        // Focus first, so Escape arrives where a user would press it.
        box->setFocus();
        sendKey(box, Qt::Key_Escape);
        break;
    case Way::CloseBox:
        w.close();
        break;
    case Way::FailedSave:
        // The row has queued an Ok for the failure message before the dialog opened. The hook is
        // cleared right after the click; if the dialog is still open, its close box shuts it.
        failWrites();
        save->click();
        setWriteFaultHook({});
        if (w.isOpen())
            w.close();
        break;
    // No and FailedSaveThenNo are for registers and the voucher book, which are left by their own
    // code.
    default:
        ADD_FAILURE() << "no such way out of a dialog";
    }
    // Every way out must leave the dialog closed.
    EXPECT_FALSE(w.isOpen());
}

class WaysOutTest : public VoucherBookTest {
  protected:
    // Writes known contents to most of the files the rows touch, so each row's before-state and
    // the byte snapshot start from the same values.
    void SetUp() override {
        VoucherBookTest::SetUp();
        fillWindowLinks();
        // opt.dat holds one rate, 5 % from 2000.
        setTaxTable({{2000, 1, 1, 5}});
        // Rounding 0 is the setting under which the 523 expected below comes out rounded down.
        taxRounding = 0, salesTiming = 0;
        ASSERT_TRUE(writeTaxTable(rootFilePath("opt.dat")).ok());
        ASSERT_TRUE(writeSuppliers(rootFilePath("siire.dat")).ok());
        kesanTuki = 3, kesanBi = 31;
        ASSERT_TRUE(writeFiscalYearEnd(busyoFilePath("本店", "kesan.dat")).ok());
        // Break slot 0 starts at 12:00 and lasts 60 minutes; the break-time row types 13 over the
        // 12.
        breakStartHour[0] = 12, breakMinutes[0] = 60;
        ASSERT_TRUE(writeBreakTimes(rootFilePath("kkJikan.dat")).ok());
        kouzaCount = 1, kouzaNames[0] = "みずほ", kouzaIds[0] = 1;
        ASSERT_TRUE(writeBanks(busyoFilePath("本店", "kouza.dat")).ok());
        menudCount = 2;
        menudRecs[0].name = "ビール", menudRecs[0].id = 3, menudRecs[0].price = 500;
        menudRecs[1].name = "枝豆", menudRecs[1].id = 4, menudRecs[1].price = 300;
        ASSERT_TRUE(writeMenuItems(busyoFilePath("本店", "menud.dat")).ok());
        ttidSiire = 12, ttidTekiyou = 40, ttidTy = 200, ttidKouza = 1, ttidKyoutuu = 4;
        ASSERT_TRUE(writeIdCounters(rootFilePath("ttid.dat")).ok());
        // The 11,000 voucher on day 2 that the voucher book shows in grid row 1.
        append((*april)[2], {.amount = 11000, .fromKind = 2, .toKind = 1, .toId = 10});
        saveMonths();
        // A report month with 30,000 in day 2's cash sales, written together with fixed costs of
        // 1000.
        auto report = std::make_unique<NippouMonth>();
        (*report)[2].kingaku[5] = 30000;
        ASSERT_TRUE(writeNippouMonth(nippouPath("本店", 2014, 4), *report, 1000).ok());
        curBusyo = denpyouBusyo = 0;
    }
};

// what labels the row for SCOPED_TRACE; run queues the row's answers and window handlers, then
// opens the window.
struct Row {
    std::string what;
    std::function<void(TestScript&)> run;
};

// The tax dialog: a rate added on the 1st, the 2000 rate deleted, rounding up, the timing
// changed.
void taxRows(std::vector<Row>& rows) {
    const std::pair<const char*, std::function<void(TaxSettingsDialog&)>> edits[] = {
        {"10 % added from the 1st",
         [](TaxSettingsDialog& d) {
             d.dayBox()->setText("1");
             d.rateBox()->setText("10");
             d.addButton()->click();
         }},
        {"the rate deleted",
         [](TaxSettingsDialog& d) {
             clickListRow(d.rateList(), 0);
             d.deleteButton()->click();
         }},
        {"切り上げ", [](TaxSettingsDialog& d) { d.roundingOptions()[1]->click(); }},
        {"集金時", [](TaxSettingsDialog& d) {
             d.nextTab();
             d.salesTimingOptions()[1]->click();
         }}};
    // 4 ways × 4 edits gives 16 rows.
    for (Way way : {Way::Cancel, Way::Escape, Way::CloseBox, Way::FailedSave})
        for (const auto& [what, edit] : edits)
            rows.push_back(
                {std::string("税率, ") + what + ", " + wayName(way), [=](TestScript& script) {
                     // The Ok answers the message a failed save shows; it is queued before the
                     // dialog opens.
                     if (way == Way::FailedSave)
                         script.answer(Answer::Ok);
                     // The handler runs when a TaxSettingsDialog opens, so it must be registered
                     // before runModal below opens one.
                     script.window<TaxSettingsDialog>([=](TaxSettingsDialog& d) {
                         edit(d);
                         leave(d, way, d.cancelButton(), d.okButton(), d.rateBox());
                     });
                     // runModal blocks until the handler's leave has closed the dialog.
                     TaxSettingsDialog w;
                     platform::runModal(w);
                 }});
}

// 締め日 (a day typed, a day stepped) and 決算日 (the month and the day stepped); 決算日
// saves on every close, so only a failed save is a way out of it: it stays open with the date
// shown until the owner leaves it unsaved.
void closingDayRows(std::vector<Row>& rows) {
    // Box and spinner 1 are the second closing day, the one PrintTo shows.
    const std::pair<const char*, std::function<void(ClosingDaysDialog&)>> edits[] = {
        {"a day typed", [](ClosingDaysDialog& d) { d.dayBoxes()[1]->setText("15"); }},
        {"a day stepped", [](ClosingDaysDialog& d) { d.daySpinners()[1]->stepDown(); }}};
    // No Cancel here, since the dialog gets nullptr for its cancel button. 3 ways × 2 edits gives
    // 6 rows.
    for (Way way : {Way::Escape, Way::CloseBox, Way::FailedSave})
        for (const auto& [what, edit] : edits)
            rows.push_back(
                {std::string("締め日, ") + what + ", " + wayName(way), [=](TestScript& script) {
                     if (way == Way::FailedSave)
                         script.answer(Answer::Ok);
                     script.window<ClosingDaysDialog>([=](ClosingDaysDialog& d) {
                         edit(d);
                         leave(d, way, nullptr, d.okButton(), d.dayBoxes()[1]);
                     });
                     ClosingDaysDialog w;
                     platform::runModal(w);
                 }});
    const std::pair<const char*, std::function<void(FiscalYearEndDialog&)>> yearEnd[] = {
        {"the month stepped", [](FiscalYearEndDialog& d) { d.monthSpinner()->stepDown(); }},
        {"the day stepped", [](FiscalYearEndDialog& d) { d.daySpinner()->stepDown(); }}};
    // 2 edits × OK or close box gives 4 rows, each a failed save.
    for (const auto& [what, edit] : yearEnd)
        for (bool byOk : {true, false})
            rows.push_back({std::string("決算日, ") + what + ", a failed save by " +
                                (byOk ? "OK" : "the close box"),
                            [=](TestScript& script) {
                                // Two answers, used in the order the dialog asks: No to the first
                                // question, Yes to the second.
                                script.answer(Answer::No).answer(Answer::Yes);
                                script.window<FiscalYearEndDialog>([=](FiscalYearEndDialog& d) {
                                    edit(d);
                                    // Kept so the dialog can be checked to still show the stepped
                                    // date after its save failed.
                                    const QString month = d.monthBox()->text();
                                    const QString day = d.dayBox()->text();
                                    failWrites();
                                    if (byOk)
                                        d.okButton()->click();
                                    else
                                        d.close();
                                    EXPECT_TRUE(d.isOpen());
                                    EXPECT_EQ(d.monthBox()->text(), month);
                                    EXPECT_EQ(d.dayBox()->text(), day);
                                    // Closed again while writes still fail, so this close cannot
                                    // save either; the dialog must still shut.
                                    d.close();
                                    setWriteFaultHook({});
                                    EXPECT_FALSE(d.isOpen());
                                });
                                FiscalYearEndDialog w;
                                platform::runModal(w);
                            }});
}

void breakTimeRows(std::vector<Row>& rows) {
    // 3 ways, one edit: 13 typed into the first start-hour box.
    for (Way way : {Way::Escape, Way::CloseBox, Way::FailedSave})
        rows.push_back(
            {std::string("休憩時間, a start typed, ") + wayName(way), [=](TestScript& script) {
                 if (way == Way::FailedSave)
                     script.answer(Answer::Ok);
                 script.window<BreakTimeWindow>([=](BreakTimeWindow& d) {
                     d.timeBoxes()[0][0]->setText("13");
                     leave(d, way, nullptr, d.okButton(), d.timeBoxes()[0][0]);
                 });
                 BreakTimeWindow w;
                 platform::runModal(w);
             }});
}

// A register: a name inserted, the first entry moved down, the first deleted (only the insert
// where the list shown may be empty); then いいえ and はい to the leave questions, by 戻る or
// the close box, or after a save that failed.
template <class Register>
void registerRows(std::vector<Row>& rows, const char* name, std::function<void()> open,
                  int deleteQuestions, bool insertOnly = false) {
    // Insert uses editButtons()[0], delete editButtons()[1], and move down moveButtons()[1]. Each
    // delete first queues one Ok per question the register asks, deleteQuestions of them.
    const std::pair<const char*, std::function<void(Register&, TestScript&)>> edits[] = {
        {"a name inserted",
         [](Register& r, TestScript&) {
             r.nameBox()->setText("新しい名前");
             r.editButtons()[0]->click();
         }},
        {"moved down",
         [](Register& r, TestScript&) {
             clickListRow(r.nameList(), 0);
             r.moveButtons()[1]->click();
         }},
        {"deleted", [deleteQuestions](Register& r, TestScript& script) {
             for (int i = 0; i < deleteQuestions; ++i)
                 script.answer(Answer::Ok);
             clickListRow(r.nameList(), 0);
             r.editButtons()[1]->click();
         }}};
    // 3 ways × 3 edits gives 9 rows per register, or 3 when insertOnly keeps only the insert.
    for (Way way : {Way::No, Way::CloseBox, Way::FailedSaveThenNo})
        for (const auto& [what, edit] : std::span(edits).first(insertOnly ? 1 : 3))
            rows.push_back(
                {std::string(name) + ", " + what + ", " + wayName(way), [=](TestScript& script) {
                     // script is taken by reference because the edits and the answers below must
                     // go into the same script that is running the row.
                     script.window<Register>([=, &script](Register& r) {
                         edit(r, script);
                         // The Ok answers the failed save's message; the hook is cleared before
                         // the leave questions.
                         if (way == Way::FailedSaveThenNo) {
                             script.answer(Answer::Ok);
                             failWrites();
                             r.saveButton()->click();
                             setWriteFaultHook({});
                         }
                         // No and then Yes for the leave questions, queued before 戻る or the close
                         // box asks them.
                         script.answer(Answer::No).answer(Answer::Yes);
                         if (way == Way::CloseBox)
                             r.close();
                         else
                             r.backButton()->click();
                         EXPECT_FALSE(r.isOpen());
                     });
                     // Opens the register; the handler registered above then runs on it.
                     open();
                 }});
}

// The voucher book: an amount typed over the 11,000, the voucher deleted; いいえ on 戻る, or
// after a failed save.
void voucherBookRows(std::vector<Row>& rows) {
    const std::pair<const char*, std::function<void(VoucherBook&)>> edits[] = {
        {"an amount typed",
         [](VoucherBook& w) {
             // Grid row 1 is the 11,000 voucher; row 0 holds the headings. Return commits the
             // typed 22000.
             clickCell(*w.voucherGrid(), 1, VoucherBook::kAmountCol);
             w.amountEditor()->clear();
             typeText(w.amountEditor(), "22000");
             sendKey(w.amountEditor(), Qt::Key_Return);
         }},
        {"the voucher deleted", [](VoucherBook& w) {
             clickCell(*w.voucherGrid(), 1, VoucherBook::kNoteCol);
             w.deleteButton()->click();
         }}};
    for (Way way : {Way::No, Way::FailedSaveThenNo})
        for (const auto& [what, edit] : edits)
            rows.push_back(
                {std::string("伝票, ") + what + ", " + wayName(way), [=](TestScript& script) {
                     // Queued in the order asked: Yes to save and Ok to the failure for the first
                     // close, whose save fails and leaves the window open; then No for the second
                     // close.
                     if (way == Way::FailedSaveThenNo)
                         script.answer(Answer::Yes).answer(Answer::Ok);
                     script.answer(Answer::No);
                     script.window<VoucherBook>([=](VoucherBook& w) {
                         edit(w);
                         if (way == Way::FailedSaveThenNo) {
                             failWrites();
                             w.closeWindow();
                             setWriteFaultHook({});
                             EXPECT_TRUE(w.isOpen());
                         }
                         w.closeWindow();
                         EXPECT_FALSE(w.isOpen());
                     });
                     openVoucherBook();
                 }});
}

// The daily report: the day's cash sales typed; いいえ on closing.
void dailyReportRows(std::vector<Row>& rows) {
    // The day is stepped off before いいえ, so that its cash sales are in the month in memory.
    rows.push_back({"日報, cash sales typed, the day stepped, いいえ", [](TestScript& script) {
                        script.answer(Answer::No);
                        script.window<DailyReportWindow>([](DailyReportWindow& w) {
                            // Kept before the step moves curDay on.
                            const int typedOn = curDay;
                            w.amounts()->box(5)->setText("45000");
                            w.dateNavigator()->boxes()->spinner(platform::DatePart::Day)->stepUp();
                            // Stepping the day must have stored the typed figure into the month in
                            // memory, so the いいえ that follows has something in memory to discard.
                            EXPECT_EQ(nippouMonth[typedOn].kingaku[5], 45000);
                            w.closeWindow();
                            EXPECT_FALSE(w.isOpen());
                        });
                        DailyReportWindow w;
                        platform::runModal(w);
                    }});
}

} // namespace

TEST_F(WaysOutTest, AWayOutThatSavesNothingLeavesWhatTheFilesHold) {
    std::vector<Row> rows;
    taxRows(rows);
    closingDayRows(rows);
    breakTimeRows(rows);
    // The last argument is how many questions a delete asks in each register.
    registerRows<SupplierRegister>(rows, "仕入先", openSupplierRegister, 2);
    registerRows<AccountTitleRegister>(
        rows, "勘定科目", [] { openAccountTitleRegister(2); }, 1);
    registerRows<BankRegister>(rows, "銀行", openBankRegister, 1);
    registerRows<SubAccountRegister>(
        rows, "補助科目", [] { openSubAccountRegister(3); }, 2, true);
    registerRows<MenuItemRegister>(rows, "メニュー", openMenuItemRegister, 2);
    voucherBookRows(rows);
    dailyReportRows(rows);

    // Every file the windows read or write. Its bytes are taken once, after SetUp, and each row
    // must leave them unchanged.
    const std::vector<std::string> files = {rootFilePath("opt.dat"),
                                            busyoFilePath("本店", "simebi.dat"),
                                            busyoFilePath("本店", "kesan.dat"),
                                            rootFilePath("kkJikan.dat"),
                                            rootFilePath("siire.dat"),
                                            rootFilePath("tekiyou.dat"),
                                            busyoFilePath("本店", "kouza.dat"),
                                            rootFilePath("ty.dat"),
                                            busyoFilePath("本店", "menud.dat"),
                                            rootFilePath("ttid.dat"),
                                            denpyouPath("本店", 2014, 4),
                                            nippouPath("本店", 2014, 4)};
    std::vector<std::string> bytes;
    for (const std::string& f : files)
        bytes.push_back(readBytes(f));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the files, not from whatever the previous row left in memory.
        readTheFiles();
        const Held before = heldNow();
        {
            TestScript script;
            row.run(script);
            // done() must hold, so a row whose window or question never came fails.
            EXPECT_TRUE(script.done());
        }
        const Held after = heldNow();
        // Memory after the row must equal a fresh read of the files, and also the state before the
        // row.
        EXPECT_EQ(after, heldInTheFiles());
        EXPECT_EQ(after, before);
        EXPECT_EQ(after.taxShownFor11000, 523); // 5 %, rounded down
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(readBytes(files[i]), bytes[i]) << files[i];
    }
}

// 税率 from the voucher book's menu, 10 % added from the 1st and the dialog closed by its close
// box: the voucher book goes on at the rate opt.dat holds, and a save stores that tax.
TEST_F(WaysOutTest, TheVoucherBookShowsTheRateOfTheFileAfterTheTaxDialogIsClosedUnsaved) {
    // The tax dialog's handler is registered inside the voucher book's, so it is waiting when the
    // menu opens the dialog.
    TestScript script;
    QString heading, tax;
    script.window<VoucherBook>([&](VoucherBook& w) {
        script.window<TaxSettingsDialog>([](TaxSettingsDialog& d) {
            d.dayBox()->setText("1");
            d.rateBox()->setText("10");
            d.addButton()->click();
            d.close();
        });
        // Third menu of the bar, second item.
        w.menuBar()->actions()[2]->menu()->actions()[1]->trigger(); // 税率(&T)
        // Row 0 of the tax column holds the heading; row 1 holds the 11,000 voucher's tax.
        heading = cell(w, 0, VoucherBook::kTaxCol);
        tax = cell(w, 1, VoucherBook::kTaxCol);
        clickCell(*w.voucherGrid(), 1, VoucherBook::kAmountCol);
        w.amountEditor()->clear();
        typeText(w.amountEditor(), "10500");
        sendKey(w.amountEditor(), Qt::Key_Return);
        // Yes to saving when the book closes, so the typed 10,500 is written with the tax the book
        // computes.
        script.answer(Answer::Yes);
        w.closeWindow();
        EXPECT_FALSE(w.isOpen());
    });
    openVoucherBook();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(heading, QStringLiteral("消費税( 5%)"));
    EXPECT_EQ(tax, "523");
    auto saved = std::make_unique<DenpyouMonth>();
    ASSERT_TRUE(readDenpyouMonth(denpyouPath("本店", 2014, 4), *saved).ok());
    // 10,500 × 5 / 105 gives exactly 500, so any rate other than the file's 5 % would store a
    // different tax.
    EXPECT_EQ((*saved)[2].tax[0], 500); // 5 % of 10500
    // The file must still hold exactly the one-rate table SetUp wrote.
    EXPECT_EQ(readBytes(rootFilePath("opt.dat")), " 1\r\n 2000\r\n 1\r\n 1\r\n 5\r\n 0\r\n 0\r\n");
}
