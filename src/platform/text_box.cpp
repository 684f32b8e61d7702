#include "text_box.h"
#include "message_box.h"
#include "screen_fit.h"
#include "typed_figure.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>

#include <utility>

namespace lukana::platform {

// Judges each change of the text before the line edit takes it: a refused edit is taken back
// by the line edit itself, exactly and with its undo history kept; an accepted one may come
// back made plain.
class TextBox::Rule : public QValidator {
  public:
    explicit Rule(TextBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& pos) const override {
        // A write that is not the user's leaves nothing to undo: it stands as it is. (So does
        // an undo back to it, and the text made plain below, coming back here once more.)
        const bool windowWriting = !box_->isUndoAvailable();
        QString kept;
        if (box_->kind_ == BoxKind::Figure) {
            const QString written = windowWriting ? input : box_->windowText_;
            const TypedFigure judged = judgeTypedFigure(written, input, box_->maxDigits_);
            if (!judged.accepted && !windowWriting) {
                box_->tooLong_ = judged.tooLong;
                return Invalid;
            }
            kept = judged.text;
        } else if (box_->kind_ == BoxKind::Code) {
            const TypedFigure judged = judgeTypedCode(input, box_->separators_);
            if (!judged.accepted && !windowWriting) {
                box_->tooLong_ = false;
                return Invalid;
            }
            kept = judged.text;
        } else {
            kept = input;
            if (box_->stripCommas_)
                kept.remove(QLatin1Char(','));
        }
        // Made plain character for character; only the commas go, a full-width one as well in
        // a figure.
        if (kept.size() != input.size()) {
            const QString before = input.left(pos);
            pos -= static_cast<int>(before.count(QLatin1Char(',')));
            if (box_->kind_ == BoxKind::Figure)
                pos -= static_cast<int>(before.count(QChar(u'，')));
        }
        input = kept;
        return Acceptable;
    }

  private:
    TextBox* box_;
};

TextBox::TextBox(BoxKind kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
    if (kind == BoxKind::Figure || kind == BoxKind::Code) {
        // Digits typed through an input method would come full-width.
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setInputMethodHints(kind == BoxKind::Figure ? Qt::ImhFormattedNumbersOnly
                                                    : Qt::ImhPreferNumbers);
        useRule();
    } else if (kind == BoxKind::Password) {
        setEchoMode(QLineEdit::Password);
    }
    // The user's edits (keys, paste, drop, undo) say so just before their change arrives.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QLineEdit::textChanged, this, &TextBox::textWasChanged);
    // Said by the line edit just before it takes a refused edit back; the message waits until
    // the text is as it was, and comes at the latest once the event loop runs.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (!tooLong_ || refused_)
            return;
        refused_ = true;
        QTimer::singleShot(0, this, [this] { tellRefusal(); });
    });
}

void TextBox::useRule() {
    if (!rule_) {
        rule_ = new Rule(this);
        setValidator(rule_);
    }
}

void TextBox::setStripCommas(bool strip) {
    stripCommas_ = strip;
    if (strip)
        useRule();
}

void TextBox::setMaxDigits(int digits) {
    maxDigits_ = digits;
}

bool TextBox::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    tellRefusal();
    return handled;
}

void TextBox::tellRefusal() {
    if (!std::exchange(refused_, false))
        return;
    tellDigitLimit(maxDigits_);
}

void tellDigitLimit(int digits) {
    msgBox(QStringLiteral("金額は%1桁までです。").arg(digits));
}

void TextBox::textWasChanged(const QString& text) {
    const bool typed = std::exchange(typed_, false);
    if (!typed)
        windowText_ = text;
    // Removing a typed comma gives back the text the handler has already seen.
    if (text == reported_)
        return;
    reported_ = text;
    if (handler_ && !quiet_)
        handler_();
}

void TextBox::setTextQuietly(const QString& text) {
    windowText_ = text; // even one the box already shows, which the line edit passes over
    bool was = quiet_;
    quiet_ = true;
    setText(text);
    quiet_ = was;
}

void TextBox::setWidestText(const QString& text) {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // The box keeps two pixels each side of its text and one for the cursor.
    const QSize content(fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() +
                            5,
                        fontMetrics().height());
    setMinimumWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this).width());
}

void TextBox::paintEvent(QPaintEvent* event) {
    // A hidden text (a password) is never drawn as it stands.
    if (hasFocus() || echoMode() != QLineEdit::Normal || !readsAsFigure(text())) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The room a line edit keeps for its text: two pixels each side, one above and below.
    const QRect room = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 1, -2, -1);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    const ScreenFont measured(font());
    drawFitted(p, room, (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
               measured.fit(text(), room.width(), TextKeep::End), measured, this);
}

} // namespace lukana::platform
