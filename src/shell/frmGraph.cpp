// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmGraph.h"

#include "AppState.h"
#include "CanvasDescription.h"
#include "FileCommands.h"
#include "FileMessages.h"
#include "FormulaText.h"
#include "Forms.h"
#include "MarkLayer.h"
#include "MenuBarFit.h"
#include "ModalDialog.h"
#include "PaperCommands.h"
#include "ParameterPanel.h"
#include "PictureBox.h"
#include "PointMarks.h"
#include "ProgramIcon.h"
#include "WindowManager.h"
#include "frmAbout.h"
#include "GraphInfoWindow.h"
#include "GraphViewWindow.h"
#include "frmOpt.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStandardPaths>

#include <memory>

namespace {

std::size_t Slot(MenuItem item) { return static_cast<std::size_t>(item); }

}  // namespace

frmGraph::frmGraph(AppState& state, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      module_(state, canvas_),
      context_{state, module_, canvas_, this},
      dialogs_(context_, this, window_manager::SetTransientFor)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("Kurvio Ver1.2"));
    setWindowIcon(ProgramIcon());
    setFont(forms::UiFont(11.25));
    module_.setDialogCloser(&dialogs_);
    window_manager::ReturnFocusOnClose(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    forms::SetPaleBackground(client);
    forms::SetClientSize(client, 4830, 5235);
    setCentralWidget(client);

    pctFigure_ = new PictureBox(canvas_, client);
    pctFigure_->move(0, 0);
    lblFileName_ = forms::MakeLabel(client, QStringLiteral("lblFileName"), QString(),
                                    QRect(0, 4920, 2655, 255), 11.25);
    buildMenus();
    canvasMenu_ = std::make_unique<CanvasMenu>(this, pctFigure_);
    connectCommand(canvasMenu_->undo(), &frmGraph::menuUndo_Click, Command::Document);
    connectCommand(canvasMenu_->redo(), &frmGraph::menuRedo_Click, Command::Document);
    connectCommand(canvasMenu_->copy(), &frmGraph::menuCopy_Click, Command::View);
    connectCommand(canvasMenu_->exportPlane(), &frmGraph::menuExport_Click, Command::View);
    connectCommand(canvasMenu_->fittedPrint(), &frmGraph::menuFittedPrint_Click, Command::View);
    connectCommand(canvasMenu_->info(), &frmGraph::menuInfo_Click, Command::View);
    connectCommand(canvasMenu_->largeView(), &frmGraph::menuView_Click, Command::View);
    parameters_ = std::make_unique<ParameterControl>(state_, canvas_, history_, *this);
    connectCommand(canvasMenu_->parameters(), &frmGraph::menuParameters_Click, Command::View);
    connect(&history_.stack(), &QUndoStack::indexChanged, this, &frmGraph::updateCanvasMenu);
    // Screen readers hear what the canvas shows, after every change of the document.
    const auto describeCanvas = [this] {
        const std::optional<double> fixed =
            state_.scaleFixed.isOn() ? std::optional(state_.scaleFactor) : std::nullopt;
        pctFigure_->describe(DescribeCanvas(
            {state_.graphRecords, canvas_.hasBackground(), fixed}, FormulaText));
    };
    connect(this, &frmGraph::drawingChanged, this, describeCanvas);
    lblFileName_->setAccessibleDescription(QStringLiteral("ファイル名"));

    adjustSize();
    setFixedSize(size());
    window_manager::CentreOnScreen(this);
    Form_Load();
    describeCanvas();
}

frmGraph::~frmGraph()
{
    // The panel works on the parameters' control, a member.
    delete panel_.data();
    // The views work on the canvas, a member, which dies before the base class would delete its
    // child widgets: they go first (and the shape dialogs go with the member that owns them).
    delete view_;
    delete centralWidget();
}

QAction*& frmGraph::action(MenuItem item)
{
    return items_[Slot(item)];
}

QAction* frmGraph::action(MenuItem item) const
{
    return items_[Slot(item)];
}

QAction* frmGraph::addItem(QMenu* menu, const QString& name, const QString& caption,
                           void (frmGraph::*handler)(), Command kind)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    connectCommand(item, handler, kind);
    return item;
}

void frmGraph::commandEnded()
{
    // What a document command's dialog did shows as the command's own change did.
    if (!ending_) {
        emit drawingChanged();
    }
}

void frmGraph::connectCommand(QAction* item, void (frmGraph::*handler)(), Command kind)
{
    if (kind == Command::Document) {
        connect(item, &QAction::triggered, this, [this, handler] {
            // A value's move under way ends as a step before the command.
            parameters_->finish();
            (this->*handler)();
            emit drawingChanged();
        });
    } else {
        connect(item, &QAction::triggered, this, handler);
    }
}

void frmGraph::addShapeItem(QMenu* menu, MenuItem item, const QString& name,
                            const QString& caption, Shape shape)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setCheckable(true);
    connect(entry, &QAction::triggered, this, [this, item, shape] {
        parameters_->finish();
        shapeItem_Click(item, shape);
        emit drawingChanged();
    });
    action(item) = entry;
}

void frmGraph::addSeparator(QMenu* menu, const QString& name)
{
    menu->addSeparator()->setObjectName(name);
}

void frmGraph::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Menus take the desktop's menu font size, not the window's, as menus of such forms do; at
    // the window's size the bar would not fit its four entries on one line.
    const QFont font = forms::UiFont(9);
    bar->setFont(font);
    FitMenuBar(bar);
    auto addMenu = [&](const QString& name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(name);
        menu->setFont(font);
        return menu;
    };

    QMenu* menuFile = addMenu(QStringLiteral("menuFile"), QStringLiteral("ファイル(&F)"));
    addItem(menuFile, QStringLiteral("menuNew"), QStringLiteral("新規グラフ(&N)"),
            &frmGraph::menuNew_Click);
    addItem(menuFile, QStringLiteral("menuOpen"), QStringLiteral("ファイルを開く(&O)"),
            &frmGraph::menuOpen_Click);
    addSeparator(menuFile, QStringLiteral("menuLine2"));
    action(MenuItem::Upon) = addItem(menuFile, QStringLiteral("menuUpon"),
                                     QStringLiteral("上書き保存(&U)"), &frmGraph::menuUpon_Click);
    action(MenuItem::Save) = addItem(menuFile, QStringLiteral("menuSave"),
                                     QStringLiteral("名前をつけて保存(&S)"),
                                     &frmGraph::menuSave_Click);
    action(MenuItem::Clear) = addItem(menuFile, QStringLiteral("menuClear"),
                                      QStringLiteral("グラフの消去(&C)"),
                                      &frmGraph::menuClear_Click);
    action(MenuItem::Print) = addItem(menuFile, QStringLiteral("menuPrint"),
                                      QStringLiteral("印刷(&P)"), &frmGraph::menuPrint_Click,
                                      Command::View);
    addSeparator(menuFile, QStringLiteral("menuLine"));
    addItem(menuFile, QStringLiteral("menuExit"), QStringLiteral("終了(&X)"),
            &frmGraph::menuExit_Click);

    QAction* menuOpt = bar->addAction(QStringLiteral("オプション(&O)"));
    menuOpt->setObjectName(QStringLiteral("menuOpt"));
    connectCommand(menuOpt, &frmGraph::menuOpt_Click, Command::Document);
    action(MenuItem::Opt) = menuOpt;

    QMenu* menuArticle = addMenu(QStringLiteral("menuArticle"), QStringLiteral("グラフの描画(&A)"));
    addShapeItem(menuArticle, MenuItem::MonoFunction, QStringLiteral("menuMonoFunction"),
                 QStringLiteral("一次関数(&M)"), Shape::MonoFunction);
    addShapeItem(menuArticle, MenuItem::DiFunction, QStringLiteral("menuDiFunction"),
                 QStringLiteral("二次関数(&D)"), Shape::DiFunction);
    addShapeItem(menuArticle, MenuItem::TriFunction, QStringLiteral("menuTriFunction"),
                 QStringLiteral("三次関数(&T)"), Shape::TriFunction);
    addShapeItem(menuArticle, MenuItem::X, QStringLiteral("menuX"), QStringLiteral("x = h(&K)"),
                 Shape::X);
    addSeparator(menuArticle, QStringLiteral("区切り線2"));
    addShapeItem(menuArticle, MenuItem::Circle, QStringLiteral("menuCircle"),
                 QStringLiteral("円(&C)"), Shape::Circle);
    addShapeItem(menuArticle, MenuItem::Sphere, QStringLiteral("menuSphere"),
                 QStringLiteral("楕円(&S)"), Shape::Sphere);

    QMenu* menuHelp = addMenu(QStringLiteral("menuHelp"), QStringLiteral("ヘルプ(&H)"));
    addItem(menuHelp, QStringLiteral("menuAbout"), QStringLiteral("バージョン情報(&A)"),
            &frmGraph::menuAbout_Click, Command::View);
}

void frmGraph::Form_Load()
{
    // Nothing begun: only 新規グラフ, ファイルを開く, 終了 and バージョン情報 can be chosen.
    state_.course = DocumentCourse();
    refreshMenus();
    AssignStartValues(state_);
    history_.restart();
}

QString frmGraph::fileLabel() const
{
    return lblFileName_->text();
}

void frmGraph::setFileLabel(const QString& text)
{
    forms::SetLabelText(lblFileName_, text);
}

bool frmGraph::menuEnabled(MenuItem item) const
{
    return action(item)->isEnabled();
}

MenuMarks frmGraph::menuMarks() const
{
    MenuMarks marks;
    for (std::size_t slot = 0; slot < items_.size(); ++slot) {
        const auto bit = static_cast<std::uint16_t>(1u << slot);
        marks.enabled |= items_[slot]->isEnabled() ? bit : 0;
        marks.checked |= items_[slot]->isChecked() ? bit : 0;
    }
    return marks;
}

void frmGraph::courseChanged()
{
    refreshMenus();
}

void frmGraph::refreshMenus()
{
    const MenuMarks marks = MenusOf(state_.course);
    for (std::size_t slot = 0; slot < items_.size(); ++slot) {
        const auto item = static_cast<MenuItem>(slot);
        items_[slot]->setEnabled(marks.isEnabled(item));
        items_[slot]->setChecked(marks.isChecked(item));
    }
    updateCanvasMenu();
}

RecoveryKeeper* frmGraph::keepRecoveryCopies()
{
    if (recovery_ == nullptr) {
        recovery_ = new RecoveryKeeper(state_, canvas_, *this, this);
        // The copy follows every document command and every move of the history.
        connect(this, &frmGraph::drawingChanged, recovery_, &RecoveryKeeper::documentChanged);
        connect(&history_.stack(), &QUndoStack::indexChanged, recovery_,
                &RecoveryKeeper::documentChanged);
        connect(&history_.stack(), &QUndoStack::cleanChanged, recovery_,
                &RecoveryKeeper::documentChanged);
        // A drawing brought back was saved nowhere: no point of its new history is the saved one.
        connect(recovery_, &RecoveryKeeper::restored, this, [this] {
            history_.restart();
            history_.forgetSavedPoint();
            refreshMenus();
            emit drawingChanged();
        });
    }
    return recovery_;
}

bool frmGraph::isShown() const
{
    return isVisible();
}

void frmGraph::askRestore(std::function<void(RestoreAnswer)> answered)
{
    ShowMessage(
        this, kRestorePrompt, kConfirmTitle, MessageButtons::YesNo,
        [answered = std::move(answered)](MessageAnswer answer) {
            answered(answer == MessageAnswer::Yes  ? RestoreAnswer::Restore
                     : answer == MessageAnswer::No ? RestoreAnswer::Discard
                                                   : RestoreAnswer::Later);
        },
        Unanswered::Counts);
}

void frmGraph::tellCopyRefused(FileProblem problem, const QString& movedTo)
{
    TellFileFailure(this, FileTask::Restore, FileProblemText(problem), QString(), movedTo);
}

void frmGraph::tellCopyFails(const QString& reason)
{
    TellFileFailure(this, FileTask::KeepCopy, reason);
}

bool frmGraph::holdsUnsavedDrawing() const
{
    return !history_.isAtSavedPoint();
}

void frmGraph::drawStarting()
{
    parameters_->finish();
    history_.settle();
}

void frmGraph::graphDrawn()
{
    state_.course.drawnOn();
    refreshMenus();
    history_.recordStep();
}

void frmGraph::drawEnded()
{
    // A command that ended at a message may have drawn; it makes no step.
    history_.settle();
    updateCanvasMenu();
    emit drawingChanged();
}

void frmGraph::ask(const QString& text, const QString& title, MessageButtons buttons,
                   std::function<void(MessageAnswer)> answered)
{
    ShowMessage(this, text, title, buttons, [this, answered = std::move(answered)](MessageAnswer answer) {
        answered(answer);
        commandEnded();
    });
}

void frmGraph::runSaveDialog(std::function<void(bool wrote)> done)
{
    RunSaveDialog(state_, canvas_, *this, this, [this, done = std::move(done)](bool wrote) {
        if (wrote) {
            history_.markSaved();
        }
        done(wrote);
        commandEnded();
    });
}

void frmGraph::runOpenDialog()
{
    RunOpenDialog(state_, canvas_, *this, this, [this](bool opened) {
        if (opened) {
            history_.restart();
        }
        commandEnded();
    });
}

void frmGraph::eraseDrawing()
{
    canvas_.clear();
    state_.graphRecords.clear();
    state_.writtenPoints.clear();
}

void frmGraph::removeBackground()
{
    // The drawing goes with the picture under it.
    canvas_.setBackground(QImage());
    state_.graphRecords.clear();
    state_.writtenPoints.clear();
}

void frmGraph::menuNew_Click()
{
    NewGraph(state_, *this, [this](bool started) {
        if (started) {
            history_.restart();
        }
    });
}

void frmGraph::menuOpen_Click()
{
    OpenGraph(state_, *this);
}

void frmGraph::menuUpon_Click()
{
    OverwriteSave(state_, canvas_, *this, this, [this](const SaveResult& result) {
        if (result.outcome == SaveResult::Outcome::Written) {
            history_.markSaved();
        } else if (result.outcome == SaveResult::Outcome::Failed) {
            TellFileFailure(this, FileTask::Save, FileProblemText(result.problem), result.path);
        }
    });
}

void frmGraph::menuSave_Click()
{
    runSaveDialog([](bool) {});
}

void frmGraph::menuClear_Click()
{
    history_.settle();
    ClearGraph(state_, *this, [this](ClearOutcome outcome) {
        if (outcome == ClearOutcome::Cleared) {
            history_.recordStep();
        }
    });
}

void frmGraph::menuPrint_Click()
{
    const WindowPrint print = PrintWindow(this);
    switch (print.outcome) {
    case WindowPrint::Outcome::Printed:
        break;
    case WindowPrint::Outcome::NoPrinter:
        tellPrintFailure(QStringLiteral("印刷できるプリンターがありません"));
        break;
    case WindowPrint::Outcome::CannotStart:
        // The browser's print names no printer.
        tellPrintFailure(print.printer.isEmpty()
                             ? QStringLiteral("印刷を開始できませんでした")
                             : QStringLiteral("プリンター %1 で印刷を開始できませんでした").arg(print.printer));
        break;
    }
}

void frmGraph::tellPrintFailure(const QString& text)
{
    TellMessage(this, text, QStringLiteral("印刷エラー"));
}

void frmGraph::menuExit_Click()
{
    ExitProgram(state_, *this, [this](ExitOutcome outcome) {
        if (outcome == ExitOutcome::End) {
            EndProgram();
        }
    });
}

void frmGraph::menuOpt_Click()
{
    OpenModal(new frmOpt(state_, this), [this](int) {
        // Fixing the magnification after an undo leaves nothing to redo.
        history_.settle();
        updateCanvasMenu();
        commandEnded();
    });
}

void frmGraph::menuAbout_Click()
{
    OpenModal(new frmAbout(this));
}

void frmGraph::shapeItem_Click(MenuItem item, Shape shape)
{
    // Checked before the dialog shows.
    state_.course.choose(*ShapeKind(item));
    refreshMenus();
    dialogs_.show(shape);
}

void frmGraph::menuUndo_Click()
{
    history_.undo();
    historyMoved();
}

void frmGraph::menuRedo_Click()
{
    history_.redo();
    historyMoved();
}

void frmGraph::menuCopy_Click()
{
    // The exact canvas picture, and the same plane in vector for programs that take it.
    auto* data = new QMimeData;
    data->setImageData(canvas_.image());
    const Notation notation = view_ != nullptr ? Notation::Textbook : Notation::Canvas;
    if (const QByteArray svg = ClipboardSvg(planeScene(), notation); !svg.isEmpty()) {
        data->setData(QStringLiteral("image/svg+xml"), svg);
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

PlaneScene frmGraph::planeScene() const
{
    return {state_, state_.graphRecords, canvas_.hasBackground() ? canvas_.background() : QImage()};
}

void frmGraph::menuExport_Click()
{
    const QFileInfo current(state_.currentFilePath);
    const QString folder = state_.currentFilePath.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : current.absolutePath();
    const QString name =
        state_.currentFilePath.isEmpty() ? QStringLiteral("グラフ") : current.completeBaseName();
    const std::optional<LargeView> view = largeView();
    ExportPlaneCommand(this, planeScene(), folder, name, view ? &*view : nullptr,
                       [this](const ExportResult& result) {
                           if (result.problem != FileProblem::None) {
                               TellFileFailure(this, FileTask::Export,
                                               FileProblemText(result.problem), result.path);
                           }
                       });
}

void frmGraph::menuFittedPrint_Click()
{
    const std::optional<LargeView> view = largeView();
    FittedPrintCommand(this, planeScene(), view ? &*view : nullptr,
                       [this](FittedPrintOutcome outcome) {
                           if (outcome == FittedPrintOutcome::CannotStart) {
                               tellPrintFailure(QStringLiteral("印刷を開始できませんでした"));
                           }
                       });
}

GraphInfoWindow* frmGraph::graphInfo() const
{
    return info_;
}

void frmGraph::menuInfo_Click()
{
    if (info_ == nullptr) {
        info_ = new GraphInfoWindow(state_, pctFigure_, this);
        connect(this, &frmGraph::drawingChanged, info_, &GraphInfoWindow::refresh);
        connect(info_, &GraphInfoWindow::writeRequested, this, &frmGraph::writePointMarks);
        info_->placeBeside(this);
    }
    info_->show();
    info_->raise();
    info_->activateWindow();
}

GraphViewWindow* frmGraph::graphView() const
{
    return view_;
}

std::optional<LargeView> frmGraph::largeView() const
{
    if (view_ == nullptr) {
        return std::nullopt;
    }
    return view_->view()->forPaper();
}

void frmGraph::menuView_Click()
{
    if (view_ == nullptr) {
        view_ = new GraphViewWindow(state_, canvas_, this);
        connect(this, &frmGraph::drawingChanged, view_, &GraphViewWindow::refresh);
        view_->placeBeside(this);
    }
    window_manager::ShowAsPlaced(view_);
    view_->raise();
    view_->activateWindow();
}

void frmGraph::writePointMarks()
{
    parameters_->finish();
    history_.settle();
    const QImage before = canvas_.image();
    // The last graph's record keeps the marks' pixels, so that the canvas drawn again for a
    // parameter's new value shows them.
    graphs::WrittenPoints written;
    std::vector<graphs::MarkPixel> marks = WriteMarks(
        canvas_, state_, info_ != nullptr ? info_->points() : NamedPoints(state_.graphRecords),
        written);
    if (canvas_.image() == before) {
        return;
    }
    // The paper outputs draw them again from here.
    state_.writtenPoints.insert(state_.writtenPoints.end(), written.begin(), written.end());
    if (!state_.graphRecords.empty()) {
        std::vector<graphs::MarkPixel>& kept = state_.graphRecords.back().redrawing.marks;
        kept.insert(kept.end(), marks.begin(), marks.end());
    }
    // The marks are drawing, as a graph is: unsaved, and clear and overwrite save are usable.
    state_.drawnFlag = Flag::on();
    state_.course.drawnOn();
    refreshMenus();
    history_.recordStep();
    updateCanvasMenu();
    emit drawingChanged();
}

ParameterPanel* frmGraph::parameterPanel() const
{
    return panel_;
}

void frmGraph::menuParameters_Click()
{
    if (panel_ == nullptr) {
        panel_ = new ParameterPanel(*parameters_, this);
        connect(this, &frmGraph::drawingChanged, panel_, &ParameterPanel::refresh);
        panel_->placeBeside(this);
    }
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
}

void frmGraph::parameterMoved()
{
    if (info_ != nullptr) {
        info_->refresh();
    }
    if (view_ != nullptr) {
        view_->valueMoved();
    }
}

void frmGraph::parametersChanged()
{
    if (!state_.parameters.empty()) {
        dialogs_.parametersDeclared();
    }
    updateCanvasMenu();
    emit drawingChanged();
}

void frmGraph::historyMoved()
{
    state_.drawnFlag = history_.isAtSavedPoint() ? Flag::off() : Flag::on();
    refreshMenus();
}

void frmGraph::updateCanvasMenu()
{
    if (canvasMenu_ != nullptr) {
        canvasMenu_->setUsable(state_.course.begun, history_.canUndo(),
                               history_.canRedo());
    }
}

void frmGraph::closeViews()
{
    parameters_->finish();
    dialogs_.closeAll();
    if (panel_ != nullptr) {
        panel_->close();
    }
    if (info_ != nullptr) {
        info_->close();
    }
    if (view_ != nullptr) {
        view_->close();
    }
}

void frmGraph::EndProgram()
{
    ending_ = true;
    close();
    QApplication::quit();
}

void frmGraph::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The keyboard focus comes with the window, whether or not a window manager gives it.
    activateWindow();
}

void frmGraph::closeEvent(QCloseEvent* event)
{
    if (!ending_ && recovery_ != nullptr && recovery_->sessionEnds()) {
        // The desktop session ends: no question holds it up; the drawing waits in the recovery
        // copy for the next start.
        closeViews();
        event->accept();
        return;
    }
    if (!ending_) {
        // The window stays while the question is open; its answer ends the program or keeps it.
        // Answered at once (nothing to ask), the close goes on here.
        event->ignore();
        if (askingToClose_) {
            return;
        }
        askingToClose_ = true;
        auto inside = std::make_shared<bool>(true);
        bool endsNow = false;
        ExitProgram(state_, *this, [this, inside, &endsNow](ExitOutcome outcome) {
            askingToClose_ = false;
            if (outcome == ExitOutcome::KeepRunning) {
                emit drawingChanged();
            } else if (*inside) {
                endsNow = true;
            } else {
                EndProgram();
            }
        });
        *inside = false;
        if (!endsNow) {
            return;
        }
    }
    ending_ = true;
    if (recovery_ != nullptr) {
        recovery_->programEnds();
    }
    closeViews();
    event->accept();
}
