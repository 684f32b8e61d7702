/*
 * Keeps the shown voucher month in the shared denpyouMonth and the month before in a table of its
 * own, both filled by load. A copy of denpyouMonth as last loaded or saved lets dropUnsaved undo
 * edits. Saves first pass the guard of damaged files met on the last load.
 */
#include "voucher_months.h"

#include "storage/months.h"
#include "storage/routines.h"

namespace lukana {

VoucherMonths::VoucherMonths() : previous_(std::make_unique<DenpyouMonth>()) {}

std::vector<DamagedFile> VoucherMonths::load(const std::string& departmentName, int year,
                                             int month) {
    const YearMonth monthAgo = monthBefore(year, month);
    previousYear_ = monthAgo.year;
    previousMonth_ = monthAgo.month;
    std::vector<DamagedFile> damaged = moveAsideUnreadable(
        {loadDenpyouMonthInto(departmentName, previousYear_, previousMonth_, *previous_),
         loadDenpyouMonth(departmentName, year, month)});
    // The guard is reset on each load, so save checks only against the files this load met.
    damaged_.reset(damaged);
    previousDays_ = Nissuu(previousYear_, previousMonth_);
    keep();
    return damaged;
}

Status VoucherMonths::save(const std::string& departmentName, int year, int month) {
    const std::string path = denpyouPath(departmentName, year, month);
    if (Status refused = damaged_.check(path); !refused)
        return refused;
    Status written = writeDenpyouMonth(path, denpyouMonth);
    // The copy is refreshed only after a successful write, so after a failed save dropUnsaved
    // still returns to the file's contents.
    if (written)
        keep();
    return written;
}

void VoucherMonths::keep() {
    if (!kept_)
        kept_ = std::make_unique<DenpyouMonth>();
    *kept_ = denpyouMonth;
}

void VoucherMonths::dropUnsaved() {
    if (kept_)
        denpyouMonth = *kept_;
}

} // namespace lukana
