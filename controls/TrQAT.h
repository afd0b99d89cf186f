#pragma once
// The caption bar component that forms own: every chart window creates one with itself as owner, sets
// ActivateMDI and Activate.
#include "controls/TrCustomMouseQAT.h"

class TrQAT : public TrCustomMouseQAT {
    Q_OBJECT
public:
    explicit TrQAT(QWidget *owner) : TrCustomMouseQAT(owner) {}
};
