#pragma once
// The program's standard output and error as the devices a command writes to.
#include "cli/Command.h"

#include <QFile>

namespace lumo::cli {

class StandardStreams {
public:
    StandardStreams();
    StandardStreams(const StandardStreams &) = delete;
    StandardStreams &operator=(const StandardStreams &) = delete;

    CommandIo &io() { return m_io; }

private:
    QFile m_out;
    QFile m_err;
    CommandIo m_io{m_out, m_err};
};

} // namespace lumo::cli
