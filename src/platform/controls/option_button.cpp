/*
 * Runs the change handler only when the button turns on, not when another in its group turns it
 * off.
 */
#include "platform/controls/option_button.h"

namespace lukana::platform {

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && handler_)
            handler_();
    });
}

} // namespace lukana::platform
