#pragma once
#include "platform/controls/change_handler.h"

#include <QRadioButton>

namespace lukana::platform {

// The change event runs when the button becomes the chosen one of its group.
class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit OptionButton(const QString& text = {}, QWidget* parent = nullptr);
    void onChange(ChangeHandler handler) { handler_ = std::move(handler); }

  private:
    ChangeHandler handler_;
};

} // namespace lukana::platform
