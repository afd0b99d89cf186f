#pragma once
// What the elevation gate asks of the operating system: token elevation, administrator group membership, the
// per-user compatibility-layer value for the program's path, and a relaunch with raised rights.
#include <QString>
#include <memory>
#include <optional>

namespace lumo {

enum class RegistryView { View64, View32 };

class ElevationSystem {
public:
    virtual ~ElevationSystem() = default;

    virtual bool isElevated() = 0;
    virtual bool isAdminMember() = 0;
    // True where the system has the run-as-administrator compatibility layer (version 6.2 and later).
    virtual bool hasCompatibilityLayers() = 0;
    // The layers value stored for a program path; nothing when the key cannot be opened.
    virtual std::optional<QString> readLayers(RegistryView view, const QString &programPath) = 0;
    virtual bool writeLayers(RegistryView view, const QString &programPath, const QString &value) = 0;
    // Starts the file with raised rights; false when nothing was started.
    virtual bool runElevated(const QString &file, const QString &parameters) = 0;
    virtual QString programPath() = 0;
};

// The backend of this platform. On Linux there is nothing to raise: never elevated, never an administrator,
// no registry, and the program never relaunches itself.
std::unique_ptr<ElevationSystem> createElevationSystem();

} // namespace lumo
