#pragma once
// The names and folders proposed when the user saves a file: a name made of what the window
// shows (its title, department and period) in the folder last used for that kind of file.
#include <QString>
#include <QStringList>

namespace lukana::platform {

enum class FileKind { Csv, Pdf };

// The parts joined by "_", empty ones left out, each character a file name cannot hold
// replaced by "_": {"売上一覧", "本店", "202612"} gives "売上一覧_本店_202612". A name that
// with its extension (".csv", ".pdf") would be longer than the file system takes has the
// second part, the department, cut at its end, and when that is not enough the name itself.
QString fileNameFrom(const QStringList& parts);

// A path typed without the extension of its kind ends in it, as a save dialog with a filter
// gives it: "2" becomes "2.pdf", "a.PDF" stays. A path without a file's name (empty, or a
// folder's ending in "/") stays as it is.
QString withExtension(const QString& path, FileKind kind);

// True when the last part of the path is longer than the file system takes for a name (255
// bytes in the encoding file names are written in).
bool fileNameTooLong(const QString& path);

// What a file dialog says when the name typed is too long.
inline const QString kFileNameTooLong =
    QStringLiteral("ファイル名が長すぎます。短い名前を指定してください");

// A month or a day as a file name gives it: "202612", "20261211".
QString fileDate(int year, int month, int day = 0);

// The folder last used for files of that kind in this run; the documents folder (the home
// folder without one) the first time.
QString lastFolder(FileKind kind);
// Remembers the folder of a file just chosen.
void rememberFolder(FileKind kind, const QString& filePath);
// Forgets every remembered folder (a fresh start, for tests).
void forgetFolders();

} // namespace lukana::platform
