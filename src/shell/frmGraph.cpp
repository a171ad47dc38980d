#include "frmGraph.h"

#include "AppState.h"
#include "Forms.h"
#include "PictureBox.h"

#include <QLabel>

frmGraph::frmGraph(AppState& state, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      module_(state, canvas_),
      context_{state, module_, canvas_, this},
      dialogs_(context_, this)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("Kurvio Ver1.2"));
    module_.setDialogCloser(&dialogs_);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    forms::SetPaleBackground(client);
    client->setFont(forms::UiFont(11.25));
    client->setFixedSize(forms::Px(4830), forms::Px(5235));
    setCentralWidget(client);

    pctFigure_ = new PictureBox(canvas_, client);
    pctFigure_->move(0, 0);
    lblFileName_ = forms::MakeLabel(client, QStringLiteral("lblFileName"), QString(),
                                    QRect(0, 4920, 2655, 255), 11.25);
    Form_Load();
}

void frmGraph::Form_Load()
{
    AssignStartValues(state_);
}

void frmGraph::graphDrawn()
{
}
