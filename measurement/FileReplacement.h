#pragma once
// A file written as a whole: the new content goes into a temporary file in the target's folder, which takes
// the target's place only when everything was written, so the target is either the old file or the complete
// new one. Every write, the flush to the disk and the close are checked; any failure leaves the old file as
// it was and throws lumo::FileError naming the path the caller gave.
//
// - An existing target keeps its permissions.
// - A symbolic link stays: the file it leads to is replaced (see OutputLinks.h for the links followed).
// - An existing device, pipe or socket is written into in place; there is no file to replace, and replacing
//   the node by a regular file would destroy it.
// - The temporary file has no name while it is written, where the file system allows that, so a process
//   killed while writing leaves nothing behind; otherwise its name is removed on a termination signal when
//   the program asked for that (TemporaryFileNames.h) and on every failure.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>

namespace lumo {

class FileReplacement {
public:
    // Starts the replacement of the file at path.
    explicit FileReplacement(std::string path);
    // A replacement not committed is discarded: the old file stays.
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    void write(std::span<const std::uint8_t> bytes);
    // Puts the written content in place of the old file.
    void commit();
    // Drops what was written; the old file stays. Called by the destructor.
    void discard() noexcept;

    // Whether the output is a device, pipe or socket written into in place.
    bool inPlace() const { return m_inPlace; }

private:
    bool openInPlace();
    void createTemporary();
    void createNamedTemporary();
    void nameTemporary();
    void keepTemporaryName();

    std::string m_path;   // as the caller gave it, for errors
    std::string m_target; // the file replaced: m_path with its links followed
    std::string m_temporaryPath;
    int m_fd = -1;
    int m_slot = -1; // the temporary name's slot among the names removed on a termination signal
    bool m_inPlace = false;
    bool m_nameless = false;
    std::optional<mode_t> m_oldMode;
};

} // namespace lumo
