#pragma once
// The one change event of the controls the windows rely on: it runs for the user's edits and
// for the window's own writes alike, synchronously inside the write, and only when the value
// really changes. Handlers may write other controls, whose handlers then run nested inside;
// the windows guard such cascades with their display flags (hyoujiChu and their own).

#include <functional>

namespace lukana::platform {

using ChangeHandler = std::function<void()>;

} // namespace lukana::platform
