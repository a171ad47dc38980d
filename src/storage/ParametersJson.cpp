// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParametersJson.h"

#include "GraphRecordsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using parameters::Parameter;

constexpr const char* kName = "name";
// The exact values of a parameter, by their keys.
struct ValueKey {
    const char* key;
    graphs::Rational Parameter::*field;
};
constexpr ValueKey kValues[] = {
    {"value", &Parameter::value},
    {"minimum", &Parameter::minimum},
    {"maximum", &Parameter::maximum},
    {"step", &Parameter::step},
};

std::optional<Parameter> ReadParameter(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != 1 + std::ssize(kValues)) {
        return std::nullopt;
    }
    const QString name = object.value(QLatin1String(kName)).toString();
    if (name.size() != 1 || !parameters::kNames.contains(name)) {
        return std::nullopt;
    }
    Parameter parameter{name.front()};
    for (const ValueKey& key : kValues) {
        const std::optional<graphs::Rational> exact = RationalFromJson(object.value(QLatin1String(key.key)));
        if (!exact) {
            return std::nullopt;
        }
        parameter.*key.field = *exact;
    }
    if (!parameters::RangeIsUsable(parameter.minimum, parameter.maximum, parameter.step)) {
        return std::nullopt;
    }
    return parameter;
}

}  // namespace

QByteArray ParametersJson(const parameters::Parameters& declared)
{
    QJsonArray array;
    for (const Parameter& parameter : declared) {
        QJsonObject object{{QLatin1String(kName), QString(parameter.name)}};
        for (const ValueKey& key : kValues) {
            object.insert(QLatin1String(key.key), RationalJson(parameter.*key.field));
        }
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<parameters::Parameters> ParametersFromJson(QByteArrayView json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        document.array().size() > parameters::kNames.size()) {
        return std::nullopt;
    }
    parameters::Parameters declared;
    for (const QJsonValue& value : document.array()) {
        const std::optional<Parameter> parameter = ReadParameter(value);
        if (!parameter || parameters::Find(declared, parameter->name) != nullptr) {
            return std::nullopt;
        }
        declared.push_back(*parameter);
    }
    return declared;
}
