/*
 * A RegisterWindow for the departments of misena.dat: it builds a details panel with the address,
 * the transfer header with the main account, and three further accounts, copies the selected
 * BusyoRec into the controls and back, and adds folder handling to insert, rename, save and
 * discard. newFolders_ tracks the folders made on insert. A rename moves its folder at once and
 * stays in unsavedRename_ until writeList either saves it or moves the folder back. hyoujiChu and
 * fillingDetails_ keep programmatic filling from counting as an edit. The bank pickers are fed
 * from a bank-code database opened in formLoad and released in formUnload.
 */
#include "department_register.h"

#include "department_folders.h"
#include "platform/text/text.h"
#include "platform/windows/message_box.h"
#include "postal_lookup.h"
#include "rename_dialogs.h"
#include "storage/bank_slots.h"
#include "storage/masters.h"
#include "storage/paths.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace lukana {

using namespace platform;

namespace {

RegisterSetup departmentSetup() {
    RegisterSetup s;
    s.caption = QStringLiteral("会社情報登録");
    s.help = QStringLiteral("新規で会社を登録する場合は会社名を下のテキストボックスに記入して挿入"
                            "ボタンをクリックしてください。");
    s.leaveQuestion = QStringLiteral("部署（支払い元）データに変更があります。保存しますか？");
    s.deleteQuestion =
        QStringLiteral("削除すると給料計算等のデータも変わってしまいます。本当に削除しますか？");
    s.renameWarning = renameWarningFor(QStringLiteral("項目"));
    s.counter = &ttidKyoutuu; // shared with menu categories and menu items
    s.detailsBesideList = true;
    // The folder is renamed at once, so the list naming it is saved at once too.
    s.renameSavesList = true;
    s.saveBeforeRenameQuestion = QStringLiteral("これまでの変更を保存します。よろしいですか？");
    s.renameSaveUnmarks = false;
    return s;
}

// The record fields of one account: 0 the main account, 1 to 3 the further slots 0 to 2.
// The fourth further slot is kept in the record and never shown.
struct AccountFields {
    std::string* holder;
    std::string* bankName;
    std::string* bankCode;
    std::string* branchName;
    std::string* branchCode;
    int* type;
    std::string* number;
};

// Account 0 maps to the main fields with a null holder, matching the null holder control of the
// main account. Accounts 1 to 3 map to index account - 1, so account 2 gives otherBankName[1].
// Callers test a.holder before using f.holder.
AccountFields accountFields(BusyoRec& r, int account) {
    if (account == 0)
        return {nullptr,       &r.bankName,    &r.bankCode,     &r.branchName,
                &r.branchCode, &r.accountType, &r.accountNumber};
    const size_t j = static_cast<size_t>(account - 1);
    return {&r.otherHolder[j],       &r.otherBankName[j],   &r.otherBankCode[j],
            &r.otherBranchName[j],   &r.otherBranchCode[j], &r.otherAccountType[j],
            &r.otherAccountNumber[j]};
}

std::string s(const QString& q) {
    return q.toStdString();
}

TextBox* codeBox(QWidget* parent, const QString& separators = {}) {
    auto* box = new TextBox(BoxKind::Code, parent);
    box->setCodeSeparators(separators);
    return box;
}

} // namespace

// The panel is built before connectHandlers, whose handlers attach to the controls made there.
DepartmentRegister::DepartmentRegister(QWidget* parent)
    : RegisterWindow(departmentSetup(), parent), list_(busyoRecs, busyoCount, kBusyoCapacity) {
    buildPanel();
    connectHandlers();
    resize(1200, 700);
}

DepartmentRegister::~DepartmentRegister() = default;

// ---------------------------------------------------------------- the panel

void DepartmentRegister::buildPanel() {
    QWidget* panel = detailsPanel();
    for (auto& c : areaBoxes_)
        c = new TextCombo(panel);
    streetBox_ = new TextBox(BoxKind::Name, panel);
    telBox_ = codeBox(panel, QStringLiteral("-()"));
    faxBox_ = codeBox(panel, QStringLiteral("-()"));
    postalCodeBox_ = codeBox(panel, QStringLiteral("-"));
    companyKanaBox_ = new TextBox(BoxKind::Name, panel);
    postalLookupButton_ = new QPushButton(QStringLiteral("〒"), panel);
    transferKindOptions_ = {new OptionButton(QStringLiteral("給与振込"), panel),
                            new OptionButton(QStringLiteral("賞与振込"), panel),
                            new OptionButton(QStringLiteral("総合振込"), panel)};
    companyCodeBox_ = codeBox(panel);
    // Only accounts 1 to 3 get a holder box; account 0's stays null, and every later loop tests
    // it.
    for (size_t k = 0; k < accounts_.size(); ++k) {
        Account& a = accounts_[k];
        if (k > 0)
            a.holder = new TextBox(BoxKind::Name, panel);
        a.bank = new CodePicker(panel);
        a.bankCode = codeBox(panel);
        a.branch = new CodePicker(panel);
        a.branchCode = codeBox(panel);
        a.type = new ComboBox(panel);
        a.number = codeBox(panel);
    }

    // Each box holds its longest value whole.
    for (TextBox* box : {telBox_, faxBox_})
        box->setWidestText(QStringLiteral("0120-888-8888"));
    postalCodeBox_->setWidestText(QStringLiteral("888-8888"));
    companyCodeBox_->setWidestText(QStringLiteral("8888888888"));
    areaBoxes_[0]->setWidestText(QStringLiteral("神奈川県"));
    areaBoxes_[1]->setWidestText(QStringLiteral("南都留郡富士河口湖町"));
    areaBoxes_[2]->setWidestText(QStringLiteral("宇奈月町愛本橋爪東官林地内"));
    for (const Account& a : accounts_) {
        a.bankCode->setWidestText(QStringLiteral("8888"));
        a.branchCode->setWidestText(QStringLiteral("888"));
        a.number->setWidestText(QStringLiteral("8888888"));
        a.type->setWidestText(QStringLiteral("その他"));
        // All bank names but one of a foreign bank.
        a.bank->setWidestText(QStringLiteral("バンク・オブ・アメリカ・エヌ・エイ"));
        a.branch->setWidestText(QStringLiteral("ひばりケ丘ローンプラザ出張所"));
    }

    // The labels are UTF-8 literals, converted with fromUtf8.
    auto label = [panel](const char* text) { return new QLabel(QString::fromUtf8(text), panel); };
    // The address and the transfer header on the left, the further accounts one below the
    // other on the right.
    auto* columns = new QHBoxLayout(panel);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    columns->addLayout(column, 1);

    auto* address = new QGridLayout;
    address->addWidget(label("現住所"), 0, 0);
    address->addWidget(areaBoxes_[0], 0, 1);
    address->addWidget(areaBoxes_[1], 0, 2);
    address->addWidget(areaBoxes_[2], 0, 3);
    address->addWidget(streetBox_, 1, 1, 1, 3);
    address->addWidget(label("TEL"), 2, 0);
    address->addWidget(telBox_, 2, 1);
    address->addWidget(label("Fax"), 2, 2, Qt::AlignRight);
    address->addWidget(faxBox_, 2, 3, Qt::AlignLeft);
    address->addWidget(label("〒"), 3, 0);
    address->addWidget(postalCodeBox_, 3, 1);
    address->addWidget(postalLookupButton_, 3, 2, Qt::AlignLeft);
    address->setColumnStretch(3, 1);
    column->addLayout(address);

    // One account's rows: holder (further accounts), bank, branch, type and number.
    auto accountRows = [&](QGridLayout* grid, int row, const Account& a) {
        if (a.holder) {
            grid->addWidget(label("口座名義"), row, 0);
            grid->addWidget(a.holder, row, 1, 1, 3);
            ++row;
        }
        grid->addWidget(label("銀行名"), row, 0);
        grid->addWidget(a.bank, row, 1);
        grid->addWidget(label("金融機関コード:"), row, 2, Qt::AlignRight);
        grid->addWidget(a.bankCode, row, 3);
        ++row;
        grid->addWidget(label("支店名"), row, 0);
        grid->addWidget(a.branch, row, 1);
        grid->addWidget(label("支店コード:"), row, 2, Qt::AlignRight);
        grid->addWidget(a.branchCode, row, 3);
        ++row;
        grid->addWidget(label("口座種別"), row, 0);
        grid->addWidget(a.type, row, 1, Qt::AlignLeft);
        grid->addWidget(label("口座番号"), row, 2, Qt::AlignRight);
        grid->addWidget(a.number, row, 3);
        grid->setColumnStretch(1, 1);
        return row + 1;
    };

    auto* header = new QGroupBox(QStringLiteral("全銀データヘッダー"), panel);
    auto* headerColumn = new QVBoxLayout(header);
    auto* kinds = new QGroupBox(QStringLiteral("振り込み種別"), header);
    auto* kindRow = new QHBoxLayout(kinds);
    for (OptionButton* o : transferKindOptions_)
        kindRow->addWidget(o);
    headerColumn->addWidget(kinds);
    auto* company = new QGridLayout;
    company->addWidget(label("会社コード(10桁)"), 0, 0);
    company->addWidget(companyCodeBox_, 0, 1, Qt::AlignLeft);
    company->addWidget(label("会社名(半角カナ,口座名義)"), 1, 0);
    company->addWidget(companyKanaBox_, 1, 1);
    headerColumn->addLayout(company);
    auto* mainAccount = new QGridLayout;
    accountRows(mainAccount, 0, accounts_[0]);
    headerColumn->addLayout(mainAccount);
    for (const char* note :
         {"支店名が表示されない場合は、金融機関コードを削除してから銀行名を選択しなおしてください"
          "。",
          "給料の振り込み元となる銀行の情報です。会社コードは銀行と契約を済ますと銀行から発行さ"
          "れます。",
          "それぞれの会社に全銀ヘッダーをを登録する必要があります。それぞれの会社名をクリックし"
          "てから全銀ヘッダー部分を記入してください。"}) {
        auto* l = label(note);
        l->setWordWrap(true);
        headerColumn->addWidget(l);
    }
    column->addWidget(header);
    column->addStretch(1);

    auto* others = new QGroupBox(
        QStringLiteral("その他の取引銀行(伝票処理に関わる銀行を登録してください)"), panel);
    auto* othersColumn = new QVBoxLayout(others);
    const char* marks[] = {"①", "②", "③"};
    // k runs 1 to 3, so marks[k - 1] labels accounts_[1] to accounts_[3] as ① ② ③.
    for (int k = 1; k <= 3; ++k) {
        auto* box = new QGroupBox(QString::fromUtf8(marks[k - 1]), others);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(4, 4, 4, 4);
        accountRows(grid, 0, accounts_[static_cast<size_t>(k)]);
        othersColumn->addWidget(box);
    }
    othersColumn->addStretch(1);
    columns->addWidget(others, 1);
}

void DepartmentRegister::connectHandlers() {
    auto changes = [this](TextBox* box) {
        box->setStripCommas(true); // no text may split a value of misena.dat
        box->onChange([this] { markChanged(); });
    };
    for (TextCombo* c : areaBoxes_)
        c->onChange([this] { markChanged(); });
    for (TextBox* box : {streetBox_, telBox_, faxBox_, postalCodeBox_, companyKanaBox_})
        changes(box);
    for (TextBox* box :
         {companyCodeBox_, accounts_[1].holder, accounts_[2].holder, accounts_[3].holder})
        changes(box);
    // The bank code box skips changes(), because its handler is bankCodeChanged, which marks the
    // change and also reloads the branches.
    for (size_t k = 0; k < accounts_.size(); ++k) {
        const Account& a = accounts_[k];
        const int account = static_cast<int>(k);
        changes(a.branchCode);
        changes(a.number);
        a.bankCode->setStripCommas(true);
        a.bankCode->onChange([this, account] { bankCodeChanged(account); });
        // A name typed into a picker is an edit as much as a pick is.
        a.bank->onChange([this] { markChanged(); });
        a.branch->onChange([this] { markChanged(); });
        a.bank->onPick([this, account](int row) { bankPicked(account, row); });
        a.branch->onPick([this, account](int row) { branchPicked(account, row); });
        // Only the further accounts' type combos are handled here, and only with a department
        // selected. The main account's combo gets onAccountTypeChosen below.
        if (k > 0)
            a.type->onChange([this] {
                if (selectedRow_ != -1)
                    markChanged();
            });
    }
    accounts_[0].type->onChange([this] { onAccountTypeChosen(); });
    for (OptionButton* o : transferKindOptions_)
        o->onChange([this] { onTransferKindClicked(); });
    connect(postalLookupButton_, &QPushButton::clicked, this, [this] { onPostalLookupClicked(); });
    // Enter in the postal code box runs the same lookup as the 〒 button.
    connect(postalCodeBox_, &QLineEdit::returnPressed, this, [this] { onPostalLookupClicked(); });

    // A click into the boxes and pickers with no department selected is told.
    std::vector<QWidget*> clickable = {streetBox_,     telBox_,         faxBox_,
                                       postalCodeBox_, companyKanaBox_, companyCodeBox_};
    // Both a picker and its inner text box get the filter, so a press on either part is seen.
    for (const Account& a : accounts_) {
        for (QWidget* w :
             {static_cast<QWidget*>(a.bankCode), static_cast<QWidget*>(a.branchCode),
              static_cast<QWidget*>(a.number), static_cast<QWidget*>(a.bank),
              static_cast<QWidget*>(a.bank->textBox()), static_cast<QWidget*>(a.branch),
              static_cast<QWidget*>(a.branch->textBox())})
            clickable.push_back(w);
        if (a.holder)
            clickable.push_back(a.holder);
    }
    for (QWidget* w : clickable)
        w->installEventFilter(this);
}

// ---------------------------------------------------------------- operations

void DepartmentRegister::readList() {
    // A file that cannot be read leaves the list as the reader left it.
    (void)file_.read(rootFilePath("misena.dat"), readDepartments);
    // After a read the list may hold other rows, so curBusyo is looked up again by id.
    followCurrentDepartment();
}

Status DepartmentRegister::writeList() {
    // The guard refuses the write when the last read of misena.dat noted a damaged file.
    Status status = file_.write(rootFilePath("misena.dat"), writeDepartments);
    // Only a successful save settles the new folders; after a failure they stay pending for the
    // next save or discard.
    if (status)
        newFolders_.settle(listedNames());
    // exchange clears the pending rename whether the save worked or not.
    const std::optional<UnsavedRename> renamed = std::exchange(unsavedRename_, std::nullopt);
    // The record is renamed back only when the folder could be moved back, so record and folder
    // keep naming the same folder.
    if (!status && renamed) {
        // misena.dat still names the old folder: put folder and name back to match it.
        if (moveDepartmentFolder(renamed->newName, renamed->oldName)) {
            (void)editor().rename(renamed->row, renamed->oldName);
            rebuildBusyoLists();
        }
    }
    // The name change or restore may have rebuilt the lists, so curBusyo follows its id again.
    followCurrentDepartment();
    return status;
}

void DepartmentRegister::openRenameDialog() {
    registerKind = 0;
    RenameDialog dialog(RenamedList::Departments);
    runModal(dialog);
}

void DepartmentRegister::showSelectedEntry() {
    // Guards against no selection (-1) and a row past the list.
    if (selectedRow_ < 0 || selectedRow_ >= busyoCount)
        return;
    BusyoRec& r = busyoRecs[static_cast<size_t>(selectedRow_)];
    // While hyoujiChu is 1, markChanged and onTransferKindClicked return early, so filling the
    // controls does not mark the register changed. It is reset at the end.
    hyoujiChu = 1;
    areaBoxes_[0]->setText(platform::toQString(r.prefecture));
    areaBoxes_[1]->setText(platform::toQString(r.city));
    areaBoxes_[2]->setText(platform::toQString(r.town));
    streetBox_->setText(platform::toQString(r.street));
    telBox_->setText(platform::toQString(r.tel));
    faxBox_->setText(platform::toQString(r.fax));
    postalCodeBox_->setText(platform::toQString(r.postalCode));
    setTransferKind(r.transferKind);
    companyCodeBox_->setText(platform::toQString(r.companyCode));
    companyKanaBox_->setText(platform::toQString(r.companyKana));
    for (size_t k = 0; k < accounts_.size(); ++k) {
        const Account& a = accounts_[k];
        const AccountFields f = accountFields(r, static_cast<int>(k));
        if (a.holder)
            a.holder->setText(platform::toQString(*f.holder));
        a.bank->setText(platform::toQString(*f.bankName));
        // The code before the branch name, so that the branch list is that bank's.
        a.bankCode->setText(platform::toQString(*f.bankCode));
        a.branch->setText(platform::toQString(*f.branchName));
        a.branchCode->setText(platform::toQString(*f.branchCode));
        // A stored type outside the combo's items shows no choice. With three items, a stored 5
        // gives -1.
        a.type->setListIndex(*f.type >= 0 && *f.type < a.type->count() ? *f.type : -1);
        a.number->setText(platform::toQString(*f.number));
    }
    hyoujiChu = 0;
}

void DepartmentRegister::storeDetails() {
    // Same guard as showSelectedEntry: with no valid row nothing is stored.
    if (selectedRow_ < 0 || selectedRow_ >= busyoCount)
        return;
    BusyoRec& r = busyoRecs[static_cast<size_t>(selectedRow_)];
    r.prefecture = s(areaBoxes_[0]->text());
    r.city = s(areaBoxes_[1]->text());
    r.town = s(areaBoxes_[2]->text());
    // The first checked option gives kind i + 1, so the second button stores 2.
    for (int i = 0; i < 3; ++i)
        if (transferKindOptions_[static_cast<size_t>(i)]->isChecked()) {
            r.transferKind = i + 1;
            break;
        } // with none chosen the record keeps its kind
    r.companyCode = s(companyCodeBox_->text());
    r.companyKana = s(companyKanaBox_->text());
    for (size_t k = 0; k < accounts_.size(); ++k) {
        const Account& a = accounts_[k];
        const AccountFields f = accountFields(r, static_cast<int>(k));
        if (a.holder)
            *f.holder = s(a.holder->text());
        *f.bankName = s(a.bank->text());
        *f.bankCode = s(a.bankCode->text());
        *f.branchName = s(a.branch->text());
        *f.branchCode = s(a.branchCode->text());
        *f.type = a.type->listIndex();
        *f.number = s(a.number->text());
    }
    r.street = s(streetBox_->text());
    r.tel = s(telBox_->text());
    r.fax = s(faxBox_->text());
    r.postalCode = s(postalCodeBox_->text());
}

void DepartmentRegister::clearDetails() {
    // fillingDetails_ stops markChanged while the boxes are cleared. Only the street, tel and fax
    // boxes are cleared here.
    fillingDetails_ = true;
    for (TextBox* box : {streetBox_, telBox_, faxBox_})
        box->clear();
    fillingDetails_ = false;
}

void DepartmentRegister::showBranches(int account, int bankCode) {
    std::vector<CodePicker::Entry> entries;
    // Without a database the branch list is set empty.
    if (bankCodes_)
        for (const BranchEntry& b : bankCodes_->branches(bankCode))
            entries.push_back({b.name, b.code});
    accounts_[static_cast<size_t>(account)].branch->setEntries(entries);
}

// ---------------------------------------------------------------- commands

void DepartmentRegister::insertCommand() {
    const std::string name = s(nameBox_->text());
    // A blank name goes on to the base command. A name that is neither blank nor a safe folder
    // name is refused, after storeDetails keeps the panel's edits in the record.
    if (!isBlankName(name) && !isSafeFolderName(name)) {
        storeDetails();
        msgBox(QString::fromUtf8(kUnsafeDepartmentName), Buttons::Ok, Icon::Warning);
        return;
    }
    // The count grows only when the base command inserted a row, so a refused insert makes no
    // folder.
    const int before = busyoCount;
    RegisterWindow::insertCommand();
    if (busyoCount > before)
        newFolders_.make(name);
}

bool DepartmentRegister::applyRename(int row) {
    const std::string oldName = busyoRecs[static_cast<size_t>(row)].name;
    const std::string newName = renameResult;
    // Another row with the same name refuses the rename before any folder is touched.
    if (editor().hasName(newName, row)) {
        showRefusal(Refusal::Duplicate);
        return false;
    }
    // An unchanged name needs no folder move.
    if (newName == oldName)
        return true;
    // The folder first: when it cannot move, record and folder keep the old name.
    if (Status moved = moveDepartmentFolder(oldName, newName); !moved) {
        msgBox(platform::toQString(moved.message()), Buttons::Ok, Icon::Warning);
        return false;
    }
    (void)editor().rename(row, newName);
    // Kept so that writeList can move the folder back if the save fails.
    unsavedRename_ = UnsavedRename{row, oldName, newName};
    return true;
}

// The list goes back to misena.dat's, and so do the folders: one made for a department the file
// does not name goes with it.
void DepartmentRegister::discardChanges() {
    RegisterWindow::discardChanges();
    // Settled after the base discard, so listedNames reads the restored list and removes any empty
    // folder made since.
    newFolders_.settle(listedNames());
}

// ---------------------------------------------------------------- window events

void DepartmentRegister::formLoad() {
    // Each of the four type combos gets the same three items.
    for (ComboBox* c :
         {accounts_[0].type, accounts_[1].type, accounts_[2].type, accounts_[3].type}) {
        // Signals are blocked so that filling the combo runs none of its change handlers.
        QSignalBlocker quiet(c);
        for (int type = 0; type <= 2; ++type) // the list index is the stored type
            c->addItem(toQString(accountTypeWord(type)));
        // No type is shown until a department is selected.
        c->setListIndex(-1);
    }
    // currentId_ is taken only when curBusyo lies within both the count and the ids, so
    // followCurrentDepartment has an id to follow.
    if (curBusyo >= 0 && curBusyo < busyoCount && curBusyo < static_cast<int>(busyoIds.size()))
        currentId_ = busyoIds[static_cast<size_t>(curBusyo)];
    postalTableRead_ = loadPostalTable();
    // Every account's bank picker gets the same bank list from the database.
    bankCodes_ = std::make_unique<BankCodeDatabase>(bankCodeDatabasePath());
    std::vector<CodePicker::Entry> banks;
    for (const BankEntry& b : bankCodes_->banks())
        banks.push_back({b.name, b.code});
    for (const Account& a : accounts_)
        a.bank->setEntries(banks);
    RegisterWindow::formLoad();
}

void DepartmentRegister::formUnload() {
    // Releases the postal table and the database. With bankCodes_ null, showBranches gives empty
    // branch lists.
    emptyPostalTable();
    bankCodes_.reset();
}

bool DepartmentRegister::eventFilter(QObject* watched, QEvent* event) {
    // Each press with nothing selected is told, but the event still goes on to the base filter, so
    // the click is not swallowed here.
    if (event->type() == QEvent::MouseButtonPress && selectedRow_ == -1)
        noSelection();
    return RegisterWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- handlers

void DepartmentRegister::onPostalLookupClicked() {
    // Without the postal table no code can be found, so the user is told how to get it.
    if (!postalTableRead_) {
        msgBox(QStringLiteral("郵便番号表(KenAll.csv)がありません。\rネットワークにつないで "
                              "scripts/lookup-data を実行すると、プログラムの横に用意されます。"));
        return;
    }
    // A negative row means the code is not in the table.
    const int row = findPostalRow(s(postalCodeBox_->text()));
    if (row < 0) {
        msgBox(QStringLiteral("その郵便番号は使われていません"));
        return;
    }
    // Only prefecture, city and town are filled; the street box keeps its text. The combos' change
    // handlers mark the edit.
    const KenAllRow& found = kenAllRows[static_cast<size_t>(row)];
    areaBoxes_[0]->setText(platform::toQString(found.prefecture));
    areaBoxes_[1]->setText(platform::toQString(found.city));
    areaBoxes_[2]->setText(platform::toQString(found.town));
}

void DepartmentRegister::onTransferKindClicked() {
    // Clicks made by setTransferKind while filling are ignored.
    if (hyoujiChu == 1)
        return;
    if (selectedRow_ == -1) {
        noSelection();
        return;
    }
    markDetailsEdited();
}

void DepartmentRegister::onAccountTypeChosen() {
    // The main account's type choice follows the transfer kind's rules: ignored while filling, and
    // told when nothing is selected.
    onTransferKindClicked();
}

void DepartmentRegister::markChanged() {
    // Both flags are set only while controls are filled or cleared from code, so only user edits
    // mark the details.
    if (hyoujiChu != 1 && !fillingDetails_)
        markDetailsEdited();
}

void DepartmentRegister::noSelection() {
    msgBox(QStringLiteral("部署が選択されていません。左のリストの中から部署を選択してから記述を"
                          "行ってください。"));
}

void DepartmentRegister::bankCodeChanged(int account) {
    markChanged();
    const Account& a = accounts_[static_cast<size_t>(account)];
    // Text that is not a code, such as an empty box, gives no value and clears the branch list.
    const std::optional<int> code = bankCodeFromText(s(a.bankCode->text()));
    if (!code) {
        a.branch->setEntries({}); // no bank asked for: no branches
        return;
    }
    showBranches(account, *code);
}

void DepartmentRegister::bankPicked(int account, int row) {
    // A pick with no department selected is told, but the code is still filled in.
    if (selectedRow_ == -1)
        noSelection();
    const Account& a = accounts_[static_cast<size_t>(account)];
    a.bankCode->setText(a.bank->codeAt(row)); // its change reloads the branches
}

void DepartmentRegister::branchPicked(int account, int row) {
    if (selectedRow_ == -1)
        noSelection();
    const Account& a = accounts_[static_cast<size_t>(account)];
    // The branch code box's change handler marks the edit.
    a.branchCode->setText(a.branch->codeAt(row));
}

void DepartmentRegister::setTransferKind(int kind) {
    // Kind 1 to 3 checks the button at kind - 1. Any other kind, such as 0, leaves all three
    // unchecked.
    for (int i = 0; i < 3; ++i) {
        OptionButton* o = transferKindOptions_[static_cast<size_t>(i)];
        // Exclusive buttons cannot be cleared one by one.
        o->setAutoExclusive(false);
        o->setChecked(kind == i + 1);
        o->setAutoExclusive(true);
    }
}

std::set<std::string> DepartmentRegister::listedNames() const {
    // The set drops duplicate names; settle only asks whether a name is listed.
    std::set<std::string> names;
    for (int i = 0; i < busyoCount; ++i)
        names.insert(busyoRecs[static_cast<size_t>(i)].name);
    return names;
}

void DepartmentRegister::followCurrentDepartment() {
    // Without a remembered id curBusyo is left as it is. An id no longer in the list sets it to
    // -1.
    if (currentId_)
        curBusyo = departmentPositionOfId(*currentId_);
}

} // namespace lukana
