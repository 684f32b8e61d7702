/*
 * Keeps a copy of the working month and its fixed costs as their file last held them, so that
 * unsaved edits can be detected or dropped. It also posts one day into the voucher month. damaged_
 * learns from load which files could not be read, and save asks it before writing. keep runs after
 * each load and after each successful save only, so a failed write leaves unchanged false.
 */
#include "month_files.h"

#include "posting.h"
#include "storage/routines.h"

namespace lukana {

std::vector<DamagedFile> DailyMonthFiles::load(const std::string& departmentName, int year,
                                               int month, NippouMonth& before) {
    // The files are read in this order: the month before, then the working month.
    const YearMonth monthAgo = monthBefore(year, month);
    // A damaged month before would carry 0 into day 1 without a word, and day 1 would store it.
    double beforeCosts = 0;
    // Both load results go in together, month before first, which gives the order of the returned
    // list.
    std::vector<DamagedFile> damaged = moveAsideUnreadable(
        {loadNippouMonthInto(departmentName, monthAgo.year, monthAgo.month, before, beforeCosts),
         loadNippouMonth(departmentName, year, month)});
    damaged_.reset(damaged);
    keep();
    return damaged;
}

Status DailyMonthFiles::save(const std::string& departmentName, int year, int month) {
    const std::string path = nippouPath(departmentName, year, month);
    // A damaged file still under the plain name is refused here, so it is never written over.
    if (Status refused = damaged_.check(path); !refused)
        return refused;
    Status written = writeNippouMonth(path, nippouMonth, koteihi);
    if (written)
        keep();
    return written;
}

void DailyMonthFiles::keep() {
    // kept_ is created on the first keep. Until then unchanged is false and dropUnsaved does
    // nothing.
    if (!kept_)
        kept_ = std::make_unique<NippouMonth>();
    *kept_ = nippouMonth;
    keptCosts_ = koteihi;
}

void DailyMonthFiles::dropUnsaved() {
    if (!kept_)
        return; // nothing loaded yet
    nippouMonth = *kept_;
    koteihi = keptCosts_;
}

bool DailyMonthFiles::unchanged() const {
    return kept_ && nippouMonth == *kept_ && koteihi == keptCosts_;
}

PostingOutcome postIntoVoucherMonth(const std::string& departmentName, int year, int month, int day,
                                    const NippouDay& record) {
    PostingOutcome outcome;
    outcome.damaged = moveAsideUnreadable(loadDenpyouMonth(departmentName, year, month));
    // A voucher file that could not be read and could not be moved aside is left alone: nothing is
    // posted and nothing is written.
    if (outcome.damaged && !outcome.damaged->movedTo) {
        outcome.skipped = true;
        return outcome;
    }
    // A day outside 1..31 still writes the loaded month, but posts nothing.
    if (day < 1 || day > 31) {
        outcome.written = writeDenpyouMonth(denpyouPath(departmentName, year, month), denpyouMonth);
        return outcome;
    }
    // A copy of the day taken before posting, so that a failed write can put denpyouMonth back as
    // it was.
    const DenpyouDay unposted = denpyouMonth[day];
    outcome.posted = postDailyReportDay(record, salesTiming, siireCount, siireIds, siirePayKind,
                                        denpyouMonth[day]);
    outcome.written = writeDenpyouMonth(denpyouPath(departmentName, year, month), denpyouMonth);
    if (!outcome.written)
        denpyouMonth[day] = unposted;
    return outcome;
}

} // namespace lukana
