#pragma once
// A file that replaces another one only once it is complete. It is written
// under a short temporary name in the target's folder (so that any target
// name the folder accepts can be replaced) and renamed over the target by
// commit(); until then the target keeps its old content, and a file that
// is never committed is removed, also when the program is interrupted.

#include "core/io/BlockWriter.h"
#include "core/io/InterruptCleanup.h"

#include <string>

namespace quarvex {

class ReplacementFile {
public:
    // Synced: the new file and then its folder are flushed to the disk
    // before close() and commit() report success, as a user's file must
    // survive a power cut once it is called saved. Scratch: files that
    // live only as long as the program (the step files) skip that wait.
    enum class Durability { Synced, Scratch };

    explicit ReplacementFile(std::string target, Durability durability = Durability::Synced);
    ~ReplacementFile();
    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the temporary file; false when the folder does not allow it,
    // or when the target exists but may not be written (a read-only file is
    // refused as opening it for writing would be, not replaced by the rename).
    bool open();
    // Where to write, between open() and close().
    BlockWriter& out() { return out_; }
    // Flushes and closes; false when any write failed (a full disk, an I/O error).
    bool close();
    // Renames the closed file over the target; false when that fails (or,
    // for a synced file, when the folder cannot be flushed).
    bool commit();
    // Removes the temporary file (also done by the destructor unless committed).
    void discard();

    const std::string& target() const { return target_; }

private:
    std::string target_;  // the file to replace, with symbolic links resolved
    std::string temporary_;
    Durability durability_;
    BlockWriter out_;
    InterruptCleanupEntry interruptCleanup_;
    bool closed_ = false;
    bool failed_ = false;
    bool committed_ = false;
};

}  // namespace quarvex
