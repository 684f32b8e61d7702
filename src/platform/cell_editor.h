#pragma once
// What holds for every editor a window lays over a grid cell (Grid::placeEditor), whatever the
// window's own handlers do with its keys and clicks:
// - Enter or Tab confirms the entry: Escape later takes back only what was typed since.
// - Escape gives the editor the value confirmed last through its change event (the window's
//   handlers undo what was typed since), puts the cell's text back and closes the editor.
// - Enter in a text editor that the window leaves on its cell (it moves on to no other cell)
//   closes the editor, so that a later click on the cell opens it afresh, its text selected.
// - A figure editor that the focus has left (a Tab away) while it stays on its cell takes the
//   next click into it as a click on the cell: its figure is selected, not a caret placed. A
//   double-click selects the whole figure, its sign and decimal point included.
// The grid gets the focus when Escape or Enter closes an editor, so that the window's own
// hiding on a lost focus runs as after any other leaving.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QKeyEvent;

namespace lukana::platform {

class Grid;

class CellEditor : public QObject {
  public:
    // The rules of this editor, made on its first placing and kept as its child.
    static CellEditor& of(QWidget* editor);
    // The editor has been laid over the cell and holds the value the window loaded.
    void placedOn(Grid* grid, int row, int col);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit CellEditor(QWidget* editor);
    QWidget* editor() const { return static_cast<QWidget*>(parent()); }
    bool isFigure() const;
    void confirm();
    void close();
    void escape();
    // Lets the window's handlers and the editor take Enter, then closes the editor where they
    // left it on its cell.
    void enter(QKeyEvent* event);

    QPointer<Grid> grid_;
    int row_ = 0, col_ = 0;
    QString cellText_;
    QVariant value_;
    int placings_ = 0;       // counts placedOn, to tell whether Enter placed it anew
    bool passingOn_ = false; // Enter is on its way to the window's handlers
    bool focusLeft_ = false; // since it was placed or clicked into
};

} // namespace lukana::platform
