#pragma once
// The fields of one input-file line: separated by commas, each read with
// the leading-number parse (blanks allowed, text without a number reads as
// 0, a missing field reads as empty).

#include <string>
#include <string_view>
#include <vector>

namespace quarvex {

class LineFields {
public:
    // A carriage return or line feed ends the line.
    explicit LineFields(std::string_view line);

    std::string_view text(int n) const;
    // The number of fields that hold something: a blank field after the
    // last comma (a line cut just after it) is not counted.
    int filledCount() const;
    // A number that is not finite (inf, nan, 1e400) reads as 0: no value the
    // file cannot hold is ever stored.
    double real(int n) const;
    int integer(int n) const;
    // Read as a real and truncated towards zero, held to the int range.
    int intViaReal(int n) const;
    // 0 reads as 0, any other value as 1.
    unsigned char flag(int n) const { return integer(n) != 0 ? 1 : 0; }

    // The first of fields 0..count-1 that holds text but no number, or a
    // number that is not finite; -1 when every one reads as written. Blank
    // and missing fields read as 0 by the format and are not counted.
    int firstUnreadable(int count) const;

private:
    std::vector<std::string_view> fields_;
};

// A real truncated towards zero and held to the int range (NaN gives 0).
int TruncateToInt(double value);

}  // namespace quarvex
