#pragma once
// The number editors laid over a grid cell by the guest-slip window and its order panel.
#include <QString>

namespace lukana {

// The text a number editor opens with on a cell: the cell's, empty for a value of 0 or none
// (any other the editor lays selected, so that typing replaces it too).
QString numberEditorText(const QString& cellText);

} // namespace lukana
