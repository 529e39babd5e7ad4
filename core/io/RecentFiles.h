#pragma once
// The four-entry recent-file list kept in the program's settings, section
// "Recent File List", entries "File1" (most recent) to "File4".

#include <map>
#include <string>
#include <utility>

namespace quarvex {

// Where settings live: the desktop program backs this with QSettings.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Empty when the entry does not exist.
    virtual std::string value(const std::string& section, const std::string& key) const = 0;
    virtual void setValue(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// Settings held in memory, for tests and the batch tool.
class MemorySettingsStore : public SettingsStore {
public:
    std::string value(const std::string& section, const std::string& key) const override;
    void setValue(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

inline constexpr const char* kRecentFileSection = "Recent File List";
inline constexpr int kRecentFileCount = 4;

// Puts path at the head of the list: a path already listed moves to the top
// with the others keeping their order; a new one pushes the oldest out. The
// settings are written only when the list changes.
void UpdateRecentFiles(SettingsStore& settings, const std::string& path);

}  // namespace quarvex
