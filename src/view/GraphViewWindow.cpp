// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphViewWindow.h"

#include "AppState.h"
#include "Forms.h"
#include "ModalDialog.h"
#include "ViewRangeDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using forms::Named;

constexpr double kPoints = 9;
constexpr double kZoomStep = 1.25;

}  // namespace

GraphViewWindow::GraphViewWindow(const AppState& state, const Canvas& canvas, QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("GraphViewWindow"));
    setWindowTitle(QStringLiteral("グラフの表示"));
    setFont(forms::UiFont(kPoints));
    view_ = new GraphView(state, canvas, this);

    cmdAll_ = Named(new QPushButton(QStringLiteral("全体を表示")), "cmdAll",
                    "すべてのグラフの主な点と交点が入る範囲を表示します (Home)");
    cmdCanvas_ = Named(new QPushButton(QStringLiteral("キャンバスと同じ範囲")), "cmdCanvas",
                       "キャンバスと同じ範囲を表示します (Ctrl+0)");
    cmdRange_ = Named(new QPushButton(QStringLiteral("範囲(&R)...")), "cmdRange",
                      "表示する範囲と1目盛を数字で指定します");
    chkGrid_ = Named(new QCheckBox(QStringLiteral("方眼(&G)")), "chkGrid", "目盛の位置に薄い線を引きます");
    chkCorner_ = Named(new QCheckBox(QStringLiteral("式を左上に並べる(&L)")), "chkCorner",
                       "グラフの式をグラフのそばではなく左上にまとめて書きます");
    chkPoints_ = Named(new QCheckBox(QStringLiteral("点を表示(&P)")), "chkPoints",
                       "主な点と交点に点を打ち、その座標を書きます");
    chkBoard_ = Named(new QCheckBox(QStringLiteral("黒板(&B)")), "chkBoard",
                      "暗い背景に明るい線と文字で表示します。明るい部屋でプロジェクターに映すときに");
    cboTextSize_ = Named(new QComboBox, "cboTextSize", "式や数字の文字の大きさを選びます");
    cboTextSize_->addItem(QStringLiteral("小"), static_cast<int>(view::TextSize::Small));
    cboTextSize_->addItem(QStringLiteral("中"), static_cast<int>(view::TextSize::Medium));
    cboTextSize_->addItem(QStringLiteral("大"), static_cast<int>(view::TextSize::Large));
    cboTextSize_->setCurrentIndex(1);
    auto* lblTextSize = Named(new QLabel(QStringLiteral("文字の大きさ(&S)")), "lblTextSize", "");
    lblTextSize->setBuddy(cboTextSize_);
    chkAfterimage_ = Named(new QCheckBox(QStringLiteral("残像(&Z)")), "chkAfterimage",
                           "パラメータの値が動くあいだ、前の値のグラフを薄く残します");
    chkLocus_ = Named(new QCheckBox(QStringLiteral("軌跡(&K)")), "chkLocus",
                      "パラメータがスライダーの範囲を動くときに、選んだ点が通る道すじを描きます");
    cboLocus_ = Named(new QComboBox, "cboLocus", "軌跡を描く点を選びます");
    auto* lblLocus = Named(new QLabel(QStringLiteral("軌跡の点(&N)")), "lblLocus", "");
    lblLocus->setBuddy(cboLocus_);
    chkAfterimage_->setAccessibleName(QStringLiteral("残像"));
    chkLocus_->setAccessibleName(QStringLiteral("軌跡"));
    cboLocus_->setAccessibleName(QStringLiteral("軌跡の点"));

    // The controls in a bar that puts what does not fit behind its » button, so that the window
    // may be as small as the screen asks.
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("viewControls"));
    bar->setMovable(false);
    for (QWidget* control : std::initializer_list<QWidget*>{cmdAll_, cmdCanvas_, cmdRange_}) {
        bar->addWidget(control);
    }
    bar->addSeparator();
    for (QWidget* control : std::initializer_list<QWidget*>{chkGrid_, chkCorner_, chkPoints_, chkBoard_}) {
        bar->addWidget(control);
    }
    bar->addSeparator();
    bar->addWidget(lblTextSize);
    bar->addWidget(cboTextSize_);
    // The parameters' controls on a bar of their own under it, shown while one is declared.
    parameterBar_ = new QToolBar;
    parameterBar_->setObjectName(QStringLiteral("viewParameterControls"));
    parameterBar_->setMovable(false);
    for (QWidget* control : std::initializer_list<QWidget*>{chkAfterimage_, chkLocus_, lblLocus, cboLocus_}) {
        parameterBar_->addWidget(control);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(parameterBar_);
    layout->addWidget(view_, 1);

    forms::SetTabOrder({view_, cmdAll_, cmdCanvas_, cmdRange_, chkGrid_, chkCorner_, chkPoints_,
                        chkBoard_, cboTextSize_, chkAfterimage_, chkLocus_, cboLocus_});
    connect(cmdAll_, &QPushButton::clicked, view_, &GraphView::showAll);
    connect(cmdCanvas_, &QPushButton::clicked, view_, &GraphView::showCanvasRange);
    connect(cmdRange_, &QPushButton::clicked, this, &GraphViewWindow::cmdRange_Click);
    for (QCheckBox* box : {chkGrid_, chkCorner_, chkPoints_, chkBoard_}) {
        connect(box, &QCheckBox::toggled, this, &GraphViewWindow::optionsChanged);
    }
    connect(cboTextSize_, &QComboBox::currentIndexChanged, this, &GraphViewWindow::optionsChanged);
    connect(chkAfterimage_, &QCheckBox::toggled, view_, &GraphView::setAfterimages);
    connect(chkLocus_, &QCheckBox::toggled, this, &GraphViewWindow::locusChanged);
    connect(cboLocus_, &QComboBox::currentIndexChanged, this, &GraphViewWindow::locusChanged);
    connect(view_, &GraphView::fullScreenAsked, this, &GraphViewWindow::toggleFullScreen);

    connect(addShortcuts({QKeySequence(Qt::Key_Home)}), &QAction::triggered, view_,
            &GraphView::showAll);
    connect(addShortcuts({QKeySequence(Qt::CTRL | Qt::Key_0)}), &QAction::triggered, view_,
            &GraphView::showCanvasRange);
    connect(addShortcuts({QKeySequence(Qt::Key_F11)}), &QAction::triggered, this,
            &GraphViewWindow::toggleFullScreen);
    connect(addShortcuts({QKeySequence(Qt::Key_Escape)}), &QAction::triggered, this,
            &GraphViewWindow::escape);
    connect(addShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal),
                          QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                          QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)}),
            &QAction::triggered, view_, [this] { view_->zoom(kZoomStep); });
    connect(addShortcuts({QKeySequence(Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                          QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)}),
            &QAction::triggered, view_, [this] { view_->zoom(1 / kZoomStep); });
    updateParameterControls();
    view_->setFocus();
}

QAction* GraphViewWindow::addShortcuts(const QList<QKeySequence>& keys)
{
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void GraphViewWindow::placeBeside(const QWidget* owner)
{
    // About two thirds of the screen, right of the owner where the screen has room, else left of
    // it, else where it overlaps least; on the screen in any case, frame and all (a frame as the
    // owner's, which this window's is not yet).
    const QRect screen = owner->screen()->availableGeometry();
    const QSize size(screen.width() * 2 / 3, screen.height() * 2 / 3);
    resize(size);
    const QRect frame = owner->frameGeometry();
    const QSize outer = size + (frame.size() - owner->geometry().size());
    int x = frame.right() + 1;
    if (x + outer.width() > screen.right() + 1) {
        const int leftRoom = frame.left() - screen.left();
        const int rightRoom = screen.right() + 1 - (frame.right() + 1);
        x = leftRoom > rightRoom ? frame.left() - outer.width() : frame.right() + 1;
    }
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - outer.width()));
    const int y = std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height()));
    move(x, y);
}

void GraphViewWindow::refresh()
{
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    view_->refresh();
    updateParameterControls();
}

void GraphViewWindow::valueMoved()
{
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    view_->valueMoved();
}

void GraphViewWindow::updateParameterControls()
{
    const bool declared = !view_->scene().state.parameters.empty();
    parameterBar_->setVisible(declared);
    // The choice stays on the same point of the same graph where it still can be followed.
    const std::vector<LocusChoice> choices = view_->locusChoices();
    if (choices == locusChoices_) {
        return;
    }
    const int at = cboLocus_->currentIndex();
    const std::optional<LocusChoice> chosen =
        at >= 0 && at < static_cast<int>(locusChoices_.size()) ? std::optional(locusChoices_[static_cast<std::size_t>(at)])
                                                              : std::nullopt;
    locusChoices_ = choices;
    {
        const QSignalBlocker quiet(cboLocus_);
        cboLocus_->clear();
        for (const LocusChoice& choice : choices) {
            cboLocus_->addItem(QStringLiteral("グラフ%1の").arg(choice.graph + 1) + parameters::KeyPointName(choice.point));
        }
        const auto kept = chosen ? std::find(choices.begin(), choices.end(), *chosen) : choices.end();
        cboLocus_->setCurrentIndex(kept != choices.end() ? static_cast<int>(kept - choices.begin()) : choices.empty() ? -1 : 0);
    }
    cboLocus_->setEnabled(!choices.empty());
    locusChanged();
}

void GraphViewWindow::locusChanged()
{
    const int at = cboLocus_->currentIndex();
    view_->setLocus(chkLocus_->isChecked() && at >= 0 && at < static_cast<int>(locusChoices_.size())
                        ? std::optional(locusChoices_[static_cast<std::size_t>(at)])
                        : std::nullopt);
}

void GraphViewWindow::toggleFullScreen()
{
    // Without a window manager nobody else resizes the window, nor tells the toolkit that it
    // is full screen: the window takes the screen, and its place again, itself, and keeps in mind
    // which it has. Under a manager the same geometry is set twice.
    if (fullScreen()) {
        fullScreen_ = false;
        showNormal();
        if (normalPlace_.isValid()) {
            setGeometry(normalPlace_);
        }
    } else {
        fullScreen_ = true;
        normalPlace_ = geometry();
        showFullScreen();
        setGeometry(screen()->geometry());
    }
}

void GraphViewWindow::optionsChanged()
{
    view::ViewOptions options;
    options.grid = chkGrid_->isChecked();
    options.formulasInCorner = chkCorner_->isChecked();
    options.points = chkPoints_->isChecked();
    options.board = chkBoard_->isChecked();
    options.textSize = static_cast<view::TextSize>(cboTextSize_->currentData().toInt());
    view_->setOptions(options);
}

void GraphViewWindow::cmdRange_Click()
{
    auto* dialog = new ViewRangeDialog(view_->shownArea(), std::nullopt, this);
    OpenModal(dialog, [this, dialog](int answer) {
        if (answer != QDialog::Accepted) {
            return;
        }
        const view::RangeChoice& choice = dialog->choice();
        view_->setRange(view::Showing(choice.area, QSizeF(view_->size())), choice.tick);
    });
}

bool GraphViewWindow::fullScreen() const
{
    return fullScreen_ || isFullScreen();
}

void GraphViewWindow::escape()
{
    if (view_->tracedGraph()) {
        view_->endTrace();
    } else if (fullScreen()) {
        toggleFullScreen();
    } else {
        close();
    }
}

void GraphViewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_) {
        refresh();
    }
    view_->setFocus();
}
