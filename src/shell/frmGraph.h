// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the canvas pctFigure at the top left, the file-name label, and the menu bar
// from which every command and dialog is reached.
#pragma once

#include "Canvas.h"
#include "CanvasMenu.h"
#include "DocumentLifecycle.h"
#include "DrawCommand.h"
#include "History.h"
#include "MenuState.h"
#include "Module1.h"
#include "PaperView.h"
#include "ParameterControl.h"
#include "RecoveryKeeper.h"
#include "PlaneRenderer.h"
#include "ShapeDialogs.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class PictureBox;
class GraphInfoWindow;
class GraphViewWindow;
class ParameterPanel;
class QAction;
class QLabel;
class QMenu;
struct AppState;

class frmGraph : public QMainWindow,
                 public DocumentWindow,
                 public DrawListener,
                 public RecoveryWindow,
                 public ParameterHost {
    Q_OBJECT
public:
    explicit frmGraph(AppState& state, QWidget* parent = nullptr);
    ~frmGraph() override;

    Canvas& canvas() { return canvas_; }
    History& history() { return history_; }
    ShapeDialogs& shapeDialogs() { return dialogs_; }
    // The graph information window while it is open, else null.
    GraphInfoWindow* graphInfo() const;
    // The large view while it exists (it is kept when closed), else null.
    GraphViewWindow* graphView() const;
    // The パラメータ panel while it is open, else null; what it does to the document.
    ParameterPanel* parameterPanel() const;
    ParameterControl& parameterControl() { return *parameters_; }

    // From now on keeps a recovery copy of unsaved drawings, and offers one that an earlier run
    // left behind once the window is shown. Calling it again returns the same keeper.
    RecoveryKeeper* keepRecoveryCopies();

    // MainWindowPort and RecoveryWindow
    QString fileLabel() const override;
    bool isShown() const override;
    bool holdsUnsavedDrawing() const override;
    void setFileLabel(const QString& text) override;
    // The menus show the document's course as it is now.
    void courseChanged() override;

    // What the menus show.
    MenuMarks menuMarks() const;
    bool menuEnabled(MenuItem item) const;

signals:
    // After every command that may have changed the document: a draw, undo, redo, グラフの消去,
    // 新規グラフ, an open or a restore. Views of the document (the graph records, the canvas's
    // description) and the recovery copy follow it.
    void drawingChanged();

public:

    // DrawListener: a completed draw command makes clear and overwrite save usable, and is a step
    // of the history.
    void drawStarting() override;
    void graphDrawn() override;
    void drawEnded() override;

    // ParameterHost
    void parameterMoved() override;
    void parametersChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // DocumentWindow
    void ask(const QString& text, const QString& title, MessageButtons buttons,
             std::function<void(MessageAnswer)> answered) override;
    void runSaveDialog(std::function<void(bool wrote)> done) override;
    void runOpenDialog() override;
    // RecoveryWindow: the restore question and what failed, in message boxes.
    void askRestore(std::function<void(RestoreAnswer)> answered) override;
    void tellCopyRefused(FileProblem problem, const QString& movedTo) override;
    void tellCopyFails(const QString& reason) override;
    void eraseDrawing() override;
    void removeBackground() override;

    // A document command may change the document: drawingChanged follows it. A view command
    // (print, copy, the about box) does not.
    enum class Command { Document, View };
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     void (frmGraph::*handler)(), Command kind = Command::Document);
    void connectCommand(QAction* item, void (frmGraph::*handler)(), Command kind);
    // The end of a document command that waited for a dialog: the drawing may have changed.
    void commandEnded();
    void addShapeItem(QMenu* menu, MenuItem item, const QString& name, const QString& caption,
                      Shape shape);
    void addSeparator(QMenu* menu, const QString& name);
    QAction*& action(MenuItem item);
    QAction* action(MenuItem item) const;

    void Form_Load();
    void menuNew_Click();
    void menuOpen_Click();
    void menuUpon_Click();
    void menuSave_Click();
    void menuClear_Click();
    void menuPrint_Click();
    // The message box of a print that failed.
    void tellPrintFailure(const QString& text);
    void menuExit_Click();
    void menuOpt_Click();
    void menuAbout_Click();
    void shapeItem_Click(MenuItem item, Shape shape);
    void menuUndo_Click();
    void menuRedo_Click();
    void menuCopy_Click();
    void menuExport_Click();
    void menuFittedPrint_Click();

    // The plane as the paper outputs draw it: the options in force, the graph records and the
    // opened picture.
    PlaneScene planeScene() const;
    // The large view as the paper outputs may take it, where it was opened in this run.
    std::optional<LargeView> largeView() const;

    void menuInfo_Click();
    void menuParameters_Click();
    // 図に書き込む of the graph information: the key points and intersections marked on the
    // canvas as one step of the history.
    void writePointMarks();
    // 大きく表示: the window グラフの表示, made at its first opening and kept.
    void menuView_Click();

    // Runs after every undo and redo, once the canvas and the state are back: drawnFlag follows
    // whether the canvas is at the saved point, and the menus the course.
    void historyMoved();
    // The menu bar's items and the canvas menu as the document's course and the history say.
    void refreshMenus();
    void updateCanvasMenu();

    // Ends the program at once: every window closes, no further prompt.
    void EndProgram();
    // Closes the shape dialogs and the graph information as the main window closes.
    void closeViews();

    AppState& state_;
    Canvas canvas_;
    Module1 module_;
    DrawContext context_;
    ShapeDialogs dialogs_;
    PictureBox* pctFigure_ = nullptr;
    QLabel* lblFileName_ = nullptr;
    std::array<QAction*, kMenuItemCount> items_{};
    std::unique_ptr<CanvasMenu> canvasMenu_;
    // After the canvas menu, so that the stack, emptied as it goes, still finds the menu.
    History history_{state_, canvas_};
    bool ending_ = false;
    bool askingToClose_ = false;  // the close's question is open
    RecoveryKeeper* recovery_ = nullptr;
    QPointer<GraphInfoWindow> info_;
    QPointer<GraphViewWindow> view_;
    std::unique_ptr<ParameterControl> parameters_;
    QPointer<ParameterPanel> panel_;
};
