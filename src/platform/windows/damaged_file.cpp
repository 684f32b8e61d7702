/*
 * Builds and shows the warnings about data files that exist but could not be read. tellDamagedFile
 * picks the moved-aside or the left-in-place text depending on whether movedTo is set.
 * loadMonthTellingDamage runs load only for a new month or when again is set, and warns about each
 * damaged file that load returns, one box after another.
 */
#include "platform/windows/damaged_file.h"

#include "platform/text/text.h"
#include "platform/windows/message_box.h"

namespace lukana::platform {

QString movedAsideMessage(const QString& file, const std::string& movedTo, bool rebuilt) {
    const QString what = rebuilt ? QStringLiteral("%1 が壊れていて読めなかったため、"
                                                  "初期の内容で作り直しました。")
                                 : QStringLiteral("%1 が壊れていて読めませんでした。");
    // The path goes last, on a line of its own, so that it can be copied whole.
    return (what + QStringLiteral("\r壊れたファイルは次の場所に移してあります。\r%2"))
        .arg(file, QString::fromStdString(movedTo));
}

QString notMovedAsideMessage(const QString& file, const std::string& path,
                             const QString& keptNote) {
    const QString note =
        keptNote.isEmpty() ? QStringLiteral("このファイルはそのまま残し、上書きの保存はしません。")
                           : keptNote;
    // The CR breaks become line breaks in msgBox, putting the note and then the path on lines of
    // their own.
    return QStringLiteral("%1 が壊れていて読めず、別の名前に移すこともできませんでした。\r%2\r%3")
        .arg(file, note, QString::fromStdString(path));
}

void tellDamagedFile(const DamagedFile& damaged, bool rebuilt, const QString& keptNote) {
    const QString file = fileNameText(damaged.path);
    msgBox(damaged.movedTo ? movedAsideMessage(file, *damaged.movedTo, rebuilt)
                           : notMovedAsideMessage(file, damaged.path, keptNote),
           Buttons::Ok, Icon::Warning);
}

bool loadMonthTellingDamage(int year, int month, int& loadedYear, int& loadedMonth, bool again,
                            const std::function<std::vector<DamagedFile>()>& load) {
    // With 2026/12 loaded and 2026/12 asked without again, nothing is read or told; asking for
    // 2027/1 reads.
    const bool read = again || year != loadedYear || month != loadedMonth;
    if (read)
        for (const DamagedFile& damaged : load())
            tellDamagedFile(damaged);
    // Stored even when nothing was read; the values are then the same.
    loadedYear = year;
    loadedMonth = month;
    return read;
}

} // namespace lukana::platform
