// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless window グラフの情報: each graph on the canvas with its formula, its domain and its
// key facts, its heading in its colour (a darker shade where the colour is too light to read on
// white), then the intersections of every pair; a line too long for the window breaks between
// points. A graph that uses a parameter is written in the parameter's terms, the cases of its
// maximum and minimum beneath them, the case of the current value highlighted. テキストをコピー(C) puts the same as plain text on the clipboard and says so for two
// seconds; 図に書き込む(W) asks for the points to be marked on the canvas. While it is open the
// canvas shows the point under the pointer in a tool tip. It works the answers out once whenever
// refresh() is called, for the list, the copied text, the tool tip and 図に書き込む alike; Escape
// closes it.
#pragma once

#include "Answers.h"
#include "PointMarks.h"

#include <QDialog>

#include <optional>
#include <vector>

class CanvasTip;
class QFrame;
class QPushButton;
class QTimer;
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

    // The key points and intersections of the records as last shown.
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
    QTimer* copied_;
    graphs::Answers answers_;
    std::vector<NamedPoint> points_;
    CanvasTip* tip_;
};
