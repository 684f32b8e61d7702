/*
 * Builds the names and choice lists the voucher book shows for parties, entry types, account
 * titles and sub-accounts, from the shared register arrays and the department picked by
 * denpyouBusyo. Each register loop stops at the smaller of the register's count and its vectors'
 * sizes, so an oversized count reads nothing past the lists. Names that depend on the department,
 * such as its own name and its bank slots, come out empty when no valid department is chosen.
 */
#include "voucher_parties.h"

#include "storage/bank_slots.h"
#include "storage/state.h"

#include <algorithm>

namespace lukana {

namespace {

constexpr int kOtherBankSlots = 4;

const BusyoRec* department() {
    // A negative index, such as no department chosen, or one past either the count or the records
    // gives null.
    if (denpyouBusyo < 0 || denpyouBusyo >= busyoCount ||
        denpyouBusyo >= static_cast<int>(busyoRecs.size()))
        return nullptr;
    return &busyoRecs[denpyouBusyo];
}

std::string departmentName() {
    const BusyoRec* d = department();
    return d ? busyoNames[denpyouBusyo] : std::string();
}

// Slot 1 is the main account, 2.. the further ones.
std::string bankText(int slot, bool withType) {
    const BusyoRec* d = department();
    // Slots above 5 give empty text.
    return d && slot <= kOtherBankSlots + 1 ? bankSlotText(*d, slot, withType) : "";
}

std::string nameById(int count, const std::vector<std::string>& names, const std::vector<int>& ids,
                     int id) {
    // With a count of 10 and only 8 names, only the first 8 are searched; ids and names are paired
    // by position.
    const int n =
        std::min<int>({count, static_cast<int>(names.size()), static_cast<int>(ids.size())});
    for (int i = 0; i < n; ++i)
        if (ids[i] == id)
            return names[i];
    return "";
}

// Bit flags, so choices can take a union; Department | Banks is 10.
enum Group { Suppliers = 1, Department = 2, Headquarters = 4, Banks = 8 };

std::vector<PartyChoice> choices(int groups) {
    std::vector<PartyChoice> list;
    if (groups & Suppliers) {
        // Suppliers tied to department id 0 are offered to every department. Without a valid
        // department, own is 0, so only those are listed.
        const int own = department() ? busyoIds[denpyouBusyo] : 0;
        const int n = std::min<int>(siireCount, static_cast<int>(siireNames.size()));
        for (int i = 0; i < n; ++i)
            if (siireBusyoIds[i] == own || siireBusyoIds[i] == 0)
                list.push_back({siireNames[i], partyKind::kSupplier, siireIds[i]});
    }
    if (groups & Department)
        list.push_back({departmentName(), partyKind::kDepartment, 0});
    // Headquarters is stored as a department-kind party with id 1.
    if (groups & Headquarters)
        list.push_back({"本部", partyKind::kDepartment, 1});
    if (groups & Banks) // the fourth further slot is never offered
        for (int slot = 1; slot <= 4; ++slot)
            list.push_back({bankText(slot, false), partyKind::kBank, slot});
    return list;
}

} // namespace

std::string entryTypeWord(int entryType) {
    static const char* const words[kEntryTypeCount] = {"", "支払い", "入金", "銀行から出金",
                                                       "銀行へ入金"};
    // Any value outside 0..4 gives the same empty word as type 0.
    return entryType >= 0 && entryType < kEntryTypeCount ? words[entryType] : "";
}

std::string partyName(int kind, int id, bool fromColumn) {
    switch (kind) {
    case partyKind::kSupplier: {
        const int n = std::min<int>(siireCount, static_cast<int>(siireNames.size()));
        for (int i = 0; i < n; ++i)
            if (siireIds[i] == id)
                return siireNames[i];
        // An id that is not registered gives empty text, except -1, which reads "その他" in the "どこへ"
        // column only.
        return !fromColumn && id == -1 ? "その他" : "";
    }
    case partyKind::kDepartment:
        // Id 0 is the voucher book's own department; any other id shows "本部".
        return id == 0 ? departmentName() : "本部";
    case partyKind::kBank:
        return bankText(id, true);
    default:
        return "";
    }
}

std::string accountTitleName(int accountId) {
    return nameById(tekiyouCount, tekiyouNames, tekiyouIds, accountId);
}

std::string subAccountName(int subAccountId) {
    return nameById(tyCount, tyNames, tyIds, subAccountId);
}

std::vector<std::string> namesShownIn(NameColumn column) {
    std::vector<std::string> names;
    // The count is clamped to 0..size, so a negative count adds nothing and an oversized one stops
    // at the list's end.
    auto listed = [&](int count, const std::vector<std::string>& list) {
        names.insert(names.end(), list.begin(),
                     list.begin() + std::clamp<int>(count, 0, static_cast<int>(list.size())));
    };
    switch (column) {
    case NameColumn::AccountTitle:
        listed(tekiyouCount, tekiyouNames);
        break;
    case NameColumn::SubAccount:
        listed(tyCount, tyNames);
        break;
    case NameColumn::From:
    case NameColumn::To:
        // Suppliers of every department: a stored voucher may name one the lists do not offer.
        listed(siireCount, siireNames);
        names.push_back(departmentName());
        names.push_back("本部");
        if (column == NameColumn::To)
            names.push_back("その他");
        // Each of bank slots 1 to 5 is added with and without its type word. partyName shows the
        // type word, while the choice lists show the text without it, and both must fit the
        // column.
        for (int slot = 1; slot <= kOtherBankSlots + 1; ++slot)
            for (bool withType : {true, false})
                names.push_back(bankText(slot, withType));
        break;
    }
    return names;
}

// The "どこから" list for entry type 0 offers every group, type 3 offers banks only, and type 2 or any
// unknown type offers nothing.
std::vector<PartyChoice> fromChoices(int entryType) {
    switch (entryType) {
    case 0:
        return choices(Suppliers | Department | Headquarters | Banks);
    case 1:
        return choices(Department | Headquarters | Banks);
    case 3:
        return choices(Banks);
    case 4:
        return choices(Department | Headquarters);
    default:
        return {};
    }
}

std::vector<PartyChoice> toChoices(int entryType) {
    switch (entryType) {
    case 0:
        return choices(Suppliers | Department | Headquarters | Banks);
    case 1:
        return choices(Suppliers);
    case 2:
        return choices(Department | Headquarters | Banks);
    case 3:
        return choices(Suppliers | Department | Headquarters);
    case 4:
        return choices(Banks);
    default:
        return {};
    }
}

std::vector<SubAccountChoice> subAccountChoices(int accountId) {
    std::vector<SubAccountChoice> list;
    const int n = std::min<int>(tyCount, static_cast<int>(tyNames.size()));
    // With accountId 0 every sub-account is listed. Otherwise the list holds those tied to that
    // title and those tied to title 0. The position stored is the register index i.
    for (int i = 0; i < n; ++i)
        if (accountId == 0 || tyTekiyouIds[i] == accountId || tyTekiyouIds[i] == 0)
            list.push_back({tyNames[i], i});
    return list;
}

} // namespace lukana
