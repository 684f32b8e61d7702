#pragma once
#include "change_handler.h"
#include "storage/display_format.h"

#include <QLineEdit>

namespace lukana::platform {

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);
    void onChange(ChangeHandler handler) { handler_ = std::move(handler); }
    // Commas are removed as they are typed (a comma would split a stored value); the change
    // event then runs once, for the text without them.
    void setStripCommas(bool strip);
    // A box taking a figure: the input method is off, full-width digits, minus sign, point
    // and comma are taken as the plain ones, and a typed edit (a key, a paste, an undo) that
    // brings the figure past this many whole digits, as the files hold it, is refused with a
    // message; the text, cursor and undo history stay as before it (typed_figure.h has the
    // rule). What the window writes is never refused.
    void setMaxDigits(int digits);
    // The window's writes: each is remembered as the text the typing is judged against, even
    // one the box already shows.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    // Loads a text without the change event (an editor laid over a cell); commas are still
    // stripped.
    void setTextQuietly(const QString& text);
    // A paste by the program, with the same rule as the user's.
    void paste();
    // Keeps the box at least wide enough to show this text whole.
    void setWidestText(const QString& text);

  protected:
    bool event(QEvent* event) override;
    // While the box is not being typed in, a figure wider than the box is drawn as a label
    // draws it (figure_label.h); being typed in, the box shows its text as it is.
    void paintEvent(QPaintEvent* event) override;

  private:
    class Rule;
    void textWasChanged(const QString& text);
    void useRule();
    void tellRefusal();
    ChangeHandler handler_;
    Rule* rule_ = nullptr;
    bool stripCommas_ = false;
    int maxDigits_ = 0;
    bool quiet_ = false;
    bool typed_ = false;         // the change under way is the user's
    bool windowWriting_ = false; // inside setText
    bool refused_ = false;       // an edit was refused and its message is still to show
    QString reported_;           // the text the change event last ran for
    QString windowText_;         // the text the window wrote last
};

using lukana::kAmountDigits;

} // namespace lukana::platform
