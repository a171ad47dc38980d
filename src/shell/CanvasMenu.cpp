// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasMenu.h"

#include "Forms.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

QAction* AddCommand(QWidget* window, QMenu* menu, const QString& name, const QString& caption,
                    const QList<QKeySequence>& keys)
{
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    window->addAction(action);
    menu->addAction(action);
    return action;
}

}  // namespace

CanvasMenu::CanvasMenu(QWidget* window, QWidget* canvas)
    : canvas_(canvas), menu_(new QMenu(window))
{
    menu_->setObjectName(QStringLiteral("menuCanvas"));
    menu_->setFont(forms::UiFont(9));
    undo_ = AddCommand(window, menu_, QStringLiteral("menuUndo"), QStringLiteral("元に戻す(&U)"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo_ = AddCommand(window, menu_, QStringLiteral("menuRedo"), QStringLiteral("やり直し(&R)"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Y),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu_->addSeparator();
    copy_ = AddCommand(window, menu_, QStringLiteral("menuCopy"), QStringLiteral("画像をコピー(&C)"),
                       {QKeySequence(Qt::CTRL | Qt::Key_C)});
    menu_->addSeparator();
    export_ = AddCommand(window, menu_, QStringLiteral("menuExport"), QStringLiteral("書き出し(&E)..."),
                         {QKeySequence(Qt::CTRL | Qt::Key_E)});
    fittedPrint_ = AddCommand(window, menu_, QStringLiteral("menuFittedPrint"),
                              QStringLiteral("用紙に合わせて印刷(&L)..."), {});
    menu_->addSeparator();
    info_ = AddCommand(window, menu_, QStringLiteral("menuInfo"), QStringLiteral("グラフの情報(&I)"),
                       {QKeySequence(Qt::CTRL | Qt::Key_I)});
    largeView_ = AddCommand(window, menu_, QStringLiteral("menuView"), QStringLiteral("大きく表示(&B)"),
                            {QKeySequence(Qt::CTRL | Qt::Key_B)});
    parameters_ = AddCommand(window, menu_, QStringLiteral("menuParameters"),
                             QStringLiteral("パラメータ(&M)"), {QKeySequence(Qt::CTRL | Qt::Key_M)});

    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(canvas, &QWidget::customContextMenuRequested, menu_,
                     [this](const QPoint& pos) { popup(pos); });
    auto* keys = new QAction(window);
    keys->setObjectName(QStringLiteral("menuCanvasKeys"));
    keys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    keys->setShortcutContext(Qt::WindowShortcut);
    window->addAction(keys);
    QObject::connect(keys, &QAction::triggered, menu_, [this] { popup(QPoint(8, 8)); });
    setUsable(false, false, false);
}

void CanvasMenu::setUsable(bool started, bool canUndo, bool canRedo)
{
    undo_->setEnabled(started && canUndo);
    redo_->setEnabled(started && canRedo);
    copy_->setEnabled(started);
    export_->setEnabled(started);
    fittedPrint_->setEnabled(started);
    info_->setEnabled(started);
    largeView_->setEnabled(started);
    parameters_->setEnabled(started);
}

void CanvasMenu::popup(const QPoint& canvasPos)
{
    menu_->popup(canvas_->mapToGlobal(canvasPos));
}
