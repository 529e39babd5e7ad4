#pragma once
// A file that replaces another one only once it is complete. It is written
// under a temporary name in the target's folder and renamed over the target
// by commit(); until then the target keeps its old content, and a file that
// is never committed is removed.

#include "core/io/BlockWriter.h"

#include <string>

namespace quarvex {

class ReplacementFile {
public:
    explicit ReplacementFile(std::string target);
    ~ReplacementFile();
    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the temporary file; false when the folder does not allow it.
    bool open();
    // Where to write, between open() and close().
    BlockWriter& out() { return out_; }
    // Flushes and closes; false when any write failed (a full disk, an I/O error).
    bool close();
    // Renames the closed file over the target; false when that fails.
    bool commit();
    // Removes the temporary file (also done by the destructor unless committed).
    void discard();

    const std::string& target() const { return target_; }

private:
    std::string target_;  // the file to replace, with symbolic links resolved
    std::string temporary_;
    BlockWriter out_;
    bool closed_ = false;
    bool failed_ = false;
    bool committed_ = false;
};

}  // namespace quarvex
