#include "measurement/FileError.h"

namespace lumo {

FileError::FileError(std::string path, std::error_code code)
    : std::runtime_error(path + ": " + code.message()), m_path(std::move(path)), m_code(code)
{
}

} // namespace lumo
