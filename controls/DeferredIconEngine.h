#pragma once
// An icon made the first time it is drawn, measured or asked about: an icon that is costly to make and seldom
// shown costs nothing until then. It then answers exactly as the icon made.
#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>
#include <optional>

namespace lumo {

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make);

    // An icon whose engine is a DeferredIconEngine around make.
    static QIcon icon(std::function<QIcon()> make);

    // True once the icon has been made (shared with the engine's clones).
    bool made() const { return m_state->icon.has_value(); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QString key() const override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    struct State {
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };
    const QIcon &made();
    // An icon changed through this engine stops sharing with the engine's clones.
    QIcon &madeForChange();

    std::shared_ptr<State> m_state;
};

} // namespace lumo
