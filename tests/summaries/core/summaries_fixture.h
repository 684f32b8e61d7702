/*
 * Sets the shared globals for summary tests: a temporary drive root, departments 本店 and 支店 with 本店
 * selected and given bank details, three suppliers, three account titles and three sub-accounts,
 * and a folder for 本店 only. Tests queue vouchers per month with add; writeMonths then stores every
 * queued month into one department's voucher files and empties the queue. Vouchers reach disk only
 * once writeMonths has run.
 */
#pragma once
// A department "本店" with its banks, suppliers, account titles and sub-accounts, and voucher
// month files written into a fresh drive root.
#include "storage/months.h"
#include "storage/paths.h"
#include "storage/state.h"
#include "support/temp_dir.h"
#include "support/voucher_lines.h"

using namespace lukana;

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace summaries_test {

// From, to, amount, stored tax, entry type, account title, sub-account, note, tax-exempt.
struct Voucher {
    // The defaults let a test give only the leading fields: from kind 2, id 0, to kind 1, id 0,
    // entry type 1 and account title 1, which is 仕入 here.
    Voucher(int fromKind = 2, int fromId = 0, int toKind = 1, int toId = 0, double amount = 0,
            double tax = 0, int entryType = 1, int accountId = 1, int subAccountId = 0,
            std::string note = {}, int exempt = 0)
        : fromKind(fromKind), fromId(fromId), toKind(toKind), toId(toId), amount(amount), tax(tax),
          entryType(entryType), accountId(accountId), subAccountId(subAccountId),
          note(std::move(note)), exempt(exempt) {}
    int fromKind, fromId, toKind, toId;
    double amount, tax;
    int entryType, accountId, subAccountId;
    std::string note;
    int exempt;
};

class SummariesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs first so that globals from an earlier test are cleared before these are set.
        resetSharedState();
        driveRoot = dir.str();
        busyoCount = 2;
        busyoRecs[0].name = "本店";
        busyoRecs[0].id = 2;
        busyoRecs[0].bankName = "みずほ";
        busyoRecs[0].branchName = "新宿";
        busyoRecs[0].accountNumber = "1234567";
        // Only slot 1 of the other-bank arrays is filled.
        busyoRecs[0].otherBankName[1] = "りそな";
        busyoRecs[0].otherBranchName[1] = "渋谷";
        busyoRecs[0].otherAccountNumber[1] = "7654321";
        busyoRecs[1].name = "支店";
        busyoRecs[1].id = 4;
        // busyoNames and busyoIds are kept in step with busyoRecs.
        for (int i = 0; i < busyoCount; ++i) {
            busyoNames[i] = busyoRecs[i].name;
            busyoIds[i] = busyoRecs[i].id;
        }
        denpyouBusyo = 0;
        // Suppliers A (ours), B (the other department's), C (every department's).
        siireCount = 3;
        // Department ids 2, 4 and 0 tie A to 本店, B to 支店 and C to every department; the supplier
        // ids become 10, 11 and 12.
        const std::pair<const char*, int> suppliers[] = {{"A酒店", 2}, {"B青果", 4}, {"C商事", 0}};
        for (int i = 0; i < 3; ++i) {
            siireNames[i] = suppliers[i].first;
            siireIds[i] = 10 + i;
            siireBusyoIds[i] = suppliers[i].second;
        }
        tekiyouCount = 3;
        const char* titles[] = {"仕入", "売掛金", "水道光熱費"};
        const int titleIds[] = {1, 4, 13};
        for (int i = 0; i < 3; ++i) {
            tekiyouNames[i] = titles[i];
            tekiyouIds[i] = titleIds[i];
        }
        tyCount = 3;
        const char* subs[] = {"電気", "水道", "酒類"};
        const int subIds[] = {1, 2, 3};
        // 電気 and 水道 belong to title 13, 水道光熱費, and 酒類 to title 1, 仕入.
        const int subTitles[] = {13, 13, 1};
        for (int i = 0; i < 3; ++i) {
            tyNames[i] = subs[i];
            tyIds[i] = subIds[i];
            tyTekiyouIds[i] = subTitles[i];
        }
        std::filesystem::create_directories(busyoFolderPath("本店"));
    }

    // Adds a voucher to a month kept here; writeMonths stores them all.
    void add(int year, int month, int day, const Voucher& v) {
        // operator[] makes an empty slot for a month not seen before, filled on first use.
        auto& m = months_[{year, month}];
        if (!m)
            m = std::make_unique<DenpyouMonth>();
        appendVoucher((*m)[day], {.amount = v.amount,
                                  .fromKind = v.fromKind,
                                  .fromId = v.fromId,
                                  .toKind = v.toKind,
                                  .toId = v.toId,
                                  .entryType = v.entryType,
                                  .accountId = v.accountId,
                                  .subAccountId = v.subAccountId,
                                  .exempt = v.exempt,
                                  .tax = v.tax,
                                  .note = v.note});
    }
    // A failed ASSERT returns only from this helper and leaves the queue uncleared.
    void writeMonths(bool olderForm = false, const std::string& department = "本店") {
        for (auto& [key, month] : months_)
            ASSERT_TRUE(
                writeDenpyouMonth(denpyouPath(department, key.first, key.second, olderForm), *month)
                    .ok());
        // Cleared so that a month added later starts empty and rewrites its file without the
        // earlier vouchers.
        months_.clear();
    }

    TempDir dir;
    std::unique_ptr<DenpyouMonth> buffer = std::make_unique<DenpyouMonth>();

  private:
    // Keyed by year and month, so writeMonths stores months in date order.
    std::map<std::pair<int, int>, std::unique_ptr<DenpyouMonth>> months_;
};

} // namespace summaries_test
