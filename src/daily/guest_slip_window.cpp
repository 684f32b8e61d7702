#include "guest_slip_window.h"

#include "core/guest_slips.h"
#include "number_editor.h"
#include "order_panel.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/text_box.h"
#include "platform/grid/cell_editor.h"
#include "platform/grid/grid.h"
#include "platform/text/text.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pending_entry.h"
#include "platform/windows/widget_events.h"
#include "slip_printout.h"
#include "storage/display_format.h"
#include "storage/routines.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>

namespace lukana {

using namespace platform;

namespace {

constexpr int kFirstSlipRow = 3;
constexpr int kColumns = 17;
constexpr int kOrderCol = 13;
constexpr int kPaidCol = 14;
constexpr int kSpendCol = 15;
constexpr int kKindCol = 16;
constexpr int kPaidWidth = 1600, kSpendWidth = 1000; // twips
constexpr int kMarkGrowth = 90;                      // twips
constexpr int kPanelGap = 8;                         // pixels between the grid and the order panel
const QColor kMarkColour(192, 255, 192);

// The slip value a typed column edits, or -1 for a column without the text editor.
int valueOfColumn(int col) {
    if (col >= 1 && col <= 4)
        return col - 1;
    if (col >= 8 && col <= 11)
        return col - 4;
    if (col == kPaidCol)
        return kSlipPaid;
    return -1;
}

// What a typed column holds, as the editor's messages name it.
QString holdsOfColumn(int col) {
    if (col >= 1 && col <= 4)
        return QStringLiteral("人数");
    if (col >= 8 && col <= 11)
        return QStringLiteral("時刻");
    return QStringLiteral("金額");
}

// Enter and Right move on along the typed columns.
int nextTypedColumn(int col) {
    switch (col) {
    case 4:
        return 8;
    case 11:
        return kPaidCol;
    default:
        return col + 1;
    }
}
int previousTypedColumn(int col) {
    switch (col) {
    case 1:
        return 1;
    case 8:
        return 4;
    case kPaidCol:
        return 11;
    default:
        return col - 1;
    }
}

} // namespace

GuestSlipWindow::GuestSlipWindow(NippouDay& day, std::string departmentName, QWidget* parent)
    : Window(parent), slips_(new Grid(this)), cellEditor_(new TextBox(BoxKind::Figure, this)),
      kindEditor_(new ComboBox(this)),
      deleteButton_(new QPushButton(QStringLiteral("選択データの削除"), this)),
      printButton_(new QPushButton(QStringLiteral("詳細日報の印刷"), this)),
      applyTotalBox_(new CheckBox(QStringLiteral("ご清算額に伝票の合計金額を適用する"), this)),
      orderPanel_(new OrderPanel(this)), day_(day), departmentName_(std::move(departmentName)) {
    resize(1260, 640);
    // The controls are placed for this size: smaller, the order panel beside the grid and the
    // buttons below it would lie outside the window.
    setMinimumSize(size());
    slips_->setGeometry(10, 10, 875, 570);
    deleteButton_->setGeometry(10, 595, 170, 32);
    printButton_->setGeometry(190, 595, 170, 32);
    applyTotalBox_->setGeometry(380, 595, 360, 32);
    orderPanel_->setGeometry(width() - 10 - 360, 10, 360, 515);
    orderPanel_->hide();
    cellEditor_->setMaxDigits(kAmountDigits);
    kindEditor_->addItems({QStringLiteral("未選択"), QStringLiteral("現金"),
                           QStringLiteral("カード"), QStringLiteral("売掛")});
    editors_ = new CellEditor(*slips_, {cellEditor_, kindEditor_});
    editors_->keepEntryRow({.row = [this] { return entryRow(); },
                            .holdsValue = [this](int row) { return slipHoldsValue(row); },
                            .drop = [this](int row) { dropSlip(row); }});

    slips_->onClick([this] { onSlipClicked(); });
    slips_->onScroll([this] { hideEditors(); });
    cellEditor_->onChange([this] { onCellEdited(); });
    onFocusLost(cellEditor_, [this] {
        // Not while the user is in another program: nothing refused was stored meanwhile.
        if (QApplication::activeWindow() == this)
            (void)settleCell();
        hideEditors();
    });
    onKeyDown(cellEditor_, [this](int key, Qt::KeyboardModifiers) { return onCellKey(key); });
    kindEditor_->onChange([this] { onKindChosen(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { onPrintClicked(); });
    applyTotalBox_->setValue(1);
    orderPanel_->beforeEdit = [this] { return countIfEntry(slipRow); };
    orderPanel_->afterEdit = [this](double total) { onOrderChanged(total); };
    orderPanel_->afterRefusal = [this] { uncountTypedSlip(); };
    orderPanel_->onHidden = [this] { showAllColumns(); };
}

void GuestSlipWindow::formLoad() {
    detailChanged = 0;
    markedRow = 0;
    slipRow = slipCol = 0;
    slips_->setCols(kColumns);
    slips_->setRows(kFirstSlipRow + 1);
    slips_->setFixedRows(kFirstSlipRow);
    slips_->setFixedCols(1);
    const struct {
        const char* top;
        const char* heading;
        int width;
    } cols[kColumns] = {{"", "No", 600},
                        {"", "男性", 600},
                        {"", "女性", 600},
                        {"", "男児", 600},
                        {"", "女児", 600},
                        {"", "大人合計", -1},
                        {"", "子供合計", -1},
                        {"", "合計人数", -1},
                        {"入店", "時", 600},
                        {"", "分", 600},
                        {"出店", "時", 600},
                        {"", "分", 600},
                        {"", "滞在時間", -1},
                        {"", "ご注文", -1},
                        {"", "ご清算", kPaidWidth},
                        {"", "客単価", kSpendWidth},
                        {"", "種別", -1}};
    for (int c = 0; c < kColumns; ++c) {
        slips_->setText(0, c, QString::fromUtf8(cols[c].top));
        slips_->setText(1, c, QString::fromUtf8(cols[c].heading));
        slips_->setColWidth(c, cols[c].width);
    }
    slips_->setText(2, 0, QStringLiteral("合計"));
    // Every column in view, so that the editors lie on their cells.
    showAllColumns();
    showSlips();
}

// A click on the window itself closes the panel and the kind editor, not the text editor.
void GuestSlipWindow::mousePressEvent(QMouseEvent* event) {
    orderPanel_->hide();
    editors_->close(*kindEditor_);
    Window::mousePressEvent(event);
}

void GuestSlipWindow::showSlips() {
    setWindowTitle(
        platform::toQString(Str(curYear) + "年" + Str(curMonth) + "月" + Str(curDay) + "日の詳細"));
    Grid::Filling filling(*slips_);
    slips_->setRows(kFirstSlipRow);
    for (int c = 1; c < kColumns; ++c)
        slips_->setText(2, c, QString());
    const int count = std::clamp(day_.slipCount, 0, kSlipCapacity);
    slips_->setRows(kFirstSlipRow + count);
    for (int t = 0; t < count; ++t) {
        const int row = kFirstSlipRow + t;
        for (int c : {0, 1, 2, 3, 4, 8, 9, 10, 11, kPaidCol, kKindCol})
            slips_->setText(row, c, platform::toQString(*slipCell(day_, t, c)));
        showSlipFigures(t);
    }
    showTotals();
    if (hasEntrySlip(day_))
        appendEntryRow();
}

// As wide as its columns, the widened figure columns included, within the window.
void GuestSlipWindow::showAllColumns() {
    const int room = width() - 2 * slips_->x();
    slips_->resize(std::min(slips_->widthShowingAllColumns(), room), slips_->height());
}

// The order panel opens beside the grid, never over a column of it; the grid scrolls so that
// the order's figures and the kind stay in view.
void GuestSlipWindow::makeRoomForPanel(int row) {
    const int room = orderPanel_->x() - kPanelGap - slips_->x();
    if (slips_->width() > room)
        slips_->resize(room, slips_->height());
    slips_->showCell(row, kKindCol);
}

void GuestSlipWindow::appendEntryRow() {
    const int row = slips_->rows();
    slips_->setRows(row + 1);
    slips_->setText(row, 0, QString::number(row - 2));
}

void GuestSlipWindow::showSlipFigures(int slip) {
    const int row = kFirstSlipRow + slip;
    for (int c : {5, 6, 7, 15})
        if (auto text = slipCell(day_, slip, c))
            slips_->setText(row, c, platform::toQString(*text));
    if (auto stay = slipCell(day_, slip, 12))
        slips_->setText(row, 12, platform::toQString(*stay));
    else
        msgBox(QStringLiteral("時間が不正です"));
}

void GuestSlipWindow::showTotals() {
    const SlipColumnTotals totals = slipColumnTotals(day_);
    for (int c : {1, 2, 3, 4, 5, 6, 7, 12, kPaidCol, 15})
        if (auto text = totalsCell(totals, c))
            slips_->setText(2, c, platform::toQString(*text));
    // The figures grow with what is typed: their columns show them whole.
    slips_->fitColWidthToTexts(kPaidCol, kPaidWidth);
    slips_->fitColWidthToTexts(kSpendCol, kSpendWidth);
    if (!orderPanel_->isVisible()) // beside the panel the grid keeps its narrower width
        showAllColumns();
}

void GuestSlipWindow::hideEditors() {
    releasePending(cellEditor_); // the slip holds no refused draft
    editors_->close();
    orderPanel_->hide();
}

int GuestSlipWindow::entryRow() const {
    return hasEntrySlip(day_) ? kFirstSlipRow + day_.slipCount : -1;
}

// A refusal takes back what the typing since the click did: a slip it counted that still holds
// nothing is the entry row again.
bool GuestSlipWindow::uncountTypedSlip() {
    const int slip = countedByTyping_;
    if (slip < 0 || slip != day_.slipCount - 1 || !slipIsEmpty(day_, slip))
        return false;
    dropLastSlip(kFirstSlipRow + slip);
    return true;
}

bool GuestSlipWindow::slipHoldsValue(int row) const {
    const int slip = row - kFirstSlipRow;
    if (slip < 0 || slip >= day_.slipCount)
        return false;
    if (!slipIsEmpty(day_, slip))
        return true;
    // A sign or a point typed first ("-" of "-500") over a slip's value is on its way to a
    // value: the slip stays while it is typed. On the entry row the typing counted the slip,
    // which the next keystroke counts again.
    const QString draft = cellEditor_->text();
    if (row != slipRow || slip == countedByTyping_ || !cellEditor_->isVisible() || draft.isEmpty())
        return false;
    bool number = false;
    (void)draft.toDouble(&number);
    return !number;
}

void GuestSlipWindow::dropSlip(int row) {
    const int slip = row - kFirstSlipRow;
    if (slip < 0 || slip >= day_.slipCount)
        return;
    if (slip == day_.slipCount - 1) {
        dropLastSlip(row);
        return;
    }
    // Later slips move up: nothing of the row clicked is left to edit.
    hideEditors();
    deleteSlip(day_, slip);
    countedByTyping_ = -1;
    showSlips();
    markedRow = 0;
    slipRow = slipCol = 0;
}

bool GuestSlipWindow::dropIfEmpty(int row) {
    const int slip = row - kFirstSlipRow;
    if (slip < 0 || slip >= day_.slipCount || !slipIsEmpty(day_, slip))
        return false;
    dropSlip(row);
    return true;
}

void GuestSlipWindow::dropLastSlip(int row) {
    const int slip = row - kFirstSlipRow;
    if (slip < 0 || slip != day_.slipCount - 1)
        return;
    countedByTyping_ = -1;
    deleteSlip(day_, slip);
    Grid::Filling filling(*slips_);
    slips_->setRows(row + 1); // the entry row appended after this one goes
    for (int c = 1; c < kColumns; ++c)
        slips_->setText(row, c, QString());
    showTotals();
    slips_->setCurrentCell(row, slipCol);
}

bool GuestSlipWindow::countIfEntry(int row) {
    if (row >= kFirstSlipRow && row == entryRow()) {
        countedByTyping_ = day_.slipCount;
        countEntrySlip(day_);
        setChanged();
        if (hasEntrySlip(day_))
            appendEntryRow();
    }
    return row >= kFirstSlipRow && row - kFirstSlipRow < day_.slipCount;
}

void GuestSlipWindow::setChanged() {
    reportChanged = 1;
    detailChanged = 1;
}

void GuestSlipWindow::markRow(int row) {
    Grid::Filling filling(*slips_);
    if (markedRow >= kFirstSlipRow && markedRow < slips_->rows()) {
        slips_->setRowHeight(markedRow, -1);
        for (int c = 1; c < kColumns; ++c)
            slips_->setCellBackground(markedRow, c, QColor());
    }
    slips_->setRowHeight(row, slips_->rowHeight(row) + kMarkGrowth);
    for (int c = 1; c < kColumns; ++c)
        slips_->setCellBackground(row, c, kMarkColour);
    markedRow = row;
}

void GuestSlipWindow::onSlipClicked() {
    const int row = slips_->row();
    const int col = slips_->col();
    if (row < kFirstSlipRow) {
        hideEditors();
        return;
    }
    slipRow = row;
    slipCol = col;
    countedByTyping_ = -1;
    markRow(row);
    slips_->setCurrentCell(row, col);

    if (col == kOrderCol) {
        makeRoomForPanel(row);
        orderPanel_->openFor(day_, row - kFirstSlipRow);
    } else
        orderPanel_->hide();

    if (col == kKindCol)
        editors_->place(*kindEditor_, row, col,
                        kindOfCellText(slips_->text(row, col).toStdString()),
                        CellEditor::Focus::Leave);
    else
        editors_->close(*kindEditor_);

    if (valueOfColumn(col) < 0) {
        editors_->close(*cellEditor_);
        return;
    }
    cellEditor_->setMaxDigits(kAmountDigits, holdsOfColumn(col));
    releasePending(cellEditor_);
    const int slip = row - kFirstSlipRow;
    kept_ = slip < day_.slipCount ? day_.slipValues[slip][valueOfColumn(col)] : 0;
    editors_->place(*cellEditor_, row, col, numberEditorText(slips_->text(row, col)));
}

// Each keystroke stores a value the slip takes. A text it cannot take (a fraction or a sign in
// persons or a time, past their range) is a draft: the slip keeps the value from before the
// typing, and the draft is refused once used.
void GuestSlipWindow::onCellEdited() {
    const int n = valueOfColumn(slipCol);
    if (n < 0 || slipRow < kFirstSlipRow)
        return;
    const QString text = cellEditor_->text();
    const int slip = slipRow - kFirstSlipRow;
    double value = leadingNumber(text.toStdString()) + 0.0; // "-0" keeps no minus sign
    const bool refused = !slipTakes(n, value);
    if (refused) {
        holdPending(
            cellEditor_, cellEditor_, [this] { return settleCell(); }, [this] { dropCell(); });
        if (slip >= day_.slipCount)
            return;
        const bool kept = day_.slipValues[slip][n] == kept_;
        day_.slipValues[slip][n] = kept_;
        if (uncountTypedSlip() || kept)
            return;
        value = kept_;
    } else {
        releasePending(cellEditor_);
        if (!text.isEmpty())
            countIfEntry(slipRow);
        if (slip >= day_.slipCount)
            return; // an empty entry row stays uncounted
    }
    setChanged();
    day_.slipValues[slip][n] = value;
    slips_->setText(slipRow, slipCol, platform::toQString(*slipCell(day_, slip, slipCol)));
    showSlipFigures(slip);
    showTotals();
    slips_->setCurrentCell(slipRow, slipCol);
}

bool GuestSlipWindow::settleCell() {
    releasePending(cellEditor_);
    const int n = valueOfColumn(slipCol);
    if (n < 0 || !cellEditor_->isVisible() ||
        slipTakes(n, leadingNumber(cellEditor_->text().toStdString())))
        return true;
    msgBox(QStringLiteral("%1は0から%2までです").arg(holdsOfColumn(slipCol)).arg(kMaxSlipCount));
    cellEditor_->setTextQuietly(keptText());
    return false;
}

void GuestSlipWindow::dropCell() {
    releasePending(cellEditor_);
    cellEditor_->setTextQuietly(keptText());
}

QString GuestSlipWindow::keptText() const {
    return numberEditorText(platform::toQString(plainDecimal(kept_)));
}

void GuestSlipWindow::onKindChosen() {
    const int kind = kindEditor_->listIndex();
    if (slipCol != kKindCol || kind < 0 || !countIfEntry(slipRow))
        return;
    setChanged();
    slips_->setText(slipRow, kKindCol, platform::toQString(kindCellText(kind)));
    day_.slipValues[slipRow - kFirstSlipRow][kSlipKind] = kind;
}

bool GuestSlipWindow::onCellKey(int key) {
    const bool moves = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right ||
                       key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Down;
    if (moves && !settleCell())
        return true;
    int row = slips_->row();
    int col = slips_->col();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (col == kPaidCol) {
            // The entry row is counted by what is put into it: left empty, Enter goes round it.
            if (row + 1 < slips_->rows())
                ++row;
            col = 1;
            slips_->setLeftCol(1);
        } else {
            col = nextTypedColumn(col);
        }
        break;
    case Qt::Key_Right:
        if (col != kPaidCol)
            col = nextTypedColumn(col);
        break;
    case Qt::Key_Left:
        col = previousTypedColumn(col);
        break;
    case Qt::Key_Up:
        if (row <= kFirstSlipRow)
            return true;
        --row;
        if (row < slips_->topRow())
            slips_->setTopRow(row);
        break;
    case Qt::Key_Down:
        if (row + 1 >= slips_->rows())
            return true;
        ++row;
        if (row > 38 && row - slips_->topRow() > 35)
            slips_->setTopRow(slips_->topRow() + 1);
        break;
    default:
        return false;
    }
    slips_->setCurrentCell(row, col);
    onSlipClicked();
    return true;
}

void GuestSlipWindow::onDeleteClicked() {
    orderPanel_->hide();
    editors_->close(*kindEditor_);
    const int slip = slipRow - kFirstSlipRow;
    if (slipRow < kFirstSlipRow || slip >= day_.slipCount)
        return;
    if (msgBox(platform::toQString(Str(slipRow - 2)) +
                   QStringLiteral("の行を削除します。よろしいですか？"),
               Buttons::YesNo, Icon::Question, std::nullopt,
               QStringLiteral("削除確認")) != Answer::Yes)
        return;
    deleteSlip(day_, slip);
    editors_->close(*cellEditor_);
    showSlips();
    markedRow = 0;
    slipRow = slipCol = 0; // the row clicked no longer holds that slip
    setChanged();
}

void GuestSlipWindow::onPrintClicked() {
    printSlips(day_, {departmentName_, curYear, curMonth, curDay});
}

void GuestSlipWindow::onOrderChanged(double total) {
    setChanged();
    if (applyTotalBox_->value() == 1) {
        const int slip = slipRow - kFirstSlipRow;
        day_.slipValues[slip][kSlipPaid] = total;
        slips_->setText(slipRow, kPaidCol,
                        platform::toQString(plainDecimal(day_.slipValues[slip][kSlipPaid])));
        showSlipFigures(slip);
        showTotals();
    }
    // A slip whose last order is erased, holding nothing else, goes as an order line does.
    dropIfEmpty(slipRow);
}

void openGuestSlips(const std::string& departmentName) {
    if (curDay < 1 || curDay >= int(nippouMonth.size()))
        return;
    GuestSlipWindow window(nippouMonth[curDay], departmentName);
    runModal(window);
}

} // namespace lukana
