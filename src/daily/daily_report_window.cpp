/*
 * Runs the daily report window: it loads the registers and fills the choosers, then shows one
 * department's day over the month held in memory. Choosing a department, or moving the date into
 * another month, goes through the save question before the month is loaded again. Moving within a
 * month only copies the screen into the month's record. showDay fills the amount sheet, the four
 * lists and the choosers from nippouMonth[curDay] and keeps that state in asShown_, so a later
 * store can tell an edit from a look. showingDay_ and hyoujiChu keep this filling from setting
 * reportChanged.
 */
#include "daily_report_window.h"

#include "amount_panel.h"
#include "core/posting.h"
#include "day_list_grid.h"
#include "openers.h"

#include "platform/controls/combo_box.h"
#include "platform/controls/text_box.h"
#include "platform/dates/date_navigator.h"
#include "platform/grid/grid.h"
#include "platform/text/text.h"
#include "platform/windows/damaged_file.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "platform/windows/widget_events.h"
#include "registers/damaged_files.h"
#include "storage/display_format.h"
#include "storage/masters.h"
#include "storage/paths.h"
#include "storage/routines.h"
#include "storage/settings.h"

#include <QPushButton>

namespace lukana {

using namespace platform;

namespace {

// A box shows its stored value as plain decimal text; 0 leaves it empty.
std::string storedText(double value) {
    // A zero leaves the box empty, and showDay then shows the panel's zero label for it.
    return value == 0 ? std::string() : plainDecimal(value);
}

} // namespace

DailyReportWindow::DailyReportWindow(QWidget* parent)
    : Window(parent), previousMonth_(std::make_unique<NippouMonth>()),
      asShown_(std::make_unique<NippouDay>()), departmentChoice_(new ComboBox(this)),
      weatherChoice_(new ComboBox(this)), staffChoice_(new ComboBox(this)),
      dateNavigator_(new DateNavigator(DateBoxes::Parts::YearMonthDay, {}, this)),
      amounts_(new AmountPanel(sheet_, this)),
      customerRegisterButton_(new QPushButton(QStringLiteral("売掛用お客様登録"), this)),
      voucherBookButton_(new QPushButton(QStringLiteral("伝票入力"), this)),
      printButton_(new QPushButton(QStringLiteral("日報印刷"), this)),
      slipsButton_(new QPushButton(QStringLiteral("詳細情報入力"), this)),
      backButton_(new QPushButton(QStringLiteral("戻る"), this)) {
    // The positions must match the accessors: payments() is lists_[0] and creditSales() is
    // lists_[3].
    const DayList order[] = {DayList::Payments, DayList::Deposits, DayList::Withdrawals,
                             DayList::CreditSales};
    for (size_t k = 0; k < lists_.size(); ++k)
        lists_[k] = new DayListGrid(order[k], sheet_, this);
    buildLayout();
    // Runs last, once every control it connects and collects into dayControls_ exists.
    wireHandlers();
}

DailyReportWindow::~DailyReportWindow() = default;

void DailyReportWindow::wireHandlers() {
    amounts_->onBoxChanged = [this](int) { onBoxChanged(); };
    amounts_->onClicked = [this] { hideEditors(); };
    // A 仮想粗利 the window refigured with the month is no change of the day by the user.
    sheet_.onMonthRefigured = [this] { asShown_->kingaku[21] = finiteOrZero(sheet_.value(21)); };
    for (DayListGrid* list : lists_) {
        // Each list reads and writes the record of curDay through this callback, so party and
        // exempt edits go straight into nippouMonth. After curDay changes, the lists edit the new
        // day.
        list->record = [this]() -> NippouDay& { return shownRecord(); };
        list->onEdited = [this] { onListEdited(); };
        // A click or a scroll in any one list closes the editors of all four.
        list->hideAllEditors = [this] { hideEditors(); };
    }
    for (ComboBox* chooser : {departmentChoice_, weatherChoice_, staffChoice_})
        onFocusLost(chooser, [this] { hideEditors(); });
    departmentChoice_->onChange([this] { onDepartmentChosen(); });
    weatherChoice_->onChange([this] { onWeatherOrStaffChosen(); });
    staffChoice_->onChange([this] { onWeatherOrStaffChosen(); });
    // The move goes ahead only when onDateMove returns true, which it does not do if the user
    // stops at the save question.
    dateNavigator_->onMove([this](const DateMove& move) { return onDateMove(move); });
    dateNavigator_->onTouched([this] { hideEditors(); });
    connect(backButton_, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(customerRegisterButton_, &QPushButton::clicked, this,
            [this] { onCustomerRegisterClicked(); });
    connect(voucherBookButton_, &QPushButton::clicked, this, [this] { onVoucherBookClicked(); });
    connect(slipsButton_, &QPushButton::clicked, this, [this] { onSlipsClicked(); });
    printButton_->setEnabled(false); // the daily report has no printout
    // These are the controls that edit a day, with every amount field and each grid's delete
    // button; setDayEnabled switches them together. The department chooser and the back button are
    // left out, so they work before a department is chosen.
    dayControls_ = {weatherChoice_,           staffChoice_, dateNavigator_,
                    customerRegisterButton_,  slipsButton_, voucherBookButton_,
                    amounts_->fixedCostsBox()};
    for (int i : kAmountBoxes)
        dayControls_.push_back(amounts_->field(i));
    for (DayListGrid* list : lists_) {
        dayControls_.push_back(list->grid());
        dayControls_.push_back(list->deleteButton());
    }
}

// ---- loading, activation, closing ----

void DailyReportWindow::formLoad() {
    // hyoujiChu is 0 while lists, registers and choosers are set up, and 1 while the department
    // and the date are put on screen. Boxes and choosers filled during that time do not count as
    // edits.
    hyoujiChu = 0;
    setUpLists();
    loadRegisters();
    fillChoices();
    curYear = todayYear;
    curMonth = todayMonth;
    curDay = todayDay;
    shownYear_ = curYear;
    shownMonth_ = curMonth;
    shownDay_ = curDay;
    hyoujiChu = 1;
    // Zeroing these makes the next showDate treat the month as not yet loaded.
    nippouMonthLoaded = 0;
    nippouYearLoaded = 0;
    setDayEnabled(false);
    // Filling a chooser selects its first entry, so clearing it first makes the choice of curBusyo
    // a real change that runs onDepartmentChosen. If curBusyo is out of range, no department is
    // chosen and the day controls stay disabled.
    departmentChoice_->setListIndex(-1);
    if (curBusyo >= 0 && curBusyo < busyoCount)
        departmentChoice_->setListIndex(curBusyo);
    dateNavigator_->setDate({curYear, curMonth, curDay});
    // The supplier list ends with その他 under party -1, which partyName turns back into the same
    // text.
    fillSupplierList();
    fillCustomerList();
    hyoujiChu = 0;
}

void DailyReportWindow::loadRegisters() {
    const struct {
        const char* file;
        PathReader read;
    } lists[] = {
        {"misena.dat", readDepartments}, {"kanri.dat", readStaff}, {"siire.dat", readSuppliers}};
    for (const auto& l : lists) {
        (void)l.read(rootFilePath(l.file)); // a list that cannot be read keeps what its reader left
    }
    loadAccountTitlesTelling();
}

void DailyReportWindow::setUpLists() {
    for (DayListGrid* list : {payments(), deposits(), withdrawals(), creditSales()})
        list->setUp();
}

void DailyReportWindow::fillChoices() {
    const bool was = hyoujiChu;
    hyoujiChu = 1; // filling a list chooses its first entry: no edit
    departmentChoice_->clear();
    for (int i = 0; i < busyoCount; ++i)
        departmentChoice_->addItem(platform::toQString(busyoNames[i]));
    staffChoice_->clear();
    for (int i = 0; i < kanriCount; ++i)
        staffChoice_->addItem(platform::toQString(kanriNames[i]));
    weatherChoice_->clear();
    for (const char* w : {"晴れ", "曇り", "雨", "雪", "暴風雨"})
        weatherChoice_->addItem(QString::fromUtf8(w));
    hyoujiChu = was;
}

void DailyReportWindow::fillSupplierList() {
    std::vector<QString> names;
    std::vector<int> ids;
    for (int i = 0; i < siireCount; ++i) {
        names.push_back(platform::toQString(siireNames[i]));
        ids.push_back(siireIds[i]);
    }
    names.push_back(QStringLiteral("その他"));
    ids.push_back(-1);
    payments()->setPickItems(names, ids);
}

// Only sub-accounts whose tyTekiyouIds is kAccountReceivable are offered. customerSubAccounts_
// keeps each one's index in the ty arrays: if only 2 and 5 qualify, it holds {2, 5}, and pick item
// 1 is sub-account 5.
void DailyReportWindow::fillCustomerList() {
    customerSubAccounts_.clear();
    std::vector<QString> names;
    std::vector<int> ids;
    for (int i = 0; i < tyCount; ++i) {
        if (tyTekiyouIds[i] != kAccountReceivable)
            continue;
        customerSubAccounts_.push_back(i);
        names.push_back(platform::toQString(tyNames[i]));
        ids.push_back(tyIds[i]);
    }
    creditSales()->setPickItems(names, ids);
}

// Puts the window's own shown date back into the shared cur date before the window acts again.
void DailyReportWindow::formActivate() {
    curYear = shownYear_;
    curMonth = shownMonth_;
    curDay = shownDay_;
    setMousePointer(Pointer::Normal);
}

bool DailyReportWindow::queryUnload() {
    hideEditors();
    // The window closes only when proceeds accepts askToSave's answer, and askToSave first copies
    // the screen into the day.
    return proceeds(askToSave());
}

void DailyReportWindow::hideEditors() {
    for (DayListGrid* list : {creditSales(), withdrawals(), payments(), deposits()})
        list->hideEditors();
}

void DailyReportWindow::setDayEnabled(bool enabled) {
    for (QWidget* w : dayControls_)
        w->setEnabled(enabled);
    // These two buttons need a link from dailyReportLinks; without one they stay off even while a
    // day is shown.
    voucherBookButton_->setEnabled(enabled && bool(dailyReportLinks().voucherBook));
    slipsButton_->setEnabled(enabled && bool(dailyReportLinks().guestSlips));
}

// ---- the department and the day shown ----

void DailyReportWindow::onDepartmentChosen() {
    hideEditors();
    const int chosen = departmentChoice_->listIndex();
    if (chosen < 0)
        return;
    // If the user cancels, the chooser quietly goes back to the current department, so this
    // handler does not run again and the shown day keeps its edits.
    if (!proceeds(askToSave())) {
        departmentChoice_->setListIndexQuietly(department_);
        return;
    }
    department_ = chosen;
    loadDepartment();
    // The month is loaded again even for the same date, because the files read belong to the
    // department.
    nippouYearLoaded = 0;
    nippouMonthLoaded = 0;
    showDate();
    setDayEnabled(true);
}

void DailyReportWindow::loadDepartment() {
    const std::string& name = busyoNames[department_];
    (void)readClosingDays(busyoFilePath(name, "simebi.dat"));
    // A closing day left at 0 is taken as 31.
    for (int* day : {&simeKinmu, &simeGenkin, &simeKyuuryou, &simeKurejitto})
        if (*day == 0)
            *day = 31;
    creditClosingDay_ = simeKurejitto;
    (void)readMenuItems(busyoFilePath(name, "menud.dat"));
    (void)readMenuCategories(busyoFilePath(name, "mbun.dat"));
    std::vector<QString> banks;
    std::vector<int> bankSlots;
    // The department's four bank slots are offered under their numbers 1 to 4, which become the
    // line's party. partyName maps 1 or more back to the account text and gives no name for 0.
    for (int slot = 1; slot <= 4; ++slot) {
        banks.push_back(platform::toQString(bankAccountText(busyoRecs[department_], slot)));
        bankSlots.push_back(slot);
    }
    deposits()->setPickItems(banks, bankSlots);
    withdrawals()->setPickItems(banks, bankSlots);
}

void DailyReportWindow::showDate() {
    // Set first, because showDay reads the previous month's last day through it.
    previous_ = monthBefore(curYear, curMonth);
    openFailed = 0;
    const std::string& name = busyoNames[department_];
    setWindowTitle(platform::toQString(name) + QStringLiteral("業務日報　　") +
                   platform::toQString(Str(curYear)) + QStringLiteral("年") +
                   platform::toQString(Str(curMonth)) + QStringLiteral("月") +
                   platform::toQString(Str(curDay)) + QStringLiteral("日"));
    departmentName_ = name;
    // The month's days and, into previousMonth_, the month before are loaded. monthDays_ changes
    // only when this call returns true, and showDay runs either way.
    if (loadMonthTellingDamage(curYear, curMonth, nippouYearLoaded, nippouMonthLoaded, false, [&] {
            return monthFiles_.load(name, curYear, curMonth, *previousMonth_);
        }))
        monthDays_ = Nissuu(curYear, curMonth);
    showDay();
    setMousePointer(Pointer::Normal);
}

// Turns a stored party into the text its pick list shows: suppliers by id with -1 as その他, banks by
// slot, customers by sub-account id. An id that is not found gives an empty name. CreditSales
// leaves the switch for the customer lookup.
QString DailyReportWindow::partyName(DayList list, int party) const {
    switch (list) {
    case DayList::Payments:
        if (party == -1)
            return QStringLiteral("その他");
        for (int i = 0; i < siireCount; ++i)
            if (siireIds[i] == party)
                return platform::toQString(siireNames[i]);
        return {};
    case DayList::Deposits:
    case DayList::Withdrawals:
        return party >= 1 ? platform::toQString(bankAccountText(busyoRecs[department_], party))
                          : QString();
    case DayList::CreditSales:
        break;
    }
    for (int i = 0; i < tyCount; ++i)
        if (tyIds[i] == party)
            return platform::toQString(tyNames[i]);
    return {};
}

void DailyReportWindow::showDay() {
    // While this is set, the box and list handlers do not mark the report changed.
    showingDay_ = true;
    sheet_.setShownDay({&nippouMonth, previousMonth_.get(), curMonth, previous_.month, curDay,
                        monthDays_, creditClosingDay_, &koteihi});
    const NippouDay& day = shownRecord();
    for (DayListGrid* list : {payments(), deposits(), withdrawals(), creditSales()}) {
        const DayList kind = list->list();
        list->show(day, [this, kind](int party) { return partyName(kind, party); });
    }
    amounts_->hideBoxes();
    std::array<std::string, kAmountIndexCount> texts;
    for (int i : kAmountBoxes)
        texts[i] = storedText(day.kingaku[i]);
    sheet_.show(texts, plainDecimal(koteihi));
    if (day.kingaku[22] == 0) // a day without its own 累計総売上 shows the month's to date
        sheet_.refreshSalesToDate();
    // The cash left the day before is carried into a day that holds none of its own.
    if (day.kingaku[25] == 0) {
        // From day 2 the previous day's record is used. Day 1 uses the previous month's last day,
        // indexed by its day count: 30 after a 30-day month.
        const double carried =
            curDay >= 2 ? nippouMonth[curDay - 1].kingaku[28]
                        : (*previousMonth_)[Nissuu(previous_.year, previous_.month)].kingaku[28];
        sheet_.write(25, storedText(carried));
    }
    for (int i : kAmountBoxes)
        if (sheet_.text(i).empty())
            amounts_->showZeroLabel(i);
    const int weather = day.sentaku[1];
    // A stored weather outside the chooser's entries shows no weather.
    weatherChoice_->setListIndex(weather >= 0 && weather < weatherChoice_->count() ? weather : -1);
    // The record holds the staff id, so the list position is searched by id; an unknown id leaves
    // the chooser empty.
    int staff = -1;
    for (int i = 0; i < kanriCount; ++i)
        if (kanriIds[i] == day.sentaku[2]) {
            staff = i;
            break;
        }
    staffChoice_->setListIndex(staff);
    // The card sales and running profit are refigured before asShown_ is taken, so the baseline
    // includes them and a day only looked at compares equal in storeShownDay.
    showingDay_ = false;
    sheet_.refreshCardSales();
    sheet_.refreshRunningProfit();
    *asShown_ = screenRecord();
}

// ---- edits ----

void DailyReportWindow::onBoxChanged() {
    // Both conditions are needed: filling by showDay and filling with hyoujiChu at 1 are not
    // edits. reportChanged is what askToSave asks about.
    if (!showingDay_ && hyoujiChu != 1)
        reportChanged = 1;
}

void DailyReportWindow::onListEdited() {
    // List edits check only showingDay_, not hyoujiChu.
    if (!showingDay_)
        reportChanged = 1;
}

void DailyReportWindow::onWeatherOrStaffChosen() {
    hideEditors();
    if (!showingDay_ && hyoujiChu != 1)
        reportChanged = 1;
}

bool DailyReportWindow::onDateMove(const DateMove& move) {
    hideEditors();
    // Only a move into another month asks. Within the month the day is stored into nippouMonth and
    // reportChanged stays set for a later question. If the user stops, nothing is stored and false
    // is returned.
    if (move.monthChanged()) {
        if (!proceeds(askToSave()))
            return false;
    }
    storeShownDay();
    // The shown date is set together with cur so that formActivate can restore it.
    curYear = shownYear_ = move.to.year;
    curMonth = shownMonth_ = move.to.month;
    curDay = shownDay_ = move.to.day;
    showDate();
    return true;
}

} // namespace lukana
