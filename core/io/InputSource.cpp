// The lines of an input file as the reader takes them: bounded in length,
// counted, and with their numbers checked before they are stored.
#include "core/io/InputReading.h"
#include "core/io/TextFormat.h"

#include <algorithm>

namespace quarvex {
namespace {

// A carriage return before the line feed is tolerated and not counted.
bool TooLongForTheFormat(const std::string& line)
{
    const std::size_t length = !line.empty() && line.back() == '\r' ? line.size() - 1 : line.size();
    return length > kMaxInputLineLength;
}

// The field as the message quotes it: without its blanks, and short.
std::string Quoted(std::string_view field)
{
    constexpr std::size_t kShown = 24;
    const std::size_t first = field.find_first_not_of(" \t");
    field.remove_prefix(std::min(first, field.size()));
    field = field.substr(0, field.find_last_not_of(" \t") + 1);
    std::string shown(field.substr(0, kShown));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, '?');
    if (field.size() > kShown)
        shown += "...";
    return shown;
}

}  // namespace

bool InputSource::nextLine()
{
    if (ended)
        return false;
    // One character more than the format allows tells a line that is too long.
    if (!in.readLine(line, kMaxInputLineLength + 1)) {
        ended = true;
        return false;
    }
    ++lineNumber;
    if (TooLongForTheFormat(line)) {
        fail(Format("Line %i of the Input File is longer than %i characters - RI12b\n", lineNumber,
                    static_cast<int>(kMaxInputLineLength)));
        return false;
    }
    return true;
}

LineFields InputSource::numbers(int count)
{
    LineFields fields(line);
    const int bad = fields.firstUnreadable(count);
    if (bad >= 0)
        prompt.inform(Format("Error reading the number \"%s\" in line %i, field %i: it is not a finite number "
                             "and reads as 0 - RI12a\n",
                             Quoted(fields.text(bad)).c_str(), lineNumber, bad + 1));
    return fields;
}

void InputSource::fail(const std::string& message)
{
    prompt.inform(message);
    broken = true;
    ended = true;
}

}  // namespace quarvex
