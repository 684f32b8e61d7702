#include "platform/dates/date_boxes.h"

#include "platform/controls/spinner.h"
#include "platform/controls/text_box.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pending_entry.h"
#include "platform/windows/widget_events.h"
#include "storage/display_format.h"
#include "storage/routines.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace lukana::platform {
namespace {

constexpr std::array<DatePart, 3> kParts{DatePart::Year, DatePart::Month, DatePart::Day};

} // namespace

DateBoxes::DateBoxes(Parts parts, const QStringList& captions, QWidget* parent)
    : QWidget(parent), layout_(parts) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    int caption = 0;
    auto next = [&] { return caption < captions.size() ? captions[caption++] : QString(); };
    if (parts != Parts::MonthDay)
        addPart(DatePart::Year, kMinYear, kMaxYear, next());
    addPart(DatePart::Month, 0, 13, next());
    if (parts != Parts::YearMonth)
        addPart(DatePart::Day, 0, 32, next());
    row->addStretch();
    setDate(date_);
}

void DateBoxes::addPart(DatePart part, int minimum, int maximum, const QString& caption) {
    Part& p = parts_[index(part)];
    p.box = new TextBox(BoxKind::Figure, this);
    p.box->setEscapeTakesBack(false); // the window commits or drops the date typed
    // However small the window, a year and a month or day show whole, as Str writes them.
    p.box->setWidestText(part == DatePart::Year ? QStringLiteral(" 8888") : QStringLiteral(" 88"));
    p.box->setMaximumWidth(std::max(p.box->minimumWidth(), part == DatePart::Year ? 48 : 32));
    p.spinner = new Spinner(this);
    p.spinner->setRange(minimum, maximum);
    p.box->onChange([this, part] { boxEdited(part); });
    p.spinner->onChange([this, part] { spinnerMoved(part); });
    onFocusLost(p.box, [this] { commitWhenLeft(); });
    // Enter uses the date: a refusal keeps the key from the window. Escape goes to the window,
    // which discards the typing and clicks its Cancel, if any.
    onKeyDown(p.box, [this](int key, Qt::KeyboardModifiers) {
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && !commit();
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
    typing_ = false;
    releasePending(this);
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
    if (guard_ && *guard_ != 0) {
        takeGuarded(part);
        return;
    }
    typing_ = true;
    holdPending(
        this, box(part), [this] { return commit(); }, [this] { discard(); },
        Draft::DroppedOnLeaving);
}

// The window filling the boxes: the spinners take what they can as it stands.
void DateBoxes::takeGuarded(DatePart part) {
    const double typed = typedNumber(part);
    std::optional<int> value;
    switch (part) {
    case DatePart::Day:
        value = typedDay(typed).spinnerValue;
        break;
    case DatePart::Month:
        value = typedMonth(typed);
        break;
    case DatePart::Year:
        value = typedYear(typed);
        break;
    }
    if (value)
        spinner(part)->setValueFromBox(*value);
}

// A box left: its typing is committed, but not while the user is in another program (they
// find it as they left it), nor while a way out that saves nothing is held down (its click
// drops the typing; released elsewhere, the typing stays).
void DateBoxes::commitWhenLeft() {
    if (isVisible() && QApplication::activeWindow() == window() && !wayOutHeld(window()))
        (void)commit();
}

double DateBoxes::typedNumber(DatePart part) const {
    return leadingNumber(box(part)->text().toStdString());
}

QString DateBoxes::refusal() const {
    if (box(DatePart::Year) && !typedYear(typedNumber(DatePart::Year)))
        return QStringLiteral("年は%1から%2までです").arg(kMinYear).arg(kMaxYear);
    if (!typedMonth(typedNumber(DatePart::Month)))
        return QStringLiteral("月は1から12までです");
    if (box(DatePart::Day) && !withTypedDay(date_, typedNumber(DatePart::Day)))
        return QStringLiteral("日は1から31までです");
    return {};
}

// The date the boxes hold; only once refusal() is empty.
SpinDate DateBoxes::typedDate() const {
    SpinDate d = date_;
    if (box(DatePart::Year))
        d.year = typedYear(typedNumber(DatePart::Year)).value_or(d.year);
    d.month = typedMonth(typedNumber(DatePart::Month)).value_or(d.month);
    if (box(DatePart::Day))
        return withTypedDay(d, typedNumber(DatePart::Day)).value_or(d);
    return d;
}

bool DateBoxes::commit() {
    releasePending(this);
    if (!typing_)
        return true;
    typing_ = false;
    if (const QString refused = refusal(); !refused.isEmpty()) {
        showHeld();
        msgBox(refused);
        return false;
    }
    const SpinDate to = typedDate();
    const DatePart moved = to.year != date_.year     ? DatePart::Year
                           : to.month != date_.month ? DatePart::Month
                                                     : DatePart::Day;
    const bool taken = moveTo(to, moved, true);
    showHeld();
    return taken;
}

void DateBoxes::discard() {
    releasePending(this);
    if (!typing_)
        return;
    typing_ = false;
    showHeld();
}

void DateBoxes::spinnerMoved(DatePart part) {
    if (writing_)
        return;
    if (touched_)
        touched_();
    SpinDate raw = spinnerDate();
    if (guard_ && *guard_ != 0) {
        date_ = raw;
        return;
    }
    if (typing_) {
        // What was typed first, then the step from the date it makes.
        const int step = valueOf(raw, part) - valueOf(date_, part);
        writeSpinners(date_);
        if (!commit())
            return;
        raw = date_;
        (part == DatePart::Year ? raw.year : part == DatePart::Month ? raw.month : raw.day) += step;
    }
    SpinDate to = raw;
    const bool carryYear = layout_ != Parts::MonthDay;
    switch (part) {
    case DatePart::Day:
        to = afterDaySpin(raw, carryYear);
        break;
    case DatePart::Month:
        to = afterMonthSpin(raw, carryYear);
        break;
    case DatePart::Year:
        to = afterYearSpin(raw);
        break;
    }
    if (to == date_) {
        writeSpinners(date_);
        return;
    }
    (void)moveTo(to, part, false);
}

// A move by typing leaves the boxes as typed; commit() shows the date held in them.
bool DateBoxes::moveTo(const SpinDate& to, DatePart moved, bool typed) {
    const DateMove move{date_, to, moved, typed};
    if (to == date_)
        return true;
    if (move_ && !move_(move)) {
        writeSpinners(date_);
        return false;
    }
    date_ = to;
    writeSpinners(date_);
    for (DatePart part : kParts) {
        TextBox* b = box(part);
        if (b && !typed && (part == moved || valueOf(to, part) != valueOf(move.from, part)))
            b->setTextQuietly(QString::fromStdString(Str(valueOf(to, part))));
    }
    if (moved_)
        moved_();
    emit dateMoved();
    return true;
}

// Every box shows the date held: a box whose number is another shows it by Str.
void DateBoxes::showHeld() {
    for (DatePart part : kParts) {
        TextBox* b = box(part);
        const int held = valueOf(date_, part);
        if (b && typedNumber(part) != held)
            b->setTextQuietly(QString::fromStdString(Str(held)));
    }
}

} // namespace lukana::platform
