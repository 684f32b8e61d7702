/*
 * Keeps one date as year, month and day text boxes, each paired with a spinner, and turns an edit
 * in either into a single date. A typed number goes through boxEdited to its spinner by
 * setValueFromBox. Every spinner change arrives in spinnerMoved, which reads all spinners, applies
 * the carry rules, asks the owner's move handler, then writes the spinners back and shows the
 * changed parts in the boxes. writing_ keeps the spinners' own writes from re-entering
 * spinnerMoved, and each part's typing flag keeps the typed-in box as typed. settle, run when a
 * box is left or on Enter, refuses a bad month or year and rewrites the boxes to the held date.
 */
#include "date_boxes.h"

#include "message_box.h"
#include "spinner.h"
#include "storage/display_format.h"
#include "storage/routines.h"
#include "text_box.h"
#include "widget_events.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace lukana::platform {
namespace {

// The order every loop walks the parts in; index() maps Year, Month and Day to slots 0, 1 and 2 of
// parts_.
constexpr std::array<DatePart, 3> kParts{DatePart::Year, DatePart::Month, DatePart::Day};
// How often settleWhenLeft looks again while a mouse button is still down.
constexpr int kMouseCheckMs = 20;

} // namespace

DateBoxes::DateBoxes(Parts parts, const QStringList& captions, QWidget* parent)
    : QWidget(parent), layout_(parts) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    int caption = 0;
    // Hands out captions in order to the parts actually added, so in a MonthDay entry the first
    // caption goes to the month; a missing caption is empty and adds no label.
    auto next = [&] { return caption < captions.size() ? captions[caption++] : QString(); };
    if (parts != Parts::MonthDay)
        addPart(DatePart::Year, kMinYear, kMaxYear, next());
    // The ranges reach one past the real months and days (0 and 13, 0 and 32), so a spinner can
    // step beyond them and spinnerMoved passes that raw value to the carry functions.
    addPart(DatePart::Month, 0, 13, next());
    if (parts != Parts::YearMonth)
        addPart(DatePart::Day, 0, 32, next());
    row->addStretch();
    // Loads the default 2000-01-01 into the spinners and boxes.
    setDate(date_);
}

void DateBoxes::addPart(DatePart part, int minimum, int maximum, const QString& caption) {
    Part& p = parts_[index(part)];
    p.box = new TextBox(BoxKind::Figure, this);
    // However small the window, a year and a month or day show whole, as Str writes them.
    p.box->setWidestText(part == DatePart::Year ? QStringLiteral(" 8888") : QStringLiteral(" 88"));
    p.box->setMaximumWidth(std::max(p.box->minimumWidth(), part == DatePart::Year ? 48 : 32));
    p.spinner = new Spinner(this);
    p.spinner->setRange(minimum, maximum);
    p.box->onChange([this, part] { boxEdited(part); });
    p.spinner->onChange([this, part] { spinnerMoved(part); });
    onFocusLost(p.box, [this] { settleWhenLeft(); });
    onKeyDown(p.box, [this](int key, Qt::KeyboardModifiers) {
        // On Enter, settle always runs; the handler answers true only when settle refused a month
        // or year.
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && !settle();
    });
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->addWidget(p.box);
    row->addWidget(p.spinner);
    if (!caption.isEmpty())
        row->addWidget(new QLabel(caption, this));
}

int DateBoxes::valueOf(const SpinDate& date, DatePart part) {
    switch (part) {
    case DatePart::Year:
        return date.year;
    case DatePart::Month:
        return date.month;
    case DatePart::Day:
        return date.day;
    }
    return 0;
}

SpinDate DateBoxes::date() const {
    return date_;
}

// Starts from date_, so a part without a spinner (the year of a MonthDay entry) keeps the held
// value.
SpinDate DateBoxes::spinnerDate() const {
    SpinDate d = date_;
    if (Spinner* s = spinner(DatePart::Year))
        d.year = s->value();
    d.month = spinner(DatePart::Month)->value();
    if (Spinner* s = spinner(DatePart::Day))
        d.day = s->value();
    return d;
}

void DateBoxes::setDate(SpinDate date) {
    if (layout_ == Parts::YearMonth)
        date.day = 1;
    date_ = date;
    // Spinners first, with writing_ set; the boxes are then filled quietly, so neither boxEdited
    // nor spinnerMoved runs.
    writeSpinners(date);
    for (DatePart part : kParts)
        if (TextBox* b = box(part))
            b->setTextQuietly(QString::number(valueOf(date, part)));
}

void DateBoxes::writeSpinners(const SpinDate& date) {
    bool was = writing_;
    writing_ = true;
    for (DatePart part : kParts)
        if (Spinner* s = spinner(part))
            s->setValue(valueOf(date, part));
    writing_ = was;
}

void DateBoxes::boxEdited(DatePart part) {
    if (touched_)
        touched_();
    TextBox* b = box(part);
    const double typed = leadingNumber(b->text().toStdString());
    std::optional<int> value;
    switch (part) {
    case DatePart::Day: {
        TypedDay day = typedDay(typed);
        if (day.correctedText) {
            // A plain setText, not a quiet one, so boxEdited runs again, nested, for the corrected
            // text; this call then stops.
            b->setText(QString::fromLatin1(day.correctedText)); // handled as typed, nested
            return;
        }
        value = day.spinnerValue;
        break;
    }
    case DatePart::Month:
        value = typedMonth(typed);
        break;
    case DatePart::Year:
        value = typedYear(typed);
        break;
    }
    // A month or year the typed rules do not take stays in the box as typed, and the spinner stays
    // where it was.
    if (!value)
        return;
    Part& p = parts_[index(part)];
    // Read by spinnerMoved into move.typed, and makes showInBoxes skip this box.
    bool was = p.typing;
    p.typing = true;
    p.spinner->setValueFromBox(*value);
    p.typing = was;
}

void DateBoxes::spinnerMoved(DatePart part) {
    if (writing_)
        return;
    if (touched_)
        touched_();
    const SpinDate raw = spinnerDate();
    // Under the guard the raw spinner date is taken as it is: no carry, no move or moved call;
    // touched_ has still run.
    if (guard_ && *guard_ != 0) {
        date_ = raw;
        return;
    }
    const bool carryYear = layout_ != Parts::MonthDay;
    DateMove move{date_, raw, part, parts_[index(part)].typing};
    switch (part) {
    case DatePart::Day:
        move.to = afterDaySpin(raw, carryYear);
        break;
    case DatePart::Month:
        move.to = afterMonthSpin(raw, carryYear);
        break;
    case DatePart::Year:
        move.to = afterYearSpin(raw);
        break;
    }
    // date_ is still the date moved from, so writing it back undoes the step; the boxes are left
    // alone.
    if (move.to == move.from || (move_ && !move_(move))) {
        writeSpinners(date_);
        return;
    }
    date_ = move.to;
    writeSpinners(date_);
    showInBoxes(move);
    if (moved_)
        moved_();
}

// A click that took the focus ends first: a message now would swallow the button's release and
// leave it drawn pressed. What the button does with the date settles the boxes itself.
void DateBoxes::settleWhenLeft() {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(kMouseCheckMs, this, [this] { settleWhenLeft(); });
        return;
    }
    if (isVisible())
        (void)settle();
}

bool DateBoxes::settle() {
    QString refusal;
    for (DatePart part : kParts) {
        const TextBox* b = box(part);
        // Only the first refusal is kept; the day is never refused.
        if (!b || !refusal.isEmpty())
            continue;
        const double typed = leadingNumber(b->text().toStdString());
        if (part == DatePart::Month && !typedMonth(typed))
            refusal = QStringLiteral("月は1から12までです");
        else if (part == DatePart::Year && !typedYear(typed))
            refusal = QStringLiteral("年は%1から%2までです").arg(kMinYear).arg(kMaxYear);
    }
    // The boxes first: whatever runs while the message is up finds them settled.
    for (DatePart part : kParts) {
        TextBox* b = box(part);
        const int held = valueOf(date_, part);
        // Compares numbers, so a box whose text already reads as the held value is not rewritten.
        if (b && leadingNumber(b->text().toStdString()) != held)
            b->setTextQuietly(QString::fromStdString(Str(held)));
    }
    if (refusal.isEmpty())
        return true;
    msgBox(refusal);
    return false;
}

void DateBoxes::showInBoxes(const DateMove& move) {
    for (DatePart part : kParts) {
        const Part& p = parts_[index(part)];
        if (!p.box || p.typing)
            continue;
        // The moved part's box is always rewritten unless typed into; any other part only when the
        // carry changed it, for example the month box when a day step moves into another month.
        if (part == move.moved || valueOf(move.to, part) != valueOf(move.from, part))
            p.box->setTextQuietly(QString::fromStdString(Str(valueOf(move.to, part))));
    }
}

} // namespace lukana::platform
