// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterControl.h"

#include "AppState.h"
#include "History.h"
#include "ParametricRecord.h"
#include "Rebuild.h"

#include <QStringList>

#include <algorithm>

using graphs::Rational;
using parameters::Parameter;

namespace {

bool Uses(const graphs::GraphRecord& record, const parameters::Parameters& declared, QChar name)
{
    return parameters::ParametersUsed(record, declared).contains(name);
}

}  // namespace

ParameterControl::ParameterControl(AppState& state, Canvas& canvas, History& history,
                                   ParameterHost& host, QObject* parent)
    : QObject(parent), state_(state), canvas_(canvas), history_(history), host_(host)
{
    connect(&timer_, &QTimer::timeout, this, &ParameterControl::tick);
}

const parameters::Parameters& ParameterControl::parameters() const
{
    return state_.parameters;
}

std::optional<QChar> ParameterControl::declare()
{
    const std::optional<QChar> name = parameters::FirstFreeName(state_.parameters);
    if (!name) {
        return std::nullopt;
    }
    finish();
    state_.parameters.push_back(Parameter{*name});
    history_.settle();
    host_.parametersChanged();
    emit changed();
    return name;
}

std::vector<int> ParameterControl::remove(QChar name)
{
    std::vector<int> users;
    for (std::size_t i = 0; i < state_.graphRecords.size(); ++i) {
        if (Uses(state_.graphRecords[i], state_.parameters, name)) {
            users.push_back(static_cast<int>(i) + 1);
        }
    }
    if (!users.empty()) {
        return users;
    }
    finish();
    std::erase_if(state_.parameters, [name](const Parameter& p) { return p.name == name; });
    history_.settle();
    host_.parametersChanged();
    emit changed();
    return users;
}

bool ParameterControl::setRange(QChar name, const Rational& minimum, const Rational& maximum,
                                const Rational& step)
{
    Parameter* parameter = parameters::Find(state_.parameters, name);
    if (parameter == nullptr || !parameters::RangeIsUsable(minimum, maximum, step)) {
        return false;
    }
    finish();
    parameter->minimum = minimum;
    parameter->maximum = maximum;
    parameter->step = step;
    history_.settle();
    host_.parametersChanged();
    emit changed();
    return true;
}

void ParameterControl::setValue(QChar name, const Rational& value)
{
    moveTo(name, value);
    finish();
}

void ParameterControl::moveTo(QChar name, const Rational& value)
{
    Parameter* parameter = parameters::Find(state_.parameters, name);
    if (parameter == nullptr) {
        return;
    }
    begin();
    if (parameter->value == value) {
        return;
    }
    parameter->value = value;
    if (std::any_of(state_.graphRecords.begin(), state_.graphRecords.end(),
                    [&](const graphs::GraphRecord& r) { return Uses(r, state_.parameters, name); })) {
        RebuildCanvas(canvas_, state_);
    }
    state_.drawnFlag = Flag::on();
    host_.parameterMoved();
    emit changed();
}

void ParameterControl::begin()
{
    if (moveStart_) {
        return;
    }
    // What happened before belongs to the step before; the move is a step of its own.
    history_.settle();
    moveStart_ = state_.parameters;
    drawnBefore_ = state_.drawnFlag;
}

void ParameterControl::finish()
{
    if (playing_) {
        timer_.stop();
        playing_.reset();
        emit changed();
    }
    if (!moveStart_) {
        return;
    }
    if (state_.parameters != *moveStart_) {
        history_.recordStep();
    } else {
        state_.drawnFlag = drawnBefore_;
    }
    moveStart_.reset();
    host_.parametersChanged();
    emit changed();
}

void ParameterControl::play(QChar name, int speed)
{
    if (parameters::Find(state_.parameters, name) == nullptr) {
        return;
    }
    finish();
    playing_ = name;
    direction_ = 1;
    timer_.start(1000 / kSpeeds[std::clamp(speed, 0, static_cast<int>(std::size(kSpeeds)) - 1)]);
    emit changed();
}

std::optional<QChar> ParameterControl::playing() const
{
    return playing_;
}

void ParameterControl::tick()
{
    const Parameter* parameter = playing_ ? parameters::Find(state_.parameters, *playing_) : nullptr;
    if (parameter == nullptr || parameters::LastPosition(*parameter) == 0) {
        finish();
        return;
    }
    const int last = parameters::LastPosition(*parameter);
    const int position = parameters::PositionOf(*parameter, parameter->value);
    if (position + direction_ > last || position + direction_ < 0) {
        direction_ = -direction_;
    }
    moveTo(parameter->name, parameters::ValueAt(*parameter, position + direction_));
}

QString ParameterControl::leftOutText(QChar name) const
{
    QStringList graphs;
    for (std::size_t i = 0; i < state_.graphRecords.size(); ++i) {
        const graphs::GraphRecord& record = state_.graphRecords[i];
        if (Uses(record, state_.parameters, name) && !Drawable(record)) {
            graphs << QStringLiteral("グラフ%1").arg(i + 1);
        }
    }
    const Parameter* parameter = parameters::Find(state_.parameters, name);
    if (graphs.isEmpty() || parameter == nullptr) {
        return QString();
    }
    return QStringLiteral("%1 = %2 のとき %3 は描けません")
        .arg(name)
        .arg(parameters::ExactText(parameter->value), graphs.join(QStringLiteral("、")));
}
