#include "frmOpt.h"

#include "AppState.h"

frmOpt::frmOpt(AppState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("frmOpt"));
    setWindowTitle(QStringLiteral("オプション"));
}
