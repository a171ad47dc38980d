// The options dialog: display options, domain entry, dotted continuation and the magnification.
#pragma once

#include <QDialog>

struct AppState;

class frmOpt : public QDialog {
    Q_OBJECT
public:
    frmOpt(AppState& state, QWidget* parent);

private:
    AppState& state_;
};
