/*
 * Builds the on-screen amount fields and keeps them in step with an AmountSheet. Each amount box
 * is a label and a text box stacked in one field widget, and the label shows the figure. A press
 * on the label, seen by the event filter, shows the box over it; Enter hides the box and opens the
 * next one given by nextBoxOnEnter. Typing goes to the sheet through typed, and the sheet's
 * onChanged comes back through follow, which sets mirroring_ so that the echoed texts are not
 * written back. The fixed-costs box writes on every keystroke but holds a pending entry until it
 * is committed or dropped.
 */
#include "amount_panel.h"

#include "platform/controls/figure_label.h"
#include "platform/controls/text_box.h"
#include "platform/text/text.h"
#include "platform/windows/pending_entry.h"
#include "platform/windows/widget_events.h"
#include "storage/display_format.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedLayout>

#include <algorithm>

namespace lukana {

namespace {

QFont amountFont() {
    QFont f(QStringLiteral("Courier New"), 9);
    f.setBold(true);
    return f;
}

// The width a label needs to show this text whole, its frame and indent included.
int labelWidthFor(QLabel& label, const QString& text) {
    // Measures with the label's own frame, font and indent by putting the text in briefly; the
    // label's own text is restored before returning.
    const QString kept = label.text();
    label.setText(text);
    const int width = label.sizeHint().width();
    label.setText(kept);
    return width;
}

} // namespace

AmountPanel::AmountPanel(AmountSheet& sheet, QWidget* parent)
    : QObject(parent), sheet_(sheet),
      fixedCosts_(new platform::TextBox(platform::BoxKind::Figure, parent)),
      runningProfit_(new platform::FigureLabel(parent)),
      cardCaption_(new QLabel(QStringLiteral("累計クレジット"), parent)),
      cardFigure_(new platform::FigureLabel(parent)) {
    // Every box and label shows the widest figure whole, its minus sign too.
    const QString widestTyped = platform::toQString(plainDecimal(kWidestAmount));
    // The widest figure with thousands separators, as the labels show it; widestTyped is the plain
    // form typed into the boxes.
    const QString widestShown = platform::toQString(Format(kWidestAmount, "###,##0"));
    for (int i : kAmountBoxes) {
        auto* field = new QWidget(parent);
        auto* stack = new QStackedLayout(field);
        // StackAll keeps both widgets laid out at once, so showing the box puts it over the label
        // rather than switching pages.
        stack->setStackingMode(QStackedLayout::StackAll);
        stack->setContentsMargins(0, 0, 0, 0);
        auto* label = new platform::FigureLabel(field);
        label->setFont(amountFont());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // The filter catches presses on the label, which open the box.
        label->installEventFilter(this);
        auto* box = new platform::TextBox(platform::BoxKind::Figure, field);
        box->setFont(amountFont());
        box->setAlignment(Qt::AlignRight);
        box->setMaxDigits(platform::kAmountDigits);
        box->installEventFilter(this);
        // Boxes start hidden; the labels show the values until a box is opened.
        box->hide();
        box->setWidestText(widestTyped);
        stack->addWidget(label);
        stack->addWidget(box);
        // Wide enough for whichever is wider: the box holding the widest typed figure or the label
        // showing the widest formatted one.
        field->setMinimumWidth(std::max(box->minimumWidth(), labelWidthFor(*label, widestShown)));
        field->setFixedHeight(box->sizeHint().height());
        // Each lambda captures its own index i, so typed writes to the matching sheet text.
        box->onChange([this, i] { typed(i); });
        // Not while a message about the typed figure is in front: the box is still in use.
        platform::onFocusLost(box, [box] { box->hide(); });
        fields_[i] = field;
        labels_[i] = label;
        boxes_[i] = box;
    }
    fixedCosts_->setMaxDigits(platform::kAmountDigits);
    fixedCosts_->setAlignment(Qt::AlignRight);
    fixedCosts_->installEventFilter(this);
    fixedCosts_->setWidestText(widestTyped);
    fixedCosts_->onChange([this] { typedFixedCosts(); });
    platform::onKeyDown(fixedCosts_, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            commitFixedCosts();
        return false;
    });
    // Not while the user is in another program: the figure waits for its next use.
    platform::onFocusLost(fixedCosts_, [this] {
        if (QApplication::activeWindow() == fixedCosts_->window())
            commitFixedCosts();
    });
    // The read-only figures get the same face without bold, and the width of the widest shown
    // figure.
    for (QLabel* l : {runningProfit_, cardFigure_}) {
        l->setFont(QFont(QStringLiteral("Courier New"), 9));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(labelWidthFor(*l, widestShown));
        l->installEventFilter(this);
    }
    // The sheet holds a single onChanged, so this assignment replaces any handler set before it.
    sheet_.onChanged = [this](int field) { follow(field); };
}

void AmountPanel::follow(int field) {
    // Saved and restored rather than reset to false, so a follow nested inside another follow
    // leaves mirroring on for the outer one.
    const bool was = mirroring_;
    mirroring_ = true;
    if (field == AmountSheet::kFixedCosts) {
        // Compared first, so the text just typed, coming back from the sheet, is not set over
        // itself.
        if (fixedCosts_->text() != platform::toQString(sheet_.fixedCostsText()))
            fixedCosts_->setText(platform::toQString(sheet_.fixedCostsText()));
    } else if (field == AmountSheet::kRunningProfit) {
        runningProfit_->setText(platform::toQString(sheet_.runningProfit()));
    } else if (field == AmountSheet::kCardSales) {
        cardCaption_->setText(platform::toQString(sheet_.cardSales().caption));
        cardFigure_->setText(platform::toQString(sheet_.cardSales().figure));
    } else if (hasAmountBox(field)) {
        const QString text = platform::toQString(sheet_.text(field));
        if (boxes_[field]->text() != text)
            boxes_[field]->setText(text);
        // The label shows amountLabelText of the sheet's text, not the raw text.
        labels_[field]->setText(platform::toQString(amountLabelText(field, sheet_.text(field))));
    }
    mirroring_ = was;
    // Runs after mirroring_ is restored, so the handler sees the panel in its normal state.
    if (hasAmountBox(field) && onBoxChanged)
        onBoxChanged(field);
}

void AmountPanel::typed(int box) {
    // Texts set by follow already come from the sheet; writing them back would only repeat them.
    if (mirroring_)
        return;
    sheet_.write(box, boxes_[box]->text().toStdString());
}

// Every keystroke refigures the shown day; the month only takes the figure once committed, so
// that the figures passed on the way touch no saved day.
void AmountPanel::typedFixedCosts() {
    if (mirroring_)
        return;
    sheet_.writeFixedCosts(fixedCosts_->text().toStdString());
    // The first callback commits the figure; the second releases the hold and puts the month's own
    // figure back.
    platform::holdPending(
        fixedCosts_, fixedCosts_,
        [this] {
            commitFixedCosts();
            return true;
        },
        [this] {
            platform::releasePending(fixedCosts_);
            sheet_.dropFixedCosts();
        });
}

void AmountPanel::commitFixedCosts() {
    // Released first, so the pending hold ends even when the sheet finds nothing to change.
    platform::releasePending(fixedCosts_);
    sheet_.commitFixedCosts();
}

void AmountPanel::open(int box) {
    if (!hasAmountBox(box))
        return;
    boxes_[box]->show();
    boxes_[box]->raise();
    boxes_[box]->setFocus();
    // Opened as by a click on it: the next click places the caret.
    boxes_[box]->selectAsClicked();
}

void AmountPanel::hideBoxes() {
    for (int i : kAmountBoxes)
        boxes_[i]->hide();
}

void AmountPanel::showZeroLabel(int box) {
    labels_.at(box)->setText(QStringLiteral("0"));
}

void AmountPanel::enter(int box) {
    // nextBox_ is both the position on the entry route and the value lastOpened reports.
    nextBox_ = nextBoxOnEnter(box, nextBox_);
    boxes_[box]->hide();
    open(nextBox_);
}

bool AmountPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Every press on any watched widget, whether label, box or figure, reports onClicked before
    // the checks below.
    if (type == QEvent::MouseButtonPress && onClicked)
        onClicked();
    for (int i : kAmountBoxes) {
        if (watched == labels_[i] && type == QEvent::MouseButtonPress) {
            open(i);
            // Consumed, so the label itself never receives the press.
            return true;
        }
        if (watched == boxes_[i]) {
            if (type == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    // Consumed here, so the box never sees Enter itself.
                    enter(i);
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lukana
