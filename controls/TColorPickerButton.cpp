/*
 * Paints a button that shows one colour and opens a popup palette to change it. A mouse press or
 * key calls showPalette, which builds a new popup from the button's present colours and spacing
 * and places it on the screen. An entry of the popup closes it and then calls back into the
 * button, where the default, standard and custom choices all end in choose, the one place that
 * emits OnChange. The popup deletes itself on closing, and the button's QPointer then turns null.
 */
#include "controls/TColorPickerButton.h"

#include "controls/ControlColor.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kSwatchSize = 18;
constexpr int kArrowWidth = 14;
constexpr int kFaceHeight = 22;
constexpr int kFaceWidth = 44;
constexpr int kFaceMinWidth = 36;
constexpr int kColumns = 8;

// A light fill gets a darker shade of itself as its frame; a dark fill gets a fixed grey, because
// a darker shade would hardly show against it.
QColor frameColor(const QColor &fill)
{
    return fill.lightness() > 128 ? fill.darker(170) : QColor(Qt::darkGray);
}

QIcon swatchIcon(std::uint32_t color, int size)
{
    QPixmap pixmap(size, size);
    const QColor fill = lumo::controlColor(color);
    pixmap.fill(fill);
    QPainter painter(&pixmap);
    painter.setPen(frameColor(fill));
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so size - 1
    // keeps them inside the pixmap.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pixmap);
}

std::optional<QColor> askColorDialog(const QColor &present, QWidget *parent)
{
    const QColor chosen =
        QColorDialog::getColor(present, parent, QCoreApplication::translate("TColorPickerButton", "Custom"));
    // The dialog answers an invalid colour when it is cancelled; chooseCustom then leaves the
    // selection alone.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace

// ---- the button
// ---------------------------------------------------------------------------------------------

TColorPickerButton::TColorPickerButton(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Maximum makes the size hint the upper limit of the width, while a layout may still shrink
    // the button to minimumSizeHint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

TColorPickerButton::~TColorPickerButton()
{
    // The pointer is null if the palette has closed and deleted itself, and deleting null does
    // nothing.
    delete m_popup;
}

const std::vector<std::uint32_t> &TColorPickerButton::paletteColors()
{
    // Forty colours, dark to light, in eight hue columns; values 0x00BBGGRR.
    static const std::vector<std::uint32_t> colors{
        0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333, //
        0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080, //
        0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x969696, //
        0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0, //
        0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
    };
    return colors;
}

void TColorPickerButton::setSelectionColor(std::uint32_t color)
{
    if (m_selection == color)
        return;
    m_selection = color;
    update();
}

void TColorPickerButton::setPreviewHeight(int height)
{
    m_previewHeight = std::max(0, height);
    // sizeHint depends on the preview height, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void TColorPickerButton::choose(std::uint32_t color)
{
    if (color == m_selection)
        return;
    m_selection = color;
    update();
    // Emitted after m_selection is stored, so a handler that reads SelectionColor() gets the new
    // colour.
    emit OnChange(this);
}

void TColorPickerButton::chooseCustom()
{
    // The local copy stays intact if setCustomColorChooser is called while the chooser is still
    // running.
    const CustomColorChooser chooser = m_chooseCustom ? m_chooseCustom : askColorDialog;
    if (const std::optional<QColor> color = chooser(lumo::controlColor(m_selection), this))
        choose(lumo::controlColorValue(*color));
}

void TColorPickerButton::showPalette()
{
    // At most one palette exists per button: one left from an earlier call goes before the new one
    // is built.
    delete m_popup;
    m_popup = new TColorPalettePopup(this);
    // The height and width used for the placement below are only right once the layout has sized
    // the popup.
    m_popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // No room below puts the palette above the button. With the button's top at 1000, a height
        // of 30, a palette of 260 and a screen bottom of 1079, 1030 + 260 is too far, so y becomes
        // 740.
        if (at.y() + m_popup->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        // std::clamp needs a lower bound no greater than the upper one; the inner maximum ensures
        // that for a palette wider than the screen, which then starts at the left edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
    }
    m_popup->move(at);
    m_popup->show();
}

QSize TColorPickerButton::sizeHint() const
{
    // The face, a gap of 2 and the strip: the initial preview height of 6 gives 22 + 2 + 6 = 30.
    // Without a strip the gap goes too.
    return {kFaceWidth, kFaceHeight + (m_previewHeight > 0 ? 2 + m_previewHeight : 0)};
}

QSize TColorPickerButton::minimumSizeHint() const
{
    return {kFaceMinWidth, sizeHint().height()};
}

QRect TColorPickerButton::faceRect() const
{
    return {0, 0, width(), kFaceHeight};
}

QRect TColorPickerButton::previewRect() const
{
    if (m_previewHeight <= 0)
        return {};
    // Measured from the bottom edge, so height beyond the hint widens the gap and not the strip.
    return {0, height() - m_previewHeight, width(), m_previewHeight};
}

void TColorPickerButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton face;
    face.initFrom(this);
    face.rect = faceRect();
    if (m_hot && isEnabled())
        face.state |= QStyle::State_MouseOver;
    // The face looks pressed for as long as its palette is on screen.
    if (m_popup && m_popup->isVisible())
        face.state |= QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_PushButtonBevel, face);

    // A disabled button shows the plain button colour in both the face and the strip, hiding the
    // selection.
    const QColor fill = isEnabled() ? lumo::controlColor(m_selection) : palette().color(QPalette::Button);
    // Leaves 5 pixels on each side and the arrow's width at the right: a face of 44 by 22 has a
    // colour field of 20 by 12, and the minimum width of 36 still leaves 12 by 12.
    const QRect inner = faceRect().adjusted(5, 5, -5 - kArrowWidth, -5);
    painter.fillRect(inner, fill);
    painter.setPen(frameColor(fill));
    painter.drawRect(inner.adjusted(0, 0, -1, -1));

    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(faceRect().right() - kArrowWidth - 2, 0, kArrowWidth, kFaceHeight);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);

    if (const QRect strip = previewRect(); !strip.isEmpty()) {
        painter.fillRect(strip, fill);
        painter.setPen(frameColor(fill));
        painter.drawRect(strip.adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = faceRect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void TColorPickerButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        showPalette();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TColorPickerButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_F4:
        showPalette();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TColorPickerButton::enterEvent(QEnterEvent *event)
{
    // paintEvent reads this flag for the hover look; update() asks for the repaint that shows it.
    m_hot = true;
    update();
    QWidget::enterEvent(event);
}

void TColorPickerButton::leaveEvent(QEvent *event)
{
    m_hot = false;
    update();
    QWidget::leaveEvent(event);
}

// ---- the palette
// --------------------------------------------------------------------------------------------

TColorPalettePopup::TColorPalettePopup(TColorPickerButton *owner) : QWidget(owner, Qt::Popup)
{
    // Closing the popup schedules its deletion for later, so the handlers below can call close()
    // and still finish.
    setAttribute(Qt::WA_DeleteOnClose);
    const int spacing = owner->PopupSpacing();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(spacing, spacing, spacing, spacing);
    column->setSpacing(spacing);

    auto *defaultButton = new QPushButton(tr("Default"), this);
    defaultButton->setObjectName(QStringLiteral("paletteDefault"));
    defaultButton->setIcon(swatchIcon(owner->DefaultColor(), 12));
    connect(defaultButton, &QPushButton::clicked, this, [this, owner] {
        // Here and in the other entries the popup closes first, so it is gone from the screen
        // before an OnChange handler or the colour dialog runs. owner is captured by value and
        // does not depend on the popup.
        close();
        owner->chooseDefault();
    });
    column->addWidget(defaultButton);
    m_default = defaultButton;

    auto *grid = new QGridLayout;
    grid->setSpacing(spacing / 2);
    const std::vector<std::uint32_t> &colors = TColorPickerButton::paletteColors();
    for (int i = 0; i < int(colors.size()); ++i) {
        const std::uint32_t color = colors[std::size_t(i)];
        auto *swatch = new QToolButton(this);
        swatch->setAutoRaise(true);
        swatch->setCheckable(true);
        // Marks the present colour; a custom colour outside the palette leaves every swatch
        // unmarked.
        swatch->setChecked(color == owner->SelectionColor());
        swatch->setIcon(swatchIcon(color, kSwatchSize - 4));
        swatch->setIconSize(QSize(kSwatchSize - 4, kSwatchSize - 4));
        swatch->setFixedSize(kSwatchSize + 4, kSwatchSize + 4);
        const QColor qc = lumo::controlColor(color);
        swatch->setToolTip(qc.name(QColor::HexRgb).toUpper());
        connect(swatch, &QToolButton::clicked, this, [this, owner, color] {
            close();
            owner->choose(color);
        });
        // Fills row by row: index 13 lands in row 1, column 5. Appending in the same order keeps
        // swatch(index) in step with paletteColors().
        grid->addWidget(swatch, i / kColumns, i % kColumns);
        m_swatches.append(swatch);
    }
    column->addLayout(grid);

    auto *customButton = new QPushButton(tr("Custom"), this);
    customButton->setObjectName(QStringLiteral("paletteCustom"));
    connect(customButton, &QPushButton::clicked, this, [this, owner] {
        close();
        owner->chooseCustom();
    });
    column->addWidget(customButton);
    m_custom = customButton;
}

QWidget *TColorPalettePopup::swatch(int index) const
{
    // An index out of range answers nullptr, so callers must check before using the result.
    return index >= 0 && index < m_swatches.size() ? m_swatches[index] : nullptr;
}

void TColorPalettePopup::keyPressEvent(QKeyEvent *event)
{
    // Escape closes without calling the owner, so the selection stays and no change is reported.
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
