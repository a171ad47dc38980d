// The dialog frmSphere ("楕円の描画").
#pragma once

#include "ShapeDialog.h"

class frmSphere : public ShapeDialog {
    Q_OBJECT
public:
    frmSphere(DrawContext& context, QWidget* parent);
};
