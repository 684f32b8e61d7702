#pragma once
// Typing that counts only once it is committed (a date typed into the date boxes). While an entry
// holds such typing it is pending, and before anything of its window can use what it holds, this
// layer commits it:
// - a mouse press anywhere in the window outside the box being typed in, before the press
//   reaches its target (so before the focus moves and before a button is drawn pressed);
// - a keyboard shortcut or mnemonic (a button's or a menu's) of the active window: the typing of
//   other windows waits for their own use;
// - Window: a close request (the close box, closeWindow), Enter and Escape.
// A date typed is no such use: its window's close box and Escape in it drop it, without a
// message, whatever the window does with other typing (Draft::DroppedOnLeaving).
// The entry commits itself when its box is left or Enter is pressed in it. A commit that refuses
// (after its one message) stops what was about to use the entry: the press, shortcut or close
// goes no further.
// A way out that saves nothing (a Cancel clicked, its mnemonic, and through Window the close
// box and Escape of a window that saves nothing on closing) uses nothing typed: it discards the
// typing of its window's entries, without a message, and goes on. A press on a Cancel commits
// nothing and drops nothing: its click drops the typing, and a press released off it leaves the
// typing as it was.
#include <QWidget>

#include <functional>

namespace lukana::platform {

// What the window's close box, or Escape in it, does with the typing where the window saves on
// closing: commits it (a figure typed), or drops it (a date typed, which would move the window).
enum class Draft { UsedOnLeaving, DroppedOnLeaving };

// Marks `entry` pending: `area` is the box being typed in, where presses do not commit;
// `commit` returns false after refusing; `discard` drops the typing and shows what the entry
// held before it. Replaces an earlier mark of the same entry.
void holdPending(QWidget* entry, QWidget* area, std::function<bool()> commit,
                 std::function<void()> discard, Draft draft = Draft::UsedOnLeaving);
// The entry has committed or dropped its typing.
void releasePending(QWidget* entry);
// Commits every pending entry of the window `window` (any window when null); false when one
// refused.
bool commitPending(const QWidget* window = nullptr);
// Drops the typing of every pending entry of the window `window`, without a message.
void discardPending(const QWidget* window);
// Drops, without a message, the typing of the window's entries that its leaving drops.
void discardOnLeaving(const QWidget* window);
// A click on `button` (a Cancel) or its mnemonic discards the typing of its window instead of
// committing it.
void markWayOut(QWidget* button);
// A way out of the window is held down: a box left for it keeps its typing.
bool wayOutHeld(const QWidget* window);

} // namespace lukana::platform
