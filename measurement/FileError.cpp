/*
 * Joins path and reason into the exception's text and keeps the parts for callers.
 */
#include "measurement/FileError.h"

namespace lumo {

FileError::FileError(std::string path, std::error_code code)
    : FileError(std::move(path), code, code.message())
{
}

// The base class is initialised first, so the message is built before the moves below.
FileError::FileError(std::string path, std::error_code code, std::string reason)
    : std::runtime_error(path + ": " + reason), m_path(std::move(path)), m_code(code),
      m_reason(std::move(reason))
{
}

} // namespace lumo
