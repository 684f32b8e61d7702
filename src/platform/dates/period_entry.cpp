/*
 * Puts two full-date DateBoxes side by side, the first captioned "日～" so the row reads as from–to.
 * Every taken move of either date is forwarded to the one changed_ handler. The guard and loading
 * are applied to both dates, and each date keeps its own typing and commit.
 */
#include "platform/dates/period_entry.h"

#include "platform/controls/text_box.h"

#include <QHBoxLayout>

namespace lukana::platform {

PeriodEntry::PeriodEntry(QWidget* parent)
    : QWidget(parent),
      dates_{
          new DateBoxes(DateBoxes::Parts::YearMonthDay,
                        {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日～")}, this),
          new DateBoxes(DateBoxes::Parts::YearMonthDay,
                        {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")}, this)} {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (DateBoxes* d : dates_) {
        row->addWidget(d);
        d->onMoved([this] {
            if (changed_)
                changed_();
        });
    }
    row->addStretch();
}

// Both dates share the same guard pointer, so one counter stops carry and reports on the whole
// period.
void PeriodEntry::setGuard(const int* guard) {
    for (DateBoxes* d : dates_)
        d->setGuard(guard);
}

// Index must be 0 or 1 (std::array's [] is unchecked). All three boxes exist because both dates
// are YearMonthDay.
QStringList PeriodEntry::boxTexts(int index) const {
    const DateBoxes* d = dates_[index];
    return {d->box(DatePart::Year)->text(), d->box(DatePart::Month)->text(),
            d->box(DatePart::Day)->text()};
}

// setDate fires no onMoved, so loading never reaches changed_.
void PeriodEntry::setDates(const SpinDate& from, const SpinDate& to) {
    dates_[0]->setDate(from);
    dates_[1]->setDate(to);
}

} // namespace lukana::platform
