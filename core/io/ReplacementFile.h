#pragma once
// A file that replaces another one only once it is complete. It is written
// under a short temporary name in the target's folder (so that any target
// name the folder accepts can be replaced) and renamed over the target by
// commit(); until then the target keeps its old content, and a file that
// is never committed is removed, also when the program is interrupted.
//
// Only a regular file is ever replaced: a FIFO, a device, a folder, or a
// link to any of them is refused, as is a link that cannot be followed. A
// link that points nowhere is written where it points. The temporary is
// readable by its owner alone while it is written; it then takes the mode,
// owner and group of the file it replaces (a new file the mode any new file
// gets). The writer holds a lock on the temporary until it is renamed, so a
// temporary left behind by a program that was killed (whose lock has gone
// with it) is told from one being written and removed by the next save of
// the same target.

#include "core/io/BlockWriter.h"
#include "core/io/InterruptCleanup.h"

#include <string>

#include <sys/types.h>

namespace quarvex {

// Why a replacement could not be made.
enum class ReplacementFailure {
    None,
    NotRegular,        // the target is a FIFO, a device, a folder, or a link that cannot be followed
    NotWritable,       // the target may not be written
    TemporaryNotMade,  // no file can be made in the target's folder
    WriteFailed,       // a write or the flush to the disk failed
    RenameFailed,      // the finished file cannot be renamed over the target
    InPlaceFailed,     // writing over the target in place failed; backup() holds its old content
};

// A failure after which the file could still be saved in place: the target
// may be written, but no file can be renamed over it (a file bound into a
// container, a writable file in a folder that is not).
bool RenameImpossible(ReplacementFailure failure);
// What such a failure means, for a message: "no new file can be made in its
// folder (Permission denied)".
std::string RenameImpossibleReason(ReplacementFailure failure, int error);

class ReplacementFile {
public:
    // Synced: the new file and then its folder are flushed to the disk
    // before close() and commit() report success, as a user's file must
    // survive a power cut once it is called saved. Scratch: files that
    // live only as long as the program (the step files) skip that wait.
    enum class Durability { Synced, Scratch };
    // Replace: the safe way above. InPlaceUnsafe, for a target that cannot
    // be renamed over: the new file is written in the temporary folder,
    // and commit() copies the old file to a backup (beside it, else in the
    // temporary folder), writes the new content over the old file itself
    // and flushes it, then removes the backup. A program that dies during
    // that copy leaves a broken file; its old content is in the backup.
    enum class Method { Replace, InPlaceUnsafe };

    explicit ReplacementFile(std::string target, Durability durability = Durability::Synced,
                             Method method = Method::Replace);
    ~ReplacementFile();
    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the temporary file; false (failure() says why) when the
    // target is not a regular file or may not be written, or when the
    // folder does not allow a new file.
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

    // The file to replace, with symbolic links resolved.
    const std::string& target() const { return target_; }
    ReplacementFailure failure() const { return failure_; }
    // The system's error number of the failure (0 when there is none).
    int failureError() const { return failureError_; }
    // After an in-place write that failed: the copy of the old file.
    const std::string& backup() const { return backup_; }

private:
    bool fail(ReplacementFailure failure, int error);
    bool openInTemporaryFolder();
    bool commitInPlace();

    std::string requested_;
    std::string target_;
    std::string temporary_;
    std::string backup_;
    Durability durability_;
    Method method_;
    BlockWriter out_;
    InterruptCleanupEntry interruptCleanup_;
    int descriptor_ = -1;  // out_'s, until it is closed
    int lock_ = -1;        // holds the temporary's lock until it is renamed or removed
    bool targetExists_ = false;
    mode_t targetMode_ = 0;
    uid_t targetOwner_ = 0;
    gid_t targetGroup_ = 0;
    bool closed_ = false;
    bool failed_ = false;
    bool committed_ = false;
    ReplacementFailure failure_ = ReplacementFailure::None;
    int failureError_ = 0;
};

// The temporaries of earlier saves of target that were left behind by a
// program that ended before it could remove them (killed, out of memory):
// those beside the target whose name marks them as temporaries of that
// target and whose writer no longer holds their lock. Removed by open().
void RemoveAbandonedTemporaries(const std::string& target);

}  // namespace quarvex
