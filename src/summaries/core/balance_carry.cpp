/*
 * Keeps track of the display being shown (department, month and party) and writes its balances
 * back when it is left. show records the display and the balance files of its month and the month
 * before, loads the month before and returns the party's stored balance. leave writes the previous
 * balance to that earlier file and the closing balance to the shown month's file. Damaged files
 * and failed writes are kept as notices until takeNotices.
 */
#include "balance_carry.h"

#include "storage/balances.h"
#include "storage/display_format.h"
#include "storage/state.h"

#include <utility>
#include <vector>

namespace lukana {
std::string BalanceCarry::show(const std::string& departmentName, const ShownMonth& shown,
                               const PartyKey& party) {
    departmentName_ = departmentName;
    shown_ = shown;
    party_ = party;
    showing_ = true;
    shownBalancePath_ = zanPath(departmentName, shown.year, shown.month);
    previousBalancePath_ = zanPath(departmentName, shown.prevYear(), shown.prevMonth());
    // Only files damaged while reading for this display hold back its writes.
    damaged_.clear();
    // Loading fills the shared zan table that findZanBalance reads.
    noteDamage(loadZanMonth(departmentName, shown.prevYear(), shown.prevMonth()).damaged);
    const std::optional<double> balance = findZanBalance(party.kind, party.id);
    // A party with no stored balance shows "0".
    return balance ? Format(*balance, "######") : std::string("0");
}

void BalanceCarry::leave(double previousBalance, double closingBalance) {
    // Nothing is written before the first show.
    if (!showing_)
        return;
    // The table still holds the month before as it was read when the display began.
    store(previousBalancePath_, previousBalance);
    // Loading the shown month replaces the table, so the closing balance is set among that month's
    // entries and not the earlier month's.
    noteDamage(loadZanMonth(departmentName_, shown_.year, shown_.month).damaged);
    store(shownBalancePath_, closingBalance);
}

void BalanceCarry::noteDamage(const std::optional<DamagedFile>& damaged) {
    if (!damaged)
        return;
    damaged_.note(*damaged);
    if (damaged->movedTo)
        notices_.push_back({BalanceNotice::Kind::MovedAside, damaged->path, *damaged->movedTo});
    else
        notices_.push_back({BalanceNotice::Kind::KeptDamaged, damaged->path, {}});
}

void BalanceCarry::store(const std::string& path, double balance) {
    auto failed = [&](std::string why) {
        // An empty path is reported under the department name instead.
        notices_.push_back({BalanceNotice::Kind::WriteFailed, path.empty() ? departmentName_ : path,
                            std::move(why)});
    };
    if (path.empty())
        return failed("部署名をフォルダー名にできません");
    if (damaged_.keeps(path))
        return failed("読めなかったファイルのため、上書きしません");
    // A balance not written is not kept either: the table stays as its file holds it.
    const int count = zanCount;
    // The table is copied whole, so that a failed write can put it back as it was.
    const std::vector<int> kinds = zanKinds, ids = zanIds;
    const std::vector<double> balances = zanBalances;
    if (!setZanBalance(party_.kind, party_.id, balance))
        return failed("件数が上限を超えています");
    if (Status written = writeBalances(path); !written) {
        zanCount = count, zanKinds = kinds, zanIds = ids, zanBalances = balances;
        failed(written.message());
    }
}

std::vector<BalanceNotice> BalanceCarry::takeNotices() {
    return std::exchange(notices_, {});
}

} // namespace lukana
