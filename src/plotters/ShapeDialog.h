// The common frame of the six shape dialogs: the pale fixed dialog at the screen's corner, sized
// by its client area in twips, with the draw context it works on.
#pragma once

#include "DrawCommand.h"

#include <QDialog>

class ShapeDialog : public QDialog {
    Q_OBJECT
public:
    ShapeDialog(DrawContext& context, const QString& name, const QString& caption,
                int clientWidthTwips, int clientHeightTwips, QWidget* parent);

protected:
    DrawContext& context_;
};
