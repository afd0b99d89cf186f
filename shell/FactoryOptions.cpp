/*
 * Loads a full option record from the defaults file or, when there is none, from a default
 * configuration that is written to a temporary file and read back through the same loadFromFile.
 */
#include "shell/FactoryOptions.h"

#include "shell/MainConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumo {
namespace {

// Removes a file when it goes out of scope.
class RemoveOnExit {
public:
    explicit RemoveOnExit(QString path) : m_path(std::move(path)) {}
    ~RemoveOnExit() { QFile::remove(m_path); }
    // A copy would remove the same file a second time, perhaps while it is still needed.
    RemoveOnExit(const RemoveOnExit &) = delete;
    RemoveOnExit &operator=(const RemoveOnExit &) = delete;

private:
    QString m_path;
};

} // namespace

QString factoryTempPath(const QString &configFile)
{
    // Only the last extension is cut: "my.app.ini" gives "my.app_tmp.ini".
    const QFileInfo info(configFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_tmp.ini"));
}

std::optional<TRenderOption> loadFactoryOptions(const FactorySource &source, QString *error)
{
    TRenderOption options;
    options.init();
    if (!source.defaultsFile.isEmpty() && QFileInfo(source.defaultsFile).isFile()) {
        options.loadFromFile(source.defaultsFile);
        return options;
    }
    const QString temp = factoryTempPath(source.configFile);
    // Declared before the write, so a partly written file is removed on the error return as well.
    const RemoveOnExit cleanup(temp);
    if (!writeDefaultConfig(temp, error))
        return std::nullopt;
    options.loadFromFile(temp);
    return options;
}

} // namespace lumo
