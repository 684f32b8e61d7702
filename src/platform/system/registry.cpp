/*
 * Stores one string per call in a per-user INI file named after kAppTitle, grouped under section.
 */
#include "platform/system/registry.h"

#include "platform/text/program_title.h"

#include <QSettings>

namespace lukana::platform {

bool saveSetting(const QString& section, const QString& key, const QString& value) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kAppTitle, kAppTitle);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    // Writing now lets status report whether this write reached the file.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace lukana::platform
