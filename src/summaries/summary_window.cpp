/*
 * Builds the window both summaries share, lists its period and prints it. A recalculation can come
 * from 再計算, either filter choice, or a print of a changed period. It lays out the grids again,
 * lets the subclass record its period through periodShown, and fills list_ from periodSpans and
 * the filters. It then refreshes rows_, the totals grid and the column fit. Printing builds a
 * ListPrintLayout of fixed columns and rules over list_ and hands printList the row count and a
 * cell callback.
 */
#include "summary_window.h"

#include "list_printout.h"
#include "platform/windows/file_names.h"
#include "platform/windows/pointer.h"
#include "storage/state.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lukana {

using namespace platform;

// rows_ is declared after list_, so the member initializers build it over a list_ that already
// exists.
SummaryWindow::SummaryWindow(DateForm dateForm, const QString& fromHeading,
                             const QString& toHeading, QWidget* parent)
    : Window(parent), filters_(new FilterControls(FilterControls::Kind::Summary, this)),
      listGrid_(new Grid(this)), totalsGrid_(new Grid(this)),
      printButton_(new QPushButton(QStringLiteral("印刷"), this)),
      backButton_(new QPushButton(QStringLiteral("戻る"), this)), dateForm_(dateForm),
      fromHeading_(fromHeading), toHeading_(toHeading), rows_(list_, dateForm) {
    setClosingSavesNothing();
    layOutSummaryGrids(*listGrid_, *totalsGrid_, fromHeading_, toHeading_, dateForm_);
    listGrid_->setRowSource(&rows_);
    listGrid_->scrollSidewaysWith(*totalsGrid_); // the totals stay under their columns
    filters_->onChosen([this](int) { recalculate(); });
    filters_->onMatchModeChosen([this] { recalculate(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { onPrintClicked(); });
    connect(backButton_, &QPushButton::clicked, this, [this] { closeWindow(); });
}

void SummaryWindow::layOut(QWidget* first, const QString& periodCaption, QWidget* periodEntry,
                           std::initializer_list<QPushButton*> buttons) {
    resize(960, 640);
    recalculateButton_ = new QPushButton(QStringLiteral("再計算"), this);
    auto* frame = new QGroupBox(periodCaption, this);
    auto* frameRow = new QHBoxLayout(frame);
    frameRow->addWidget(periodEntry);
    frameRow->addWidget(recalculateButton_);
    auto* bottom = new QHBoxLayout;
    if (first)
        bottom->addWidget(first);
    bottom->addWidget(frame);
    bottom->addStretch();
    for (QPushButton* b : buttons)
        bottom->addWidget(b);
    bottom->addWidget(printButton_);
    bottom->addWidget(backButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filters_);
    layout->addWidget(listGrid_, 5);
    layout->addWidget(totalsGrid_, 1);
    layout->addLayout(bottom);
    // Made last, 再計算 is put back right after the period it recalculates in the focus order.
    QWidget* previous = recalculateButton_;
    for (QPushButton* b : buttons) {
        setTabOrder(previous, b);
        previous = b;
    }
    connect(recalculateButton_, &QPushButton::clicked, this, [this] { recalculate(); });
}

std::string SummaryWindow::shownDepartmentName() {
    // A department index outside 0 to busyoCount-1 gives an empty name, which then goes into the
    // listing and the print file name.
    return denpyouBusyo >= 0 && denpyouBusyo < busyoCount
               ? busyoNames[static_cast<size_t>(denpyouBusyo)]
               : std::string();
}

void SummaryWindow::formActivate() {
    setMousePointer(Pointer::Normal);
}

void SummaryWindow::recalculate() {
    {
        // Both grids are held by Grid::Filling until the block closes, across the whole refill.
        Grid::Filling hideList(*listGrid_);
        Grid::Filling hideTotals(*totalsGrid_);
        layOutSummaryGrids(*listGrid_, *totalsGrid_, fromHeading_, toHeading_, dateForm_);
        // periodShown must run before periodSpans, because the period list builds its spans from
        // the dates it records here.
        periodShown();
        listSpans(shownDepartmentName(), periodSpans(),
                  VoucherFilter::fromSelection(filters_->parties(), filters_->matchMode()),
                  restartEachMonth(), list_, *month_);
        // rows_ is refreshed from the new list before the grid is told that its row source
        // changed.
        rows_.refresh();
        listGrid_->rowSourceChanged();
        showSummaryTotals(*totalsGrid_, list_.totals());
        fitSummaryGrids(*listGrid_, *totalsGrid_, rows_);
    }
}

void SummaryWindow::onPrintClicked() {
    // The printout is of the period the boxes show, never of one listed before they changed.
    if (!takePeriod())
        return;
    if (periodChangedSinceListed())
        recalculate();
    ListPrintLayout layout;
    layout.title = filterTitle(*filters_);
    // The subclass's title comes first, ahead of the filter parts.
    layout.title.insert(layout.title.begin(), platform::HeadingPart{printTitle()});
    layout.left = printLeft();
    layout.columns.push_back({QStringLiteral("日付"), 110, printDateX(), false, true});
    const char* headings[] = {"税抜き額", "税抜き額計", "消費税", "消費税累計", "金額", "金額計"};
    // Each figure column j has its heading at 290j+30 and its right edge at the rule 290j+220: j=1
    // gives 320 and 510, and j=6 gives 1770 and 1960.
    for (int j = 1; j <= 6; ++j)
        layout.columns.push_back(
            {QString::fromUtf8(headings[j - 1]), 290.0 * j + 30, 290.0 * j + 220, true});
    layout.columns.push_back({QStringLiteral("どこから"), 2060, 1970, false});
    layout.columns.push_back({QStringLiteral("どこへ"), 2640, 2550, false});
    // Seven rules, from 220 to 1960, bound the date and the six figure columns in both the frame
    // and the totals line. The frame's extra rule at 2540 parts どこから from どこへ.
    for (int k = 0; k <= 6; ++k) {
        layout.frameRules.push_back(290.0 * k + 220);
        layout.totalsRules.push_back(290.0 * k + 220);
    }
    layout.frameRules.push_back(2540);
    // A sheet too narrow for the whole list puts 金額 on with the names: six columns of
    // fourteen-digit sums are too many for one narrow page.
    layout.secondPageFrom = 5;
    // The three totals end before the rules 800, 1380 and 1960, which are the right edges of
    // 税抜き額計, 消費税累計 and 金額計.
    const SummaryTotals& t = list_.totals();
    layout.totals = {{800, QString::fromStdString(yen(t.exTax))},
                     {1380, QString::fromStdString(yen(t.tax))},
                     {1960, QString::fromStdString(yen(t.amount))}};
    const auto& rows = list_.rows();
    printList(
        layout, static_cast<int>(rows.size()),
        [&](int r, int c) {
            const SummaryRow& row = rows[static_cast<size_t>(r)];
            // Column 0 takes the printed form of the date for the window's DateForm; every other
            // cell is the grid's own text.
            return c == 0 ? QString::fromStdString(printedDate(row, dateForm_)) : rows_.text(r, c);
        },
        platform::fileNameFrom(
            {windowTitle(), QString::fromStdString(shownDepartmentName()), filePeriod()}));
}

platform::Heading filterTitle(const FilterControls& filters) {
    // Each filter's shown text is marked as a Name part, with plain joiners between them.
    auto name = [&](FilterList list) {
        return platform::HeadingPart{filters.shownText(list), platform::HeadingPart::Name};
    };
    return {name(kEntryType),         {QStringLiteral("；")}, name(kFromParty),
            {QStringLiteral("から")}, name(kToParty),         {QStringLiteral("へ")},
            name(kAccountTitle),      {QStringLiteral("の")}, name(kSubAccount)};
}

} // namespace lukana
