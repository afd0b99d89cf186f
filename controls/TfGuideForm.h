#pragma once
// The overlay of the snap guides: one translucent child widget over a multiple-document area, shared by every
// guide (created with the first guide, freed with the last). Only what it paints shows: in mode 0 the preview
// rectangle with its outline and fill, or whatever a draw callback paints, all at one whole-overlay alpha. It
// takes no pointer input. A one-shot timer runs a callback for the guides; while the overlay is shown, a hide
// timer hides it as soon as the left mouse button is no longer down, as the window system tells it.
#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QMdiArea;

class TfGuideForm : public QWidget {
    Q_OBJECT
public:
    // The shared overlay: acquire once per guide, release when the guide goes; instance() while acquired.
    static void acquire();
    static void release();
    static TfGuideForm *instance();
    static int references();

    // Shows the overlay over rect, given in the coordinates of area's viewport, and raises it.
    void showOver(QMdiArea *area, const QRect &rect);
    void hideOverlay();
    // Where the hide timer asks for the buttons while the overlay is shown (the window system unless a guide
    // that reads the pointer its own way says otherwise); hiding the overlay goes back to the window system.
    using ButtonProbe = std::function<Qt::MouseButtons()>;
    void setButtonProbe(ButtonProbe probe) { m_buttons = std::move(probe); }
    // The overlay's top-left corner in the viewport's coordinates while shown.
    QPoint origin() const { return m_origin; }

    void setAlpha(int alpha);
    int alpha() const { return m_alpha; }
    // Mode 0: the preview rectangle (overlay coordinates) with fill and outline colours.
    void setPreview(const QRect &rect, const QColor &fill, const QColor &edge);
    QRect preview() const { return m_preview; }
    // Painting handed to a callback (overlay coordinates, full opacity; the overlay applies its alpha).
    using DrawCallback = std::function<void(QPainter &, QSize)>;
    void setDrawCallback(DrawCallback draw);

    // The one-shot timer: callback after interval milliseconds; a new start replaces the old one.
    void startOneShot(int interval, std::function<void()> callback);
    void stopOneShot();
    bool oneShotActive() const { return m_oneShot.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit TfGuideForm(QWidget *parent = nullptr);
    void checkButton();

    int m_alpha = 160;
    QRect m_preview;
    QColor m_fill;
    QColor m_edge;
    DrawCallback m_draw;
    QPoint m_origin;
    QTimer m_oneShot;
    QTimer m_hideTimer;
    std::function<void()> m_callback;
    ButtonProbe m_buttons;
};
