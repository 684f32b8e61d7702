/*
 * Lists a period of whole days entered in a PeriodEntry. The window opens on defaultPeriod for the
 * current date and the accounting closing month and day. Each recalculation copies the entry's
 * dates into listedFrom_ and listedTo_, and the spans, the file name and the print title read them
 * from there, so they name the period last listed.
 */
#include "period_list_window.h"

#include "platform/windows/file_names.h"
#include "storage/state.h"

namespace lukana {

using namespace platform;

PeriodListWindow::PeriodListWindow(QWidget* parent)
    : SummaryWindow(DateForm::YearMonthDay, QStringLiteral("出金元"), QStringLiteral("入金先"),
                    parent),
      periodEntry_(new PeriodEntry(this)) {
    setWindowTitle(QStringLiteral("期間集計表"));
    periodEntry_->setGuard(&hyoujiChu);
    layOut(nullptr, QStringLiteral("計算期間"), periodEntry_, {});
}

void PeriodListWindow::formLoad() {
    fillFilters();
    const VoucherDateSpan p = defaultPeriod(curYear, curMonth, curDay, kesanTuki, kesanBi);
    // hyoujiChu is the guard given to the entry in the constructor; it is 1 only while the default
    // dates are set and is cleared before the recalculation.
    hyoujiChu = 1;
    periodEntry_->setDates({p.start.year, p.start.month, p.start.day},
                           {p.end.year, p.end.month, p.end.day});
    hyoujiChu = 0;
    recalculate();
}

void PeriodListWindow::periodShown() {
    listedFrom_ = periodEntry_->spinnerDate(0);
    listedTo_ = periodEntry_->spinnerDate(1);
}

bool PeriodListWindow::takePeriod() {
    // The second date is committed only if the first was taken.
    return periodEntry_->date(0)->commit() && periodEntry_->date(1)->commit();
}

bool PeriodListWindow::periodChangedSinceListed() const {
    return periodEntry_->spinnerDate(0) != listedFrom_ || periodEntry_->spinnerDate(1) != listedTo_;
}

std::vector<MonthSpan> PeriodListWindow::periodSpans() {
    return periodMonths({{listedFrom_.year, listedFrom_.month, listedFrom_.day},
                         {listedTo_.year, listedTo_.month, listedTo_.day}});
}

QString PeriodListWindow::filePeriod() const {
    return platform::fileDate(listedFrom_.year, listedFrom_.month, listedFrom_.day) +
           QStringLiteral("-") + platform::fileDate(listedTo_.year, listedTo_.month, listedTo_.day);
}

QString PeriodListWindow::printTitle() const {
    auto date = [](const SpinDate& d) {
        return QStringLiteral("%1年%2月%3日").arg(d.year).arg(d.month).arg(d.day);
    };
    return date(listedFrom_) + QStringLiteral("～") + date(listedTo_) + QStringLiteral("　　種別");
}

} // namespace lukana
