#pragma once
// Finds the lines of a report that follow one layout and hands back their
// numbers as text. The layout is the line with "{int}" for a run of digits
// and "{any}" for a run of characters that are not blanks, e.g.
// "Iteration = {int}, Stress Error = {any} \n". Plain string search on
// purpose: <regex> made each test file that used it take minutes to compile.

#include <cctype>
#include <string>
#include <vector>

namespace quarvex::testing {

class ReportLines {
public:
    explicit ReportLines(const std::string& layout)
    {
        std::size_t from = 0;
        for (;;) {
            const std::size_t open = layout.find('{', from);
            if (open == std::string::npos)
                break;
            const std::size_t close = layout.find('}', open);
            texts_.push_back(layout.substr(from, open - from));
            digitsOnly_.push_back(layout.compare(open, close - open + 1, "{int}") == 0);
            from = close + 1;
        }
        texts_.push_back(layout.substr(from));
    }

    // The fields of every match, in the order they appear in the report.
    std::vector<std::vector<std::string>> findAll(const std::string& report) const
    {
        std::vector<std::vector<std::string>> found;
        for (std::size_t at = report.find(texts_[0]); at != std::string::npos; at = report.find(texts_[0], at + 1)) {
            std::vector<std::string> fields;
            std::size_t end = 0;
            if (matchAt(report, at, fields, end)) {
                found.push_back(fields);
                at = end - 1;
            }
        }
        return found;
    }

private:
    // Matches the layout at 'at'. Each field is the shortest run of its kind
    // after which the layout's next text follows, as a backtracking pattern
    // would find it: the texts after fields start with a blank or a comma.
    bool matchAt(const std::string& report, std::size_t at, std::vector<std::string>& fields, std::size_t& end) const
    {
        std::size_t pos = at + texts_[0].size();
        for (std::size_t i = 0; i < digitsOnly_.size(); ++i) {
            const std::string& next = texts_[i + 1];
            std::size_t stop = pos;
            for (;;) {
                if (stop > pos && report.compare(stop, next.size(), next) == 0)
                    break;
                if (stop >= report.size())
                    return false;
                const unsigned char c = static_cast<unsigned char>(report[stop]);
                if (std::isspace(c) || (digitsOnly_[i] && !std::isdigit(c)))
                    return false;
                ++stop;
            }
            fields.push_back(report.substr(pos, stop - pos));
            pos = stop + next.size();
        }
        end = pos;
        return true;
    }

    std::vector<std::string> texts_;
    std::vector<bool> digitsOnly_;
};

}  // namespace quarvex::testing
