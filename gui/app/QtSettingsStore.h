#pragma once
// The program's settings in QSettings: one settings file (or registry key)
// named after the application key, with the sections as groups.

#include "core/io/RecentFiles.h"

#include <QSettings>

namespace quarvex {

class QtSettingsStore : public SettingsStore {
public:
    // The user's settings under the application key "<kProgramName> Application".
    QtSettingsStore();
    // Settings in the given file, in INI format (tests, portable use).
    explicit QtSettingsStore(const QString& iniFile);

    std::string value(const std::string& section, const std::string& key) const override;
    void setValue(const std::string& section, const std::string& key, const std::string& value) override;

private:
    mutable QSettings settings_;
};

}  // namespace quarvex
