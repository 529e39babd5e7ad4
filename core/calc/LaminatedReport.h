#pragma once
// The two report files of a 2-D laminated model run: the text report (input
// echo, seam-solution progress, search iterations) and the error report.
// Both are written unbuffered so that a long run shows its progress as it
// goes. A file that could not be opened is skipped: the computation does
// not depend on its reports.

#include <cstdio>
#include <memory>
#include <string>

namespace quarvex {

class LaminatedReport {
public:
    // Creates or truncates "<folder>Vel3Vel2D.out" and ".err", making the
    // folder first when it is missing; the folder path ends with its
    // separator.
    explicit LaminatedReport(const std::string& folder);
    LaminatedReport() = default;  // writes nothing

    bool opened() const { return text_ && errors_; }
    static std::string textPath(const std::string& folder) { return folder + "Vel3Vel2D.out"; }
    static std::string errorPath(const std::string& folder) { return folder + "Vel3Vel2D.err"; }

    template <class... Args>
    void text(const char* format, Args... args)
    {
        print(text_.get(), format, args...);
    }
    template <class... Args>
    void error(const char* format, Args... args)
    {
        print(errors_.get(), format, args...);
    }

    void close();

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    using File = std::unique_ptr<std::FILE, Closer>;
    static File openUnbuffered(const std::string& path);

    template <class... Args>
    static void print(std::FILE* file, const char* format, Args... args)
    {
        if (!file)
            return;
        if constexpr (sizeof...(Args) == 0)
            std::fputs(format, file);
        else
            std::fprintf(file, format, args...);
    }

    File text_;
    File errors_;
};

}  // namespace quarvex
