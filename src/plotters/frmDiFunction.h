// The dialog frmDiFunction ("二次関数のグラフ").
#pragma once

#include "ShapeDialog.h"

class frmDiFunction : public ShapeDialog {
    Q_OBJECT
public:
    frmDiFunction(DrawContext& context, QWidget* parent);
};
