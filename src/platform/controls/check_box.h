#pragma once
#include "platform/controls/change_handler.h"

#include <QCheckBox>

namespace lukana::platform {

class CheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr);
    void onChange(ChangeHandler handler) { handler_ = std::move(handler); }
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
    // Ticks or clears without the change event.
    void setValueQuietly(int v);

  protected:
    // A box without a caption is a mark laid over a cell: a click anywhere on it counts, not
    // only on its small square.
    bool hitButton(const QPoint& pos) const override;
    // Nor does it draw a square and tick of its own: the cell beneath shows the mark, one
    // glyph however the value was set.
    void paintEvent(QPaintEvent* event) override;

  private:
    ChangeHandler handler_;
    bool quiet_ = false;
};

} // namespace lukana::platform
