#pragma once
// The one owner of the editors a window lays over the cells of a grid, from their placing to
// their closing, in the manner of an item view's delegate. The window gives it the cell's value
// when it places an editor, and takes each value the editor commits through the editor's own
// change event; the grid knows nothing of it, but hands the click that placed an editor to it.
//
// What holds for every editor it places, whatever the window's own handlers do with its keys
// and clicks:
// - Placed, the editor holds the value the window gave, loaded without a change event, lies
//   over the cell in front and, a text editor, has its text selected, so that typing replaces
//   it. A mark without a caption (a check box) placed by a click on its cell is turned over by
//   that click.
// - Enter or Tab confirms the entry: Escape later takes back only what was typed since.
// - Tab and Shift+Tab, in an editor or in the grid, move to the next (previous) cell, row by
//   row, and do there what a click on it does, over the cells where the window lays no
//   editor and those it refuses to a click (passOverOnTab), without a word; a message shown on
//   the way, a refusal of what was typed included, stops there. Past the last cell (before the
//   first) the editors close and the focus leaves the grid.
// - Escape gives the editor the value confirmed last through its change event (the window's
//   handlers undo what was typed since, restoring() telling them so), puts the cell's text back
//   and closes the editor.
// - Enter in a text editor that the window leaves on its cell (it moves on to no other cell)
//   closes the editor, so that a later click on the cell opens it afresh, its text selected.
// - The click on the cell that placed a text editor is its first click: a further click
//   places the caret. Every later click is the box's own (widget_events.h): it selects the
//   whole figure while the box is not being typed in (after Tab, Enter or a message).
// The grid gets the focus when Escape or Enter closes an editor, so that the window's own
// closing on a lost focus runs as after any other leaving.
// - In a grid that keeps an empty entry row (keepEntryRow), a row is a record only while it
//   holds a value, as an order line is only while it has a quantity: when a change of an
//   editor (Escape putting it back, a refusal, an erasing) leaves its row holding nothing, the
//   row goes. The last record gone, the entry row is under the editor again; a record before
//   it gone, the editors close.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QEvent;
class QKeyEvent;

namespace lukana::platform {

class CheckBox;
class ComboBox;
class Grid;
class TextBox;

class CellEditor : public QObject {
  public:
    enum class Focus { Take, Leave };

    // The editors of grid's cells (a null one left out), hidden until placed. It lives as long
    // as the grid.
    CellEditor(Grid& grid, std::initializer_list<QWidget*> editors);

    // Lays the editor over the cell holding the cell's value, and gives it the focus unless
    // told to leave it.
    void place(TextBox& editor, int row, int col, const QString& text, Focus focus = Focus::Take);
    void place(ComboBox& editor, int row, int col, int listIndex, Focus focus = Focus::Take);
    void place(CheckBox& editor, int row, int col, int value, Focus focus = Focus::Take);

    // Closes every editor, or one (a click elsewhere, a scroll, the focus gone): what was
    // typed stays, as its change event has already written it.
    void close();
    void close(QWidget& editor);

    // Cells that take nothing, which the window refuses to a click with a message (the tax of
    // an exempt voucher): Tab passes over them without a word.
    void passOverOnTab(std::function<bool(int row, int col)> takesNothing) {
        takesNothing_ = std::move(takesNothing);
    }

    // Whether Escape is giving an editor its confirmed value back just now: the change event
    // then takes an edit back rather than making one.
    bool restoring() const { return restoring_; }

    // What a window that keeps an empty entry row at the foot of the grid tells of it.
    struct EntryRow {
        std::function<int()> row;                // the entry row, -1 while none is kept
        std::function<bool(int row)> holdsValue; // whether a row is a record
        std::function<void(int row)> drop;       // takes away a record that holds nothing
    };
    void keepEntryRow(EntryRow entry) { entry_ = std::move(entry); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the owner keeps of one editor since it was last placed.
    struct Placed {
        QPointer<QWidget> editor;
        int row = 0, col = 0;
        QString cellText;       // the cell's text when last confirmed
        QVariant value;         // the editor's value when last confirmed
        int placings = 0;       // to tell whether Enter placed it anew
        bool passingOn = false; // Enter is on its way to the window's handlers
    };

    Placed& take(QWidget* editor);
    Placed* placedOf(QObject* editor);
    void lay(QWidget& editor, int row, int col, Focus focus);
    // After the click that placed it: a mark turns over.
    void takeClick(QWidget* editor);
    void confirm(Placed& placed);
    void closeAfterKey(QWidget& editor);
    // Tab from the cell at row, col: to the next cell that takes an editor, else out of the grid.
    void tab(int row, int col, bool forward);
    int placings() const;
    void escape(Placed& placed);
    // Lets the window's handlers and the editor take Enter, then closes the editor where they
    // left it on its cell.
    void enter(Placed& placed, QKeyEvent* event);
    // After a change of the editor's value, the window's handler run: a row left holding
    // nothing goes.
    void dropIfNothingHeld(Placed& placed);

    QPointer<Grid> grid_;
    std::vector<std::unique_ptr<Placed>> editors_; // in the order given, which close() keeps
    bool restoring_ = false;
    bool loading_ = false; // place() loads an editor's value
    EntryRow entry_;
    std::function<bool(int row, int col)> takesNothing_;
};

} // namespace lukana::platform
