#pragma once
// The names of the temporary files that exist while files are replaced, so that a termination signal can
// remove them before the process ends. Adding and removing a name never allocates; the signal handler only
// calls unlink, which a handler may.
#include <cstddef>

namespace lumo::temporaryFileNames {

// The most names kept at once; a name beyond that, or longer than maxNameLength, is not kept.
inline constexpr std::size_t capacity = 64;
inline constexpr std::size_t maxNameLength = 4095;

// Keeps name; the answer is its slot for forget(), or -1 when it could not be kept.
int keep(const char *name) noexcept;
// Stops keeping the name in slot (the file was renamed or removed). -1 is ignored.
void forget(int slot) noexcept;
// Removes every kept file. Safe to call from a signal handler.
void removeAll() noexcept;

// Makes SIGTERM, SIGINT and SIGHUP remove every kept file, then end the process as the signal would have.
// For programs that do not handle these signals themselves.
void removeOnTerminationSignals() noexcept;

} // namespace lumo::temporaryFileNames
