// The dialog frmMonoFunction ("一次関数のグラフ").
#pragma once

#include "ShapeDialog.h"

class frmMonoFunction : public ShapeDialog {
    Q_OBJECT
public:
    frmMonoFunction(DrawContext& context, QWidget* parent);
};
