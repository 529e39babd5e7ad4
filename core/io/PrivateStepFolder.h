#pragma once
// The folder that holds the seam-code files of one running program: made
// with a unique name under the system's temporary folder, readable by its
// user only, and removed with everything in it when its owner (the
// document, a batch command) ends, or when the program is interrupted (see
// InterruptCleanup). Its name carries the process id of the program, so
// that a folder left by a program that was killed is removed at the next
// start of any program of the system.

#include "core/io/InterruptCleanup.h"

#include <string>

namespace quarvex {

class PrivateStepFolder {
public:
    // Makes the folder under StepFolderBase(), after removing the folders
    // of programs that have ended. path() is empty when it cannot be made.
    PrivateStepFolder();
    ~PrivateStepFolder();
    PrivateStepFolder(const PrivateStepFolder&) = delete;
    PrivateStepFolder& operator=(const PrivateStepFolder&) = delete;

    // With a trailing separator: what a model's stepFolder holds.
    const std::string& path() const { return path_; }
    bool exists() const { return !path_.empty(); }

    // Removes every file in the folder: a new model or a file about to be
    // read starts without step files.
    void clear() const;

private:
    std::string path_;
    InterruptCleanupEntry interruptCleanup_;
};

// Where private step folders are made: $TMPDIR, else $XDG_RUNTIME_DIR, else
// /tmp (a variable naming no folder is passed over).
std::string StepFolderBase();

// Removes the private step folders under base whose program is no longer
// running; folders of running programs, of other users and everything else
// under base stay.
void RemoveAbandonedStepFolders(const std::string& base);

}  // namespace quarvex
