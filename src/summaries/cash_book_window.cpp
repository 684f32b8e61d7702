/*
 * Lists one party's receipts and payments over a closing-day month, with a running balance that
 * starts from a previous balance the user may edit. The constructor builds the filters, the
 * balance box, two exclusion switches and two grids. The list grid reads its texts on demand from
 * rows_, which wraps listing_. Every change ends in recalculate, which lists listing_ again and
 * refits both grids. Balances pass through carry_: leaveDisplay stores the display being left
 * before the party or month changes and when the window unloads, showPreviousBalance reads in the
 * new display's balance, and tellNotices reports what carry_ noted.
 */
#include "cash_book_window.h"

#include "list_printout.h"
#include "platform/system/clock.h"
#include "platform/text/text.h"
#include "platform/windows/damaged_file.h"
#include "platform/windows/file_names.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "registers/damaged_files.h"
#include "storage/display_format.h"
#include "storage/routines.h"
#include "storage/state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <filesystem>

namespace lukana {

using namespace platform;

// rows_ keeps a reference to listing_, which the class declares before it, so the listing already
// exists when the row source is built.
CashBookWindow::CashBookWindow(QWidget* parent)
    : Window(parent), filters_(new FilterControls(FilterControls::Kind::CashBook, this)),
      previousBalanceBox_(new TextBox(BoxKind::Figure, this)),
      receivablesSwitch_(new CheckBox(QStringLiteral("売掛金をはずす"), this)),
      payablesSwitch_(new CheckBox(QStringLiteral("買掛金をはずす"), this)),
      listGrid_(new Grid(this)), totalsGrid_(new Grid(this)),
      previousMonthButton_(new QPushButton(QStringLiteral("前の月"), this)),
      nextMonthButton_(new QPushButton(QStringLiteral("次の月"), this)),
      printButton_(new QPushButton(QStringLiteral("印刷"), this)),
      backButton_(new QPushButton(QStringLiteral("戻る"), this)), rows_(listing_) {
    setWindowTitle(QStringLiteral("出納帳"));
    resize(1000, 640);
    previousBalanceBox_->setMaxDigits(kAmountDigits);
    // The box is sized for the widest amount written with thousands separators, not for the digits
    // it accepts.
    previousBalanceBox_->setWidestText(toQString(Format(kWidestAmount, "###,##0")));
    auto* top = new QHBoxLayout;
    top->addWidget(filters_);
    top->addWidget(new QLabel(QStringLiteral("先月残高"), this));
    top->addWidget(previousBalanceBox_);
    top->addWidget(receivablesSwitch_);
    top->addWidget(payablesSwitch_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton* b : {previousMonthButton_, nextMonthButton_, printButton_, backButton_})
        bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(listGrid_, 5);
    layout->addWidget(totalsGrid_, 1);
    layout->addLayout(bottom);
    // The grids get their headings and base widths here, before the row source is attached and any
    // rows are read.
    layOutCashGrids(*listGrid_, *totalsGrid_);
    listGrid_->setRowSource(&rows_);
    listGrid_->scrollSidewaysWith(*totalsGrid_); // the totals stay under their columns
    listGrid_->showFirstColumnsWhenWidened();

    // Only a choice in the to-party list changes the display, so only that choice first stores the
    // party being left and reads the new party's balance; every choice then relists.
    filters_->onChosen([this](int list) {
        if (list == kToParty)
            switchParty();
        recalculate();
    });
    previousBalanceBox_->onChange([this] { previousBalanceEdited(); });
    receivablesSwitch_->onChange([this] {
        // The exclusion is on only when the switch's value is 1; any other value turns it off.
        switches_.excludeReceivables = receivablesSwitch_->value() == 1;
        recalculate();
    });
    payablesSwitch_->onChange([this] {
        switches_.excludePayables = payablesSwitch_->value() == 1;
        recalculate();
    });
    connect(previousMonthButton_, &QPushButton::clicked, this, [this] { stepShownMonth(-1); });
    connect(nextMonthButton_, &QPushButton::clicked, this, [this] { stepShownMonth(1); });
    connect(printButton_, &QPushButton::clicked, this, [this] { onPrintClicked(); });
    connect(backButton_, &QPushButton::clicked, this, [this] { closeWindow(); });
}

// formLoading_ holds off the recalculation that an edited balance would start while the lists and
// month are reset; the final recalculate runs after the previous balance is known, since the
// listing starts from it.
void CashBookWindow::formLoad() {
    formLoading_ = true;
    switches_ = {};
    filters_->fill();
    const CalendarDay now = today();
    shown_ = {now.year, now.month};
    // daysInMonth follows shown_ wherever the month is set, here and in stepShownMonth.
    daysInMonth = shown_.days();
    formLoading_ = false;
    switchParty();
    recalculate();
}

void CashBookWindow::formActivate() {
    setMousePointer(Pointer::Normal);
}

void CashBookWindow::formUnload() {
    // The display on screen is stored when the window closes, however it closes.
    leaveDisplay();
}

// An index outside 0 to busyoCount - 1 gives an empty name.
std::string CashBookWindow::departmentName() const {
    return denpyouBusyo >= 0 && denpyouBusyo < busyoCount
               ? busyoNames[static_cast<size_t>(denpyouBusyo)]
               : std::string();
}

PartyKey CashBookWindow::shownParty() const {
    // When partyAt finds no party for the to-party list's choice, the department's cash is shown.
    return partyAt(filters_->parties(), filterSel[kToParty]).value_or(kDepartmentCash);
}

// Leaving must come first: show overwrites the department, month, party and paths that carry_
// remembers, so a later leave would write the old balances into the new display's files.
void CashBookWindow::switchParty() {
    leaveDisplay();
    showPreviousBalance();
}

void CashBookWindow::leaveDisplay() {
    // previousBalance_ and the listing's closing balance still belong to the display being left,
    // because only showPreviousBalance and recalculate change them.
    carry_.leave(previousBalance_, listing_.partyClosingBalance());
    tellNotices();
}

void CashBookWindow::showPreviousBalance() {
    const QString text =
        QString::fromStdString(carry_.show(departmentName(), shown_, shownParty()));
    tellNotices();
    // When the box already holds this text, setting it again would change nothing, so the value is
    // read directly and the caller's own recalculate is left to list it.
    if (previousBalanceBox_->text() == text) {
        previousBalance_ = leadingNumber(text.toStdString());
    } else {
        // A stored balance is shown whole, even past the digits a user may type.
        previousBalanceBox_->setTextQuietly(text);
        // setTextQuietly raises no change, so the edit handler is called directly to read the
        // value and relist.
        previousBalanceEdited();
    }
}

void CashBookWindow::previousBalanceEdited() {
    previousBalance_ = leadingNumber(KanmaNuki(previousBalanceBox_->text().toStdString()));
    // While the form loads, formLoad lists once at its end instead.
    if (!formLoading_)
        recalculate();
}

void CashBookWindow::recalculate() {
    // The two Filling guards last until the method returns, so every step below runs inside them.
    Grid::Filling hideList(*listGrid_);
    Grid::Filling hideTotals(*totalsGrid_);
    // Laying the grids out again puts their columns back to the base widths, so fitCashGrids can
    // make them narrower as well as wider for the new rows.
    layOutCashGrids(*listGrid_, *totalsGrid_);
    // The listing covers the closing-day months of shown_ under simeGenkin, and uses month_ as
    // storage for the months it loads.
    listing_.list(departmentName(), closingDayMonths(shown_, simeGenkin), shownParty(),
                  AccountFilter::fromSelection(), switches_, previousBalance_, *month_);
    // The name tables are renewed before the grid is told to read its rows again, so new names
    // show.
    rows_.refresh();
    listGrid_->rowSourceChanged();
    showCashTotals(*totalsGrid_, listing_);
    fitCashGrids(*listGrid_, rows_);
}

void CashBookWindow::stepShownMonth(int delta) {
    const ShownMonth next = stepMonth(shown_, delta);
    // When stepMonth gives back the same month, nothing is stored or relisted.
    if (next.year == shown_.year && next.month == shown_.month)
        return;
    // The display being left is stored with the month it showed.
    leaveDisplay();
    // shown_ changes only after leaving, so showPreviousBalance then reads the previous balance of
    // the new month.
    shown_ = next;
    daysInMonth = shown_.days();
    showPreviousBalance();
    recalculate();
}

void CashBookWindow::tellNotices() {
    // takeNotices empties carry_'s list, so each notice is shown once.
    for (const BalanceNotice& n : carry_.takeNotices()) {
        const QString file = QString::fromStdString(n.file);
        switch (n.kind) {
        case BalanceNotice::Kind::MovedAside:
            // A file moved aside is reported with the name it was moved to.
            tellDamagedFile({n.file, n.detail, {}});
            break;
        case BalanceNotice::Kind::KeptDamaged:
            msgBox(QStringLiteral("%1 が壊れていて読めず、別の名前に移すこともできませんでした。\r"
                                  "このファイルはそのまま残し、上書きの保存はしません。")
                       .arg(file),
                   Buttons::Ok, Icon::Warning);
            break;
        case BalanceNotice::Kind::WriteFailed:
            msgBox(QStringLiteral("出納帳の残高を保存できませんでした。\r%1\r%2")
                       .arg(file, QString::fromStdString(n.detail)),
                   Buttons::Ok, Icon::Critical);
            break;
        }
    }
}

// Prints the rows the list grid shows, through the same rows_.text, in a layout of page units with
// the same ten columns.
void CashBookWindow::onPrintClicked() {
    ListPrintLayout layout;
    auto name = [&](FilterList list) {
        return platform::HeadingPart{filters_->shownText(list), platform::HeadingPart::Name};
    };
    layout.title = {{QString::fromStdString(Str(shown_.year)) + "年" +
                     QString::fromStdString(Str(shown_.month)) + QStringLiteral("月　種別")},
                    name(kEntryType),
                    {QStringLiteral("；")},
                    name(kToParty),
                    name(kAccountTitle),
                    {QStringLiteral("の")},
                    name(kSubAccount)};
    layout.left = 80;
    layout.columns = {{QStringLiteral("日付"), 110, 110, false, true},
                      {QStringLiteral("入金額"), 270, 460, true},
                      {QStringLiteral("入金額計"), 510, 700, true},
                      {QStringLiteral("出金額"), 750, 940, true},
                      {QStringLiteral("出金額計"), 990, 1180, true},
                      {QStringLiteral("差し引き額"), 1230, 1420, true},
                      {QStringLiteral("勘定相手"), 1470, 1430, false},
                      {QStringLiteral("勘定科目"), 1950, 1910, false},
                      {QStringLiteral("補助科目"), 2190, 2150, false},
                      {QStringLiteral("備考"), 2430, 2390, false}};
    layout.frameRules = {220, 460, 700, 940, 1180, 1420, 1900, 2140, 2380};
    layout.totalsRules = {220, 460, 700, 940, 1180, 1420};
    layout.secondPageFrom = 6; // 勘定相手 on: the figures on one page, the names on the next
    // Each total stands before the rule ending its column: 入金額計, 出金額計 and 差し引き額. The balance is
    // receipts minus payments, as on screen.
    layout.totals = {
        {700, QString::fromStdString(yen(listing_.receiptsTotal()))},
        {1180, QString::fromStdString(yen(listing_.paymentsTotal()))},
        {1420, QString::fromStdString(yen(listing_.receiptsTotal() - listing_.paymentsTotal()))}};
    // The document name joins the window title, the department name and the shown month.
    printList(
        layout, rows_.rowCount(), [&](int r, int c) { return rows_.text(r, c); },
        platform::fileNameFrom({windowTitle(), QString::fromStdString(departmentName()),
                                platform::fileDate(shown_.year, shown_.month)}));
}

} // namespace lukana
