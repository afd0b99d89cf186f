#pragma once
// A single-line edit box for a floating-point number with an arrow pair at its right end. It filters
// keystrokes to number characters, steps the value by a fixed increment with the arrows or the Up and Down
// keys, keeps the value inside optional limits and shows it with at most three decimals in the locale's form.
#include <QLineEdit>

#include <optional>

class TrSpinButton;

class TrFloatSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 15;

    explicit TrFloatSpinEdit(QWidget *parent = nullptr);

    // The number in the text (the locale's form); text that is no number reads as 0.
    double Value() const;
    // The number in the text, or nothing when the text holds none (blank, a lone sign).
    std::optional<double> number() const;
    // Clamps the value and shows it as "0.###"; a value that is not a finite number leaves the box blank.
    void setValue(double v);
    double MinValue() const { return m_minValue; }
    void setMinValue(double v) { m_minValue = v; }
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double v) { m_maxValue = v; }
    double Increment() const { return m_increment; }
    void setIncrement(double v) { m_increment = v; }
    bool EditorEnabled() const { return m_editorEnabled; }
    void setEditorEnabled(bool v);
    bool IntegerOnly() const { return m_integerOnly; }
    // A new value truncates Value toward zero and truncates Increment (1 when that gives 0).
    void setIntegerOnly(bool v);
    // A blank box stays blank on Enter and on leaving (it means "no value"); off by default, where both write
    // the value 0 into a blank box.
    bool AllowBlank() const { return m_allowBlank; }
    void setAllowBlank(bool v) { m_allowBlank = v; }
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool v) { m_autoSelect = v; }
    bool ReadOnly() const { return isReadOnly(); }
    void setReadOnlyValue(bool v) { setReadOnly(v); }
    int MaxLength() const { return maxLength(); }
    TrSpinButton *Button() const { return m_button; }

    // Limits: with MaxValue == MinValue a value passes unchanged.
    double clampValue(double v) const;
    // Value + Increment (or - Increment), a beep instead when read-only; onSpinButtonClick follows in both
    // cases.
    void stepUp();
    void stepDown();
    // Whether a typed character may reach the box.
    bool acceptsChar(QChar c) const;
    // The "0.###" form of a value with the locale's decimal separator.
    QString formatValue(double v) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void onSpinButtonClick(TrFloatSpinEdit *sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool handleSign(QChar c);
    void enterPressed();
    bool keptBlank() const;
    void placeButton();
    int minimumHeight() const;
    QChar decimalSeparator() const;

    TrSpinButton *m_button;
    double m_minValue = 0;
    double m_maxValue = 0;
    double m_increment = 0.5;
    bool m_editorEnabled = true;
    bool m_integerOnly = false;
    bool m_autoSelect = true;
    bool m_allowBlank = false;
};
