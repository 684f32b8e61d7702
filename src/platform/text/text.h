#pragma once
// The one conversion from the storage layer's UTF-8 strings to Qt's.
#include "storage/status.h"

#include <QString>

#include <filesystem>
#include <string>

namespace lukana::platform {

inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The last part of a path, as messages name a file.
inline QString fileNameText(const std::string& path) {
    return toQString(std::filesystem::path(path).filename().string());
}

// What a file that could not be saved says: its name, then the storage's failure, which holds
// the path and the reason.
inline QString saveFailureText(const std::string& path, const Status& failure) {
    return QStringLiteral("%1 を保存できませんでした。\r%2")
        .arg(fileNameText(path), toQString(failure.message()));
}

} // namespace lukana::platform
