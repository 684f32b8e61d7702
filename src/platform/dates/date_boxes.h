#pragma once
// The boxes and spinners of one date, which every date entry of the program shares: a year,
// a month and a day box, each with its spinner and caption. The spinners hold the date that
// counts; what is typed into the boxes counts once it is committed.
//
// - Typing is a draft: a typed year, month or day waits in its box, and nothing of the date
//   moves, is shown or is loaded for a digit on the way, until the entry is committed.
// - Commit: leaving a box, Enter in it, and, through pending_entry.h and Window, any use of its
//   window (a press outside the box, a shortcut of the active window). The date
//   typed, a day past its month's end being the month's last day, is then one move. A month or
//   year that is no date, or a day that is no day of any month (empty, 0, above 31, not whole),
//   is refused with one message saying what the box takes; the date held stays, and the boxes
//   show it. A box left while its window is not the
//   active one (the user is in another program), or while a way out that saves nothing is
//   held down, keeps its typing.
// - A way out that saves nothing (a Cancel clicked), Escape and the window's close box
//   (window.h) discard the typing without a message: the boxes show the date held, as on a
//   refusal, and nothing moves.
// - A spinner moved by its arrows carries the date by the carry rules of
//   storage/date_carry.h, after committing what was typed.
// - The owner gets one call per move and takes or refuses it (its save question). A refused
//   move, or one that goes nowhere (a step past the first or last year), puts the spinners
//   back quietly.
// - A taken move writes the spinners. An arrow's move shows each part that changed in its box
//   by Str (" 5"); a move by typing leaves the boxes as typed until the commit, after which
//   every box shows the date held.
// - setDate loads a date quietly: plain digits in the boxes ("2003", "12", "9"), no call.
#include "storage/date_carry.h"

#include <QWidget>

#include <array>
#include <functional>

namespace lukana::platform {

class TextBox;
class Spinner;

enum class DatePart { Year, Month, Day };

struct DateMove {
    SpinDate from, to;
    DatePart moved;
    bool typed = false; // typing into the boxes started it
    bool monthChanged() const { return from.year != to.year || from.month != to.month; }
};

class DateBoxes : public QWidget {
    Q_OBJECT
  public:
    enum class Parts {
        YearMonthDay,
        YearMonth, // a month: the day is always 1
        MonthDay,  // a day of a year that setDate fixes; months wrap without a year
    };
    // One caption per box, shown after its spinner: {"年", "月", "日"}.
    DateBoxes(Parts parts, const QStringList& captions, QWidget* parent = nullptr);

    // Null for a part the entry lacks.
    TextBox* box(DatePart part) const { return parts_[index(part)].box; }
    Spinner* spinner(DatePart part) const { return parts_[index(part)].spinner; }

    // The date the spinners hold.
    SpinDate date() const;
    void setDate(SpinDate date);

    // Runs first on every change of a box or spinner, before anything moves (the windows
    // hide their cell editors).
    void onTouched(std::function<void()> handler) { touched_ = std::move(handler); }
    // false refuses the move. Without a handler every move is taken. While it runs, date()
    // is still the date moved from.
    void onMove(std::function<bool(const DateMove&)> handler) { move_ = std::move(handler); }
    // Runs after a taken move, the spinners and boxes written.
    void onMoved(std::function<void()> handler) { moved_ = std::move(handler); }
    // While *guard is not 0 the spinners take the numbers typed or written into the boxes
    // as they are: no carry, no call.
    void setGuard(const int* guard) { guard_ = guard; }

    // Makes what is typed the date held, and every box shows the date held. False when it was
    // refused (after its message) or the owner refused the move: whatever was to use the date
    // then does not.
    bool commit();
    // Drops what is typed, without a message: the date held before the typing stays, and
    // every box shows it (a way out that saves nothing).
    void discard();

  signals:
    // After every taken move, once onMoved has run: for those who watch the date beside its
    // owner.
    void dateMoved();

  private:
    struct Part {
        TextBox* box = nullptr;
        Spinner* spinner = nullptr;
    };
    static int index(DatePart part) { return static_cast<int>(part); }
    static int valueOf(const SpinDate& date, DatePart part);

    void addPart(DatePart part, int minimum, int maximum, const QString& caption);
    void boxEdited(DatePart part);
    void takeGuarded(DatePart part);
    void spinnerMoved(DatePart part);
    void commitWhenLeft();
    double typedNumber(DatePart part) const; // the leading number of its box
    QString refusal() const;
    SpinDate typedDate() const;
    bool moveTo(const SpinDate& to, DatePart moved, bool typed);
    void showHeld();
    SpinDate spinnerDate() const;
    void writeSpinners(const SpinDate& date);

    Parts layout_;
    std::array<Part, 3> parts_;
    SpinDate date_{2000, 1, 1};
    bool writing_ = false;
    bool typing_ = false; // the boxes hold typing not yet committed
    const int* guard_ = nullptr;
    std::function<void()> touched_;
    std::function<bool(const DateMove&)> move_;
    std::function<void()> moved_;
};

} // namespace lukana::platform
