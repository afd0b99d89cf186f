#pragma once
// The pointer level of the caption bar. A window button or item under the pointer is hot; a left press on one
// draws it pressed and is not passed on; releasing over the same one acts (minimise, maximise or restore,
// close, help, the item's OnClick, the extra command). Presses on the caption and the frame go on to the
// sub-window, which moves and sizes itself. Leaving the window clears the hot state.
#include "controls/TrCustomThemeQAT.h"

class TrCustomMouseQAT : public TrCustomThemeQAT {
    Q_OBJECT
public:
    using TrCustomThemeQAT::TrCustomThemeQAT;

    // The part under the pointer and the pressed part (Nowhere for none); item indexes for items, else -1.
    lumo::CaptionHit hotHit() const { return m_hot; }
    lumo::CaptionHit downHit() const { return m_down; }

protected:
    bool subWindowEvent(QMdiSubWindow *sub, QEvent *event) override;
    TQATButtonState buttonState(lumo::CaptionHit button) const override;
    TQATButtonState itemState(int index) const override;

private:
    bool pressable(lumo::CaptionHit hit, int item) const;
    void setHot(lumo::CaptionHit hit, int item);
    void act(QMdiSubWindow *sub, lumo::CaptionHit hit, int item);

    lumo::CaptionHit m_hot = lumo::CaptionHit::Nowhere;
    int m_hotItem = -1;
    lumo::CaptionHit m_down = lumo::CaptionHit::Nowhere;
    int m_downItem = -1;
};
