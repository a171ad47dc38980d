// The dialog frmCircle ("円の描画").
#pragma once

#include "ShapeDialog.h"

class frmCircle : public ShapeDialog {
    Q_OBJECT
public:
    frmCircle(DrawContext& context, QWidget* parent);
};
