#pragma once
// Key and focus events of any control, for the windows' in-cell editors (Enter moves on,
// losing the focus hides the editor) without a subclass per control. Each call replaces the
// control's earlier handler of that kind.
#include <QWidget>

#include <functional>

namespace lukana::platform {

// Runs before the control sees the key; returning true keeps the key from the control.
using KeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
using FocusHandler = std::function<void()>;

void onKeyDown(QWidget* control, KeyHandler handler);
// Not while the control's own drop-down list or context menu is open.
void onFocusLost(QWidget* control, FocusHandler handler);
void onFocusGained(QWidget* control, FocusHandler handler);

// The window is being destroyed: the handlers of its controls, which reach into it, run no
// more (Qt still moves the focus out of a window it tears down).
void silenceControlEvents(QWidget* window);

} // namespace lukana::platform
