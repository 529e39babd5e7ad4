/*
 * Keeps string settings in QSettings. Reading and writing build the same path with KeyOf, whose
 * slash makes the section a group.
 */
#include "gui/app/QtSettingsStore.h"

#include "core/prompt/Prompt.h"

namespace quarvex {
namespace {

QString KeyOf(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::NativeFormat, QSettings::UserScope,
                QString::fromLatin1(kProgramName) + QStringLiteral(" Application"))
{
}

QtSettingsStore::QtSettingsStore(const QString& iniFile) : settings_(iniFile, QSettings::IniFormat) {}

std::string QtSettingsStore::value(const std::string& section, const std::string& key) const
{
    // A key that was never stored gives an invalid QVariant and so an empty string, just like a
    // stored empty text.
    return settings_.value(KeyOf(section, key)).toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& section, const std::string& key, const std::string& value)
{
    settings_.setValue(KeyOf(section, key), QString::fromStdString(value));
    // Writes the change out now instead of at QSettings' own later time.
    settings_.sync();
}

}  // namespace quarvex
