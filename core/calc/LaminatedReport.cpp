#include "core/calc/LaminatedReport.h"

namespace quarvex {

LaminatedReport::LaminatedReport(const std::string& folder)
    : text_(OpenUnbuffered(TextPath(folder))), errors_(OpenUnbuffered(ErrorPath(folder)))
{
}

LaminatedReport::File LaminatedReport::OpenUnbuffered(const std::string& path)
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
