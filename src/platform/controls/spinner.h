#pragma once
#include "platform/controls/change_handler.h"
#include "platform/controls/scroll_bar.h"

#include <QWidget>

namespace lukana::platform {

// The stepper beside a number box: a vertical scroll bar whose top end is the largest value,
// so that its up arrow raises the number.
class Spinner : public QWidget {
    Q_OBJECT
  public:
    explicit Spinner(QWidget* parent = nullptr);
    void onChange(ChangeHandler handler) { handler_ = std::move(handler); }

    void setRange(int minimum, int maximum);
    int minimum() const { return -bar_->maximum(); }
    int maximum() const { return -bar_->minimum(); }
    int value() const { return -bar_->value(); }
    // A value outside the range is refused (false) and nothing changes.
    bool setValue(int value);
    // Moves the spinner to a number typed into its box; while its change event runs,
    // fromBox() is true, so the handler leaves the box as typed.
    bool setValueFromBox(int value);
    bool fromBox() const { return fromBox_; }

    // What the arrows do.
    void stepUp();
    void stepDown();

  private:
    ScrollBar* bar_;
    ChangeHandler handler_;
    bool fromBox_ = false;
};

} // namespace lukana::platform
