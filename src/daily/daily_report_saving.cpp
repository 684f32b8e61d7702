// The save question, the copy of the screen into the day's record, the write of the month and
// the posting of the shown day into vouchers.
#include "amount_panel.h"
#include "daily_report_window.h"
#include "day_list_grid.h"

#include "platform/controls/combo_box.h"
#include "platform/text/text.h"
#include "platform/windows/damaged_file.h"
#include "platform/windows/message_box.h"

namespace lukana {

using namespace platform;

SaveAnswer DailyReportWindow::askToSave() {
    if (reportChanged != 0) {
        // Typed back to what the file holds: there is nothing to save or to ask about.
        storeShownDay();
        if (monthFiles_.unchanged())
            reportChanged = 0;
    }
    const bool changed = reportChanged != 0;
    const SaveAnswer answer = platform::askToSave(reportChanged, [this] {
        storeShownDay();
        return saveMonth();
    });
    // Leaving without a save leaves the month in memory as its file holds it.
    if (answer == SaveAnswer::Discarded || (answer == SaveAnswer::Saved && !changed))
        monthFiles_.dropUnsaved();
    return answer;
}

void DailyReportWindow::storeShownDay() {
    if (department_ < 0 || curDay < 1 || curDay > 31)
        return;
    amounts_->commitFixedCosts(); // the month's days first, then the screen over the shown one
    koteihi = finiteOrZero(sheet_.fixedCosts());
    NippouDay day = screenRecord();
    // Only looked at, or every value put back as it was: the day stays as the month holds it,
    // and a day never saved stays unsaved.
    if (day == *asShown_)
        return;
    shownRecord() = day;
    *asShown_ = day;
}

NippouDay DailyReportWindow::screenRecord() {
    NippouDay day = shownRecord();
    for (DayListGrid* list : {payments(), deposits(), withdrawals(), creditSales()})
        storeLineAmounts(day, list->list(), list->amounts());
    for (int i : kAmountBoxes)
        day.kingaku[i] = finiteOrZero(sheet_.value(i));
    if (weatherChoice_->listIndex() >= 0)
        day.sentaku[1] = weatherChoice_->listIndex();
    const int staff = staffChoice_->listIndex();
    if (staff >= 0 && staff < kanriCount)
        day.sentaku[2] = kanriIds[staff];
    return day;
}

bool DailyReportWindow::saveMonth() {
    const Status saved = monthFiles_.save(departmentName_, curYear, curMonth);
    if (!saved) {
        msgBox(QStringLiteral("%1 を保存できませんでした。\r%2")
                   .arg(platform::fileNameText(nippouPath(departmentName_, curYear, curMonth)),
                        QString::fromStdString(saved.message())),
               Buttons::Ok, Icon::Critical);
        return false;
    }
    postShownDay();
    return true;
}

void DailyReportWindow::postShownDay() {
    const PostingOutcome out =
        postIntoVoucherMonth(departmentName_, curYear, curMonth, curDay, shownRecord());
    if (out.damaged)
        tellDamagedFile(
            *out.damaged, false,
            QStringLiteral("この日は伝票に記帳していません（伝票処理の「日報会計の吸収」で"
                           "後から取り込めます）。"));
    if (!out.skipped && !out.written)
        msgBox(QStringLiteral("%1 を保存できませんでした。この日は伝票に記帳されていません。\r%2")
                   .arg(platform::fileNameText(denpyouPath(departmentName_, curYear, curMonth)),
                        QString::fromStdString(out.written.message())),
               Buttons::Ok, Icon::Critical);
}

} // namespace lukana
