/*
 * Builds a row of DateBoxes followed, for layouts with a day, by a weekday label and the caption
 * "曜日". The boxes' onMoved is taken here, so the weekday label is refreshed before the owner's
 * moved_ handler runs. setDate loads the date quietly, so it refreshes the weekday itself.
 */
#include "platform/dates/date_navigator.h"

#include "storage/routines.h"

#include <QHBoxLayout>
#include <QLabel>

namespace lukana::platform {

QString weekdayName(const SpinDate& date) {
    static const QString kDays = QStringLiteral("日月火水木金土");
    // A date that is no calendar date gives an empty label instead of indexing kDays.
    if (!isValidDate(date.year, date.month, date.day))
        return {};
    return QString(kDays[weekday(date.year, date.month, date.day)]);
}

DateNavigator::DateNavigator(DateBoxes::Parts parts, QStringList captions, QWidget* parent)
    : QWidget(parent) {
    // Captions are filled only when the caller passes none: one per box the layout has, in box
    // order, as DateBoxes takes them.
    if (captions.isEmpty()) {
        if (parts != DateBoxes::Parts::MonthDay)
            captions << QStringLiteral("年");
        captions << QStringLiteral("月");
        if (parts != DateBoxes::Parts::YearMonth)
            captions << QStringLiteral("日");
    }
    boxes_ = new DateBoxes(parts, captions, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(boxes_);
    if (parts != DateBoxes::Parts::YearMonth) {
        weekday_ = new QLabel(this);
        weekday_->setMinimumWidth(16);
        row->addWidget(weekday_);
        row->addWidget(new QLabel(QStringLiteral("曜日"), this));
    }
    row->addStretch();
    boxes_->onMoved([this] {
        showWeekday();
        if (moved_)
            moved_();
    });
    showWeekday();
}

void DateNavigator::setDate(const SpinDate& date) {
    boxes_->setDate(date);
    showWeekday();
}

void DateNavigator::showWeekday() {
    if (weekday_)
        weekday_->setText(weekdayName(boxes_->date()));
}

} // namespace lukana::platform
