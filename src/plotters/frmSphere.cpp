#include "frmSphere.h"

frmSphere::frmSphere(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmSphere"), QStringLiteral("楕円の描画"), 4635, 1515, parent)
{
}
