#pragma once
// A system call on a file that failed, as the file layer reports it: a FileError naming the path, with the
// system's text for the error number.
#include "measurement/FileError.h"

#include <string>
#include <system_error>

namespace lumo {

[[noreturn]] inline void failWithErrno(const std::string &path, int error)
{
    throw FileError(path, std::error_code(error, std::generic_category()));
}

} // namespace lumo
