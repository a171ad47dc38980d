#include "frmDiFunction.h"

frmDiFunction::frmDiFunction(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmDiFunction"), QStringLiteral("二次関数のグラフ"), 4320, 1770, parent)
{
}
