#pragma once
// The program's popup menu look: a light menu with an icon strip at the left, a warm gradient under the item
// under the pointer, right-aligned shortcut texts, and two kinds of items chosen by the caption: section
// headers
// ("-Close" shows "Close" in bold) and divider lines ("-" separator, "--" thin divider, "---" double
// divider). Switched on once for the whole application; every menu polished afterwards is drawn this way too.
#include <QProxyStyle>
#include <QString>

class QMenu;

namespace lumo {

// What an item's caption makes of it.
enum class MenuItemKind { Ordinary, Separator, Header, ThinDivider, DoubleDivider };
MenuItemKind menuItemKind(const QString &caption);
// Height of an item of that kind, in pixels.
int menuItemHeight(MenuItemKind kind);

// The drawing: a proxy over the application's style that takes over everything a popup menu paints.
class PopupMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    PopupMenuStyle();

    // The style's colour table (0x00BBGGRR values), index 0 .. 22.
    static QColor color(int index);

    // While not drawing, menus that carry the style look as the application's style draws them.
    bool drawing() const { return m_drawing; }
    void setDrawing(bool on) { m_drawing = on; }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    bool m_drawing = false;
};

} // namespace lumo

// The application-wide list of popup menus: while active, every menu is given the popup style when it is
// polished (menus created later included); forcedActive switches all existing menus at once.
class TrPopupList : public QObject {
    Q_OBJECT
public:
    // The one list of the application, created by installPopupStyle; null before.
    static TrPopupList *instance();

    bool Active() const { return m_active; }
    void setActive(bool active);
    bool Forced() const { return m_forced; }
    // Switches every existing menu to the style (true) or back to the application's style (false).
    void forcedActive(bool forced);
    lumo::PopupMenuStyle *style() const { return m_style; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend void installPopupStyle(QWidget *form);
    explicit TrPopupList(QObject *parent);
    void apply(QMenu *menu, bool on);

    lumo::PopupMenuStyle *m_style;
    bool m_active = false;
    bool m_forced = false;
};

// Installs the application-wide list once (the form's main menu bar, if any, is left to the application's
// style: the program has none).
void installPopupStyle(QWidget *form = nullptr);
// Installs the list when needed, sets Active; with `all`, also forcedActive(active).
void setPopupStyle(bool active, bool all);
