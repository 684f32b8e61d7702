/*
 * Loads and saves two kinds of month file: a daily-report month (NippouMonth plus a fixed-cost
 * value) and a voucher month (DenpyouMonth). Both are ordered streams of values handled through
 * TextReader and TextWriter. A month is cleared before each read; the first section must parse,
 * and later sections fill in as far as the file goes. Writes build the whole text in a TextWriter
 * and commit it to the path. Loads try the plain file name, then the older one, and record an
 * unreadable plain file so moveAsideUnreadable can set it aside.
 */
#include "months.h"

#include "atomic_file.h"
#include "paths.h"
#include "text_format.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include <cerrno>
#include <sys/stat.h>

namespace lukana {
namespace {

// ---------------------------------------------------------------------------------------
// Clearing

// A day of daily reports holds only numbers, whose zero is all bits zero: the whole month is
// cleared at once.
static_assert(std::is_trivially_copyable_v<NippouDay> && std::numeric_limits<double>::is_iec559,
              "a day of daily reports is cleared byte by byte");

void clearNippou(NippouMonth& month, double& fixedCosts) {
    fixedCosts = 0;
    // The static_assert above allows memset: every field is a number, and IEEE zero is all zero
    // bits.
    std::memset(static_cast<void*>(month.data()), 0, sizeof month);
}

// Cleared field by field because note holds strings, which memset may not touch; kept is reset to
// its default value.
void clearDenpyouDay(DenpyouDay& day) {
    day.denpyouCount = 0;
    day.toKind.fill(0);
    day.toId.fill(0);
    day.amount.fill(0);
    day.tax.fill(0);
    day.entryType.fill(0);
    day.fromKind.fill(0);
    day.fromId.fill(0);
    day.accountId.fill(0);
    day.subAccountId.fill(0);
    for (auto& note : day.note)
        if (!note.empty())
            note.clear(); // keeps the string's storage for the next read
    day.taxExempt.fill(0);
    day.kept.fill({});
}

void clearDenpyou(DenpyouMonth& month) {
    for (auto& day : month)
        clearDenpyouDay(day);
}

Status readFailure(const TextReader& reader, const std::string& path) {
    return Status::failure(reader.error() + ": " + path);
}

Status noPath() {
    return Status::failure("ファイルの場所がありません");
}

// ---------------------------------------------------------------------------------------
// Daily-report month

constexpr int kFirstKingaku = 25; // item 2 holds positions 0..24, item 9 positions 25..40

// Items 1 and 2: koteihi, then per day kingaku 0..24 and sentaku 0..2.
bool readNippouFirstSection(TextReader& r, NippouMonth& month, double& fixedCosts) {
    // fixedCosts comes first, then days 1 to 31 in order. An early false leaves what was read in
    // place, and readMonthFile turns it into a failure.
    if (!r.readDouble(fixedCosts))
        return false;
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = month[d];
        for (int k = 0; k < kFirstKingaku; ++k)
            if (!r.readDouble(day.kingaku[k]))
                return false;
        for (int& s : day.sentaku)
            if (!r.readLong(s))
                return false;
    }
    return true;
}

// A count, then count x [first, Double]: an id column is written Long, an amount column Double
// (items 3 and 5 to 8).
bool readLine(TextReader& r, int& value) {
    return r.readLong(value);
}
bool readLine(TextReader& r, double& value) {
    return r.readDouble(value);
}

template <typename First>
bool readPairLines(TextReader& r, int& count, std::array<First, kNippouLineCapacity>& firsts,
                   std::array<double, kNippouLineCapacity>& amounts) {
    // readCount rejects a count above kNippouLineCapacity before any entry is read, so firsts and
    // amounts are never indexed past their ends. readLine picks Long or Double by the element type
    // of firsts.
    if (!r.readCount(count, kNippouLineCapacity))
        return false;
    for (int i = 0; i < count; ++i)
        if (!readLine(r, firsts[i]) || !r.readDouble(amounts[i]))
            return false;
    return true;
}

// Items 3 to 10. Each count is checked against its capacity before its entries are read; a
// failure ends the read, what was read so far staying in the month.
bool readNippouLaterPasses(TextReader& r, NippouMonth& month) {
    // 3: payment lines
    for (int d = 1; d <= 31; ++d)
        if (!readPairLines(r, month[d].kaidasiCount, month[d].kaidasiSiireId, month[d].kaidasiGaku))
            return false;
    // 4: their exempt flags, by the count of item 3
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = month[d];
        // Item 4 has no count of its own; it is read by kaidasiCount from item 3, so the two items
        // must stay in this order.
        for (int i = 0; i < day.kaidasiCount; ++i)
            if (!r.readInteger(day.kaidasiHikazei[i]))
                return false;
    }
    // 5 to 7: deposits, withdrawals, credit sales
    for (int d = 1; d <= 31; ++d)
        if (!readPairLines(r, month[d].nyukinCount, month[d].nyukinKouza, month[d].nyukinGaku))
            return false;
    for (int d = 1; d <= 31; ++d)
        if (!readPairLines(r, month[d].hikidasiCount, month[d].hikidasiKouza,
                           month[d].hikidasiGaku))
            return false;
    for (int d = 1; d <= 31; ++d)
        if (!readPairLines(r, month[d].urikakeCount, month[d].urikakeKyaku, month[d].urikakeGaku))
            return false;
    // 8: reserve pairs
    for (int d = 1; d <= 31; ++d)
        if (!readPairLines(r, month[d].yobiCount, month[d].yobi1, month[d].yobi2))
            return false;
    // 9: amounts 25..40
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = month[d];
        // kingaku is split across two items: positions 0..24 came in item 2, and this reads 25 up
        // to kKingakuCount.
        for (int k = kFirstKingaku; k < kKingakuCount; ++k)
            if (!r.readDouble(day.kingaku[k]))
                return false;
    }
    // 10: guest slips with their order lines
    for (int d = 1; d <= 31; ++d) {
        NippouDay& day = month[d];
        // Counts are nested: slipCount is bounded by kSlipCapacity and each slip's lineCount by
        // kSlipLineCapacity, each checked before its entries are read.
        if (!r.readCount(day.slipCount, kSlipCapacity))
            return false;
        for (int t = 0; t < day.slipCount; ++t) {
            for (double& v : day.slipValues[t])
                if (!r.readDouble(v))
                    return false;
            if (!r.readCount(day.lineCount[t], kSlipLineCapacity))
                return false;
            for (int c = 0; c < day.lineCount[t]; ++c)
                if (!r.readInteger(day.lineMenu[t][c]) || !r.readInteger(day.lineQty[t][c]))
                    return false;
        }
    }
    return true;
}

// A count written before, walked again (item 4, passes 2 to 7 of the vouchers).
int walkCount(int value, int capacity) {
    // Example: -3 gives 0, and a count past capacity gives capacity, so the loop over a reused
    // count stays within the arrays.
    return std::clamp(value, 0, capacity);
}

void writeLine(TextWriter& w, int value) {
    w.putLong(value);
}
void writeLine(TextWriter& w, double value) {
    w.putDouble(value);
}

template <typename First>
void writePairLines(TextWriter& w, int count, const std::array<First, kNippouLineCapacity>& firsts,
                    const std::array<double, kNippouLineCapacity>& amounts) {
    // The capacity is passed to putCount, and its return value, not the stored count, bounds the
    // loop.
    count = w.putCount(count, kNippouLineCapacity);
    for (int i = 0; i < count; ++i) {
        writeLine(w, firsts[i]);
        w.putDouble(amounts[i]);
    }
}

// Writes items 1 to 10 in the order readNippouFirstSection and readNippouLaterPasses read them. A
// change of order or type here must be made there too, or existing files read back as shifted
// values.
void writeNippou(TextWriter& w, const NippouMonth& month, double fixedCosts) {
    // 1, 2
    w.putDouble(fixedCosts);
    for (int d = 1; d <= 31; ++d) {
        const NippouDay& day = month[d];
        for (int k = 0; k < kFirstKingaku; ++k)
            w.putDouble(day.kingaku[k]);
        for (int s : day.sentaku)
            w.putLong(s);
    }
    // 3, 4
    for (int d = 1; d <= 31; ++d)
        writePairLines(w, month[d].kaidasiCount, month[d].kaidasiSiireId, month[d].kaidasiGaku);
    for (int d = 1; d <= 31; ++d) {
        const NippouDay& day = month[d];
        // Item 4 writes no count; it walks the item-3 count, clamped here, and the reader reads
        // that many flags.
        int count = walkCount(day.kaidasiCount, kNippouLineCapacity);
        for (int i = 0; i < count; ++i)
            w.putInteger(day.kaidasiHikazei[i]);
    }
    // 5 to 7
    for (int d = 1; d <= 31; ++d)
        writePairLines(w, month[d].nyukinCount, month[d].nyukinKouza, month[d].nyukinGaku);
    for (int d = 1; d <= 31; ++d)
        writePairLines(w, month[d].hikidasiCount, month[d].hikidasiKouza, month[d].hikidasiGaku);
    for (int d = 1; d <= 31; ++d)
        writePairLines(w, month[d].urikakeCount, month[d].urikakeKyaku, month[d].urikakeGaku);
    // 8
    for (int d = 1; d <= 31; ++d)
        writePairLines(w, month[d].yobiCount, month[d].yobi1, month[d].yobi2);
    // 9
    for (int d = 1; d <= 31; ++d)
        for (int k = kFirstKingaku; k < kKingakuCount; ++k)
            w.putDouble(month[d].kingaku[k]);
    // 10
    for (int d = 1; d <= 31; ++d) {
        const NippouDay& day = month[d];
        // The same nesting as the reader: slip count, then each slip's values, line count and line
        // pairs.
        int slips = w.putCount(day.slipCount, kSlipCapacity);
        for (int t = 0; t < slips; ++t) {
            for (double v : day.slipValues[t])
                w.putDouble(v);
            int lines = w.putCount(day.lineCount[t], kSlipLineCapacity);
            for (int c = 0; c < lines; ++c) {
                w.putInteger(day.lineMenu[t][c]);
                w.putInteger(day.lineQty[t][c]);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Voucher month

bool readDenpyouFirstPass(TextReader& r, DenpyouMonth& month) {
    // Pass 1 carries each day's count and four fields per voucher. The later passes have no counts
    // of their own and reuse these.
    for (int d = 1; d <= 31; ++d) {
        DenpyouDay& day = month[d];
        if (!r.readCount(day.denpyouCount, kDenpyouCapacity))
            return false;
        for (int i = 0; i < day.denpyouCount; ++i)
            if (!r.readLong(day.toId[i]) || !r.readDouble(day.amount[i]) ||
                !r.readLong(day.fromId[i]) || !r.readLong(day.accountId[i]))
                return false;
    }
    return true;
}

// Passes 2 to 7 walk every voucher of the month again, one field or pair at a time.
template <typename ReadOne> bool readVoucherPass(DenpyouMonth& month, ReadOne readOne) {
    // Walks each day's denpyouCount as pass 1 left it, so pass 1 must be read first.
    for (int d = 1; d <= 31; ++d)
        for (int i = 0; i < month[d].denpyouCount; ++i)
            if (!readOne(month[d], i))
                return false;
    return true;
}

template <typename... ReadOne> bool readVoucherPasses(DenpyouMonth& month, ReadOne... readOne) {
    // The && fold runs the passes left to right and stops at the first that fails, leaving the
    // later passes unread.
    return (readVoucherPass(month, readOne) && ...);
}

bool readDenpyouLaterPasses(TextReader& r, DenpyouMonth& month) {
    using Day = DenpyouDay&;
    // The order of these lambdas is the file's pass order and must match writeDenpyou:
    // subAccountId, note, taxExempt, entryType, the toKind/fromKind pair, then tax.
    return readVoucherPasses(
        month, [&](Day day, int i) { return r.readLong(day.subAccountId[i]); },
        [&](Day day, int i) { return r.readString(day.note[i]); },
        [&](Day day, int i) { return r.readInteger(day.taxExempt[i]); },
        [&](Day day, int i) { return r.readInteger(day.entryType[i]); },
        [&](Day day, int i) {
            return r.readInteger(day.toKind[i]) && r.readInteger(day.fromKind[i]);
        },
        [&](Day day, int i) { return r.readDouble(day.tax[i]); });
}

template <typename WriteOne>
void writeVoucherPass(const DenpyouMonth& month, const std::array<int, 32>& counts,
                      WriteOne writeOne) {
    // counts holds the values putCount returned in pass 1, so each later pass walks those rather
    // than the stored denpyouCount.
    for (int d = 1; d <= 31; ++d)
        for (int i = 0; i < counts[d]; ++i)
            writeOne(month[d], i);
}

void writeDenpyou(TextWriter& w, const DenpyouMonth& month) {
    // counts[0] is unused; days run 1..31.
    std::array<int, 32> counts{};
    for (int d = 1; d <= 31; ++d) {
        const DenpyouDay& day = month[d];
        counts[d] = w.putCount(day.denpyouCount, kDenpyouCapacity);
        for (int i = 0; i < counts[d]; ++i) {
            w.putLong(day.toId[i]);
            w.putDouble(day.amount[i]);
            w.putLong(day.fromId[i]);
            w.putLong(day.accountId[i]);
        }
    }
    using Day = const DenpyouDay&;
    writeVoucherPass(month, counts, [&](Day day, int i) { w.putLong(day.subAccountId[i]); });
    writeVoucherPass(month, counts, [&](Day day, int i) { w.putString(day.note[i]); });
    writeVoucherPass(month, counts, [&](Day day, int i) { w.putInteger(day.taxExempt[i]); });
    writeVoucherPass(month, counts, [&](Day day, int i) { w.putInteger(day.entryType[i]); });
    writeVoucherPass(month, counts, [&](Day day, int i) {
        w.putInteger(day.toKind[i]);
        w.putInteger(day.fromKind[i]);
    });
    writeVoucherPass(month, counts, [&](Day day, int i) { w.putDouble(day.tax[i]); });
}

// The first section must read; a shorter file ends quietly after it, what was read staying.
template <typename First, typename Later>
Status readMonthFile(const std::string& path, First readFirst, Later readLater) {
    // An empty path fails before the disk is touched.
    if (path.empty())
        return noPath();
    std::string bytes;
    if (Status s = readWholeFile(path, bytes); !s)
        return s;
    TextReader reader(bytes);
    // Only the first section decides success. readLater's result is dropped, so a file ending
    // after its first section still loads, with the rest left cleared.
    if (!readFirst(reader))
        return readFailure(reader, path);
    (void)readLater(reader);
    return {};
}

// ---------------------------------------------------------------------------------------
// The load operation: plain name, then the older name, else an empty month. openFailed is 0
// when the load is over.

// A path that names nothing, as opposed to a file that exists but could not be read (a
// folder that cannot be searched counts as existing: nothing may be saved over it unseen).
bool namesNothing(const std::string& path) {
    struct stat st {};
    // lstat makes a dangling symlink count as existing. ENOTDIR covers a path whose folder part is
    // a file.
    return ::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

template <typename Read, typename Clear>
MonthLoadReport loadWithFallback(const std::string& plainPath, const std::string& olderPath,
                                 Read read, Clear clear) {
    MonthLoadReport report;
    report.plainPath = plainPath;
    openFailed = 0;
    // A plain file that reads is used as it is; the older name is not looked at.
    if (Status s = read(plainPath); s) {
        report.found = MonthFound::PlainName;
        return report;
    } else if (!namesNothing(plainPath)) {
        report.plainUnreadable = true;
        report.plainFailure = s.message();
    }
    // A failure under the older name is not recorded. clear is needed because a failed read can
    // leave part of its first section in the month.
    if (read(olderPath))
        report.found = MonthFound::OlderName;
    else
        clear();
    return report;
}

} // namespace

// ---- paths ----

std::string nippouPath(const std::string& busyoName, int year, int month, bool olderForm) {
    // olderForm picks the older naming in monthFileName. The ".dat" and "u.dat" endings tell the
    // two kinds apart.
    return busyoFilePath(busyoName, monthFileName(year, month, ".dat", olderForm));
}

std::string denpyouPath(const std::string& busyoName, int year, int month, bool olderForm) {
    return busyoFilePath(busyoName, monthFileName(year, month, "u.dat", olderForm));
}

// ---- daily-report month ----

Status readNippouMonth(const std::string& path, NippouMonth& month, double& fixedCosts) {
    // Cleared first, so a failed or short read never leaves the previous month's values behind.
    clearNippou(month, fixedCosts);
    return readMonthFile(
        path, [&](TextReader& r) { return readNippouFirstSection(r, month, fixedCosts); },
        [&](TextReader& r) { return readNippouLaterPasses(r, month); });
}

Status writeNippouMonth(const std::string& path, const NippouMonth& month, double fixedCosts) {
    if (path.empty())
        return noPath();
    TextWriter writer;
    writeNippou(writer, month, fixedCosts);
    // The file is touched only by commit, after the whole text has been built.
    return writer.commit(path);
}

Status nippouModosi() {
    // Reloads from the shared filePath into the shared nippouMonth and koteihi, the same ones
    // loadNippouMonth fills.
    return readNippouMonth(filePath, nippouMonth, koteihi);
}

Status nippouHozon() {
    return writeNippouMonth(filePath, nippouMonth, koteihi);
}

MonthLoadReport loadNippouMonth(const std::string& busyoName, int year, int month) {
    return loadWithFallback(
        nippouPath(busyoName, year, month), nippouPath(busyoName, year, month, true),
        [](const std::string& path) {
            // filePath is set before each attempt. After the load it names the last path tried:
            // the plain one on success, otherwise the older one, even when that also failed.
            filePath = path;
            return readNippouMonth(path, nippouMonth, koteihi);
        },
        [] { clearNippou(nippouMonth, koteihi); });
}

MonthLoadReport loadNippouMonthInto(const std::string& busyoName, int year, int month,
                                    NippouMonth& target, double& targetKoteihi) {
    // The same fallback into storage the caller owns, leaving filePath and the shared month alone.
    return loadWithFallback(
        nippouPath(busyoName, year, month), nippouPath(busyoName, year, month, true),
        [&](const std::string& path) { return readNippouMonth(path, target, targetKoteihi); },
        [&] { clearNippou(target, targetKoteihi); });
}

// ---- voucher month ----

Status readDenpyouMonth(const std::string& path, DenpyouMonth& month) {
    // Cleared first, as for the daily-report month, so no earlier voucher survives a failed read.
    clearDenpyou(month);
    return readMonthFile(
        path, [&](TextReader& r) { return readDenpyouFirstPass(r, month); },
        [&](TextReader& r) { return readDenpyouLaterPasses(r, month); });
}

Status writeDenpyouMonth(const std::string& path, const DenpyouMonth& month) {
    if (path.empty())
        return noPath();
    TextWriter writer;
    writeDenpyou(writer, month);
    return writer.commit(path);
}

Status denpyouModosi() {
    return readDenpyouMonth(filePath, denpyouMonth);
}

Status denpyouHozon() {
    return writeDenpyouMonth(filePath, denpyouMonth);
}

MonthLoadReport loadDenpyouMonth(const std::string& busyoName, int year, int month) {
    return loadWithFallback(
        denpyouPath(busyoName, year, month), denpyouPath(busyoName, year, month, true),
        [](const std::string& path) {
            // As in loadNippouMonth, filePath ends naming the last path tried.
            filePath = path;
            return readDenpyouMonth(path, denpyouMonth);
        },
        [] { clearDenpyou(denpyouMonth); });
}

MonthLoadReport loadDenpyouMonthInto(const std::string& busyoName, int year, int month,
                                     DenpyouMonth& target) {
    // Fills the caller's month and leaves filePath and denpyouMonth untouched.
    return loadWithFallback(
        denpyouPath(busyoName, year, month), denpyouPath(busyoName, year, month, true),
        [&](const std::string& path) { return readDenpyouMonth(path, target); },
        [&] { clearDenpyou(target); });
}

std::optional<DamagedFile> moveAsideUnreadable(const MonthLoadReport& report) {
    // Only a plain file that existed but failed to read is moved; its failure message goes with it
    // to moveAsideIfPresent.
    if (!report.plainUnreadable)
        return std::nullopt;
    return moveAsideIfPresent(report.plainPath, report.plainFailure);
}

std::vector<DamagedFile> moveAsideUnreadable(std::initializer_list<MonthLoadReport> reports) {
    std::vector<DamagedFile> damaged;
    // Collects only the files actually moved; reports without an unreadable plain file add
    // nothing.
    for (const MonthLoadReport& report : reports)
        if (auto d = moveAsideUnreadable(report))
            damaged.push_back(std::move(*d));
    return damaged;
}

} // namespace lukana
