#pragma once
// A colour button: its face shows the selected colour beside a drop-down arrow, with a preview strip of the
// colour below the face. A click opens a palette of standard colours with a "Default" entry (the button's
// default colour) above it and a "Custom" entry below it, which asks for any colour. Choosing a colour
// different from the present one reports a change.
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TColorPalettePopup;

class TColorPickerButton : public QWidget {
    Q_OBJECT
public:
    // Asks the user for a colour, starting from the present one; nothing when cancelled.
    using CustomColorChooser = std::function<std::optional<QColor>(const QColor &present, QWidget *parent)>;

    explicit TColorPickerButton(QWidget *parent = nullptr);
    ~TColorPickerButton() override;

    // The selected colour as 0x00BBGGRR (red in the low byte). Setting it reports no change.
    std::uint32_t SelectionColor() const { return m_selection; }
    void setSelectionColor(std::uint32_t color);
    // The colour that "Default" selects.
    std::uint32_t DefaultColor() const { return m_default; }
    void setDefaultColor(std::uint32_t color) { m_default = color; }
    int PreviewHeight() const { return m_previewHeight; }
    void setPreviewHeight(int height);
    // Space between the palette's swatches and around them.
    int PopupSpacing() const { return m_popupSpacing; }
    void setPopupSpacing(int spacing) { m_popupSpacing = spacing; }
    // Replaces the colour dialog behind "Custom" (tests answer it themselves).
    void setCustomColorChooser(CustomColorChooser chooser) { m_chooseCustom = std::move(chooser); }

    // The standard colours of the palette, row by row (eight to a row).
    static const std::vector<std::uint32_t> &paletteColors();

    // Opens the palette under the button; the open palette, or nullptr.
    void showPalette();
    TColorPalettePopup *popup() const { return m_popup; }

    // What the palette entries do: select a colour, the default colour, or ask for a custom one. Each
    // reports a change when the colour differs from the present one.
    void choose(std::uint32_t color);
    void chooseDefault() { choose(m_default); }
    void chooseCustom();

    // The button is as wide as its size hint where there is room; a tight row may narrow its face down to
    // the minimum, which still shows the colour beside the arrow.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose a colour different from the present one.
    void OnChange(TColorPickerButton *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect faceRect() const;
    QRect previewRect() const;

    std::uint32_t m_selection = 0;
    std::uint32_t m_default = 0;
    int m_previewHeight = 6;
    int m_popupSpacing = 8;
    bool m_hot = false;
    QPointer<TColorPalettePopup> m_popup;
    CustomColorChooser m_chooseCustom;
};

// The palette that a colour button opens: "Default", the standard colours, "Custom". Closes on a choice,
// on Escape and on a click outside.
class TColorPalettePopup : public QWidget {
    Q_OBJECT
public:
    explicit TColorPalettePopup(TColorPickerButton *owner);

    // The swatch of a standard colour (index into TColorPickerButton::paletteColors()).
    QWidget *swatch(int index) const;
    QWidget *defaultEntry() const { return m_default; }
    QWidget *customEntry() const { return m_custom; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QWidget *> m_swatches;
    QWidget *m_default = nullptr;
    QWidget *m_custom = nullptr;
};
