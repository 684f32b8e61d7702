#pragma once
// The program's title: the caption of a message box that names none, and the name its
// settings are stored under.
#include <QString>

namespace lukana::platform {

inline const QString kAppTitle = QStringLiteral("ルカナ");

} // namespace lukana::platform
