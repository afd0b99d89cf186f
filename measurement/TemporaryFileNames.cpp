/*
 * Keeps file names in a fixed table that a signal handler can read without locks or allocation.
 * Each slot's atomic state guards its name: keep claims a free slot, fills it and only then marks
 * it ready, and removeAll touches ready slots alone.
 */
#include "measurement/TemporaryFileNames.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace lumo::temporaryFileNames {
namespace {

// A slot is free, being filled or emptied (taken), or holds a name the handler may remove (ready).
enum SlotState : int { freeSlot, takenSlot, readySlot };

struct Slot {
    std::atomic<int> state{freeSlot};
    char name[maxNameLength + 1] = {};
};

std::array<Slot, capacity> slots;

void removeAndEnd(int signal)
{
    removeAll();
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The signal is blocked while its handler runs, so the one raised next takes effect on return,
    // now with the default action.
    sigaction(signal, &action, nullptr);
    ::raise(signal);
}

} // namespace

int keep(const char *name) noexcept
{
    const std::size_t length = std::strlen(name);
    if (length > maxNameLength)
        return -1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Reset for each slot, because a failed exchange overwrites expected with the state it
        // found.
        int expected = freeSlot;
        if (slots[i].state.compare_exchange_strong(expected, takenSlot)) {
            std::memcpy(slots[i].name, name, length + 1);
            slots[i].state.store(readySlot);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void forget(int slot) noexcept
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size())
        return;
    // The old name stays in the slot but is ignored until keep has overwritten it.
    slots[static_cast<std::size_t>(slot)].state.store(freeSlot);
}

void removeAll() noexcept
{
    for (Slot &slot : slots) {
        if (slot.state.load() == readySlot)
            ::unlink(slot.name);
    }
}

void removeOnTerminationSignals() noexcept
{
    struct sigaction action = {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace lumo::temporaryFileNames
