/*
 * Turns one daily-report day into voucher rows and appends them to a voucher day. postingRows
 * builds the rows in a fixed order. First come the list lines (payments, deposits, withdrawals,
 * credit sales), then the head-office, credit-collected and cash-sales amount boxes.
 * postDailyReportDay sets each payment's account from the supplier lists and appends rows until
 * the voucher day is full. A voucher day that already holds any vouchers is left untouched, so
 * posting into a day happens at most once.
 */
#include "posting.h"

#include <algorithm>

namespace lukana {

namespace {

// Fills only the routing, amount and tax fields. accountId, subAccountId and note keep
// PostingRow's defaults unless the caller sets them.
PostingRow row(PostingSource source, int line, int fromKind, int fromId, int toKind, int toId,
               double amount, int taxExempt, int entryType) {
    PostingRow r;
    r.source = source;
    r.line = line;
    r.fromKind = fromKind;
    r.fromId = fromId;
    r.toKind = toKind;
    r.toId = toId;
    r.amount = amount;
    r.taxExempt = taxExempt;
    r.entryType = entryType;
    return r;
}

} // namespace

std::vector<PostingRow> postingRows(const NippouDay& day, int creditSaleTiming) {
    std::vector<PostingRow> rows;
    // List lines carry their list index k as line. The amount-box rows further down use -1.
    for (int k = 0; k < day.kaidasiCount; ++k)
        rows.push_back(row(PostingSource::Payment, k, kPartyOwn, kOwnCash, kPartySupplier,
                           day.kaidasiSiireId[k], day.kaidasiGaku[k], day.kaidasiHikazei[k],
                           kEntryPayment));
    for (int k = 0; k < day.nyukinCount; ++k)
        rows.push_back(row(PostingSource::Deposit, k, kPartyOwn, kOwnCash, kPartyBank,
                           day.nyukinKouza[k], day.nyukinGaku[k], 1, kEntryToBank));
    for (int k = 0; k < day.hikidasiCount; ++k)
        rows.push_back(row(PostingSource::Withdrawal, k, kPartyBank, day.hikidasiKouza[k],
                           kPartyOwn, kOwnCash, day.hikidasiGaku[k], 1, kEntryFromBank));
    // One sale is taxed once: the credit-sale line or its later receipt, whichever books it as
    // sales; the other is exempt.
    const int creditSaleExempt = creditSaleTiming == 0 ? 0 : 1;
    // With timing 0 the credit-sale line is taxed (exempt 0) and booked to sales, while the
    // collected receipt is exempt and booked to receivable. Any other timing swaps both.
    const int receiptExempt = 1 - creditSaleExempt;
    for (int k = 0; k < day.urikakeCount; ++k) {
        PostingRow r = row(PostingSource::CreditSale, k, kPartyNone, 0, kPartyOwn, kOwnCash,
                           day.urikakeGaku[k], creditSaleExempt, kEntryReceipt);
        r.accountId = creditSaleTiming == 0 ? kAccountSales : kAccountReceivable;
        r.subAccountId = day.urikakeKyaku[k];
        if (creditSaleTiming == 0)
            r.note = "売掛金";
        rows.push_back(std::move(r));
    }
    const auto& kingaku = day.kingaku;
    // Each amount box posts only when positive. A zero or negative amount posts nothing.
    if (kingaku[36] > 0)
        rows.push_back(row(PostingSource::FromHeadOffice, -1, kPartyOwn, kHeadOffice, kPartyOwn,
                           kOwnCash, kingaku[36], 1, kEntryNone));
    if (kingaku[29] > 0)
        rows.push_back(row(PostingSource::ToHeadOffice, -1, kPartyOwn, kOwnCash, kPartyOwn,
                           kHeadOffice, kingaku[29], 1, kEntryNone));
    if (kingaku[38] > 0) {
        PostingRow r = row(PostingSource::CreditCollected, -1, kPartyNone, 0, kPartyOwn, kOwnCash,
                           kingaku[38], receiptExempt, kEntryNone);
        r.accountId = creditSaleTiming == 0 ? kAccountReceivable : kAccountSales;
        r.note = "売掛金入金";
        rows.push_back(std::move(r));
    }
    if (kingaku[5] > 0) {
        PostingRow r = row(PostingSource::CashSales, -1, kPartyNone, 0, kPartyOwn, kOwnCash,
                           kingaku[5], 0, kEntryNone);
        r.accountId = kAccountSales;
        r.note = "当日分現金売上";
        rows.push_back(std::move(r));
    }
    return rows;
}

int supplierPaymentAccount(int supplierId, int count, const std::vector<int>& ids,
                           const std::vector<int>& payKinds) {
    // Only indexes inside the count and both vectors are read. With count 5 but three ids, only
    // three suppliers are checked.
    const int n =
        std::min<int>({count, static_cast<int>(ids.size()), static_cast<int>(payKinds.size())});
    for (int i = 0; i < n; ++i)
        if (ids[i] == supplierId)
            return payKinds[i] == 0 ? kAccountPayable : 0;
    return 0;
}

bool appendVoucher(DenpyouDay& target, const PostingRow& r) {
    const int j = target.denpyouCount;
    // A full voucher day, or a negative count, takes nothing and returns false.
    if (j < 0 || j >= kDenpyouCapacity)
        return false;
    target.fromKind[j] = r.fromKind;
    target.fromId[j] = r.fromId;
    target.toKind[j] = r.toKind;
    target.toId[j] = r.toId;
    target.amount[j] = r.amount;
    // Tax is always posted as 0, and kept is cleared for every new voucher.
    target.tax[j] = 0;
    target.taxExempt[j] = r.taxExempt;
    target.entryType[j] = r.entryType;
    target.accountId[j] = r.accountId;
    target.subAccountId[j] = r.subAccountId;
    target.note[j] = r.note;
    target.kept[j] = {};
    target.denpyouCount = j + 1;
    return true;
}

int postDailyReportDay(const NippouDay& day, int creditSaleTiming, int supplierCount,
                       const std::vector<int>& supplierIds,
                       const std::vector<int>& supplierPayKinds, DenpyouDay& target) {
    // Any nonzero count, negative included, means the day was posted or holds vouchers, so nothing
    // is added.
    if (target.denpyouCount != 0)
        return 0;
    int posted = 0;
    for (PostingRow& r : postingRows(day, creditSaleTiming)) {
        if (r.source == PostingSource::Payment)
            r.accountId =
                supplierPaymentAccount(r.toId, supplierCount, supplierIds, supplierPayKinds);
        // Posting stops at the first row that does not fit. Later rows are dropped, and the
        // returned count covers only the rows appended.
        if (!appendVoucher(target, r))
            break;
        ++posted;
    }
    return posted;
}

} // namespace lukana
