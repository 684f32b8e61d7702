#include "platform/printing/print_fit.h"

#include "platform/text/text_fit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace lukana::platform {

namespace {

// Measures on the surface; the size measured last stays in force, and the text is drawn in
// its fitted size, after which the column's size is set again.
class SurfaceFit {
  public:
    SurfaceFit(DrawingSurface& surface, double points)
        : surface_(surface), points_(points), inForce_(points) {}

    FittedText fit(const QString& text, double room, TextKeep keep) {
        return fitFrom(text, room, keep, points_, kSmallestPrintPoints);
    }
    // Drawn smaller than the least size rather than cut.
    FittedText fitWhole(const QString& text, double room, TextKeep keep) {
        const FittedText fitted = fit(text, room, keep);
        return fitted.cut ? fitFrom(text, room, keep, fitted.points, kSmallestWholePrintPoints)
                          : fitted;
    }
    // Cut, not made smaller, at that size.
    FittedText cutAt(const QString& text, double room, double size) {
        return fitFrom(text, room, TextKeep::Start, size, size);
    }
    double width(const QString& text, double size) {
        setSize(size);
        return surface_.textWidth(text);
    }

    // A text drawn smaller than the line it stands on is centred on that line, as the row's
    // other texts are.
    void draw(double x, double top, const FittedText& fitted) {
        double below = 0;
        if (fitted.points != points_) {
            setSize(points_);
            const double line = surface_.lineHeight();
            setSize(fitted.points);
            below = (line - surface_.lineHeight()) / 2;
        }
        setSize(fitted.points);
        surface_.text({x, top + below}, fitted.text);
        setSize(points_);
    }

  private:
    FittedText fitFrom(const QString& text, double room, TextKeep keep, double from,
                       double smallest) {
        return fitText(text, room, from, smallest, keep,
                       [this](const QString& t, double size) { return width(t, size); });
    }

    void setSize(double size) {
        if (size != inForce_)
            surface_.setFontSize(size);
        inForce_ = size;
    }

    DrawingSurface& surface_;
    double points_;
    double inForce_;
};

// The widest a name may be drawn so that names of these widths take no more than room
// together: the narrower names stay whole and the wider ones share what they leave.
double nameCap(std::vector<double> widths, double room) {
    std::sort(widths.begin(), widths.end());
    for (size_t i = 0; i < widths.size(); ++i) {
        const double left = static_cast<double>(widths.size() - i);
        if (widths[i] * left > room)
            return std::max(0.0, room / left);
        room -= widths[i];
    }
    return widths.empty() ? 0 : widths.back();
}

// The heading at size, its names cut so that it fits room, where the whole line does not fit
// even at the smallest size.
FittedText headingWithNamesCut(SurfaceFit& fit, const Heading& heading, double room, double size) {
    std::vector<double> names;
    double words = 0;
    for (const HeadingPart& part : heading)
        if (part.kind == HeadingPart::Name)
            names.push_back(fit.width(part.text, size));
        else
            words += fit.width(part.text, size);
    // The parts are measured apart; joined they may come out a little wider, so the names'
    // share is lowered by the difference until the line fits.
    double share = room - words;
    QString line;
    double width = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const double cap = nameCap(names, share);
        line.clear();
        size_t n = 0;
        for (const HeadingPart& part : heading)
            line += part.kind == HeadingPart::Name && names[n++] > cap
                        ? fit.cutAt(part.text, cap, size).text
                        : part.text;
        width = fit.width(line, size);
        if (width <= room)
            break;
        share -= std::max(width - room, room / 100);
    }
    return {line, size, width, true};
}

double quarterDigit(const DrawingSurface& surface) {
    return surface.textWidth(QStringLiteral("0")) / 4;
}

// A text from x, ending a quarter digit before rule at the latest, as fitted to its room.
template <class Fitted>
void drawBeforeRule(DrawingSurface& surface, double x, double rule, double top, const QString& text,
                    double points, const Fitted& fitted) {
    if (text.isEmpty())
        return;
    const double room = rule - quarterDigit(surface) - x;
    SurfaceFit fit(surface, points);
    fit.draw(x, top, fitted(fit, room));
}

} // namespace

void textBeforeNextRule(DrawingSurface& surface, double x, double rule, double top,
                        const QString& text, double points, PrintedText kind) {
    drawBeforeRule(surface, x, rule, top, text, points, [&](SurfaceFit& fit, double room) {
        return kind == PrintedText::Whole ? fit.fitWhole(text, room, TextKeep::Start)
                                          : fit.fit(text, room, TextKeep::Start);
    });
}

void textBetweenRules(DrawingSurface& surface, double leftRule, double rule, double top,
                      const QString& text, double points) {
    if (text.isEmpty())
        return;
    const double margin = quarterDigit(surface);
    SurfaceFit fit(surface, points);
    const FittedText fitted = fit.fitWhole(text, rule - leftRule - 2 * margin, TextKeep::End);
    fit.draw(rule - margin - fitted.width, top, fitted);
}

namespace {

// The room a column's names keep while only names that do not fit it as laid out are cut.
double namesKept(const TableColumn& c) {
    return c.width < c.full ? std::min(c.full, c.least) : c.full;
}

} // namespace

std::optional<std::vector<double>> fittedColumnWidths(const std::vector<TableColumn>& columns) {
    std::vector<double> widths;
    double total = 0, lacking = 0;
    for (const TableColumn& column : columns) {
        widths.push_back(std::max(column.width, column.need));
        total += column.width;
        lacking += widths.back() - column.width;
    }
    // What a column keeps at each step of giving way, most first.
    using Floor = double (*)(const TableColumn&);
    static const Floor floors[] = {
        // Room to spare: every text at the size tried, whole.
        [](const TableColumn& c) {
            return std::max({c.need, c.full, c.heading});
        },
        // Names that do not fit the column as laid out, cut shorter.
        [](const TableColumn& c) {
            return std::max({c.need, c.heading, namesKept(c)});
        },
        // Headings drawn smaller.
        [](const TableColumn& c) { return std::max(c.need, namesKept(c)); },
        // The other names cut.
        [](const TableColumn& c) { return std::max(c.need, std::min(c.full, c.least)); },
    };
    // Takes up to amount from the columns, down to floor, in proportion to what each can give;
    // returns what it took.
    auto give = [&](double amount, Floor floor) {
        double can = 0;
        for (size_t i = 0; i < columns.size(); ++i)
            can += std::max(0.0, widths[i] - floor(columns[i]));
        if (amount <= 0 || can <= 0)
            return 0.0;
        const double part = std::min(1.0, amount / can);
        for (size_t i = 0; i < columns.size(); ++i)
            widths[i] -= std::max(0.0, widths[i] - floor(columns[i])) * part;
        return can * part;
    };
    for (Floor floor : floors)
        lacking -= give(lacking, floor);
    if (lacking > total * 1e-9)
        return std::nullopt;
    // A heading wider than its column takes what the first two steps give; its own column gives
    // nothing there, its heading being part of both floors.
    std::vector<double> wants;
    double wanted = 0;
    for (size_t i = 0; i < columns.size(); ++i)
        wanted += wants.emplace_back(std::max(0.0, columns[i].heading - widths[i]));
    if (wanted > 0) {
        const double got = give(wanted, floors[0]);
        const double share = (got + give(wanted - got, floors[1])) / wanted;
        for (size_t i = 0; i < columns.size(); ++i)
            widths[i] += wants[i] * share;
    }
    // Names wider than their column then take what room to spare is left, so that they are
    // drawn smaller only where no column can spare it.
    wants.clear();
    wanted = 0;
    for (size_t i = 0; i < columns.size(); ++i)
        wanted += wants.emplace_back(std::max(0.0, columns[i].full - widths[i]));
    if (wanted > 0) {
        const double share = give(wanted, floors[0]) / wanted;
        for (size_t i = 0; i < columns.size(); ++i)
            widths[i] += wants[i] * share;
    }
    return widths;
}

namespace {

// Texts of a column measured at each size tried: the widest as laid out stand for the rest.
constexpr size_t kWidestTried = 8;
constexpr double kPointStep = 0.25;

// What a text w wide needs of a column laid out room wide, inset from its left rule: the inset
// narrows with a narrower column, and stays in a wider one.
double neededWidth(double room, double inset, double w) {
    return inset + w <= room ? w * room / (room - inset) : inset + w;
}

// A name as cut to its least, keeping its first characters.
QString keptStart(const QString& name) {
    qsizetype keeps = std::min<qsizetype>(kNameKeeps, name.size());
    if (keeps < name.size() && name[keeps - 1].isHighSurrogate())
        ++keeps;
    return keeps < name.size() ? name.left(keeps) + QStringLiteral("…") : name;
}

} // namespace

PrintedTable::PrintedTable(std::vector<double> rules, double points)
    : rules_(std::move(rules)), moved_(rules_), points_(points), outerLeft_(rules_.front()),
      outerRight_(rules_.back()), wholes_(rules_.size() - 1), names_(rules_.size() - 1),
      headings_(rules_.size() - 1) {}

void PrintedTable::mayGrowTo(double left, double right) {
    outerLeft_ = std::min(left, rules_.front());
    outerRight_ = std::max(right, rules_.back());
}

size_t PrintedTable::columnEnding(double rule) const {
    for (size_t i = 0; i + 2 < rules_.size(); ++i)
        if (rules_[i + 1] >= rule)
            return i;
    return rules_.size() - 2;
}

size_t PrintedTable::columnHolding(double x) const {
    for (size_t i = 0; i + 2 < rules_.size(); ++i)
        if (rules_[i + 1] > x)
            return i;
    return rules_.size() - 2;
}

void PrintedTable::figureBefore(double rule, const QString& text) {
    const size_t i = columnEnding(rule);
    if (!text.isEmpty())
        wholes_[i].push_back({0, text, rules_[i + 1] - rule});
}

void PrintedTable::wholeFrom(double x, const QString& text) {
    const size_t i = columnHolding(x);
    if (!text.isEmpty())
        wholes_[i].push_back({x - rules_[i], text});
}

void PrintedTable::headingFrom(double x, const QString& text) {
    if (!text.isEmpty())
        headings_[columnHolding(x)].push_back({x, text});
}

void PrintedTable::nameFrom(double x, const QString& text) {
    const size_t i = columnHolding(x);
    if (!text.isEmpty())
        names_[i].push_back({x - rules_[i], text});
}

// The measures of one fit: the table's texts measured on the surface, the widest of each
// column standing for the rest, and how the columns give way at each size tried.
class PrintedTable::Fitting {
  public:
    Fitting(const PrintedTable& table, DrawingSurface& surface)
        : table_(table), count_(table.rules_.size() - 1), measure_(surface, table.points_),
          hair_((table.rules_.back() - table.rules_.front()) * 1e-6), cuts_(count_) {
        for (size_t i = 0; i < count_; ++i) {
            wholes_.push_back(widest(i, table.wholes_[i]));
            // Where the table lacks room, a date or word may move left in its column as a
            // heading does: measured from its left rule.
            std::vector<Held> fromRule = table.wholes_[i];
            for (Held& held : fromRule)
                held.inset = 0;
            wholesFromRule_.push_back(widest(i, std::move(fromRule)));
            names_.push_back(widest(i, table.names_[i]));
            for (const Held& held : table.names_[i]) {
                double& cut = cuts_[i][held.inset];
                cut = std::max(cut, measure_.width(keptStart(held.text), kSmallestPrintPoints));
            }
            // A heading may start at its column's left rule: measured from there.
            headings_.emplace_back();
            for (const ColumnHeading& heading : table.headings_[i])
                headings_.back().push_back({0, heading.text});
        }
    }

    // The widths of the columns, with whether the dates and words moved left: those of the
    // sheet's edges besides when there are count + 2 of them.
    using Widths = std::optional<std::pair<std::vector<double>, bool>>;

    // The largest size on the quarter points, up to the table's own, at which the page holds the
    // table, its names keeping their least unless no size leaves them room for it; the size
    // found is in size.
    Widths largestSizeHeld(double& size) {
        if (Widths widths = largestWithNames(size))
            return widths;
        keepNames_ = false;
        return largestWithNames(size);
    }

    // A text w wide at the table's size, as its column needs it, with a hair to spare against
    // rounding.
    double need(size_t i, double inset, double w) const {
        return neededWidth(table_.rules_[i + 1] - table_.rules_[i], inset, w) + hair_;
    }
    // A quarter digit either side.
    double margins(double size) { return measure_.width(QStringLiteral("0"), size) / 2; }
    // A text at textSize in a table at size.
    double width(size_t i, const Held& held, double textSize, double size) {
        return need(i, held.inset, measure_.width(held.text, textSize) + margins(size) + held.gap);
    }
    double textWidth(const QString& text, double size) { return measure_.width(text, size); }
    double hair() const { return hair_; }
    const std::vector<Held>& names(size_t i) const { return names_[i]; }

  private:
    // A column's widest texts at the table's size stand for the rest at every size tried.
    std::vector<Held> widest(size_t i, std::vector<Held> texts) {
        std::vector<std::pair<double, Held>> measured;
        for (Held& held : texts)
            measured.emplace_back(width(i, held, table_.points_, table_.points_), std::move(held));
        std::sort(measured.begin(), measured.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Held> kept;
        for (auto& [w, held] : measured) {
            if (kept.size() == kWidestTried)
                break;
            if (std::none_of(kept.begin(), kept.end(), [&](const Held& k) {
                    return k.text == held.text && k.inset == held.inset && k.gap == held.gap;
                }))
                kept.push_back(std::move(held));
        }
        return kept;
    }

    // What each column's texts need at size; a heading is measured down to the least print
    // size, at which it may be drawn before its column takes room.
    std::vector<TableColumn> columnsAt(double size, bool wholesMoved) {
        std::vector<TableColumn> columns;
        for (size_t i = 0; i < count_; ++i) {
            TableColumn& column =
                columns.emplace_back(TableColumn{table_.rules_[i + 1] - table_.rules_[i]});
            for (const Held& held : wholesMoved ? wholesFromRule_[i] : wholes_[i])
                column.need = std::max(column.need, width(i, held, size, size));
            for (const Held& held : headings_[i]) {
                const double smallest = std::min(size, kSmallestPrintPoints);
                column.need = std::max(column.need, width(i, held, smallest, size));
                column.heading = std::max(column.heading, width(i, held, size, size));
            }
            for (const Held& held : names_[i])
                column.full = std::max(column.full, width(i, held, size, size));
            for (const auto& [inset, cut] : cuts_[i])
                if (keepNames_)
                    column.least = std::max(column.least, need(i, inset, cut + margins(size)));
        }
        return columns;
    }

    // The table as laid out first; lacking room there, its dates and words move left in their
    // columns, and then it also takes the sheet's blank edges beside it, as far as it may grow,
    // before its texts are drawn smaller.
    Widths widthsAt(double size) {
        for (bool moved : {false, true})
            if (auto widths = fittedColumnWidths(columnsAt(size, moved)))
                return std::pair{std::move(*widths), moved};
        return withTheSheetsEdges(size);
    }
    Widths withTheSheetsEdges(double size) {
        if (table_.outerLeft_ >= table_.rules_.front() &&
            table_.outerRight_ <= table_.rules_.back())
            return std::nullopt;
        std::vector<TableColumn> columns = columnsAt(size, true);
        columns.insert(columns.begin(), TableColumn{table_.rules_.front() - table_.outerLeft_});
        columns.push_back(TableColumn{table_.outerRight_ - table_.rules_.back()});
        if (auto widths = fittedColumnWidths(columns))
            return std::pair{std::move(*widths), true};
        return std::nullopt;
    }

    Widths largestWithNames(double& size) {
        if (Widths widths = widthsAt(table_.points_)) {
            size = table_.points_;
            return widths;
        }
        int fits = static_cast<int>(std::ceil(kSmallestWholePrintPoints / kPointStep));
        int lacks = static_cast<int>(std::ceil(table_.points_ / kPointStep));
        Widths widths = widthsAt(fits * kPointStep);
        while (widths && lacks - fits > 1) {
            const int middle = (fits + lacks) / 2;
            if (Widths tried = widthsAt(middle * kPointStep)) {
                fits = middle;
                widths = std::move(tried);
            } else {
                lacks = middle;
            }
        }
        size = fits * kPointStep;
        return widths;
    }

    const PrintedTable& table_;
    const size_t count_;
    SurfaceFit measure_;
    const double hair_;
    std::vector<std::vector<Held>> wholes_, wholesFromRule_, names_, headings_;
    // By column, each inset's widest name cut after its first characters at the least size.
    std::vector<std::map<double, double>> cuts_;
    bool keepNames_ = true;
};

void PrintedTable::fit(DrawingSurface& surface) {
    surface.setFontSize(points_);
    Fitting fitting(*this, surface);
    const bool wholesMoved = fitColumns(fitting);
    moveTextsLeft(fitting, wholesMoved);
    shareNameSizes(fitting);
    surface.setFontSize(points_);
}

bool PrintedTable::fitColumns(Fitting& fitting) {
    const size_t count = rules_.size() - 1;
    double size = points_;
    const Fitting::Widths fitted = fitting.largestSizeHeld(size);
    if (!fitted) {
        // Not even the smallest size holds the table: its columns stay, and each text is drawn
        // as small as it needs.
        points_ = kSmallestWholePrintPoints;
        return false;
    }
    points_ = size;
    const std::vector<double>& widths = fitted->first;
    const bool grown = widths.size() == count + 2;
    moved_ = {grown ? outerLeft_ + widths.front() : rules_.front()};
    for (size_t i = grown ? 1 : 0; i < (grown ? count + 1 : count); ++i)
        moved_.push_back(moved_.back() + widths[i]);
    return fitted->second;
}

// A heading, date or word too wide for its place moves left, no nearer its rule than a quarter
// digit; a heading is drawn smaller only when it still does not fit there. The dates and words
// given from one x move together, and only where the table lacked room for them as laid out.
void PrintedTable::moveTextsLeft(Fitting& fitting, bool wholesMoved) {
    const double quarter = fitting.margins(points_) / 2;
    auto movedLeft = [&](size_t i, double x, double width) {
        const double laid = place(x);
        const double last = moved_[i + 1] - quarter - width - fitting.hair();
        return laid <= last ? laid : std::max(std::min(laid, moved_[i] + quarter), last);
    };
    headingPlaces_.clear();
    wholePlaces_.clear();
    for (size_t i = 0; i + 1 < rules_.size(); ++i) {
        for (const ColumnHeading& heading : headings_[i])
            headingPlaces_.emplace_back(
                heading.x, movedLeft(i, heading.x, fitting.textWidth(heading.text, points_)));
        std::map<double, double> widest; // by x as laid out
        for (const Held& held : wholes_[i])
            if (wholesMoved && held.gap == 0 && held.inset > 0) {
                double& width = widest[rules_[i] + held.inset];
                width = std::max(width, fitting.textWidth(held.text, points_));
            }
        for (const auto& [x, width] : widest)
            wholePlaces_.emplace_back(x, movedLeft(i, x, width));
    }
}

// The names of a column share the largest size at which the page holds them all whole.
void PrintedTable::shareNameSizes(Fitting& fitting) {
    const size_t count = rules_.size() - 1;
    namePoints_.assign(count, points_);
    const double leastNamePoints = std::min(points_, kSmallestPrintPoints);
    for (size_t i = 0; i < count; ++i) {
        const std::vector<Held>& names = fitting.names(i);
        auto fits = [&](double size) {
            return std::all_of(names.begin(), names.end(), [&](const Held& held) {
                // The widths are sums: half the hair each text keeps covers their rounding.
                return fitting.width(i, held, size, points_) <=
                       moved_[i + 1] - moved_[i] + fitting.hair() / 2;
            });
        };
        double& size = namePoints_[i];
        while (size > leastNamePoints && !fits(size))
            size = std::max(leastNamePoints, size - kPointStep);
    }
}

double PrintedTable::place(double x) const {
    for (size_t i = 0; i + 1 < rules_.size(); ++i) {
        if (x == rules_[i])
            return moved_[i];
        if (x < rules_[i + 1]) {
            const double scale = (moved_[i + 1] - moved_[i]) / (rules_[i + 1] - rules_[i]);
            return moved_[i] + (x - rules_[i]) * std::min(1.0, scale);
        }
    }
    return !rules_.empty() && x == rules_.back() ? moved_.back() : x;
}

double PrintedTable::figureRule(double rule) const {
    const size_t i = columnEnding(rule);
    return moved_[i + 1] - (rules_[i + 1] - rule);
}

double PrintedTable::headingPlace(double x) const {
    for (const auto& [laid, placed] : headingPlaces_)
        if (laid == x)
            return placed;
    return place(x);
}

double PrintedTable::wholePlace(double x) const {
    for (const auto& [laid, placed] : wholePlaces_)
        if (laid == x)
            return placed;
    return place(x);
}

double PrintedTable::namePoints(double x) const {
    return namePoints_.empty() ? points_ : namePoints_[columnHolding(x)];
}

void nameBeforeNextRule(DrawingSurface& surface, double x, double rule, double top,
                        const QString& text, double points, double size) {
    drawBeforeRule(surface, x, rule, top, text, points,
                   [&](SurfaceFit& fit, double room) { return fit.cutAt(text, room, size); });
}

HeadingPart sheetOfParts(int page, int pages, int part, int parts) {
    static const QString halves[] = {QStringLiteral("左半分"), QStringLiteral("右半分")};
    static const QString thirds[] = {QStringLiteral("左"), QStringLiteral("中"),
                                     QStringLiteral("右")};
    const QString which = parts == 2   ? halves[part]
                          : parts == 3 ? thirds[part]
                                       : QString::number(part + 1);
    return {QStringLiteral("　%1/%2ページ (%3)").arg(page + 1).arg(pages).arg(which)};
}

void headingBefore(DrawingSurface& surface, double x, double right, double top,
                   const Heading& heading, double points) {
    QString line;
    for (const HeadingPart& part : heading)
        line += part.text;
    if (line.isEmpty())
        return;
    SurfaceFit fit(surface, points);
    FittedText fitted = fit.fit(line, right - x, TextKeep::Start);
    if (fitted.cut)
        fitted = headingWithNamesCut(fit, heading, right - x, fitted.points);
    fit.draw(x, top, fitted);
}

double sizeWithinHeight(DrawingSurface& surface, double points, double least, double height) {
    constexpr double kStep = 0.25;
    double size = points;
    while (size > least && std::abs(surface.lineHeight()) > height) {
        size = std::max(least, size - kStep);
        surface.setFontSize(size);
    }
    if (size != points)
        surface.setFontSize(points);
    return size;
}

} // namespace lukana::platform
