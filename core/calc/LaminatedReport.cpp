#include "core/calc/LaminatedReport.h"

#include <filesystem>
#include <system_error>

namespace quarvex {
namespace {

// The default project folder of a fresh user does not exist until the first
// file is written there, and the reports are often that first file. A folder
// that cannot be made shows as reports that cannot be opened.
const std::string& MadeFolder(const std::string& folder)
{
    std::error_code error;
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace

LaminatedReport::LaminatedReport(const std::string& folder)
    : text_(openUnbuffered(textPath(MadeFolder(folder)))), errors_(openUnbuffered(errorPath(folder)))
{
}

LaminatedReport::File LaminatedReport::openUnbuffered(const std::string& path)
{
    File file(std::fopen(path.c_str(), "w"));
    if (file)
        std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return file;
}

void LaminatedReport::close()
{
    text_.reset();
    errors_.reset();
}

}  // namespace quarvex
