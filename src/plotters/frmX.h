// The dialog frmX ("x = hのグラフ").
#pragma once

#include "ShapeDialog.h"

class frmX : public ShapeDialog {
    Q_OBJECT
public:
    frmX(DrawContext& context, QWidget* parent);
};
