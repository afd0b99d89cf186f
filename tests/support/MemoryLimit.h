#pragma once
// Runs code in a child process whose address space may grow by a given amount only: shows that the code
// stays within a memory bound, or that an allocation failing inside it is handled. Address-space limits
// cannot be used under AddressSanitizer, which reserves terabytes of address space for itself.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumo::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSpaceLimitWorks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool addressSpaceLimitWorks = false;
#else
inline constexpr bool addressSpaceLimitWorks = true;
#endif
#else
inline constexpr bool addressSpaceLimitWorks = true;
#endif

// The address space this process uses now.
inline std::uint64_t addressSpaceBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// Limits this process's address space to what it uses now and `extraBytes` more.
inline void limitAddressSpace(std::uint64_t extraBytes)
{
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlim_t most = addressSpaceBytes() + extraBytes;
    const rlimit limit{most, most};
    ::setrlimit(RLIMIT_AS, &limit);
}

// Runs `body` in a child process limited to `extraBytes` more address space than this one uses; answers the
// value `body` returned, or -1 when an exception escaped it or the child ended on a signal.
inline int runWithMemoryLimit(std::uint64_t extraBytes, const std::function<int()> &body)
{
    constexpr int escaped = 125;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        int status = escaped;
        try {
            limitAddressSpace(extraBytes);
            status = body();
        } catch (...) {
        }
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -2;
    return WIFEXITED(status) && WEXITSTATUS(status) != escaped ? WEXITSTATUS(status) : -1;
}

} // namespace lumo::test
