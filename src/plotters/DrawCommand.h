// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The draw sequence that every shape dialog's draw button runs: optional erase, the four-graph
// limit, the axes and their letters, the ticks, the plotter's own step, the count, the formula
// label in its slot, the magnification label, the colour advance and the document bookkeeping.
// A plotter supplies only its own step, its early checks and its label.
#pragma once

#include "GraphRecord.h"
#include "Module1.h"
#include "Statement.h"

#include <QLineF>
#include <QStringList>

#include <array>
#include <span>
#include <utility>

struct AppState;
class Canvas;
class QWidget;

// Told when a draw command starts, when it has completed (the main window enables clear and
// overwrite save) and when it ends, completed or not.
class DrawListener {
public:
    virtual ~DrawListener() = default;
    virtual void drawStarting() {}
    virtual void graphDrawn() = 0;
    virtual void drawEnded() {}
};

// What every shape dialog is given.
struct DrawContext {
    AppState& state;
    Module1& module;
    Canvas& canvas;
    DrawListener* listener = nullptr;
};

enum class Outcome { Continue, End };

class Plotter {
public:
    virtual ~Plotter() = default;
    // Runs before anything else (the cubic's range check); End stops the command untouched.
    virtual Outcome checkBeforeErase() { return Outcome::Continue; }
    // Runs after the limit check and before the axes (the circle's radius check).
    virtual Outcome checkBeforeAxes() { return Outcome::Continue; }
    // Reads, validates, chooses the colour and plots; End stops before the graph is counted.
    virtual Outcome plot() = 0;
    // The items of the formula label, from the values plot() left in the state.
    virtual Statement formulaLabel() const = 0;
    // What the drawn graph is: its kind, its coefficients read exactly from the texts as typed
    // and, for a polynomial, its domain as the draw used it. The draw command adds the colour,
    // the slot and the magnification.
    virtual graphs::GraphRecord record() const = 0;
};

// The shape every plotter has: the draw context, a plain snapshot of its dialog's inputs taken
// when the draw button is pressed, and the window its messages are shown over (may be null).
// It reads no widget.
template <class Input>
class InputPlotter : public Plotter {
public:
    InputPlotter(DrawContext& context, Input input, QWidget* messageParent)
        : context_(context), input_(std::move(input)), messageParent_(messageParent)
    {
    }

protected:
    DrawContext& context_;
    const Input input_;
    QWidget* const messageParent_;
};

// Runs the whole sequence; true when the graph was counted. A counted graph adds its record to
// the state's graph records, which an erase first empties. Where the graph's texts hold a
// parameter, parametricTexts are its texts as typed (see graphs::Redrawing), which the record
// keeps; while a parameter is declared the record also keeps the display options the draw read.
bool RunDrawCommand(DrawContext& context, bool erase, Plotter& plotter,
                    const QStringList& parametricTexts = {});

// The colour of a graph: palette colour colorIndex unless colours are off, else 0.
int GraphColor(const AppState& state);

// The display options a draw of that kind reads from the state.
graphs::DrawnOptions DrawnOptionsOf(const AppState& state, graphs::Kind kind);

