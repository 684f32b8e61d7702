/*
 * Builds the "計算期間" group box: a row of four preset option buttons, the two-date period entry, the
 * "再計算" button and its hint underneath. Clicking a preset other than "自由" loads its dates into the
 * entry and runs the recalculation handler unless the window is loading. A change made by hand in
 * the entry checks "自由" instead.
 */
#include "period_frame.h"

#include "platform/system/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lukana {

PeriodFrame::PeriodFrame(QWidget* parent) : QGroupBox(QStringLiteral("計算期間"), parent) {
    auto* row = new QHBoxLayout;
    // From the left: "先月", "今月", "今年", "自由".
    const std::array<std::pair<PeriodPreset, const char*>, 4> order{
        {{PeriodPreset::LastMonth, "先月"},
         {PeriodPreset::ThisMonth, "今月"},
         {PeriodPreset::ThisYear, "今年"},
         {PeriodPreset::Free, "自由"}}};
    for (const auto& [preset, caption] : order) {
        auto* button = new platform::OptionButton(QString::fromUtf8(caption), this);
        // The array is indexed by the enum's value, which selectedPreset turns back into a preset,
        // so the two orders must agree.
        presets_[static_cast<int>(preset)] = button;
        // Copying the binding gives each button's lambda its own preset.
        button->onChange([this, preset = preset] { onPresetClicked(preset); });
        row->addWidget(button);
    }
    entry_ = new platform::PeriodEntry(this);
    // The entry gets loading_ by address, so a later setLoading reaches it with no further call.
    entry_->setGuard(&loading_);
    entry_->onChangedByUser([this] { selectPreset(PeriodPreset::Free); });
    row->addWidget(entry_);
    recalculateButton_ = new QPushButton(QStringLiteral("再計算"), this);
    connect(recalculateButton_, &QPushButton::clicked, this, [this] {
        if (recalculate_)
            recalculate_();
    });
    row->addWidget(recalculateButton_);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(new QLabel(
        QStringLiteral("集計期間を変更した場合は「再計算」ボタンをクリックしてください。"), this));
}

void PeriodFrame::selectPreset(PeriodPreset preset) {
    presetButton(preset)->setChecked(true);
}

PeriodPreset PeriodFrame::selectedPreset() const {
    // With no button checked, this falls through to "自由".
    for (int i = 0; i < 4; ++i)
        if (presets_[i]->isChecked())
            return static_cast<PeriodPreset>(i);
    return PeriodPreset::Free;
}

AnalysisPeriod PeriodFrame::period() const {
    // Spinner set 0 holds the start date and set 1 the end date.
    const SpinDate from = entry_->spinnerDate(0), to = entry_->spinnerDate(1);
    return {from.year, from.month, from.day, to.year, to.month, to.day};
}

void PeriodFrame::onPresetClicked(PeriodPreset preset) {
    const platform::CalendarDay today = platform::today();
    const auto p = presetPeriod(preset, today.year, today.month, today.day);
    if (!p)
        return; // "自由" writes nothing
    // Loaded quietly: a preset is no change by hand.
    entry_->setDates({p->fromYear, p->fromMonth, p->fromDay}, {p->toYear, p->toMonth, p->toDay});
    // A preset picked during the window's load only fills the dates.
    if (!loading_ && recalculate_)
        recalculate_();
}

} // namespace lukana
