#include "core/io/RecentFiles.h"

#include <algorithm>
#include <array>

namespace quarvex {

std::string MemorySettingsStore::value(const std::string& section, const std::string& key) const
{
    const auto it = values_.find({section, key});
    return it == values_.end() ? std::string() : it->second;
}

void MemorySettingsStore::setValue(const std::string& section, const std::string& key, const std::string& value)
{
    values_[{section, key}] = value;
}

void UpdateRecentFiles(SettingsStore& settings, const std::string& path)
{
    const auto key = [](int i) { return "File" + std::to_string(i + 1); };
    std::array<std::string, kRecentFileCount> entries;
    for (int i = 0; i < kRecentFileCount; ++i)
        entries[i] = settings.value(kRecentFileSection, key(i));
    // Saving the file that heads the list, as every save after the first of
    // a session does, leaves it as it is: the settings are not written, as
    // each write goes to the disk and waits for it.
    if (entries.front() == path)
        return;

    // The path moves to the head: from its own place when listed, from the
    // end of the list (dropping the oldest entry) when not.
    auto found = std::find(entries.begin(), entries.end(), path);
    if (found == entries.end())
        found = entries.end() - 1;
    std::rotate(entries.begin(), found, found + 1);
    entries.front() = path;

    for (int i = 0; i < kRecentFileCount; ++i)
        settings.setValue(kRecentFileSection, key(i), entries[i]);
}

}  // namespace quarvex
