#include "frmCircle.h"

frmCircle::frmCircle(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmCircle"), QStringLiteral("円の描画"), 2265, 2340, parent)
{
}
