/*
 * Runs the monthly summary over one closing-day month. The shown year and month start at today's
 * and move only by the two buttons. The closing day lives in the shared simeGenkin, which the box
 * rewrites on each change. Each recalculation records that day in periodShown, so a print
 * recalculates first only when the day has changed since, while a month step recalculates at once.
 */
#include "monthly_summary_window.h"

#include "platform/system/clock.h"
#include "platform/windows/file_names.h"
#include "storage/display_format.h"
#include "storage/state.h"

namespace lukana {

using namespace platform;

namespace {

QString str(int value) {
    return QString::fromStdString(Str(value));
}

} // namespace

MonthlySummaryWindow::MonthlySummaryWindow(QWidget* parent)
    : SummaryWindow(DateForm::MonthDay, QStringLiteral("どこから"), QStringLiteral("どこへ"),
                    parent),
      periodCaption_(new QLabel(this)), closingDay_(new ClosingDayBox(this)),
      previousMonthButton_(new QPushButton(QStringLiteral("前の月"), this)),
      nextMonthButton_(new QPushButton(QStringLiteral("次の月"), this)) {
    setWindowTitle(QStringLiteral("月間支出集計"));
    layOut(periodCaption_, QStringLiteral("締め日"), closingDay_,
           {previousMonthButton_, nextMonthButton_});
    // Only the shared value changes here; the list waits for 再計算 or a print.
    closingDay_->onChange([this] { simeGenkin = closingDay_->day(); });
    connect(previousMonthButton_, &QPushButton::clicked, this, [this] { stepShownMonth(-1); });
    connect(nextMonthButton_, &QPushButton::clicked, this, [this] { stepShownMonth(1); });
}

void MonthlySummaryWindow::formLoad() {
    fillFilters();
    closingDay_->box()->setText(QString::number(simeGenkin));
    const CalendarDay now = today();
    shown_ = {now.year, now.month};
    daysInMonth = shown_.days();
    recalculate();
}

void MonthlySummaryWindow::stepShownMonth(int delta) {
    const ShownMonth next = stepMonth(shown_, delta);
    // When stepMonth returns the same month, no step was possible, so nothing is recalculated.
    if (next.year == shown_.year && next.month == shown_.month)
        return;
    shown_ = next;
    daysInMonth = shown_.days();
    recalculate();
}

void MonthlySummaryWindow::periodShown() {
    // Days 1 to 30 give a period that starts the day after in the previous month: closing day 20
    // with May shown reads 4月21日～5月20日. Any other value lists the whole calendar month.
    const int c = listedClosingDay_ = simeGenkin;
    if (c >= 1 && c <= 30)
        periodCaption_->setText(str(shown_.prevMonth()) + "月" + str(c + 1) + "日～" +
                                str(shown_.month) + "月" + str(c) + "日");
    else
        periodCaption_->setText(str(shown_.month) + "月 1日～" + str(shown_.month) + "月" +
                                str(shown_.days()) + "日");
}

bool MonthlySummaryWindow::periodChangedSinceListed() const {
    return simeGenkin != listedClosingDay_;
}

std::vector<MonthSpan> MonthlySummaryWindow::periodSpans() {
    return closingDayMonths(shown_, simeGenkin);
}

QString MonthlySummaryWindow::filePeriod() const {
    return platform::fileDate(shown_.year, shown_.month);
}

QString MonthlySummaryWindow::printTitle() const {
    return str(shown_.year) + "年" + str(shown_.month) + QStringLiteral("月　種別");
}

} // namespace lukana
