#pragma once
// Qt's own texts (the buttons and labels of the standard dialogs) in Japanese.
#include <QString>

namespace lukana::platform {

// A file's size as the file dialogs list it: "85 バイト" below 1,024 bytes, else in KB, MB, GB
// ... of 1,024 each, with two decimals ("6.57 KB").
QString fileSizeText(qint64 bytes);

// Whatever the system's locale: makes Japanese the default locale, loads Qt's Japanese
// translations from Qt's translations folder and installs them, then our own Japanese for the
// dialog texts Qt's translation lacks, and has every file dialog list its sizes, folder types
// and dates in Japanese; false when Qt's translations are not there (the standard dialogs then
// speak English but for our own texts). Installs once for the application; asked again, it
// only tells.
bool installQtJapanese();

// What the program starts with before its first window: its fonts (installFonts), then Qt's
// Japanese as above. The tests' start calls it too, so that every test draws and speaks as the
// program does.
void installProgramFontsAndJapanese();

} // namespace lukana::platform
