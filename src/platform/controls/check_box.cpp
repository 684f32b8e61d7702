/*
 * Runs the change handler on each toggle unless a quiet write is under way; a box without a
 * caption draws nothing and takes clicks anywhere.
 */
#include "platform/controls/check_box.h"

namespace lukana::platform {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (handler_ && !quiet_)
            handler_();
    });
}

void CheckBox::setValueQuietly(int v) {
    // Restoring the old flag instead of clearing it keeps a nested quiet write quiet.
    bool was = quiet_;
    quiet_ = true;
    setChecked(v != 0);
    quiet_ = was;
}

void CheckBox::paintEvent(QPaintEvent* event) {
    if (!text().isEmpty())
        QCheckBox::paintEvent(event);
}

bool CheckBox::hitButton(const QPoint& pos) const {
    return text().isEmpty() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

} // namespace lukana::platform
