// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the パラメータ panel does to the document, without a widget: declaring and deleting
// parameters, their ranges, and moving a value, which draws the canvas again. A value typed is
// one step of the history; a slider's move, or a run of 再生, is one step when it ends, not one
// per frame. A value change makes the drawing unsaved, as a draw does.
#pragma once

#include "Flag.h"
#include "Parameter.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

class Canvas;
class History;
struct AppState;

// What the main window does when the parameters change the document.
class ParameterHost {
public:
    virtual ~ParameterHost() = default;
    // A value moved: the canvas and the records changed; the views of the document follow.
    virtual void parameterMoved() = 0;
    // A move ended as a step of the history, or a parameter was declared, deleted or given a
    // range: as after any document command.
    virtual void parametersChanged() = 0;
};

class ParameterControl : public QObject {
    Q_OBJECT
public:
    // 再生's speeds, in slider steps a second.
    static constexpr int kSpeeds[] = {5, 10, 25};

    ParameterControl(AppState& state, Canvas& canvas, History& history, ParameterHost& host,
                     QObject* parent = nullptr);

    const parameters::Parameters& parameters() const;

    // 追加: the first free letter, with the value 1 and the range -5 to 5 by 0.1; nothing when
    // all four letters are taken.
    std::optional<QChar> declare();
    // 削除: refused while a graph uses the parameter; returns those graphs' numbers (from 1),
    // empty when the parameter was deleted.
    std::vector<int> remove(QChar name);
    // A range the slider can use (RangeIsUsable); false leaves the range as it was.
    bool setRange(QChar name, const graphs::Rational& minimum, const graphs::Rational& maximum,
                  const graphs::Rational& step);

    // A value typed: the canvas follows at once, as one step.
    void setValue(QChar name, const graphs::Rational& value);
    // The slider dragged: the canvas follows; the move becomes one step when finish() ends it.
    void moveTo(QChar name, const graphs::Rational& value);
    // Ends the move under way, if any (the slider released, 停止, another command begins): 再生
    // stops, and the move is a step when the value moved.
    void finish();

    // 再生: the value runs back and forth between the slider's ends, one slider step each tick,
    // at kSpeeds[speed] steps a second, until finish().
    void play(QChar name, int speed);
    std::optional<QChar> playing() const;

    // 「a = 3 のとき グラフ2 は描けません」 for the graphs using the parameter that its value
    // (with the others' values) leaves out of the picture; empty where none is.
    QString leftOutText(QChar name) const;

signals:
    // Anything the panel shows changed: values, ranges, the parameters, 再生.
    void changed();

private:
    void begin();
    void apply(QChar name, const graphs::Rational& value);
    void tick();

    AppState& state_;
    Canvas& canvas_;
    History& history_;
    ParameterHost& host_;
    // A move under way: the values and drawnFlag before it.
    std::optional<parameters::Parameters> moveStart_;
    Flag drawnBefore_;
    QTimer timer_;
    std::optional<QChar> playing_;
    int direction_ = 1;
};
