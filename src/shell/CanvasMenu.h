// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu of the canvas: 元に戻す(U), やり直し(R), a separator, 画像をコピー(C), a separator,
// 書き出し(E)... and 用紙に合わせて印刷(L)..., a separator, グラフの情報(I), 大きく表示(B) and パラメータ(M).
// It opens on a right click on the canvas and on the menu key or Shift+F10 while the main window
// has the focus. Its commands are actions of the main window with window shortcuts (Ctrl+Z;
// Ctrl+Y and Ctrl+Shift+Z; Ctrl+C; Ctrl+E; Ctrl+I; Ctrl+B; Ctrl+M), so a dialog's text box keeps
// its own editing keys.
#pragma once

class QAction;
class QMenu;
class QPoint;
class QWidget;

class CanvasMenu {
public:
    // Adds the actions to `window` and the menu to `canvas`.
    CanvasMenu(QWidget* window, QWidget* canvas);

    QAction* undo() const { return undo_; }
    QAction* redo() const { return redo_; }
    QAction* copy() const { return copy_; }
    QAction* exportPlane() const { return export_; }
    QAction* fittedPrint() const { return fittedPrint_; }
    QAction* info() const { return info_; }
    QAction* largeView() const { return largeView_; }
    QAction* parameters() const { return parameters_; }
    QMenu* menu() const { return menu_; }

    // Nothing is usable before a document is started; undo and redo only with a step to act on.
    void setUsable(bool started, bool canUndo, bool canRedo);

private:
    void popup(const QPoint& canvasPos);

    QWidget* canvas_;
    QMenu* menu_;
    QAction* undo_;
    QAction* redo_;
    QAction* copy_;
    QAction* export_;
    QAction* fittedPrint_;
    QAction* info_;
    QAction* largeView_;
    QAction* parameters_;
};
