#pragma once
// The optional leftmost tab of the ribbon that opens a file menu.
#include "controls/RibbonTypes.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include <QMenu>
class TrRibbon;

class TrRibbonFileMenu : public QObject {
    Q_OBJECT
public:
    explicit TrRibbonFileMenu(QObject *parent = nullptr);

    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QMenu *PopupMenu() const { return m_menu; }
    void setPopupMenu(QMenu *menu) { m_menu = menu; }

    QColor TabColor, TabFontColor, TabHotColor, TabHotFontColor, TabDownColor, TabDownFontColor;

    // Optional: answers the colour of the tab (background or font) for the given state instead of the fields.
    std::function<QColor(TrRibbonFileMenuColor which, bool hot, bool down)> OnColor;

    // The colour of the tab for a state, from OnColor when set.
    QColor colorFor(TrRibbonFileMenuColor which, bool hot, bool down) const;

signals:
    void clicked(TrRibbon *sender);
    void changed();

private:
    bool m_visible = false;
    QString m_caption = QStringLiteral("File");
    QPointer<QMenu> m_menu;
};
