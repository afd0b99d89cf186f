/*
 * Answers every question about raised rights with no: nothing is elevated, stored, written or
 * started. A caller sees only the interface, obtained from the factory, and takes its path for an
 * ordinary user. The program path is the one real answer.
 */
#include "platform/ElevationSystem.h"

#include <QCoreApplication>

namespace lumo {

namespace {

class UnprivilegedSystem final : public ElevationSystem {
public:
    bool isElevated() override { return false; }
    bool isAdminMember() override { return false; }
    bool hasCompatibilityLayers() override { return false; }
    std::optional<QString> readLayers(RegistryView, const QString &) override { return std::nullopt; }
    bool writeLayers(RegistryView, const QString &, const QString &) override { return false; }
    bool runElevated(const QString &, const QString &) override { return false; }
    // Needs the QCoreApplication object to exist already.
    QString programPath() override { return QCoreApplication::applicationFilePath(); }
};

} // namespace

std::unique_ptr<ElevationSystem> createElevationSystem()
{
    return std::make_unique<UnprivilegedSystem>();
}

} // namespace lumo
