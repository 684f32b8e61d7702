/*
 * A two-tab dialog edits a draft of the tax table: the dated rate list with its rounding on the
 * first tab, the timing of credit sales on the second. Each opening copies the table in force into
 * draft_ and shows it with today's date. 追加 and 削除 change only the draft, through the tax_table
 * functions, and rateTyped_ records a rate typed but not yet added so that OK can ask about it. OK
 * and Apply write the draft to opt.dat, which also puts it into force; Cancel drops it.
 */
#include "tax_settings.h"

#include "dialog_support.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "storage/paths.h"
#include "storage/routines.h"
#include "storage/settings.h"
#include "storage/state.h"
#include "storage/text_format.h"
#include "tax_table.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

namespace lukana {

using namespace platform;

// yearBox_ to daySpinner_ are taken from dateBoxes_ in this list, so dateBoxes_ must stay declared
// before them in the class. The option buttons get their parents only when the layouts below take
// them.
TaxSettingsDialog::TaxSettingsDialog(QWidget* parent)
    : Window(parent), tabs_(new QTabBar(this)), tabPages_{new QWidget(this), new QWidget(this)},
      rateList_(new ListBox(this)),
      dateBoxes_(new DateBoxes(DateBoxes::Parts::YearMonthDay,
                               {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")},
                               this)),
      yearBox_(dateBoxes_->box(DatePart::Year)), monthBox_(dateBoxes_->box(DatePart::Month)),
      dayBox_(dateBoxes_->box(DatePart::Day)), yearSpinner_(dateBoxes_->spinner(DatePart::Year)),
      monthSpinner_(dateBoxes_->spinner(DatePart::Month)),
      daySpinner_(dateBoxes_->spinner(DatePart::Day)), rateBox_(new TextBox(BoxKind::Figure, this)),
      addButton_(new QPushButton(QStringLiteral("追加"), this)),
      deleteButton_(new QPushButton(QStringLiteral("削除"), this)),
      roundingOptions_{new OptionButton(QStringLiteral("切り捨て")),
                       new OptionButton(QStringLiteral("切り上げ"))},
      salesTimingOptions_{new OptionButton(QStringLiteral("掛売り発生時に売上として処理する")),
                          new OptionButton(QStringLiteral("集金時に売上として処理する"))},
      okButton_(new QPushButton(QStringLiteral("OK"), this)),
      cancelButton_(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this)),
      applyButton_(new QPushButton(QStringLiteral("適用(&A)"), this)) {
    setWindowTitle(QStringLiteral("ｵﾌﾟｼｮﾝ"));
    makeFixedDialog();
    setEscapeButton(cancelButton_);
    setDefaultButton(okButton_);
    // A date and a rate are typed for 追加: Enter in the rate adds them rather than closing,
    // and Enter in the date only commits it, the rate perhaps still to come.
    setEnterButton({rateBox_}, addButton_);
    setEnterButton({dateBoxes_}, nullptr);
    tabs_->addTab(QStringLiteral("消費税"));
    tabs_->addTab(QStringLiteral("売掛金の処理"));

    // The dialog fills the date boxes with hyoujiChu set: the spinners take them as they are.
    dateBoxes_->setGuard(&hyoujiChu);
    // The rate is a small whole percentage, so a narrow box is enough.
    rateBox_->setMaximumWidth(60);

    // First tab: the rate table and the rounding.
    auto* rates = new QGroupBox(QStringLiteral("消費税率"), tabPages_[0]);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(new QLabel(QStringLiteral("税率"), rates));
    rateRow->addWidget(rateBox_);
    rateRow->addWidget(new QLabel(QStringLiteral("％"), rates));
    rateRow->addStretch();
    rateRow->addWidget(addButton_);
    rateRow->addWidget(deleteButton_);
    auto* ratesLayout = new QVBoxLayout(rates);
    ratesLayout->addWidget(rateList_);
    ratesLayout->addWidget(dateBoxes_);
    ratesLayout->addLayout(rateRow);

    auto* rounding = new QGroupBox(QStringLiteral("消費税小数点以下"), tabPages_[0]);
    auto* roundingLayout = new QHBoxLayout(rounding);
    for (OptionButton* b : roundingOptions_)
        roundingLayout->addWidget(b);
    auto* panel0 = new QVBoxLayout(tabPages_[0]);
    panel0->addWidget(rates);
    panel0->addWidget(rounding);

    // Second tab: when a credit sale counts as sales.
    auto* timing = new QGroupBox(tabPages_[1]);
    auto* timingLayout = new QVBoxLayout(timing);
    for (OptionButton* b : salesTimingOptions_)
        timingLayout->addWidget(b);
    auto* panel1 = new QVBoxLayout(tabPages_[1]);
    panel1->addWidget(timing);
    panel1->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(applyButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    for (QWidget* panel : tabPages_)
        layout->addWidget(panel);
    layout->addLayout(buttons);

    // Nothing is chosen in a freshly filled list, so there is nothing to delete until a line is
    // clicked.
    deleteButton_->setEnabled(false);

    // The option index is stored as the switch value: rounding 0 rounds tax fractions down and 1
    // up; sales timing 0 counts a credit sale when it arises and 1 when it is collected.
    for (int i = 0; i < 2; ++i) {
        roundingOptions_[i]->onChange([this, i] { draft_.rounding = i; });
        salesTimingOptions_[i]->onChange([this, i] { draft_.salesTiming = i; });
    }
    // Every click on a line enables delete, also on the line already chosen.
    rateList_->onChange([this] {
        // The change may also report no line, as when the list is cleared and refilled; delete
        // then stays as it was.
        if (rateList_->listIndex() >= 0)
            deleteButton_->setEnabled(true);
    });
    rateList_->onClick([this] { deleteButton_->setEnabled(true); });
    // Any edit of the rate box counts, even one back to the value last added.
    rateBox_->onChange([this] { rateTyped_ = true; });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showTab(index); });
    connect(addButton_, &QPushButton::clicked, this, [this] { onAddClicked(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    connect(applyButton_, &QPushButton::clicked, this, [this] { onApplyClicked(); });
    // Ctrl+Tab moves to the next tab, wrapping from the last to the first.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { nextTab(); });
    // Ctrl+Shift+Tab is reported as Backtab, with or without Shift among the modifiers, so both
    // forms are bound, along with Ctrl+Backtab.
    for (QKeyCombination keys :
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_Backtab}) {
        auto* previous = new QShortcut(QKeySequence(keys), this);
        connect(previous, &QShortcut::activated, this, [this] { previousTab(); });
    }
}

// Each opening starts again from the table in force: edits left by Cancel or by an earlier opening
// are gone, and no rate counts as typed.
void TaxSettingsDialog::formLoad() {
    hyoujiChu = 0;
    draft_ = TaxTable::inForce();
    rateTyped_ = false;
    tabs_->setCurrentIndex(0);
    showTab(0);
    showSettings();
}

// The voucher book shows the busy pointer while the dialog opens.
void TaxSettingsDialog::formActivate() {
    setMousePointer(Pointer::Normal);
}

void TaxSettingsDialog::showTab(int index) {
    for (int i = 0; i < static_cast<int>(tabPages_.size()); ++i) {
        // A hidden page is also disabled so its controls take neither focus nor shortcuts.
        tabPages_[i]->setVisible(i == index);
        tabPages_[i]->setEnabled(i == index);
    }
}

void TaxSettingsDialog::nextTab() {
    const int count = tabs_->count();
    // With two tabs, index 1 gives (1 + 1) % 2 = 0.
    tabs_->setCurrentIndex((tabs_->currentIndex() + 1) % count);
}

void TaxSettingsDialog::previousTab() {
    const int count = tabs_->count();
    // count is added before subtracting so the result stays non-negative: index 0 gives (0 + 2 -
    // 1) % 2 = 1.
    tabs_->setCurrentIndex((tabs_->currentIndex() + count - 1) % count);
}

void TaxSettingsDialog::showSettings() {
    // hyoujiChu is the date boxes' guard, so their spinners take the date written here as it
    // stands; it is cleared again at the end.
    hyoujiChu = 1;
    yearBox_->setText(blankNumber(todayYear));
    monthBox_->setText(blankNumber(todayMonth));
    dayBox_->setText(blankNumber(todayDay));
    // A stored value other than 0 or 1 leaves the option buttons as they are.
    if (draft_.rounding == 0 || draft_.rounding == 1)
        roundingOptions_[draft_.rounding]->setChecked(true);
    if (draft_.salesTiming == 0 || draft_.salesTiming == 1)
        salesTimingOptions_[draft_.salesTiming]->setChecked(true);
    fillRateList();
    hyoujiChu = 0;
}

void TaxSettingsDialog::fillRateList() {
    // The list is rebuilt whole from the draft, so line i is always entry i, which onDeleteClicked
    // relies on.
    rateList_->clear();
    for (int i = 0; i < static_cast<int>(draft_.entries.size()); ++i)
        rateList_->addItem(QString::fromStdString(taxLine(draft_, i)));
}

void TaxSettingsDialog::onAddClicked() {
    (void)addRate();
}

bool TaxSettingsDialog::addRate() {
    // The date is committed first, so the spinners hold the date the boxes show.
    if (!dateBoxes_->commit())
        return false; // a date refused files nothing
    const double rate = leadingNumber(rateBox_->text().toStdString());
    // fileTaxRate calls this only for a date already listed with another rate, after the rate
    // itself has been accepted.
    const auto replace = [] {
        return msgBox(QStringLiteral("この日付の税率はすでに登録されています。"
                                     "入力した税率に置き換えますか？"),
                      Buttons::YesNo, Icon::Question, std::nullopt,
                      QStringLiteral("確認")) == Answer::Yes;
    };
    switch (fileTaxRate(draft_, yearSpinner_->value(), monthSpinner_->value(), daySpinner_->value(),
                        rate, replace)) {
    case TaxAddResult::Added:
    case TaxAddResult::Replaced:
        fillRateList();
        rateTyped_ = false;
        return true;
    // The draft is unchanged, but the typed rate counts as settled so that OK does not ask about
    // it again.
    case TaxAddResult::Kept:
    case TaxAddResult::Listed:
        rateTyped_ = false; // settled: the list keeps what it holds
        return true;
    // The refusals leave rateTyped_ set, so OK still asks about the rate or stops.
    case TaxAddResult::NoRate:
        msgBox(QStringLiteral("税率が入力されていません"));
        return false;
    case TaxAddResult::Negative:
        msgBox(QStringLiteral("マイナスの税率は登録できません"));
        return false;
    case TaxAddResult::TooLarge:
        msgBox(QStringLiteral("税率が大きすぎます"));
        return false;
    case TaxAddResult::Full:
        msgBox(QStringLiteral("税率は%1件までしか登録できません").arg(kTaxCapacity));
        return false;
    }
    // Reached only for a result outside the listed values.
    return false;
}

// The rate box keeps the rate added, and a date moved afterwards is no rate typed: only a
// rate changed since the last 追加 waits to be added.
bool TaxSettingsDialog::settleUnaddedRate() {
    const double rate = leadingNumber(rateBox_->text().toStdString());
    // Nothing to ask when no rate was typed since the last 追加, the box reads as 0, or the date's
    // entry in force already holds it; for example 10 typed with a date whose last listed line is
    // 10％ passes straight through.
    if (!rateTyped_ || rate == 0 ||
        holdsTaxEntry(draft_, yearSpinner_->value(), monthSpinner_->value(), daySpinner_->value(),
                      rate))
        return true;
    // Yes is the default; Cancel or closing the message returns false and keeps the dialog open.
    switch (msgBox(QStringLiteral("入力した税率が追加されていません。追加しますか？"),
                   Buttons::YesNoCancel, Icon::Question, Answer::Yes, QStringLiteral("追加確認"))) {
    case Answer::Yes:
        // A refused rate also keeps the dialog open, after addRate's own message.
        return addRate();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void TaxSettingsDialog::onDeleteClicked() {
    // Disabled after every press, so a second delete needs another click on a line.
    deleteButton_->setEnabled(false);
    const int row = rateList_->listIndex();
    if (row < 0)
        return;
    deleteTaxEntry(draft_, row);
    fillRateList();
}

// A failed write is said so; the dialog then stays open with the edits, and the table in force
// stays as the file holds it.
bool TaxSettingsDialog::writeOpt() {
    // saveTaxTable puts the draft into force and writes opt.dat; on failure it puts back the table
    // in force from before.
    if (Status s = saveTaxTable(draft_, rootFilePath("opt.dat")); !s) {
        msgBox(QStringLiteral("税率の設定を保存できませんでした。\r%1")
                   .arg(QString::fromStdString(s.message())),
               Buttons::Ok, Icon::Critical);
        return false;
    }
    return true;
}

void TaxSettingsDialog::onOkClicked() {
    // The unadded rate is settled first so that a rate added now is part of what is written.
    if (settleUnaddedRate() && writeOpt())
        unloadWindow();
}

void TaxSettingsDialog::onApplyClicked() {
    (void)writeOpt();
}

// The draft goes with the dialog: the table in force is still the one opt.dat holds.
void TaxSettingsDialog::onCancelClicked() {
    // Leaving changes nothing in force, since only writeOpt puts a table into force.
    unloadWindow();
}

} // namespace lukana
