#include "frmX.h"

frmX::frmX(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmX"), QStringLiteral("x = hのグラフ"), 2265, 1500, parent)
{
}
