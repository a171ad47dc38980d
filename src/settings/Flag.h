// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A display or document switch: holds "ON", "OFF", or the empty text before its first assignment.
// An empty flag fails both isOn() and isOff(); several rules depend on that start value.
#pragma once

#include <QString>

class Flag {
public:
    Flag() = default;

    static Flag on() { return Flag(QStringLiteral("ON")); }
    static Flag off() { return Flag(QStringLiteral("OFF")); }

    bool isOn() const { return text_ == QLatin1String("ON"); }
    bool isOff() const { return text_ == QLatin1String("OFF"); }
    bool isNotOn() const { return !isOn(); }
    bool isNotOff() const { return !isOff(); }
    bool isEmpty() const { return text_.isEmpty(); }

    const QString& text() const { return text_; }

    // "ON" when ticked, "OFF" otherwise: the rule of every check box that writes a flag.
    static Flag fromTicked(bool ticked) { return ticked ? on() : off(); }

    bool operator==(const Flag&) const = default;

private:
    explicit Flag(QString text) : text_(std::move(text)) {}
    QString text_;
};
