// Finding the user's documents folder the way desktop Linux does it: the
// XDG user-dirs file names it, the home folder's "Documents" is the fallback.

#include "core/model/ModelOperations.h"

#include <cstdlib>
#include <fstream>

namespace quarvex {
namespace {

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

std::string TrimTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == kPathSeparator)
        path.pop_back();
    return path;
}

// Reads XDG_DOCUMENTS_DIR="$HOME/..." from user-dirs.dirs; empty when absent.
std::string DocumentsDirFromUserDirs(const std::string& home)
{
    const std::string configHome = EnvOr("XDG_CONFIG_HOME", home + "/.config");
    std::ifstream in(configHome + "/user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        const std::string homeVar = "$HOME";
        if (value.rfind(homeVar, 0) == 0)
            value = home + value.substr(homeVar.size());
        if (!value.empty() && value.front() == kPathSeparator)
            return TrimTrailingSeparators(value);
    }
    return {};
}

}  // namespace

std::string DocumentsFolder()
{
    const std::string home = EnvOr("HOME", ".");
    std::string documents = DocumentsDirFromUserDirs(home);
    if (documents.empty())
        documents = TrimTrailingSeparators(home) + "/Documents";
    return documents;
}

std::string DefaultProjectFolder() { return DocumentsFolder() + "/MyVelnar/Quarvex Projects/"; }

}  // namespace quarvex
