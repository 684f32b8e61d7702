#include "platform/printing/chosen_pages.h"

#include "platform/printing/drawing_settings.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace lukana::platform {

namespace {

// One call of a printout's drawing, kept to be drawn again.
struct Call {
    enum class Op : std::uint8_t {
        Setting, // which later calls rely on
        TextPosition,
        // drawings
        Text,
        Print,
        Line,
        ColouredLine,
        Box,
        FilledBox,
        Pie
    };
    Op op;
    QPointF a{}, b{};  // the points; of a wedge, its centre and its start and end angles
    double value = 0;  // a setting's value or a wedge's radius
    QColor color = {}; // the colour set, or a line's or box's own
    QString text = {};
    DrawingSetting::Kind kind = DrawingSetting::Kind::Count; // of a setting

    static Call of(const DrawingSetting& s) {
        return {Op::Setting, s.a, s.b, s.value, s.color, {}, s.kind};
    }
    DrawingSetting setting() const { return {kind, a, b, value, color}; }
};

void drawOn(PageWriter& writer, const Call& call) {
    using Op = Call::Op;
    switch (call.op) {
    case Op::Setting:
        call.setting().makeOn(writer);
        break;
    case Op::TextPosition:
        writer.setTextPosition(call.a);
        break;
    case Op::Text:
        writer.text(call.a, call.text);
        break;
    case Op::Print:
        writer.print(call.text);
        break;
    case Op::Line:
        writer.line(call.a, call.b);
        break;
    case Op::ColouredLine:
        writer.line(call.a, call.b, call.color);
        break;
    case Op::Box:
        writer.box(call.a, call.b);
        break;
    case Op::FilledBox:
        writer.filledBox(call.a, call.b, call.color);
        break;
    case Op::Pie:
        writer.pie(call.a, call.value, call.b.x(), call.b.y());
        break;
    }
}

// A page wanted again later: what it starts from and its calls.
struct KeptPage {
    DrawingSettings start;
    QPointF position;
    std::vector<Call> calls;
};

// The one pass over a document. A chosen page is drawn into the document as it comes when the
// order allows, and kept when it is wanted again later; the other pages only set what their
// successors rely on. Scale and size always reach the document, where texts are measured.
class OnePass : public SettingsPassing {
  public:
    OnePass(PageWriter& document, const PageChoice& choice)
        : document_(document), choice_(choice), copies_(std::max(1, choice.copies)),
          streamed_(!choice.reverse), keeping_(choice.reverse || copies_ > 1),
          copiedAtOnce_(!choice.reverse && !choice.collate && copies_ > 1) {
        enterPage();
    }

    // Ends the pass and draws what was kept in the order and copies chosen. Returns the pages
    // drawn into the document.
    int finish() {
        endDocument();
        if (!choice_.reverse) {
            for (int copy = 1; copy < copies_; ++copy)
                for (const KeptPage& page : kept_)
                    replay(page);
        } else if (choice_.collate) {
            for (int copy = 0; copy < copies_; ++copy)
                for (auto page = kept_.rbegin(); page != kept_.rend(); ++page)
                    replay(*page);
        } else {
            for (auto page = kept_.rbegin(); page != kept_.rend(); ++page)
                for (int copy = 0; copy < copies_; ++copy)
                    replay(*page);
        }
        return pagesDrawn_;
    }

    void text(QPointF topLeft, const QString& text) override {
        take({Call::Op::Text, topLeft, {}, 0, {}, text});
    }
    double textWidth(const QString& text) const override { return document_.textWidth(text); }
    double lineHeight() const override { return document_.lineHeight(); }
    QSizeF areaTwips() const override { return document_.areaTwips(); }
    void setTextPosition(QPointF topLeft) override { take({Call::Op::TextPosition, topLeft}); }
    QPointF textPosition() const override { return document_.textPosition(); }
    // A page drawn again prints where the document's own lines take it, as when it was drawn.
    void print(const QString& text) override {
        if (passEnded_)
            return;
        take({Call::Op::Print, {}, {}, 0, {}, text});
        if (!(wanted_ && streamed_)) // moves on as the printed line would
            document_.setTextPosition(
                {drawing_.left(), document_.textPosition().y() + document_.lineHeight()});
    }
    void line(QPointF from, QPointF to) override { take({Call::Op::Line, from, to}); }
    void line(QPointF from, QPointF to, QColor color) override {
        take({Call::Op::ColouredLine, from, to, 0, color});
    }
    void box(QPointF corner, QPointF opposite) override { take({Call::Op::Box, corner, opposite}); }
    void filledBox(QPointF corner, QPointF opposite, QColor color) override {
        take({Call::Op::FilledBox, corner, opposite, 0, color});
    }
    void pie(QPointF centre, double radius, double start, double end) override {
        take({Call::Op::Pie, centre, {start, end}, radius});
    }
    void newPage() override {
        if (passEnded_)
            return;
        leavePage();
        ++page_;
        enterPage();
    }
    // The end of the drawing; the document ends once every page kept is drawn.
    void endDocument() override {
        if (passEnded_)
            return;
        leavePage();
        passEnded_ = true;
    }
    void abort() override { document_.abort(); }
    bool failed() const override { return document_.failed(); }
    bool ended() const override { return passEnded_ || document_.ended(); }

  protected:
    void set(const DrawingSetting& setting) override { take(Call::of(setting)); }

  private:
    // What the drawing reads back from the document: the size of texts and where they go.
    static bool measuring(const Call& call) {
        using Kind = DrawingSetting::Kind;
        return call.op == Call::Op::TextPosition ||
               (call.op == Call::Op::Setting &&
                (call.kind == Kind::Scale || call.kind == Kind::FontSize));
    }
    void take(const Call& call) {
        if (passEnded_)
            return;
        if (call.op == Call::Op::Setting)
            drawing_.take(call.setting());
        if (wanted_ && keeping_)
            kept_.back().calls.push_back(call);
        if ((wanted_ && streamed_) || measuring(call))
            send(call);
    }
    void send(const Call& call) {
        if (call.op == Call::Op::Setting)
            sent_.take(call.setting());
        drawOn(document_, call);
    }
    // Sets on the document what differs from the settings given.
    void bring(const DrawingSettings& to) { to.bring(document_, sent_); }

    // A page of the document for each page drawn into it, behind any drawn before.
    void beginSheet() {
        if (sheetBegun_)
            document_.newPage();
        sheetBegun_ = true;
        ++pagesDrawn_;
    }
    void enterPage() {
        wanted_ = choice_.pages.isEmpty() || choice_.pages.contains(page_);
        if (!wanted_)
            return;
        if (keeping_)
            kept_.push_back({drawing_, document_.textPosition(), {}});
        if (streamed_) {
            beginSheet();
            bring(drawing_);
        }
    }
    // Uncollated copies in order follow their page at once; the page need not be kept after.
    void leavePage() {
        if (!wanted_ || !copiedAtOnce_)
            return;
        const QPointF at = document_.textPosition();
        for (int copy = 1; copy < copies_; ++copy)
            replay(kept_.back());
        kept_.pop_back();
        document_.setTextPosition(at);
    }
    void replay(const KeptPage& page) {
        if (document_.failed())
            return;
        beginSheet();
        bring(page.start);
        document_.setTextPosition(page.position);
        for (const Call& call : page.calls)
            send(call);
    }

    PageWriter& document_;
    const PageChoice& choice_;
    const int copies_;
    const bool streamed_;     // chosen pages reach the document as they are drawn
    const bool keeping_;      // and are kept to be drawn again
    const bool copiedAtOnce_; // each copy of a page right after it
    int page_ = 1;
    bool wanted_ = false;
    bool passEnded_ = false;
    bool sheetBegun_ = false; // the document's first page holds a chosen page
    int pagesDrawn_ = 0;
    DrawingSettings drawing_; // as the printout has set them
    DrawingSettings sent_;    // as the document has them
    std::vector<KeptPage> kept_;
};

} // namespace

int drawChosenPages(PageWriter& writer, const PageChoice& choice,
                    const std::function<void(PageWriter&)>& draw) {
    OnePass pass(writer, choice);
    draw(pass);
    return pass.finish();
}

} // namespace lukana::platform
