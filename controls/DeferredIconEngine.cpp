/*
 * Holds a function that makes an icon and runs it on the first request that needs the icon, then
 * forwards to the result. Clones share one state, so the function runs once for them all; changing
 * the icon through one engine first gives that engine a state of its own.
 */
#include "controls/DeferredIconEngine.h"

#include <QPainter>

namespace lumo {

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : m_state(std::make_shared<State>(State{std::move(make), std::nullopt}))
{
}

QIcon DeferredIconEngine::icon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

// Const code calling made() gets the public bool query instead, which makes nothing. An empty
// function yields a null icon, and dropping the function afterwards frees whatever it captured.
const QIcon &DeferredIconEngine::made()
{
    if (!m_state->icon) {
        m_state->icon = m_state->make ? m_state->make() : QIcon();
        m_state->make = nullptr;
    }
    return *m_state->icon;
}

QIcon &DeferredIconEngine::madeForChange()
{
    // Copied before m_state is replaced, because made() refers into the old state, which may die
    // with that assignment.
    QIcon own = made();
    m_state = std::make_shared<State>(State{nullptr, std::move(own)});
    return *m_state->icon;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return made().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // At scale 1 the icon's own engine is asked for exactly this pixmap.
    return made().pixmap(size, 1.0, mode, state);
}

// For example, 64 x 64 at scale 2 becomes a request for 32 x 32 at ratio 2.
QPixmap DeferredIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // size is in device pixels; the icon is asked for the same pixmap in its own terms.
    return made().pixmap(size / scale, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return made().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName()
{
    return made().name();
}

bool DeferredIconEngine::isNull()
{
    return made().isNull();
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

void DeferredIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    madeForChange().addPixmap(pixmap, mode, state);
}

void DeferredIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                                 QIcon::State state)
{
    madeForChange().addFile(fileName, size, mode, state);
}

QIconEngine *DeferredIconEngine::clone() const
{
    // The copy takes the shared pointer, not the icon, so it does not trigger the making.
    return new DeferredIconEngine(*this);
}

} // namespace lumo
