/*
 * Lists the menu items for one guest slip with the quantity ordered of each, filtered by menu
 * group, and lets the user type a quantity per line. openFor binds the panel to a day record and a
 * slip and fills the grid. fill lists the menus of the chosen filter, and grid row r stands for
 * menudRecs[shown_[r - 1]], with a totals row last. Each keystroke in the quantity editor books
 * through setOrderQuantity straight into the day record. The owner hears of it through beforeEdit,
 * afterEdit, afterRefusal and onHidden. A quantity the line cannot take is held as a pending
 * draft, and the slip keeps kept_, the quantity it held when the editor was placed.
 */
#include "order_panel.h"

#include "core/guest_slips.h"
#include "number_editor.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/text_box.h"
#include "platform/grid/cell_editor.h"
#include "platform/grid/grid.h"
#include "platform/text/text.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pending_entry.h"
#include "platform/windows/widget_events.h"
#include "storage/display_format.h"
#include "storage/routines.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <span>

namespace lukana {

using namespace platform;

namespace {
// Columns 0 and 1 are fixed, and only the quantity column takes the editor.
constexpr int kNameCol = 0, kPriceCol = 1, kQuantityCol = 2;
// These are floors: fitColumns grows price and quantity from them and narrows the name column from
// 3000 when the grid overflows.
constexpr int kColWidths[] = {3000, 1100, 800}; // twips

// The registers keep room for their capacity: only the first count entries are listed.
template <class T> std::span<const T> listed(const std::vector<T>& records, int count) {
    // The count is clamped to [0, size], so with 5 records a count of 8 lists 5 and a count of -1
    // lists none.
    return std::span<const T>(records).first(size_t(std::clamp(count, 0, int(records.size()))));
}
std::span<const MenuItem> listedMenus() {
    return listed(menudRecs, menudCount);
}

QString quantityRange() {
    return QStringLiteral("数量は1から%1までです").arg(kMaxQuantity);
}

void tellQuantityRange() {
    msgBox(quantityRange());
}

// A line with no quantity (not ordered) shows an empty cell, not 0.
QString quantityText(std::optional<int> quantity) {
    return quantity ? QString::number(*quantity) : QString();
}

// Whether the edit was refused; if so, the user is told why.
bool toldRefusal(QuantityEdit result) {
    // Any other result, success among them, shows no message and returns false.
    switch (result) {
    case QuantityEdit::TooLarge:
        tellQuantityRange();
        return true;
    case QuantityEdit::TooManyLines:
        msgBox(QStringLiteral("1枚の伝票に入力できるメニューは101品目までです"));
        return true;
    case QuantityEdit::AmountTooLarge:
        tellDigitLimit(kAmountDigits);
        return true;
    default:
        return false;
    }
}
} // namespace

OrderPanel::OrderPanel(QWidget* parent)
    : QFrame(parent), caption_(new QLabel(this)), filter_(new ComboBox(this)),
      orders_(new Grid(this)), quantityEditor_(new TextBox(BoxKind::Figure, this)) {
    setFrameShape(QFrame::Box);
    caption_->setGeometry(8, 6, 150, 22);
    filter_->setGeometry(160, 4, 190, 24);
    orders_->setGeometry(8, 34, 344, 470);
    orders_->setCols(3);
    // The two starting rows are the heading and the totals row; fill rebuilds the rows for each
    // filter.
    orders_->setRows(2);
    orders_->setFixedRows(1);
    orders_->setFixedCols(2);
    const char* headings[] = {"メニュー", "単価", "購入数"};
    for (int c = 0; c < 3; ++c) {
        orders_->setText(0, c, QString::fromUtf8(headings[c]));
        orders_->setColWidth(c, kColWidths[c]);
    }
    orders_->setColElided(kNameCol, true);
    // The price column starts wide enough for the widest amount in the totals row's format, and
    // that width becomes priceWidth_, the floor fitColumns keeps.
    orders_->setColWidthFitting(kPriceCol, kColWidths[kPriceCol],
                                platform::toQString(Format(kWidestAmount, "\\\\###,###")));
    priceWidth_ = orders_->colWidth(kPriceCol);
    quantityEditor_->setMaxDigits(kAmountDigits, QStringLiteral("数量"));
    // A sign typed after a digit, a letter, a 13th digit: the quantity's one message.
    quantityEditor_->setRefusalMessage(quantityRange());
    editors_ = new CellEditor(*orders_, {quantityEditor_});

    // The grid is refilled only once openFor has bound a day and an item is chosen.
    filter_->onChange([this] {
        if (filter_->listIndex() >= 0 && day_)
            fill(filter_->listIndex());
    });
    orders_->onClick([this] { onOrderClicked(); });
    orders_->onScroll([this] { hideEditor(); });
    quantityEditor_->onChange([this] { onQuantityChanged(); });
    onFocusLost(quantityEditor_, [this] {
        // Not while the user is in another program: nothing refused was stored meanwhile.
        if (QApplication::activeWindow() == window())
            (void)settleQuantity();
        hideEditor();
    });
    onKeyDown(quantityEditor_,
              [this](int key, Qt::KeyboardModifiers) { return onQuantityKey(key); });
}

// onHidden fires whenever the panel itself is hidden, from any caller, so the owner learns here
// that it closed.
void OrderPanel::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    if (isHidden() && onHidden) // hidden itself, not with its window
        onHidden();
}

// slip is 0-based and the caption shows slip + 1, so slip 0 reads 1番の伝票.
void OrderPanel::openFor(NippouDay& day, int slip) {
    day_ = &day;
    slip_ = slip;
    hideEditor();
    caption_->setText(platform::toQString(Str(slip + 1)) + QStringLiteral("番の伝票"));
    QStringList items{QStringLiteral("全てのメニュー")};
    for (const MenuBunrui& c : listed(mbunRecs, mbunCount))
        items << platform::toQString(c.name);
    // The items are replaced only when their count differs; index -1 is set first so that no item
    // stays chosen through the clear.
    if (filter_->count() != items.size()) {
        filter_->setListIndexQuietly(-1);
        filter_->clear();
        filter_->addItems(items);
    }
    // Every opening starts on 全てのメニュー, index 0, whatever filter was chosen last time.
    filter_->setListIndexQuietly(0);
    fill(0);
    show();
    raise();
}

void OrderPanel::fill(int filterIndex) {
    hideEditor();
    Grid::Filling filling(*orders_);
    // shown_ holds one index into menudRecs per listed line, in grid order.
    shown_ = menusShown(listedMenus(), listed(mbunRecs, mbunCount), filterIndex);
    orders_->setRows(1);
    // The rows are the heading, one per shown menu and the totals row, so 3 menus give 5 rows.
    orders_->setRows(int(shown_.size()) + 2);
    for (size_t r = 0; r < shown_.size(); ++r) {
        const MenuItem& item = menudRecs[shown_[r]];
        const int row = int(r) + 1;
        orders_->setText(row, 0, platform::toQString(item.name));
        orders_->setText(row, 1, platform::toQString(plainDecimal(item.price)));
        auto quantity = quantityOf(*day_, slip_, item.id);
        orders_->setText(row, kQuantityCol, quantity ? QString::number(*quantity) : QString());
    }
    showTotal();
}

void OrderPanel::showTotal() {
    const int row = orders_->rows() - 1;
    // The summary covers the slip's whole order over all listed menus, not only the lines this
    // filter shows.
    const OrderSummary summary = orderSummary(*day_, slip_, listedMenus());
    orders_->setText(row, 0, QStringLiteral("合計"));
    orders_->setText(row, 1, platform::toQString(Format(summary.total, "\\\\###,###")));
    orders_->setText(row, 2,
                     platform::toQString(Str(double(summary.pieces))) + QStringLiteral("個"));
    orders_->setCellAlignment(row, 1, Qt::AlignRight | Qt::AlignVCenter);
    orders_->setCellAlignment(row, 2, Qt::AlignRight | Qt::AlignVCenter);
    fitColumns();
}

// If the widened columns overflow the grid by, say, 10 pixels, the name column gives back 10 *
// kTwipsPerPixel twips from its 3000.
void OrderPanel::fitColumns() {
    orders_->fitColWidthToTexts(kPriceCol, priceWidth_);
    orders_->fitColWidthToTexts(kQuantityCol, kColWidths[kQuantityCol]);
    orders_->setColWidth(kNameCol, kColWidths[kNameCol]);
    const int excess = orders_->widthShowingAllColumns() - orders_->width();
    if (excess > 0)
        orders_->setColWidth(kNameCol, kColWidths[kNameCol] - excess * kTwipsPerPixel);
}

// With 3 menus (5 rows) the last menu row is 3; row 4 is the totals row, which takes no editor.
int OrderPanel::lastMenuRow() const {
    return orders_->rows() - 2;
}

void OrderPanel::onOrderClicked() {
    const int row = orders_->row();
    if (orders_->col() != kQuantityCol || row < 1 || row > lastMenuRow()) {
        hideEditor();
        return;
    }
    releasePending(quantityEditor_);
    // kept_ is the slip's quantity for this line when the editor opens, or none when slip_ is not
    // counted; refused drafts fall back to it.
    kept_ = day_ && slip_ < day_->slipCount
                ? quantityOf(*day_, slip_, menudRecs[shown_[row - 1]].id)
                : std::nullopt;
    editors_->place(*quantityEditor_, row, kQuantityCol,
                    numberEditorText(orders_->text(row, kQuantityCol)));
}

// Each keystroke books a quantity the line takes, or the erasing of the line. A text the line
// cannot take (a sign, a fraction, 0, past the limit) is a draft: the slip keeps the quantity
// from before the typing, and the draft is refused once used.
void OrderPanel::onQuantityChanged() {
    const int row = orders_->row();
    if (!day_ || row < 1 || row > lastMenuRow())
        return;
    const QString text = quantityEditor_->text();
    const double value = leadingNumber(text.toStdString());
    // A non-empty text the line cannot take is held as a draft; an empty text skips this check and
    // goes on to booking.
    if (!text.isEmpty() && !quantityTakes(value)) {
        holdPending(
            quantityEditor_, quantityEditor_, [this] { return settleQuantity(); },
            [this] { dropQuantity(); });
        // If earlier keystrokes stored another quantity, the kept one is booked back, and a kept
        // none books 0.
        if (slip_ < day_->slipCount &&
            quantityOf(*day_, slip_, menudRecs[shown_[row - 1]].id) != kept_)
            book(row, kept_.value_or(0));
        // This lets the owner take back a slip that this typing counted and that still holds
        // nothing.
        if (afterRefusal)
            afterRefusal();
        return;
    }
    releasePending(quantityEditor_);
    // beforeEdit lets the owner count an entry slip first; false means no counted slip is under
    // the panel. An empty text asks nothing, so erasing never counts a slip.
    if (!text.isEmpty() && beforeEdit && !beforeEdit())
        return;
    if (slip_ >= day_->slipCount)
        return; // nothing is stored under a slip that is not counted
    book(row, value);
}

// The cell shows whatever the slip stores after the call, so a refused quantity leaves the old one
// shown. Only an accepted one refreshes the totals and passes the slip's new total to afterEdit.
void OrderPanel::book(int row, double quantity) {
    const MenuItem& item = menudRecs[shown_[row - 1]];
    const QuantityEdit result = setOrderQuantity(*day_, slip_, listedMenus(), item.id, quantity);
    const QString stored = quantityText(quantityOf(*day_, slip_, item.id));
    orders_->setText(row, kQuantityCol, stored);
    if (toldRefusal(result)) {
        quantityEditor_->setTextQuietly(stored);
        return;
    }
    showTotal();
    if (afterEdit)
        afterEdit(orderSummary(*day_, slip_, listedMenus()).total);
}

// Returns true when there is nothing to refuse: the editor is hidden, empty, or holds a quantity
// the line takes.
bool OrderPanel::settleQuantity() {
    releasePending(quantityEditor_);
    if (!quantityEditor_->isVisible())
        return true;
    const QString text = quantityEditor_->text();
    if (text.isEmpty() || quantityTakes(leadingNumber(text.toStdString())))
        return true;
    tellQuantityRange();
    quantityEditor_->setTextQuietly(quantityText(kept_));
    return false;
}

// Unlike settleQuantity, this drops the draft without a message.
void OrderPanel::dropQuantity() {
    releasePending(quantityEditor_);
    quantityEditor_->setTextQuietly(quantityText(kept_));
}

bool OrderPanel::onQuantityKey(int key) {
    const bool moves =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
    // A refused draft keeps the editor on its row, and the key counts as used.
    if (moves && !settleQuantity())
        return true;
    int row = orders_->row();
    if (key == Qt::Key_Up) {
        if (row <= 1)
            return true;
        --row;
        if (row < orders_->topRow())
            orders_->setTopRow(row);
    } else if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Down and Enter stop at the last menu row and never reach the totals row.
        if (row >= lastMenuRow())
            return true;
        ++row;
        // For example, row 30 with the top row at 2 gives 30 - 2 = 28 > 27, so the top row becomes
        // 3.
        if (row > 29 && row - orders_->topRow() > 27)
            orders_->setTopRow(orders_->topRow() + 1);
    } else {
        // Any other key returns false and is left to the editor.
        return false;
    }
    orders_->setCurrentCell(row, kQuantityCol);
    // The editor is placed on the new row as a click there would place it, reading that line's
    // kept quantity again.
    onOrderClicked();
    return true;
}

void OrderPanel::hideEditor() {
    releasePending(quantityEditor_); // the slip holds no refused draft
    editors_->close();
}

} // namespace lukana
