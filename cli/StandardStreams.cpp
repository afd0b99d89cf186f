/*
 * Opens the process's stdout and stderr as devices that commands write to.
 */
#include "cli/StandardStreams.h"

#include <cstdio>

namespace lumo::cli {

StandardStreams::StandardStreams()
{
    m_out.open(stdout, QIODevice::WriteOnly);
    m_err.open(stderr, QIODevice::WriteOnly);
}

} // namespace lumo::cli
