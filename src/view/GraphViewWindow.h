// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window グラフの表示: a resizable, modeless window with the large view of the document and
// its controls: 全体を表示 (Home), キャンバスと同じ範囲 (Ctrl+0), 範囲(R)..., 方眼(G),
// 式を左上に並べる(L), 点を表示(P), 黒板(B) and 文字の大きさ(S). F11 or a double click on the plane
// turns full screen on and off; Escape ends a trace, then leaves full screen, then closes the
// window. + and - (and Ctrl++, Ctrl+-) zoom about the middle wherever the focus is. While a
// parameter is declared, 残像(Z), 軌跡(K) and the point it follows, 軌跡の点(N), join them.
#pragma once

#include "GraphView.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolBar;

class GraphViewWindow : public QWidget {
    Q_OBJECT
public:
    GraphViewWindow(const AppState& state, const Canvas& canvas, QWidget* owner);

    // At about two thirds of the screen, beside the owner; call it before the window first shows.
    void placeBeside(const QWidget* owner);

    // The document changed: the view follows it (at once while it is shown, else when it shows
    // again).
    void refresh();
    // A parameter's value moved: the view follows it at once while it is shown.
    void valueMoved();

    GraphView* view() const { return view_; }

    void toggleFullScreen();
    // Whether the window is full screen, as it made itself or as a window manager made it.
    bool fullScreen() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Escape, wherever the focus is in the window: ends a trace, else leaves full screen, else
    // closes the window.
    void escape();
    void cmdRange_Click();
    void optionsChanged();
    // The parameters' controls shown while one is declared, and the points 軌跡 can follow.
    void updateParameterControls();
    void locusChanged();
    QAction* addShortcuts(const QList<QKeySequence>& keys);

    GraphView* view_;
    QPushButton* cmdAll_;
    QPushButton* cmdCanvas_;
    QPushButton* cmdRange_;
    QCheckBox* chkGrid_;
    QCheckBox* chkCorner_;
    QCheckBox* chkPoints_;
    QCheckBox* chkBoard_;
    QComboBox* cboTextSize_;
    QCheckBox* chkAfterimage_;
    QCheckBox* chkLocus_;
    QComboBox* cboLocus_;
    QToolBar* parameterBar_;
    std::vector<LocusChoice> locusChoices_;
    bool stale_ = false;
    QRect normalPlace_;
    bool fullScreen_ = false;
};
