#pragma once
// A day of twelve guest slips of one guest each, the men, women, boys and girls in turn, who
// came at 10:59 and left at 23:58, each paying the same.
#include "daily/core/guest_slips.h"
#include "storage/state.h"

inline lukana::NippouDay twelveSlipsPaying(double paid) {
    using namespace lukana;
    NippouDay day;
    day.slipCount = 12;
    for (int s = 0; s < day.slipCount; ++s) {
        SlipValues& v = day.slipValues[s];
        v[kSlipMen + s % 4] = 1;
        v[kSlipArrivalHour] = 10;
        v[kSlipArrivalMinute] = 59;
        v[kSlipDepartureHour] = 23;
        v[kSlipDepartureMinute] = 58;
        v[kSlipPaid] = paid;
    }
    return day;
}
