#pragma once
// A page of the ribbon: its groups side by side from the left, with scroll buttons when they do not fit.
#include "controls/RibbonTypes.h"
#include "controls/TrCustomRibbonControl.h"

#include <QColor>
#include <QString>
#include <vector>

class TrRibbonGroup;
class TrRibbonGroupScrollButton;

class TrRibbonPage : public TrCustomRibbonControl {
    Q_OBJECT
public:
    explicit TrRibbonPage(QWidget *parent = nullptr);

    // The tab text.
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor EdgeColor() const { return m_edgeColor; }
    void setEdgeColor(const QColor &color);
    // Fill of the page and of the selected tab's lines; invalid is none (then Color fills the page).
    QColor PageColor() const { return m_pageColor; }
    void setPageColor(const QColor &color);
    QColor Color() const { return m_color; }
    void setColor(const QColor &color);
    bool TabVisible() const { return m_tabVisible; }
    void setTabVisible(bool visible);

    TrRibbonGroup *addGroup(const QString &caption);
    // The visible groups in their order on the page.
    std::vector<TrRibbonGroup *> groups() const;

    int groupOffset() const { return FGroupOffset; }
    int groupWidth() const { return fGroupWidth; }
    TrRibbonGroupScrollButton *leftScrollButton() const { return m_left; }
    TrRibbonGroupScrollButton *rightScrollButton() const { return m_right; }
    void scrollTo(TrRibbonScrollDirection direction);

    // Places the groups now.
    void alignGroups();
    void endUpdate() override;

signals:
    void tabVisibleChanged(TrRibbonPage *page);
    void captionChanged(TrRibbonPage *page);

protected:
    bool event(QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QColor fillColor() const;

    QString m_caption;
    QColor m_edgeColor;
    QColor m_pageColor;
    QColor m_color;
    bool m_tabVisible = true;
    int FGroupOffset = 0;
    int fGroupWidth = 0;
    bool m_aligning = false;
    TrRibbonGroupScrollButton *m_left = nullptr;
    TrRibbonGroupScrollButton *m_right = nullptr;
};
