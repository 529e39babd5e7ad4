#include "core/io/InterruptCleanup.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace quarvex {
namespace {

constexpr int kSlots = 128;
constexpr std::size_t kPathRoom = 4096;
constexpr std::size_t kAffixRoom = 16;

enum SlotState : int { kFree = 0, kFilling = 1, kArmed = 2 };

// A slot is filled by the program and read by the handler only once it is
// armed; the state is a lock-free atomic, which a handler may read.
struct Slot {
    std::atomic<int> state{kFree};
    char path[kPathRoom];
    // Numbered files: count > 0, path is the folder.
    char prefix[kAffixRoom];
    char suffix[kAffixRoom];
    int count;
};

Slot g_slots[kSlots];
std::atomic<bool> g_installed{false};

static_assert(std::atomic<int>::is_always_lock_free);

// Appends text at *end within the buffer of size room; false when it does not fit.
bool Append(char* buffer, std::size_t room, std::size_t& end, const char* text)
{
    for (; *text; ++text) {
        if (end + 1 >= room)
            return false;
        buffer[end++] = *text;
    }
    buffer[end] = '\0';
    return true;
}

bool AppendNumber(char* buffer, std::size_t room, std::size_t& end, int n)
{
    char digits[12];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    do {
        digits[--i] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && i > 0);
    return Append(buffer, room, end, digits + i);
}

void RemoveNumberedFiles(const Slot& slot)
{
    char name[kPathRoom + 2 * kAffixRoom + 12];
    for (int n = 1; n <= slot.count; ++n) {
        std::size_t end = 0;
        name[0] = '\0';
        if (Append(name, sizeof name, end, slot.path) && Append(name, sizeof name, end, slot.prefix) &&
            AppendNumber(name, sizeof name, end, n) && Append(name, sizeof name, end, slot.suffix))
            ::unlink(name);
    }
    ::rmdir(slot.path);
}

// Files first: a half-written file may lie in a registered folder.
void RemoveRegistered()
{
    for (Slot& slot : g_slots)
        if (slot.state.load(std::memory_order_acquire) == kArmed && slot.count == 0)
            ::unlink(slot.path);
    for (Slot& slot : g_slots)
        if (slot.state.load(std::memory_order_acquire) == kArmed && slot.count > 0)
            RemoveNumberedFiles(slot);
}

extern "C" void OnInterrupt(int signal)
{
    const int savedErrno = errno;
    RemoveRegistered();
    // The handler was reset to the default on entry; the signal, blocked
    // while the handler runs, ends the program once it returns.
    ::raise(signal);
    errno = savedErrno;
}

void HandleUnlessIgnored(int signal)
{
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
}

int Claim(const char* path, const char* prefix, const char* suffix, int count)
{
    if (std::strlen(path) >= kPathRoom || std::strlen(prefix) >= kAffixRoom || std::strlen(suffix) >= kAffixRoom)
        return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling))
            continue;
        Slot& slot = g_slots[i];
        std::strcpy(slot.path, path);
        std::strcpy(slot.prefix, prefix);
        std::strcpy(slot.suffix, suffix);
        slot.count = count;
        slot.state.store(kArmed, std::memory_order_release);
        return i;
    }
    return -1;
}

}  // namespace

void InstallInterruptCleanup()
{
    if (g_installed.exchange(true))
        return;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        HandleUnlessIgnored(signal);
    std::signal(SIGXFSZ, SIG_IGN);
}

InterruptCleanupEntry InterruptCleanupEntry::file(const std::string& path)
{
    return InterruptCleanupEntry(Claim(path.c_str(), "", "", 0));
}

InterruptCleanupEntry InterruptCleanupEntry::numberedFiles(const std::string& folder, const char* prefix,
                                                           const char* suffix, int count)
{
    return InterruptCleanupEntry(count > 0 ? Claim(folder.c_str(), prefix, suffix, count) : -1);
}

InterruptCleanupEntry::~InterruptCleanupEntry()
{
    if (slot_ >= 0)
        g_slots[slot_].state.store(kFree, std::memory_order_release);
}

InterruptCleanupEntry::InterruptCleanupEntry(InterruptCleanupEntry&& other) noexcept : slot_(other.slot_)
{
    other.slot_ = -1;
}

InterruptCleanupEntry& InterruptCleanupEntry::operator=(InterruptCleanupEntry&& other) noexcept
{
    if (this != &other) {
        if (slot_ >= 0)
            g_slots[slot_].state.store(kFree, std::memory_order_release);
        slot_ = other.slot_;
        other.slot_ = -1;
    }
    return *this;
}

}  // namespace quarvex
