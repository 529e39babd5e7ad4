#pragma once
// The folder that holds the seam-code files of one running program: made
// with a unique name under the system's temporary folder, readable by its
// user only, and removed with everything in it when its owner (the
// document, a batch command) ends, or when the program is interrupted (see
// InterruptCleanup). The owner holds a lock on the lock file inside the
// folder for its whole life; a folder of a program that was killed is
// known by its lock being free, and removed at the next start of any
// program of the system. Only folders that carry that lock file, are
// private and belong to the user are ever removed that way: neither a name
// nor a process id proves that a folder is ours or that its owner has ended
// (programs in other pid namespaces or on other machines may share the
// temporary folder).

#include "core/io/InterruptCleanup.h"

#include <string>
#include <vector>

namespace quarvex {

// The owner's lock file inside each private folder.
inline constexpr const char* kStepFolderMarker = "quarvex-owner.lock";

class PrivateStepFolder {
public:
    // Makes the folder in the first of StepFolderBases() that allows it,
    // after removing the folders of programs that have ended there.
    // path() is empty when none does; failure() then says why.
    PrivateStepFolder();
    // The same, in the given folders in turn.
    explicit PrivateStepFolder(const std::vector<std::string>& bases);
    ~PrivateStepFolder();
    PrivateStepFolder(const PrivateStepFolder&) = delete;
    PrivateStepFolder& operator=(const PrivateStepFolder&) = delete;

    // With a trailing separator: what a model's stepFolder holds.
    const std::string& path() const { return path_; }
    bool exists() const { return !path_.empty(); }
    // Each folder tried and why it could not be used, "folder: reason"
    // joined by "; " (empty once the folder is made).
    const std::string& failure() const { return failure_; }

    // Removes every step file in the folder: a new model or a file about
    // to be read starts without step files. The owner's lock stays.
    void clear() const;

private:
    bool makeIn(const std::string& base);

    std::string path_;
    std::string failure_;
    int lock_ = -1;
    InterruptCleanupEntry lockCleanup_;
    InterruptCleanupEntry interruptCleanup_;
};

// The message shown when no private folder could be made.
std::string StepFolderFailureMessage(const PrivateStepFolder& folder);

// Where private step folders are made, in the order they are tried: $TMPDIR,
// $XDG_RUNTIME_DIR (each when set), then /tmp.
std::vector<std::string> StepFolderBases();

// Removes the private step folders under base that no running program
// holds; folders held by running programs, folders without the owner's lock
// file, of other users or open to others, and everything else stay.
void RemoveAbandonedStepFolders(const std::string& base);

}  // namespace quarvex
