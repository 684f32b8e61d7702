#pragma once
// Key and focus events of any control, for the windows' in-cell editors (Enter moves on,
// losing the focus hides the editor) without a subclass per control. Each call replaces the
// control's earlier handler of that kind.
#include <QWidget>

#include <functional>

class QFocusEvent;

namespace lukana::platform {

// Runs before the control sees the key; returning true keeps the key from the control.
using KeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
using FocusHandler = std::function<void()>;

void onKeyDown(QWidget* control, KeyHandler handler);
// Not while the control's own drop-down list or context menu is open.
void onFocusLost(QWidget* control, FocusHandler handler);
void onFocusGained(QWidget* control, FocusHandler handler);

// The focus goes to another control; not to a window in front for a while (a menu, another
// program), after which the control is in use as before.
bool movesBetweenControls(const QFocusEvent* event);

// The click rule of every figure, date and code box, and of the print dialog's boxes: a click
// into the box while it is not being typed in selects its whole text, sign and point too, however
// the hand shakes while the button is down, so that what is typed replaces it; a click into a
// box being typed in places the caret, as does a click into a read-only box. A double-click
// selects the whole text. The box is typed in from a click or a key into it until Enter,
// Escape, a write of the window (a change not typed, or endTyping), any message shown, the
// focus gone to another control (not to a menu, nor to another program for a while), or a
// click anywhere outside the box (an empty spot, a label, a frame, a grid, another window of
// the program; not a menu). `box` is a line edit, or a spin box, whose line edit takes the
// clicks.
void selectWholeOnClick(QWidget* box);
// A click outside the box ended its typing though the box kept the focus: the handler confirms
// what was typed, as the box left does.
void onClickElsewhere(QWidget* box, FocusHandler handler);
// After a message (a refusal's) the text of the box that had the focus is selected, so that a
// retype replaces it: when the message is answered, and when the window writes the box before
// the next key, click or focus into it.
void selectAfterMessage(QWidget* box);
// A message was answered; `focused` had the focus when it was shown.
void messageAnswered(QWidget* focused);
// The window wrote the box, even the text it showed: a click selects again.
void endTyping(QWidget* box);
// The box's text is selected as the first click into it selects it, so that a further click
// places the caret: the click on a cell that laid the box over it.
void selectAsFirstClick(QWidget* box);

// The window is being destroyed: the handlers of its controls, which reach into it, run no
// more (Qt still moves the focus out of a window it tears down).
void silenceControlEvents(QWidget* window);

} // namespace lukana::platform
