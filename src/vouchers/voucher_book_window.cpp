/*
 * Builds and drives the voucher book window: a department choice, a date navigator, the voucher
 * grid with its cell editors, and four totals grids with period labels. Choosing a department
 * reads its closing days and fiscal-year end, then showDate loads the month pair through
 * VoucherMonths and shows the day. Before a department change, a month change or closing, the
 * shown rows are taken into denpyouMonth and askToSave offers to save. Leaving without a save puts
 * the month back as its file holds it. Shared globals such as curYear, curMonth, curDay and
 * denpyouBusyo carry the shown state between these steps.
 */
#include "voucher_book_window.h"

#include "platform/controls/figure_label.h"
#include "platform/dates/date_navigator.h"
#include "platform/grid/cell_editor.h"
#include "platform/grid/grid.h"
#include "platform/text/text.h"
#include "platform/windows/damaged_file.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "platform/windows/widget_events.h"
#include "storage/display_format.h"
#include "storage/masters.h"
#include "storage/months.h"
#include "storage/paths.h"
#include "storage/routines.h"
#include "storage/settings.h"
#include "storage/state.h"
#include "vouchers/core/voucher_parties.h"
#include "vouchers/core/voucher_totals.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <filesystem>

namespace lukana {

using namespace platform;

namespace {

QLabel* helpText(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Blocking signals keeps change handlers, such as onDepartmentChosen, from running while the list
// is refilled. Index -1 leaves nothing selected.
void fillQuietly(ComboBox& box, const QStringList& items) {
    const QSignalBlocker quiet(&box);
    box.clear();
    box.addItems(items);
    box.setCurrentIndex(-1);
}

VoucherBookWindow::VoucherBookWindow(QWidget* parent) : Window(parent) {
    setWindowTitle(QStringLiteral("小口支出一覧"));
    buildControls();
    buildMenus();
    layOut();
}

VoucherBookWindow::~VoucherBookWindow() = default;

void VoucherBookWindow::buildControls() {
    departmentChoice_ = new ComboBox(this);
    departmentChoice_->onChange([this] { onDepartmentChosen(); });
    // Moving to the department choice hides any open cell editor over the grid.
    onFocusGained(departmentChoice_, [this] { hideEditors(); });

    dateNavigator_ = new DateNavigator(DateBoxes::Parts::YearMonthDay, {}, this);
    dateNavigator_->onTouched([this] { hideEditors(); });
    // The navigator is told whether the move goes ahead; onDateMove returns false when the save
    // question stops a month change.
    dateNavigator_->onMove([this](const DateMove& move) { return onDateMove(move.to); });

    voucherGrid_ = new Grid(this);
    totalsFrame_ = new QGroupBox(this);
    supplierGrid_ = new Grid(totalsFrame_);
    sourceGrid_ = new Grid(totalsFrame_);
    accountGrid_ = new Grid(totalsFrame_);
    incomeGrid_ = new Grid(totalsFrame_);
    dayTotalLabel_ = new FigureLabel(this);
    periodTotalLabel_ = new FigureLabel(this);
    periodExcludedLabel_ = new FigureLabel(this);
    for (QLabel* l : {dayTotalLabel_, periodTotalLabel_, periodExcludedLabel_})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    absorbButton_ = new QPushButton(QStringLiteral("日報会計の吸収"), this);
    deleteButton_ = new QPushButton(QStringLiteral("選択データの削除"), this);
    backButton_ = new QPushButton(QStringLiteral("戻る"), this);
    connect(backButton_, &QPushButton::clicked, this, [this] { closeWindow(); });

    // The editors are children of the grid's viewport so they can be placed over its cells.
    exemptEditor_ = new CheckBox(QString(), voucherGrid_->viewport());
    entryTypeEditor_ = new ComboBox(voucherGrid_->viewport());
    fromEditor_ = new ComboBox(voucherGrid_->viewport());
    amountEditor_ = new TextBox(BoxKind::Figure, voucherGrid_->viewport());
    taxEditor_ = new TextBox(BoxKind::Figure, voucherGrid_->viewport());
    toEditor_ = new ComboBox(voucherGrid_->viewport());
    accountEditor_ = new ComboBox(voucherGrid_->viewport());
    subAccountEditor_ = new ComboBox(voucherGrid_->viewport());
    noteEditor_ = new TextBox(BoxKind::Name, voucherGrid_->viewport());
    editors_ = new CellEditor(*voucherGrid_,
                              {amountEditor_, taxEditor_, toEditor_, fromEditor_, accountEditor_,
                               subAccountEditor_, entryTypeEditor_, exemptEditor_, noteEditor_});
    buildEditors();
}

void VoucherBookWindow::layOut() {
    // The help texts beside the date, a line each: the grid below keeps the width to show every
    // column, the buttons beside it no wider than they are.
    auto* help = new QVBoxLayout;
    help->addWidget(new QLabel(QStringLiteral("各伝票は「どこから」出金し、「どこへ」お金が入金"
                                              "されたか、というかたちで入力しいってください。"),
                               this));
    help->addWidget(new QLabel(QStringLiteral("「売上」の場合は「どこから」を未選択にし、「どこへ」"
                                              "でお店または銀行を選択して、勘定科目で売上を選択"
                                              "してください"),
                               this));
    auto* top = new QHBoxLayout;
    top->addWidget(departmentChoice_, 0, Qt::AlignTop);
    top->addWidget(dateNavigator_, 0, Qt::AlignTop);
    top->addSpacing(24);
    top->addLayout(help);
    top->addStretch();

    auto* side = new QVBoxLayout;
    side->addStretch();
    side->addWidget(absorbButton_);
    side->addWidget(deleteButton_);
    side->addWidget(backButton_);

    // Ten rows in view, whatever the totals below would take.
    voucherGrid_->setMinimumHeight(12 * voucherGrid_->fontMetrics().lineSpacing());
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(voucherGrid_, 1);
    gridRow->addLayout(side);

    auto* dayRow = new QHBoxLayout;
    dayRow->addStretch();
    dayRow->addWidget(new QLabel(QStringLiteral("合計"), this));
    dayRow->addWidget(dayTotalLabel_);
    dayRow->addWidget(new QLabel(QStringLiteral("円"), this));

    auto* frameLayout = new QGridLayout(totalsFrame_);
    const std::pair<Grid*, const char*> summaries[] = {
        {supplierGrid_, "仕入先や銀行へ出金したもの全ての合計です"},
        {sourceGrid_, "銀行・店舗からの出金額の合計です"},
        {accountGrid_, "勘定科目別の入出金の合計額です"},
        {incomeGrid_, "顧客から店舗へ入金があった場合の集計です"},
    };
    // i / 2 and i % 2 lay the four summaries out two by two: i = 0 goes to (0,0), 1 to (0,1), 2 to
    // (1,0) and 3 to (1,1).
    for (int i = 0; i < 4; ++i) {
        auto* box = new QVBoxLayout;
        box->addWidget(summaries[i].first, 1);
        box->addWidget(helpText(summaries[i].second, totalsFrame_));
        frameLayout->addLayout(box, i / 2, i % 2);
    }

    auto* periodBox = new QGridLayout;
    periodBox->addWidget(new QLabel(QStringLiteral("合計"), this), 0, 0);
    periodBox->addWidget(periodTotalLabel_, 0, 1);
    periodBox->addWidget(new QLabel(QStringLiteral("円"), this), 0, 2);
    periodBox->addWidget(new QLabel(QStringLiteral("税抜き出金額"), this), 1, 0);
    periodBox->addWidget(periodExcludedLabel_, 1, 1);
    periodBox->addWidget(new QLabel(QStringLiteral("円"), this), 1, 2);
    auto* periodSide = new QVBoxLayout;
    periodSide->addLayout(periodBox);
    periodSide->addWidget(
        helpText("詳細な集計はメニューの「ツール」の「集計」で表示できます", this));
    periodSide->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(totalsFrame_, 1);
    bottom->addLayout(periodSide);

    auto* main = new QVBoxLayout(this);
    // The constructor calls buildMenus before layOut, so menuBar_ already exists here.
    main->setMenuBar(menuBar_);
    main->addLayout(top);
    // The grid takes 3 parts and the totals 4 parts of spare height.
    main->addLayout(gridRow, 3);
    main->addLayout(dayRow);
    main->addLayout(bottom, 4);
    resize(1260, 720);
}

// ---- opening, activation, closing ----

void VoucherBookWindow::formLoad() {
    // hyoujiChu is 1 while the date is set and the department list is filled, and back at 0 before
    // the entry types are filled.
    hyoujiChu = 0;
    // Without a department register the window is unloaded at once and nothing below is set up.
    if (!readDepartments(rootFilePath("misena.dat"))) {
        msgBox(QStringLiteral("先に店舗を登録する必要があります。"));
        unloadWindow();
        return;
    }
    setUpGrids();
    curYear = todayYear, curMonth = todayMonth, curDay = todayDay;
    hyoujiChu = 1;
    dateNavigator_->setDate({curYear, curMonth, curDay});
    fillAccountList();
    entryTypeEditor_->clear();
    QStringList departments;
    for (int i = 0; i < busyoCount; ++i)
        departments << platform::toQString(busyoNames[i]);
    fillQuietly(*departmentChoice_, departments);
    hyoujiChu = 0;
    QStringList types;
    for (int t = 0; t < kEntryTypeCount; ++t)
        types << platform::toQString(entryTypeWord(t));
    fillQuietly(*entryTypeEditor_, types);
    // Input stays off until a department is chosen.
    setInputEnabled(false);
}

void VoucherBookWindow::formActivate() {
    // Every activation returns to today. Setting loadedMonth_ to 0 forgets the loaded month so
    // that the next showDate reads it again.
    curYear = todayYear, curMonth = todayMonth, curDay = todayDay;
    dateNavigator_->setDate({curYear, curMonth, curDay});
    fillAccountList();
    loadedMonth_ = 0;
    // The choice passes through -1 first and is then set to curBusyo only when that is a listed
    // index; otherwise no department stays chosen.
    departmentChoice_->setListIndex(-1);
    if (curBusyo >= 0 && curBusyo < departmentChoice_->count())
        departmentChoice_->setListIndex(curBusyo);
    setMousePointer(Pointer::Normal);
}

bool VoucherBookWindow::queryUnload() {
    return proceeds(askToSave());
}

// ---- department ----

void VoucherBookWindow::onDepartmentChosen() {
    if (departmentChoice_->listIndex() < 0) {
        setInputEnabled(false);
        return;
    }
    // When the save question stops the change, the previous department is put back quietly, so
    // this handler does not run again.
    if (!proceeds(askToSave())) {
        departmentChoice_->setListIndexQuietly(denpyouBusyo);
        return;
    }
    // denpyouBusyo must be set before the settings and the month are read, since both use it.
    denpyouBusyo = departmentChoice_->listIndex();
    setInputEnabled(true);
    loadDepartmentSettings();
    showDate(true);
}

void VoucherBookWindow::loadDepartmentSettings() {
    const std::string name = busyoNames[denpyouBusyo];
    // An unreadable file zeroes all four closing days, which the loop below turns into 31.
    if (!readClosingDays(busyoFilePath(name, "simebi.dat")))
        simeKinmu = simeGenkin = simeKyuuryou = simeKurejitto = 0;
    // A closing day of 0 counts as 31, so a department without the file closes every period on the
    // 31st.
    for (int* day : {&simeKinmu, &simeGenkin, &simeKyuuryou, &simeKurejitto})
        if (*day == 0)
            *day = 31;
    // An unreadable fiscal-year file gives month 3, day 31.
    if (!readFiscalYearEnd(busyoFilePath(name, "kesan.dat"))) {
        kesanTuki = 3;
        kesanBi = 31;
    }
}

void VoucherBookWindow::setInputEnabled(bool enabled) {
    // The department choice is not in this list, so it stays usable while input is off.
    for (QWidget* w : std::initializer_list<QWidget*>{voucherGrid_, dateNavigator_, absorbButton_,
                                                      deleteButton_})
        w->setEnabled(enabled);
}

QString VoucherBookWindow::departmentName() const {
    // With no valid department the name is empty, so the title shows none.
    return denpyouBusyo >= 0 && denpyouBusyo < busyoCount
               ? platform::toQString(busyoNames[denpyouBusyo])
               : QString();
}

// ---- the month ----

void VoucherBookWindow::showDate(bool reloadMonth) {
    setUpGrids();
    setWindowTitle(QStringLiteral("仕入仕訳票(%1)  %2年%3月%4日")
                       .arg(departmentName(), platform::toQString(Str(curYear)),
                            platform::toQString(Str(curMonth)), platform::toQString(Str(curDay))));
    // daysInMonth changes only when the call reports a load. The lambda loads the chosen
    // department's month for the shown date.
    if (loadMonthTellingDamage(curYear, curMonth, loadedYear_, loadedMonth_, reloadMonth, [&] {
            return months_.load(busyoNames[denpyouBusyo], curYear, curMonth);
        }))
        daysInMonth = Nissuu(curYear, curMonth);
    showDay();
    setMousePointer(Pointer::Normal);
}

int VoucherBookWindow::rowCount() const {
    return voucherGrid_->rows();
}

int VoucherBookWindow::slotOfRow(int row) const {
    // Row 0 is the heading, so row r holds slot r - 1. Row 1 is slot 0, and row 0 or a row past
    // the capacity gives -1.
    const int slot = row - 1;
    return slot >= 0 && slot < kDenpyouCapacity ? slot : -1;
}

void VoucherBookWindow::storeShownDay() {
    std::vector<ShownCells> rows;
    // rowCount() - 2 leaves out the heading and the entry row at the bottom; a grid of 5 rows
    // gives voucher rows 1 to 3, clamped to the capacity.
    for (int r = 1; r <= std::min(rowCount() - 2, kDenpyouCapacity); ++r)
        rows.push_back({voucherGrid_->text(r, kAmountCol).toStdString(),
                        voucherGrid_->text(r, kTaxCol).toStdString()});
    takeShownDay(denpyouMonth[curDay], rows);
}

SaveAnswer VoucherBookWindow::askToSave() {
    // Read before the question so the check below knows whether anything was marked changed.
    const bool changed = vouchersChanged_;
    const SaveAnswer answer = platform::askToSave(vouchersChanged_, [this] {
        // The grid's rows are taken into the day before writing, so the file gets what the screen
        // shows.
        storeShownDay();
        return saveMonth();
    });
    // Leaving without a save leaves the month in memory as its file holds it.
    if (answer == SaveAnswer::Discarded || (answer == SaveAnswer::Saved && !changed))
        months_.dropUnsaved();
    return answer;
}

bool VoucherBookWindow::saveMonth() {
    const std::string name = busyoNames[denpyouBusyo];
    const Status s = months_.save(name, curYear, curMonth);
    // A failed save names the month's file and the status message, and returns false so the caller
    // can stop.
    if (!s) {
        msgBox(QStringLiteral("%1 を保存できませんでした。\r%2")
                   .arg(platform::toQString(monthFileName(curYear, curMonth, "u.dat")),
                        platform::toQString(s.message())),
               Buttons::Ok, Icon::Critical);
        return false;
    }
    return true;
}

// ---- dates ----

bool VoucherBookWindow::onDateMove(const SpinDate& to) {
    // The rows are stored first, so a move within the month keeps the grid's edits in
    // denpyouMonth. Only a change of year or month asks to save.
    storeShownDay();
    if (to.year != curYear || to.month != curMonth) {
        // Refusing keeps the shown date, and the rows just stored stay in memory.
        if (!proceeds(askToSave()))
            return false;
    }
    curYear = to.year, curMonth = to.month, curDay = to.day;
    showDate();
    return true;
}

} // namespace lukana
