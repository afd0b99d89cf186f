/*
 * Implements one reference-counted overlay widget that guides share. A guide acquires it, fetches
 * it with instance(), places it with showOver() and supplies either a preview rectangle or a draw
 * callback, which paintEvent prefers. While it is shown, a repeating timer polls the mouse
 * buttons, and hiding resets what the last guide had set for painting and polling.
 */
#include "controls/TfGuideForm.h"

#include "platform/SystemPointer.h"

#include <QImage>
#include <QMdiArea>
#include <QPainter>

#include <algorithm>

namespace {

int g_references = 0;
// Becomes null by itself when a parent area deletes the overlay, so release() never deletes it
// twice.
QPointer<TfGuideForm> g_form;

} // namespace

void TfGuideForm::acquire()
{
    ++g_references;
}

void TfGuideForm::release()
{
    // A surplus release is ignored; the count does not go below zero.
    if (g_references > 0 && --g_references == 0)
        delete g_form.data();
}

int TfGuideForm::references()
{
    return g_references;
}

TfGuideForm *TfGuideForm::instance()
{
    if (g_references == 0)
        return nullptr;
    // Created on first use; made again when the area it lived in took it along.
    if (!g_form)
        g_form = new TfGuideForm;
    return g_form;
}

TfGuideForm::TfGuideForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("guideOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_oneShot.setSingleShot(true);
    connect(&m_oneShot, &QTimer::timeout, this, [this] {
        // Runs a copy, because the callback may itself call startOneShot or stopOneShot and so
        // replace m_callback.
        if (auto callback = m_callback)
            callback();
    });
    m_hideTimer.setInterval(500);
    connect(&m_hideTimer, &QTimer::timeout, this, &TfGuideForm::checkButton);
}

void TfGuideForm::showOver(QMdiArea *area, const QRect &rect)
{
    if (!area)
        return;
    if (parentWidget() != area)
        setParent(area);
    m_origin = rect.topLeft();
    // The parent is the area, not its viewport, hence the offset: viewport at (2, 2) and rect at
    // (100, 50) place the overlay at (102, 52).
    setGeometry(QRect(area->viewport()->geometry().topLeft() + rect.topLeft(), rect.size()));
    // Needed even if it was visible before, since setParent() hides a widget.
    show();
    raise();
    update();
    // Each call restarts the 500 ms, so the first check comes that long after the latest
    // showOver().
    m_hideTimer.start();
}

void TfGuideForm::hideOverlay()
{
    m_hideTimer.stop();
    m_buttons = nullptr;
    m_draw = nullptr;
    m_preview = QRect();
    hide();
}

void TfGuideForm::setAlpha(int alpha)
{
    alpha = std::clamp(alpha, 0, 255);
    if (m_alpha != alpha) {
        m_alpha = alpha;
        update();
    }
}

void TfGuideForm::setPreview(const QRect &rect, const QColor &fill, const QColor &edge)
{
    // Otherwise paintEvent would go on using the callback and ignore the preview.
    m_draw = nullptr;
    if (m_preview == rect && m_fill == fill && m_edge == edge)
        return;
    // Only the old and the new preview need painting again.
    update(m_preview.adjusted(-1, -1, 1, 1));
    m_preview = rect;
    m_fill = fill;
    m_edge = edge;
    update(m_preview.adjusted(-1, -1, 1, 1));
}

void TfGuideForm::setDrawCallback(DrawCallback draw)
{
    m_draw = std::move(draw);
    update();
}

void TfGuideForm::startOneShot(int interval, std::function<void()> callback)
{
    m_callback = std::move(callback);
    m_oneShot.start(interval);
}

void TfGuideForm::stopOneShot()
{
    m_oneShot.stop();
    m_callback = nullptr;
}

void TfGuideForm::checkButton()
{
    const Qt::MouseButtons buttons = m_buttons ? m_buttons() : lumo::systemPointer().buttons;
    if (!buttons.testFlag(Qt::LeftButton))
        hideOverlay();
}

void TfGuideForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(m_alpha / 255.0);
    if (m_draw) {
        // Painted at full opacity first, so overlapping shapes take the one alpha of the whole overlay.
        QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter lp(&layer);
        m_draw(lp, size());
        lp.end();
        p.drawImage(0, 0, layer);
        return;
    }
    if (m_preview.isEmpty())
        return;
    p.fillRect(m_preview, m_fill);
    p.setPen(m_edge);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the width and height, so the outline is shrunk to
    // stay within the fill.
    p.drawRect(m_preview.adjusted(0, 0, -1, -1));
}
