// The dialog frmTriFunction ("三次関数のグラフ").
#pragma once

#include "ShapeDialog.h"

class frmTriFunction : public ShapeDialog {
    Q_OBJECT
public:
    frmTriFunction(DrawContext& context, QWidget* parent);
};
