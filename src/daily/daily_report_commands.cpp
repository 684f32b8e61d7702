// The buttons that open other windows: the credit-customer register, the voucher book and
// the guest slips with the take-over of their totals.
#include "amount_panel.h"
#include "core/slip_totals.h"
#include "daily_report_window.h"
#include "day_list_grid.h"
#include "openers.h"

#include "platform/text/text.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "registers/openers.h"
#include "storage/display_format.h"
#include "storage/state.h"

namespace lukana {

using namespace platform;

void DailyReportWindow::onCustomerRegisterClicked() {
    hideEditors();
    openCreditCustomerRegister();
    // Lines already in the grid keep their names and customers.
    fillCustomerList();
}

void DailyReportWindow::onVoucherBookClicked() {
    hideEditors();
    const auto& open = dailyReportLinks().voucherBook;
    if (!open)
        return;
    setMousePointer(Pointer::Busy);
    open(); // unsaved edits stay in memory; activation puts the date back
}

void DailyReportWindow::onSlipsClicked() {
    hideEditors();
    const auto& open = dailyReportLinks().guestSlips;
    if (!open)
        return;
    // Slips changed and put back as they were (an entry slip left by Escape) ask nothing.
    const NippouDay before = shownRecord();
    open(departmentName_);
    if (detailChanged != 1 || shownRecord() == before)
        return;
    if (msgBox(QStringLiteral("詳細情報の客数と売り上げを日報に反映させますか"), Buttons::YesNo,
               Icon::Question, std::nullopt, QStringLiteral("反映確認")) == Answer::Yes)
        takeOverSlipTotals();
}

void DailyReportWindow::takeOverSlipTotals() {
    const SlipTotals t = slipTotals(shownRecord());
    sheet_.write(12, plainDecimal(t.groups));
    sheet_.write(13, plainDecimal(finiteOrZero(t.persons)));
    sheet_.write(5, plainDecimal(finiteOrZero(t.cash)));
    sheet_.write(6, plainDecimal(finiteOrZero(t.card)));
    // 売掛金合計 is the credit-sales list's total: the slips' credit only tells where the list
    // falls short of them.
    const double listed = creditSales()->total();
    const double credit = finiteOrZero(t.credit);
    if (credit != listed)
        msgBox(QStringLiteral("詳細情報の掛売 %1 円と売掛金の一覧の合計 %2 円が合っていません。"
                              "売掛金合計は売掛金の一覧の合計のままです。")
                   .arg(platform::toQString(Format(credit, "###,##0")),
                        platform::toQString(Format(listed, "###,##0"))),
               Buttons::Ok, Icon::Warning, std::nullopt, QStringLiteral("反映確認"));
}

} // namespace lukana
