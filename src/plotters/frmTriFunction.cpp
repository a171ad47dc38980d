#include "frmTriFunction.h"

frmTriFunction::frmTriFunction(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmTriFunction"), QStringLiteral("三次関数のグラフ"), 4920, 1650, parent)
{
}
