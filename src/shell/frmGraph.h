// The main window: the canvas pctFigure at the top left, the file-name label, and the menu bar
// from which every command and dialog is reached.
#pragma once

#include "Canvas.h"
#include "DocumentLifecycle.h"
#include "DrawCommand.h"
#include "Module1.h"
#include "ShapeDialogs.h"

#include <QMainWindow>

#include <array>

class PictureBox;
class QAction;
class QLabel;
class QMenu;
struct AppState;

class frmGraph : public QMainWindow, public DocumentWindow, public DrawListener {
    Q_OBJECT
public:
    explicit frmGraph(AppState& state, QWidget* parent = nullptr);
    ~frmGraph() override;

    Canvas& canvas() { return canvas_; }
    ShapeDialogs& shapeDialogs() { return dialogs_; }

    // MainWindowPort
    QString fileLabel() const override;
    void setFileLabel(const QString& text) override;
    void setMenuEnabled(MenuItem item, bool enabled) override;

    // DrawListener: a completed draw command makes clear and overwrite save usable.
    void graphDrawn() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // DocumentWindow
    MessageAnswer ask(const QString& text, const QString& title, MessageButtons buttons) override;
    bool runSaveDialog() override;
    void runOpenDialog() override;
    void eraseDrawing() override;
    void removeBackground() override;
    void setMenuChecked(MenuItem item, bool checked) override;

    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     void (frmGraph::*handler)());
    void addShapeItem(QMenu* menu, MenuItem item, const QString& name, const QString& caption,
                      Shape shape);
    void addSeparator(QMenu* menu, const QString& name);
    QAction*& action(MenuItem item);

    void Form_Load();
    void menuNew_Click();
    void menuOpen_Click();
    void menuUpon_Click();
    void menuSave_Click();
    void menuClear_Click();
    void menuPrint_Click();
    void menuExit_Click();
    void menuOpt_Click();
    void menuAbout_Click();
    void shapeItem_Click(MenuItem item, Shape shape);

    // Ends the program at once: every window closes, no further prompt.
    void EndProgram();

    AppState& state_;
    Canvas canvas_;
    Module1 module_;
    DrawContext context_;
    ShapeDialogs dialogs_;
    PictureBox* pctFigure_ = nullptr;
    QLabel* lblFileName_ = nullptr;
    std::array<QAction*, 11> items_{};
    bool ending_ = false;
};
