#pragma once
// The error of the file layer: a file that cannot be opened, read, created or written. It carries the path
// and the system's reason (strerror text of the failing call).
#include <stdexcept>
#include <string>
#include <system_error>

namespace lumo {

class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::error_code code);

    const std::string &path() const { return m_path; }
    std::error_code code() const { return m_code; }
    // The system's reason, e.g. "No such file or directory".
    std::string reason() const { return m_code.message(); }

private:
    std::string m_path;
    std::error_code m_code;
};

} // namespace lumo
