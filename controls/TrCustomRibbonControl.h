#pragma once
// Common base of every ribbon widget: it registers itself in the program-wide list of ribbon controls while
// it lives, carries the user's Data pointer and the layout suspension of beginUpdate / endUpdate.
#include <QObject>
#include <QWidget>
#include <vector>

class TrCustomRibbonControl : public QWidget {
    Q_OBJECT
public:
    explicit TrCustomRibbonControl(QWidget *parent = nullptr);
    ~TrCustomRibbonControl() override;

    // Every ribbon control alive, in creation order.
    static const std::vector<TrCustomRibbonControl *> &registeredControls();

    QObject *Data() const { return fData; }
    void setData(QObject *data) { fData = data; }

    bool mouseInControl() const { return FMouseInControl; }

    // Whether the control wants pointer-leave notifications of its own (none here).
    virtual bool wantsMouseLeave() const { return false; }
    // A theme change: repaint.
    virtual void changeTheme();
    // Layout is suspended until endUpdate; groups and pages lay out again then.
    virtual void beginUpdate();
    virtual void endUpdate();
    bool isUpdating() const { return bBeginUpdate; }

    // Let the background be erased before painting (false: the control paints every pixel itself).
    bool bUseEraseBkGnd = false;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

    bool bBeginUpdate = false;
    QObject *fData = nullptr;
    bool FMouseInControl = false;
};
