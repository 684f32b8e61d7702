/*
 * Edits the supplier list and each supplier's terms, shown in a panel beside the list: pay kind,
 * closing day and months-later boxes with their spinners, class and served department. list_ ties
 * the parallel siire vectors together and gives new entries their defaults. showSelectedEntry
 * fills the panel from the selected row with showing_ set. The change handlers write each control
 * back into the vectors for that row, marking the details edited only for the user's own changes.
 * Boxes and spinners feed each other; an out-of-range value is clamped or wrapped and written
 * back, which runs the handler once more.
 */
#include "supplier_register.h"

#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "rename_dialogs.h"
#include "storage/masters.h"
#include "storage/paths.h"
#include "storage/routines.h"
#include "storage/state.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace lukana {

using namespace platform;

namespace {

constexpr int kLastDay = 31;

RegisterSetup supplierSetup() {
    RegisterSetup s;
    s.caption = QStringLiteral("仕入先一覧");
    s.help = QStringLiteral("新規で仕入先を登録する場合は仕入先名を下のテキストボックスに記入して"
                            "挿入ボタンをクリックしてください。");
    s.leaveQuestion = QStringLiteral("仕入先名簿に変更があります。保存しますか？");
    s.deleteQuestion = QStringLiteral(
        "削除するとその仕入先に入力したデータもすべて削除されます。本当に削除しますか？");
    s.renameWarning = renameWarningFor(QStringLiteral("仕入先"));
    s.counter = &ttidSiire;
    s.detailsBesideList = true;
    s.renameSavesList = true;
    return s;
}

// Chooses option `index`, or none when the stored value names no option.
template <size_t N> void chooseOption(std::array<OptionButton*, N>& options, int index) {
    // Qt does not let an auto-exclusive button be unchecked while it is the checked one, so
    // exclusivity is lifted around each uncheck. A stored value of 5, for example, leaves every
    // option clear.
    if (index >= 0 && index < static_cast<int>(N)) {
        options[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    for (OptionButton* o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

} // namespace

DayBoxValue dayBoxValue(std::string_view text) {
    const double v = std::nearbyint(leadingNumber(text)); // halves to the even neighbour
    // Negatives and NaN both fail this test. NaN also fails v < 0, so it gives 0 unflagged, while
    // -3 gives 0 flagged.
    if (!(v >= 0))
        return {0, v < 0};
    // For example, 45 gives 31 flagged, while 2.5 gives 2 and 3.5 gives 4, both unflagged.
    if (v > kLastDay)
        return {kLastDay, true};
    return {static_cast<int>(v), false};
}

int wrapDaySpinner(int value) {
    // Any value at or below 0 becomes 31 and any value above 31 becomes 1. The spinner range 0..32
    // lets only the one-step overshoot reach here.
    if (value <= 0)
        return kLastDay;
    if (value > kLastDay)
        return 1;
    return value;
}

std::optional<int> departmentRow(const DepartmentPositions& positions, int departmentId) {
    // Id 0 means all departments and is row 0. Any other known id sits one row below its position,
    // so the department at position 2 shows at row 3.
    if (departmentId == 0)
        return 0;
    auto it = positions.find(departmentId);
    if (it == positions.end())
        return std::nullopt;
    return it->second + 1;
}

SupplierRegister::SupplierRegister(QWidget* parent)
    : RegisterWindow(supplierSetup(), parent), departmentList_(new ListBox(detailsPanel())),
      list_(siireCount, siireNames, siireIds, kSiireCapacity) {
    // A new supplier pays cash, closes at day 31, pays a month later, sells drinks, serves all.
    list_.field(siirePayKind, 1)
        .field(siireSimebi, 31)
        .field(siireBusyoIds, 0)
        .field(siireTukigo, 1)
        .field(siireBunrui, 0);

    QWidget* panel = detailsPanel();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto* terms = new QGroupBox(panel);
    auto* termsGrid = new QGridLayout(terms);
    payKindOptions_ = {new OptionButton(QStringLiteral("買い掛け"), terms),
                       new OptionButton(QStringLiteral("現金仕入れ"), terms)};
    // Each pay-kind option spans three grid columns, matching the box, spinner and label that each
    // term uses on the row below.
    termsGrid->addWidget(payKindOptions_[0], 0, 0, 1, 3);
    termsGrid->addWidget(payKindOptions_[1], 0, 3, 1, 3);
    const QString dayLabels[2] = {QStringLiteral("日締め"), QStringLiteral("月後")};
    for (int i = 0; i < 2; ++i) {
        dayBoxes_[i] = new TextBox(BoxKind::Figure, terms);
        dayBoxes_[i]->setMaximumWidth(48);
        daySpinners_[i] = new Spinner(terms);
        // One step beyond 1..31 is allowed at each end, so onDaySpinnerChanged can see the
        // overshoot and wrap it.
        daySpinners_[i]->setRange(0, kLastDay + 1);
        termsGrid->addWidget(dayBoxes_[i], 1, i * 3);
        termsGrid->addWidget(daySpinners_[i], 1, i * 3 + 1);
        termsGrid->addWidget(new QLabel(dayLabels[i], terms), 1, i * 3 + 2);
    }
    termsGrid->addWidget(new QLabel(QStringLiteral("支払い"), terms), 1, 6);
    column->addWidget(terms);

    auto* classGroup = new QGroupBox(QStringLiteral("分類"), panel);
    auto* classRow = new QHBoxLayout(classGroup);
    classOptions_ = {new OptionButton(QStringLiteral("酒類"), classGroup),
                     new OptionButton(QStringLiteral("食品一般"), classGroup),
                     new OptionButton(QStringLiteral("その他雑費"), classGroup)};
    for (OptionButton* o : classOptions_)
        classRow->addWidget(o);
    column->addWidget(classGroup);

    column->addWidget(new QLabel(QStringLiteral("該当事業"), panel));
    column->addWidget(departmentList_, 1);

    for (int i = 0; i < 2; ++i) {
        // The terms stay disabled until showSelectedEntry shows a supplier whose pay kind is 0.
        dayBoxes_[i]->setEnabled(false);
        daySpinners_[i]->setEnabled(false);
        payKindOptions_[i]->onChange([this, i] { onPayKindClicked(i); });
        dayBoxes_[i]->onChange([this, i] { onDayBoxEdited(i); });
        daySpinners_[i]->onChange([this, i] { onDaySpinnerChanged(i); });
    }
    for (int i = 0; i < 3; ++i)
        classOptions_[i]->onChange([this, i] { onClassClicked(i); });
    departmentList_->onChange([this] { onDepartmentListClicked(); });
    // A click on the department already shown stores it too, or says no supplier is chosen.
    departmentList_->onClick([this] { onDepartmentListClicked(); });
    resize(720, 520);
}

// ---------------------------------------------------------------- operations

void SupplierRegister::buildDepartmentPositions() {
    departmentPositions_.clear();
    // A later duplicate of an id overwrites an earlier one, so that id maps to its last position.
    for (int i = 0; i < busyoCount && i < static_cast<int>(busyoIds.size()); ++i)
        departmentPositions_[busyoIds[static_cast<size_t>(i)]] = i;
}

void SupplierRegister::readList() {
    // An unreadable file leaves the list in memory as it was, not half read.
    list_.keep();
    if (!file_.read(rootFilePath("siire.dat"), readSuppliers))
        list_.restoreKept();
}

Status SupplierRegister::writeList() {
    return file_.write(rootFilePath("siire.dat"), writeSuppliers);
}

void SupplierRegister::openRenameDialog() {
    RenameDialog dialog(RenamedList::Suppliers);
    runModal(dialog);
}

void SupplierRegister::showSelectedEntry() {
    if (selectedRow_ < 0 || selectedRow_ >= siireCount)
        return;
    const auto s = static_cast<size_t>(selectedRow_);
    showing_ = true;
    // Each setter below can fire a change handler. With showing_ set, the handlers that run do not
    // mark the details edited, and the department handler returns at once.
    chooseOption(payKindOptions_, siirePayKind[s]);
    // Only pay kind 0, the first option, has editable terms.
    setDayBoxesEnabled(siirePayKind[s] == 0);
    chooseOption(classOptions_, siireBunrui[s]);
    // Setting the text runs onDayBoxEdited, which clamps and stores the day and moves the spinner.
    dayBoxes_[0]->setText(QString::number(siireSimebi[s]));
    dayBoxes_[1]->setText(QString::number(siireTukigo[s]));
    // An id no registered department has shows no department; the supplier keeps it.
    const std::optional<int> row = departmentRow(departmentPositions_, siireBusyoIds[s]);
    departmentList_->setListIndex(row.value_or(-1));
    showing_ = false;
}

// ---------------------------------------------------------------- window events

void SupplierRegister::formLoad() {
    // The base load runs first. The department list is then rebuilt from whatever departments are
    // in memory after misena.dat is reread.
    RegisterWindow::formLoad();
    reloadDepartments();
    buildDepartmentPositions();
    // Row 0 is 全て, so each department row sits one below its position, as departmentRow expects.
    QStringList rows{QStringLiteral("全て")};
    for (int i = 0; i < busyoCount && i < static_cast<int>(busyoNames.size()); ++i)
        rows << QString::fromStdString(busyoNames[static_cast<size_t>(i)]);
    departmentList_->setItemsQuietly(rows);
}

void SupplierRegister::reloadDepartments() {
    // The departments may have changed since start-up; an unreadable file keeps those in memory.
    const std::vector<BusyoRec> recs = busyoRecs;
    const int count = busyoCount;
    if (!readTellingDamage(rootFilePath("misena.dat"), readDepartments).read) {
        busyoRecs = recs;
        busyoCount = count;
        // Rebuilds the lists derived from busyoRecs so they match the restored records.
        rebuildBusyoLists();
    }
}

void SupplierRegister::formActivate() {
    RegisterWindow::formActivate();
    setMousePointer(Pointer::Normal); // the voucher book's menu shows the busy pointer
}

// ---------------------------------------------------------------- details

bool SupplierRegister::noSelection() {
    if (selectedRow_ >= 0 && selectedRow_ < siireCount)
        return false;
    msgBox(QStringLiteral("仕入先が選択されていません。左のリストの中から仕入先を選択してから記述"
                          "を行ってください。"));
    return true;
}

void SupplierRegister::setDayBoxesEnabled(bool enabled) {
    for (int i = 0; i < 2; ++i) {
        dayBoxes_[i]->setEnabled(enabled);
        daySpinners_[i]->setEnabled(enabled);
    }
}

void SupplierRegister::onPayKindClicked(int index) {
    if (noSelection())
        return;
    if (!showing_)
        markDetailsEdited();
    // Cash suppliers have no terms to edit; the stored ones stay.
    setDayBoxesEnabled(index == 0);
    siirePayKind[static_cast<size_t>(selectedRow_)] = index;
}

void SupplierRegister::onClassClicked(int index) {
    if (noSelection())
        return;
    if (!showing_)
        markDetailsEdited();
    siireBunrui[static_cast<size_t>(selectedRow_)] = index;
}

void SupplierRegister::onDepartmentListClicked() {
    // Returns before noSelection, so filling the panel never raises the no-selection message.
    if (showing_)
        return;
    const int row = departmentList_->listIndex();
    if (row < 0 || noSelection())
        return;
    markDetailsEdited();
    // Row 0, and any row past the registered departments, stores id 0. Otherwise, for example, row
    // 3 stores busyoIds[2].
    const int id = row == 0 || row > busyoCount ? 0 : busyoIds[static_cast<size_t>(row - 1)];
    siireBusyoIds[static_cast<size_t>(selectedRow_)] = id;
}

void SupplierRegister::onDayBoxEdited(int index) {
    // Commas are gone already, also when no supplier is selected.
    if (noSelection())
        return;
    const DayBoxValue v = dayBoxValue(dayBoxes_[index]->text().toStdString());
    // For example, typing 45 replaces the text with 31 and returns. The re-entered call then
    // stores 31, so the out-of-range number is never stored.
    if (v.clamped) {
        dayBoxes_[index]->setText(QString::number(v.value)); // runs this again and stores that
        return;
    }
    if (!showing_)
        markDetailsEdited();
    std::vector<int>& field = index == 0 ? siireSimebi : siireTukigo;
    field[static_cast<size_t>(selectedRow_)] = v.value;
    // Marks the spinner's new value as coming from the box, so onDaySpinnerChanged leaves the
    // typed text alone.
    daySpinners_[index]->setValueFromBox(v.value);
}

void SupplierRegister::onDaySpinnerChanged(int index) {
    Spinner* spinner = daySpinners_[index];
    const int v = spinner->value();
    // At 0 the spinner is set to 31, and at 32 it is set to 1. The early return leaves updating
    // the box to the re-entered call.
    if (wrapDaySpinner(v) != v) {
        spinner->setValue(wrapDaySpinner(v)); // runs this again for the wrapped value
        return;
    }
    // A number typed into the box stays as typed.
    if (!spinner->fromBox())
        dayBoxes_[index]->setText(QString::number(v));
}

} // namespace lukana
