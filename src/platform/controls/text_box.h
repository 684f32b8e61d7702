#pragma once
#include "platform/controls/change_handler.h"
#include "platform/text/typed_figure.h"
#include "storage/display_format.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace lukana::platform {

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    // A figure or code box has no input method and takes only its figure or code, made plain
    // as it is typed or pasted (typed_figure.h has the rule); a password box hides its text.
    // Every write of the window (setText, clear, setTextQuietly), even of the text the box
    // already shows, is the text the user's edits are judged against. A figure or code box
    // takes the click rule of widget_events.h: a click into it while it is not being typed in
    // selects its whole text.
    explicit TextBox(BoxKind kind, QWidget* parent = nullptr);
    BoxKind kind() const { return kind_; }
    // The characters besides digits a code box takes (a postal code's hyphen).
    void setCodeSeparators(const QString& separators) { separators_ = separators; }
    const QString& codeSeparators() const { return separators_; }
    void onChange(ChangeHandler handler) { handler_ = std::move(handler); }
    // Commas are removed as they are typed (a comma would split a stored value); the change
    // event then runs once, for the text without them. A figure box removes them always.
    void setStripCommas(bool strip);
    // A figure box: a typed edit (a key, a paste, an undo) that brings the figure past this
    // many whole digits, as the files hold it, is refused with a message naming what the box
    // holds. A refused edit leaves the text and undo history as before it; after a refusal's
    // message the text is selected, so that a retype replaces it. What the window writes is
    // never refused. A refused paste is told what the box takes. An undo or redo brings back
    // only a text the box has shown since the window last wrote it.
    void setMaxDigits(int digits, const QString& holds = QStringLiteral("金額"));
    // The box's one message for every key or paste it refuses, a key that is no figure too (a
    // quantity's range), in place of the digit limit's and the silence.
    void setRefusalMessage(const QString& message) { refusalMessage_ = message; }
    // The window's write: never refused, and the box is not being typed in after it.
    void setText(const QString& text);
    // The window's emptying of the box: a write, not an edit to undo, even of an empty box
    // (the line edit's own clear is an edit, and passes over an empty box unseen).
    void clear() { setText(QString()); }
    // Loads a text without the change event (an editor laid over a cell); commas are still
    // stripped.
    void setTextQuietly(const QString& text);
    // A figure or code box: Escape takes back what was typed since the window's last write,
    // Enter or the box left, through the change event, before the window sees the key (its
    // Cancel). A box whose own entry commits or drops its typing on Escape (a date's) leaves
    // Escape to that entry.
    void setEscapeTakesBack(bool takesBack) { escapeTakesBack_ = takesBack; }
    // Keeps the box at least wide enough to show this text whole.
    void setWidestText(const QString& text);
    // Selects the whole text as the first click into the box does, so that a further click
    // places the caret: the click on a cell that laid the box over it.
    void selectAsClicked();

  protected:
    bool event(QEvent* event) override;
    // The box left for another control confirms what was typed: Escape takes back only what
    // follows.
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The line edit's own menu, whose paste is told as every other paste is.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // While the box is not being typed in, a figure wider than the box is drawn as a label
    // draws it (figure_label.h); being typed in, the box shows its text as it is.
    void paintEvent(QPaintEvent* event) override;

  private:
    class Rule;
    class KeyWatch;
    void textWasChanged(const QString& text);
    void useRule();
    void tellRefusal();
    void pasteByMenu();
    void recallByMenu(bool redo);
    void settleSelection();
    QString takesMessage() const;
    // The text as the box would keep it: made plain, and whether the box takes it beside what
    // the window wrote.
    TypedFigure judge(const QString& text) const;
    // The change under way is an edit of the user (a key, a paste, a drop, an undo, a redo,
    // the menu's), not a write of the window.
    bool usersEdit() const;
    void keyComing(int key);
    enum class Refusal { None, Limit, Kind };
    BoxKind kind_;
    QString separators_;
    ChangeHandler handler_;
    Rule* rule_ = nullptr;
    bool stripCommas_ = false;
    int maxDigits_ = 0;
    QString holds_; // what the box holds, as its messages name it
    bool quiet_ = false;
    bool writing_ = false;            // the window is writing
    bool typed_ = false;              // the change under way is the user's
    bool pasting_ = false;            // the change under way is a paste
    Refusal refusal_ = Refusal::None; // why the line edit is taking an edit back
    QString message_;                 // the refusal's message, still to show
    QString shown_;                   // the text the box shows: the change event last ran for it
    QString windowText_;              // the text the window wrote last
    QString committed_;               // written, or the typing confirmed (Enter, the box left)
    bool escapeTakesBack_ = false;
    QString refusalMessage_;
    bool recalling_ = false;            // the change under way is an undo or a redo
    QStringList shownSince_{QString()}; // the texts shown since the window's last write
};

using lukana::kAmountDigits;

// The message that what a box holds passes the digits it takes ("金額は12桁までです。").
QString digitLimitMessage(int digits, const QString& holds);
// The message that an amount passes the digits it takes.
void tellDigitLimit(int digits);

} // namespace lukana::platform
