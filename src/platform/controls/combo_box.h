#pragma once
#include "platform/controls/change_handler.h"

#include <QComboBox>

namespace lukana::platform {

// The change event follows the chosen entry (its index), whether the user or the window
// chose it; clearing the list changes it to no entry (-1). The click event runs with every
// change event and also when the user chooses from the list the entry already chosen, for
// handlers that act on the choice itself. Its width comes from the layout, never from its
// entries, so that a long list or a long name cannot widen a window past the screen.
class ComboBox : public QComboBox {
    Q_OBJECT
  public:
    // Characters shown at the least, where the layout gives no more room.
    static constexpr int kComboMinimumChars = 14;

    explicit ComboBox(QWidget* parent = nullptr);
    void onChange(ChangeHandler handler) { handler_ = std::move(handler); }
    void onClick(ChangeHandler handler) { click_ = std::move(handler); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }
    // Chooses an entry without the change event.
    void setListIndexQuietly(int index);
    // Keeps the box at least wide enough to show this text whole.
    void setWidestText(const QString& text);

    // The drop-down list is at most as wide as the window holding the box; longer entries
    // are cut short with an ellipsis.
    void showPopup() override;

  private:
    static constexpr int kNoPopup = -2;
    ChangeHandler handler_;
    ChangeHandler click_;
    bool quiet_ = false;
    // The entry chosen when the list was opened; kNoPopup once anything changed it.
    int indexAtPopup_ = kNoPopup;
};

} // namespace lukana::platform
