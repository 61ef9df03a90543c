/*
 * Reads and writes the one skin key of the INI file in the program folder; each call opens the
 * file anew through its own QSettings.
 */
#include "app/skin_setting.h"

#include <QSettings>

namespace vellumo {

namespace {

constexpr char kSkinKey[] = "Skin/Name";

QString SettingsFile(const std::string& programFolder) {
    // The folder is joined without a separator, so it must already end in one.
    return QString::fromStdString(programFolder + "vellumo.ini");
}

} // namespace

std::optional<std::string> ReadSkinSetting(const std::string& programFolder) {
    const QSettings settings(SettingsFile(programFolder), QSettings::IniFormat);
    // A missing key gives nothing, which Start tells apart from a stored empty name meaning plain
    // windows.
    if (settings.status() != QSettings::NoError || !settings.contains(kSkinKey)) {
        return std::nullopt;
    }
    return settings.value(kSkinKey).toString().toStdString();
}

bool WriteSkinSetting(const std::string& programFolder, const std::string& name) {
    QSettings settings(SettingsFile(programFolder), QSettings::IniFormat);
    settings.setValue(kSkinKey, QString::fromStdString(name));
    // Writing at once lets status report a failed write now.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace vellumo
