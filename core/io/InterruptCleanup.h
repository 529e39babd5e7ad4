#pragma once
// What a program ended by SIGINT, SIGTERM, SIGHUP or SIGQUIT leaves behind. The
// private step folder and the half-written file of a save are registered
// here while they exist; the signal handler removes them and the program
// then dies of the signal as it would have without the handler. The
// handler only unlinks and removes folders by paths prepared beforehand, as
// nothing else is safe inside a signal handler.

#include <string>

namespace quarvex {

// Installs the handlers, once per program (signals the program was started
// with ignored stay ignored). Also ignores SIGXFSZ: a write beyond the
// file-size limit then fails with EFBIG and is reported like any failed
// write, where the signal would end the program without a word.
void InstallInterruptCleanup();

// A path removed on interrupt while this object lives. Paths longer than
// the handler's table holds, or more paths than it has room for, are not
// registered (a step folder left that way is still removed at the next
// start).
class InterruptCleanupEntry {
public:
    InterruptCleanupEntry() = default;
    // A file.
    static InterruptCleanupEntry file(const std::string& path);
    // A folder holding files named prefix + n + suffix for n = 1..count:
    // those files, then the folder, are removed.
    static InterruptCleanupEntry numberedFiles(const std::string& folder, const char* prefix, const char* suffix,
                                               int count);
    ~InterruptCleanupEntry();
    InterruptCleanupEntry(InterruptCleanupEntry&& other) noexcept;
    InterruptCleanupEntry& operator=(InterruptCleanupEntry&& other) noexcept;
    InterruptCleanupEntry(const InterruptCleanupEntry&) = delete;
    InterruptCleanupEntry& operator=(const InterruptCleanupEntry&) = delete;

    bool registered() const { return slot_ >= 0; }

private:
    explicit InterruptCleanupEntry(int slot) : slot_(slot) {}
    int slot_ = -1;
};

}  // namespace quarvex
