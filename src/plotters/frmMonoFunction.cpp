#include "frmMonoFunction.h"

frmMonoFunction::frmMonoFunction(DrawContext& context, QWidget* parent)
    : ShapeDialog(context, QStringLiteral("frmMonoFunction"), QStringLiteral("一次関数のグラフ"), 4800, 1635, parent)
{
}
