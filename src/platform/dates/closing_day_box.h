#pragma once
// A closing day (1 to 31, 31 the end of the month): a box with a spinner whose arrows cycle
// through the days, 32 wrapping to 1 and 0 to 31, and the caption "日" after them. A number typed
// into the box goes to the spinner by the day box's rules: above 31 the box is corrected to "31";
// 0, an empty box or letters give 31, and so does a day below 0, which the box shows at once.
// The box shows the spinner's day as plain digits, except while typed in: once it is left, or
// Enter is pressed in it, it shows the day kept (a typed "0" shows as "31").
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

  private:
    void boxEdited();
    void showKeptDay();
    void spinnerMoved();

    TextBox* box_;
    Spinner* spinner_;
    bool typing_ = false;
    bool loading_ = false;
    std::function<void()> changed_;
};

} // namespace lukana::platform
