// The main window: the canvas pctFigure at the top left, the file-name label, and the menus.
#pragma once

#include "Canvas.h"
#include "DrawCommand.h"
#include "Module1.h"
#include "ShapeDialogs.h"

#include <QMainWindow>

class PictureBox;
class QLabel;
struct AppState;

class frmGraph : public QMainWindow, public DrawListener {
    Q_OBJECT
public:
    explicit frmGraph(AppState& state, QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }
    ShapeDialogs& shapeDialogs() { return dialogs_; }

    void graphDrawn() override;

private:
    void Form_Load();

    AppState& state_;
    Canvas canvas_;
    Module1 module_;
    DrawContext context_;
    ShapeDialogs dialogs_;
    PictureBox* pctFigure_ = nullptr;
    QLabel* lblFileName_ = nullptr;
};
