#include "chosen_pages.h"

#include <algorithm>
#include <vector>

namespace lukana::platform {

namespace {

// One pass over a document: settings always reach the document, since a later page relies on
// them; drawing only on the pages wanted, each such page a page of the document.
class PageFilter : public PageWriter {
  public:
    explicit PageFilter(PageWriter& document) : document_(document) {}

    // Starts the document's drawing again from its first page.
    void startPass(std::function<bool(int page)> wanted) {
        wanted_ = std::move(wanted);
        page_ = 1;
        passEnded_ = false;
        enterPage();
    }
    int pagesSeen() const { return page_; }
    int pagesDrawn() const { return pagesDrawn_; }

    void setScale(QPointF topLeft, QPointF bottomRight) override {
        if (bottomRight.x() != topLeft.x() && bottomRight.y() != topLeft.y())
            left_ = topLeft.x();
        pass([&] { document_.setScale(topLeft, bottomRight); });
    }
    void setFontSize(double points) override {
        pass([&] { document_.setFontSize(points); });
    }
    void text(QPointF topLeft, const QString& text) override {
        drawn([&] { document_.text(topLeft, text); });
    }
    double textWidth(const QString& text) const override { return document_.textWidth(text); }
    double lineHeight() const override { return document_.lineHeight(); }
    QSizeF areaTwips() const override { return document_.areaTwips(); }
    void setTextPosition(QPointF topLeft) override {
        pass([&] { document_.setTextPosition(topLeft); });
    }
    QPointF textPosition() const override { return document_.textPosition(); }
    void print(const QString& text) override {
        if (wanted())
            drawn([&] { document_.print(text); });
        else // moves on as the printed line would
            pass([&] {
                document_.setTextPosition(
                    {left_, document_.textPosition().y() + document_.lineHeight()});
            });
    }
    void setLineWidth(int width) override {
        pass([&] { document_.setLineWidth(width); });
    }
    void setForeColor(QColor color) override {
        pass([&] { document_.setForeColor(color); });
    }
    void setFillColor(QColor color) override {
        pass([&] { document_.setFillColor(color); });
    }
    void setFillSolid(bool solid) override {
        pass([&] { document_.setFillSolid(solid); });
    }
    void line(QPointF from, QPointF to) override {
        drawn([&] { document_.line(from, to); });
    }
    void line(QPointF from, QPointF to, QColor color) override {
        drawn([&] { document_.line(from, to, color); });
    }
    void box(QPointF corner, QPointF opposite) override {
        drawn([&] { document_.box(corner, opposite); });
    }
    void filledBox(QPointF corner, QPointF opposite, QColor color) override {
        drawn([&] { document_.filledBox(corner, opposite, color); });
    }
    void pie(QPointF centre, double radius, double start, double end) override {
        drawn([&] { document_.pie(centre, radius, start, end); });
    }
    void newPage() override {
        if (passEnded_)
            return;
        ++page_;
        enterPage();
    }
    // The end of one pass; the document ends once every pass is drawn.
    void endDocument() override { passEnded_ = true; }
    void abort() override { document_.abort(); }
    bool failed() const override { return document_.failed(); }
    bool ended() const override { return passEnded_ || document_.ended(); }

  private:
    bool wanted() const { return wanted_(page_); }
    // A wanted page begins a page of its own in the document, behind any drawn before.
    void enterPage() {
        if (!wanted())
            return;
        if (pageBegun_)
            document_.newPage();
        pageBegun_ = true;
        ++pagesDrawn_;
    }
    template <class Call> void pass(Call call) {
        if (!passEnded_)
            call();
    }
    template <class Call> void drawn(Call call) {
        if (!passEnded_ && wanted())
            call();
    }

    PageWriter& document_;
    std::function<bool(int)> wanted_;
    int page_ = 1;
    bool passEnded_ = false;
    bool pageBegun_ = false; // the document's first page holds a wanted page
    int pagesDrawn_ = 0;
    double left_ = 0; // the left edge of the user coordinates
};

} // namespace

int drawChosenPages(PageWriter& writer, const PageChoice& choice,
                    const std::function<void(PageWriter&)>& draw) {
    PageFilter filter(writer);
    const auto chosen = [&](int page) {
        return choice.pages.isEmpty() || choice.pages.contains(page);
    };
    const int copies = std::max(1, choice.copies);
    if (!choice.reverse && (choice.collate || copies == 1)) {
        for (int copy = 0; copy < copies && !writer.failed(); ++copy) {
            filter.startPass(chosen);
            draw(filter);
        }
        return filter.pagesDrawn();
    }
    // Counts the pages first, drawing none; then draws a page a pass, in the order asked.
    filter.startPass([](int) { return false; });
    draw(filter);
    std::vector<int> order;
    for (int page = 1; page <= filter.pagesSeen(); ++page)
        if (chosen(page))
            order.push_back(page);
    if (choice.reverse)
        std::reverse(order.begin(), order.end());
    const auto drawPage = [&](int page) {
        if (writer.failed())
            return;
        filter.startPass([page](int p) { return p == page; });
        draw(filter);
    };
    if (choice.collate)
        for (int copy = 0; copy < copies; ++copy)
            for (int page : order)
                drawPage(page);
    else
        for (int page : order)
            for (int copy = 0; copy < copies; ++copy)
                drawPage(page);
    return filter.pagesDrawn();
}

} // namespace lukana::platform
