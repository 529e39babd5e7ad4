#pragma once
// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends. Its path ends with a separator, as the
// project folder of a model does.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quarvex::testing {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarvex-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as a model's projectFolder: with a trailing separator.
    std::string folder() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Points TMPDIR at a folder while it lives, so that what the code under
// test makes in the system's temporary folder can be seen, and put back.
class TmpdirScope {
public:
    explicit TmpdirScope(const std::filesystem::path& folder)
    {
        const char* old = std::getenv("TMPDIR");
        hadOld_ = old != nullptr;
        old_ = old ? old : "";
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TmpdirScope()
    {
        if (hadOld_)
            setenv("TMPDIR", old_.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    TmpdirScope(const TmpdirScope&) = delete;
    TmpdirScope& operator=(const TmpdirScope&) = delete;

private:
    std::string old_;
    bool hadOld_ = false;
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace quarvex::testing
