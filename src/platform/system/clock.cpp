/*
 * today() returns the day set by setToday when there is one, and otherwise the system's current
 * local date.
 */
#include "platform/system/clock.h"

#include <QDate>

namespace lukana::platform {
namespace {
std::optional<CalendarDay> fixedToday;
}

CalendarDay today() {
    if (fixedToday)
        return *fixedToday;
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

void setToday(std::optional<CalendarDay> day) {
    fixedToday = day;
}

} // namespace lukana::platform
