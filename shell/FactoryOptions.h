#pragma once
// Factory values for the settings: a "default.ini" beside the program when there is one, otherwise the
// built-in configuration text, read through a temporary file next to the configuration file.
#include "render/TRenderOption.h"

#include <QString>
#include <optional>

namespace lumo {

struct FactorySource {
    QString defaultsFile; // "default.ini" in the program's folder; need not exist
    QString configFile;   // the configuration file in use; the temporary file goes beside it
};

// The temporary file for a configuration file: its name with the extension replaced by "_tmp.ini"
// ("config.ini" gives "config_tmp.ini" in the same folder).
QString factoryTempPath(const QString &configFile);

// The whole option record of the factory values. The temporary file is removed again whatever happens.
// Nothing, with error set to "<path>: <reason>", when the temporary file could not be written.
std::optional<TRenderOption> loadFactoryOptions(const FactorySource &source, QString *error = nullptr);

} // namespace lumo
