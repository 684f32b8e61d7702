#pragma once
// A closing day (1 to 31, 31 the end of the month): a box with a spinner whose arrows cycle
// through the days, 32 wrapping to 1 and 0 to 31, and the caption "日" after them.
// - The user's typing is a draft, as in the date boxes: the day kept moves only once it is
//   committed (the box left, Enter in it, any use of its window through pending_entry.h). It
//   then goes by the day box's rules: above 31 gives 31, and 0, an empty box and a day below 0
//   give 31, the end of the month; a day below 0 or above 31 shows as "31" at once. A number
//   that is not whole is refused with one message ("日は1から31までです") and the day kept stays.
// - A way out that saves nothing, its window's close box and Escape drop the typing without a
//   message.
// - The window's own write into the box (setText) goes to the spinner at once by the same rules,
//   a fraction rounded half to even.
// The box shows the spinner's day as plain digits, except while typed in: once committed it
// shows the day kept (a typed "0" shows as "31").
#include "platform/controls/spinner.h"
#include "platform/controls/text_box.h"

#include <QWidget>

#include <functional>

namespace lukana::platform {

class ClosingDayBox : public QWidget {
    Q_OBJECT
  public:
    explicit ClosingDayBox(QWidget* parent = nullptr);

    TextBox* box() const { return box_; }
    Spinner* spinner() const { return spinner_; }

    int day() const;
    // Loads a day quietly (no change event); a day outside 1..31 is refused and nothing
    // changes.
    bool setDay(int day);
    // Runs for every new day, whether typed or spun.
    void onChange(std::function<void()> handler) { changed_ = std::move(handler); }

    // Makes what is typed the day kept; false when it was refused, after its message.
    bool commit();
    // Drops what is typed, without a message: the box shows the day kept.
    void discard();

  private:
    void boxEdited();
    void takeTyped(int value);
    void commitWhenLeft();
    void showKeptDay();
    void spinnerMoved();

    TextBox* box_;
    Spinner* spinner_;
    bool typing_ = false;     // the box holds typing not yet committed
    bool correcting_ = false; // the box is being corrected while typed in
    bool taking_ = false;     // a number goes from the box to the spinner
    bool loading_ = false;
    std::function<void()> changed_;
};

} // namespace lukana::platform
