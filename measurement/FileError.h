#pragma once
// The error of the file layer: a file that cannot be opened, read, created or written. It carries the path
// and the reason: the system's text of the failing call, or the layer's own where the system has none (a
// file too large for its kind, a path that is not a regular file).
#include <stdexcept>
#include <string>
#include <system_error>

namespace lumo {

class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::error_code code);
    FileError(std::string path, std::error_code code, std::string reason);

    const std::string &path() const { return m_path; }
    std::error_code code() const { return m_code; }
    // The reason, e.g. "No such file or directory".
    const std::string &reason() const { return m_reason; }

private:
    std::string m_path;
    std::error_code m_code;
    std::string m_reason;
};

} // namespace lumo
