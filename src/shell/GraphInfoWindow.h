// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless window グラフの情報: each graph on the canvas in its colour with its formula and its
// key facts, then the intersections of every pair; テキストをコピー(C) puts the same as plain text on
// the clipboard and 図に書き込む(W) asks for the points to be marked on the canvas. While it is
// open the canvas shows the point under the pointer in a tool tip. It reads the graph records
// again whenever refresh() is called; Escape closes it.
#pragma once

#include "PointMarks.h"

#include <QDialog>

#include <optional>
#include <vector>

class CanvasTip;
class QFrame;
class QPushButton;
class QTreeWidget;
struct AppState;

class GraphInfoWindow : public QDialog {
    Q_OBJECT
public:
    // `canvas` is the canvas widget the tool tip watches.
    GraphInfoWindow(const AppState& state, QFrame* canvas, QWidget* parent);

    // Places the window beside the main window; call it before the window first shows.
    void placeBeside(const QWidget* owner);

    // Shows the records as they are now.
    void refresh();

    // The key points and intersections of the records as last shown, worked out when first asked
    // for after each refresh.
    const std::vector<NamedPoint>& points() const;

    // The plain text that テキストをコピー puts on the clipboard.
    QString reportText() const;

signals:
    // 図に書き込む was pressed.
    void writeRequested();

private:
    void cmdCopy_Click();
    void cmdWrite_Click();

    const AppState& state_;
    QTreeWidget* lstFacts_;
    QPushButton* cmdCopy_;
    QPushButton* cmdWrite_;
    mutable std::optional<std::vector<NamedPoint>> points_;
    CanvasTip* tip_;
};
