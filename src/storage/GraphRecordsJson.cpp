// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphRecordsJson.h"

#include "SolidDomain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

using graphs::GraphRecord;
using graphs::Kind;
using graphs::Rational;
using graphs::Relation;

struct KindName {
    Kind kind;
    const char* name;
    int coefficients;
    bool polynomial;
};

constexpr std::array<KindName, 6> kKinds{{
    {Kind::Linear, "linear", 2, true},
    {Kind::Quadratic, "quadratic", 3, true},
    {Kind::Cubic, "cubic", 4, true},
    {Kind::VerticalLine, "verticalLine", 1, false},
    {Kind::Circle, "circle", 3, false},
    {Kind::Ellipse, "ellipse", 4, false},
}};

constexpr std::array<Relation, 4> kRelations{Relation::Unselected, Relation::Less,
                                             Relation::LessOrEqual, Relation::Blank};

// Keys of a record and of its domain.
constexpr const char* kKind = "kind";
constexpr const char* kCoefficients = "coefficients";
constexpr const char* kDomain = "domain";
constexpr const char* kColor = "color";
constexpr const char* kSlot = "slot";
constexpr const char* kMagnification = "magnification";
constexpr const char* kLowText = "lowText";
constexpr const char* kHighText = "highText";
constexpr const char* kLower = "lower";
constexpr const char* kUpper = "upper";
constexpr const char* kDomainFlag = "domainFlag";
constexpr const char* kDashFlag = "dashFlag";
constexpr const char* kMarks = "marks";
// Keys of a written point.
constexpr const char* kX = "x";
constexpr const char* kY = "y";
constexpr const char* kText = "text";
constexpr const char* kTextBox = "textBox";

// Far more points than pressing 図に書き込む again and again on four graphs writes.
constexpr qsizetype kMostPoints = 10000;
// Far longer than the coordinates of any point, in characters.
constexpr qsizetype kLongestText = 200;

// A circle and an ellipse keep whether their marks were drawn.
bool HasMarks(Kind kind)
{
    return kind == Kind::Circle || kind == Kind::Ellipse;
}

const KindName* FindKind(const QString& name)
{
    for (const KindName& kind : kKinds) {
        if (name == QLatin1String(kind.name)) {
            return &kind;
        }
    }
    return nullptr;
}

const KindName& NameOf(Kind kind)
{
    for (const KindName& entry : kKinds) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    return kKinds[0];
}

int RelationNumber(Relation relation)
{
    for (std::size_t i = 0; i < kRelations.size(); ++i) {
        if (kRelations[i] == relation) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// "p" or "p/q", integers of at most 1000 digits each (the exact readings of the largest reals
// have some 330), the denominator not 0.
std::optional<Rational> ReadRational(const QJsonValue& value)
{
    static const QRegularExpression form(QStringLiteral("\\A-?[0-9]{1,1000}(/[0-9]{1,1000})?\\z"));
    const QString text = value.toString();
    const QRegularExpressionMatch match = form.match(text);
    if (!value.isString() || !match.hasMatch()) {
        return std::nullopt;
    }
    const QString denominator = match.captured(1).mid(1);
    if (!denominator.isEmpty() && denominator.count(QLatin1Char('0')) == denominator.size()) {
        return std::nullopt;
    }
    return Rational(text.toStdString());
}

std::optional<int> WholeNumber(const QJsonValue& value, int low, int high)
{
    const double number = value.toDouble(-1);
    if (!value.isDouble() || !(number >= low && number <= high) || number != std::floor(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<Relation> ReadRelation(const QJsonValue& value)
{
    const std::optional<int> number = WholeNumber(value, 0, static_cast<int>(kRelations.size()) - 1);
    return number ? std::optional<Relation>(kRelations[static_cast<std::size_t>(*number)]) : std::nullopt;
}

std::optional<graphs::Domain> ReadDomain(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != 6) {
        return std::nullopt;
    }
    const QJsonValue low = object.value(QLatin1String(kLowText));
    const QJsonValue high = object.value(QLatin1String(kHighText));
    const std::optional<Relation> lower = ReadRelation(object.value(QLatin1String(kLower)));
    const std::optional<Relation> upper = ReadRelation(object.value(QLatin1String(kUpper)));
    const QJsonValue domainFlag = object.value(QLatin1String(kDomainFlag));
    const QJsonValue dashFlag = object.value(QLatin1String(kDashFlag));
    if (!low.isString() || !high.isString() || !lower || !upper || !domainFlag.isBool() ||
        !dashFlag.isBool()) {
        return std::nullopt;
    }
    return graphs::MakeDomain(low.toString(), high.toString(), *lower, *upper, domainFlag.toBool(),
                              dashFlag.toBool());
}

std::optional<GraphRecord> ReadRecord(const QJsonValue& value, RecordMarks marks)
{
    const QJsonObject object = value.toObject();
    const KindName* kind = FindKind(object.value(QLatin1String(kKind)).toString());
    const bool withMarks = kind != nullptr && marks == RecordMarks::Kept && HasMarks(kind->kind);
    if (!value.isObject() || kind == nullptr ||
        object.size() != (kind->polynomial ? 6 : 5) + (withMarks ? 1 : 0)) {
        return std::nullopt;
    }
    GraphRecord record;
    record.kind = kind->kind;
    const QJsonArray coefficients = object.value(QLatin1String(kCoefficients)).toArray();
    if (coefficients.size() != kind->coefficients) {
        return std::nullopt;
    }
    for (const QJsonValue& coefficient : coefficients) {
        const std::optional<Rational> exact = ReadRational(coefficient);
        if (!exact) {
            return std::nullopt;
        }
        record.coefficients.push_back(*exact);
    }
    if (kind->polynomial) {
        record.domain = ReadDomain(object.value(QLatin1String(kDomain)));
        if (!record.domain) {
            return std::nullopt;
        }
    }
    const std::optional<int> color = WholeNumber(object.value(QLatin1String(kColor)), 0, 14);
    const std::optional<int> slot = WholeNumber(object.value(QLatin1String(kSlot)), 1, 4);
    const double magnification = object.value(QLatin1String(kMagnification)).toDouble();
    if (!color || !slot || (magnification != 0.5 && magnification != 1 && magnification != 2)) {
        return std::nullopt;
    }
    record.color = *color;
    record.slot = *slot;
    record.magnification = magnification;
    if (withMarks) {
        const QJsonValue drawn = object.value(QLatin1String(kMarks));
        if (!drawn.isBool()) {
            return std::nullopt;
        }
        record.marks = drawn.toBool();
    }
    return record;
}

std::optional<graphs::WrittenPoint> ReadPoint(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue x = object.value(QLatin1String(kX));
    const QJsonValue y = object.value(QLatin1String(kY));
    const std::optional<int> color = WholeNumber(object.value(QLatin1String(kColor)), 0, 14);
    const QJsonValue text = object.value(QLatin1String(kText));
    const QJsonArray box = object.value(QLatin1String(kTextBox)).toArray();
    if (!value.isObject() || object.size() != 5 || !x.isDouble() || !y.isDouble() ||
        !std::isfinite(x.toDouble()) || !std::isfinite(y.toDouble()) || !color ||
        !text.isString() || text.toString().size() > kLongestText || box.size() != 4) {
        return std::nullopt;
    }
    graphs::WrittenPoint point;
    point.x = x.toDouble();
    point.y = y.toDouble();
    point.color = *color;
    point.text = text.toString();
    // A text stands wholly on the canvas; a dot alone has no box.
    constexpr int kSide = 316;
    const std::optional<int> left = WholeNumber(box[0], 0, kSide - 1);
    const std::optional<int> top = WholeNumber(box[1], 0, kSide - 1);
    const std::optional<int> width = WholeNumber(box[2], 0, kSide);
    const std::optional<int> height = WholeNumber(box[3], 0, kSide);
    if (!left || !top || !width || !height) {
        return std::nullopt;
    }
    const bool alone = *left == 0 && *top == 0 && *width == 0 && *height == 0;
    if (point.text.isEmpty() ? !alone
                             : (*width == 0 || *height == 0 || *left + *width > kSide ||
                                *top + *height > kSide)) {
        return std::nullopt;
    }
    point.textLeft = *left;
    point.textTop = *top;
    point.textWidth = *width;
    point.textHeight = *height;
    return point;
}

}  // namespace

QByteArray GraphRecordsJson(const graphs::GraphRecords& records)
{
    QJsonArray array;
    for (const GraphRecord& record : records) {
        QJsonObject object;
        const KindName& kind = NameOf(record.kind);
        object.insert(QLatin1String(kKind), QLatin1String(kind.name));
        QJsonArray coefficients;
        for (const Rational& coefficient : record.coefficients) {
            coefficients.append(QString::fromStdString(coefficient.str()));
        }
        object.insert(QLatin1String(kCoefficients), coefficients);
        if (record.domain && kind.polynomial) {
            const graphs::Domain& domain = *record.domain;
            object.insert(QLatin1String(kDomain),
                          QJsonObject{{QLatin1String(kLowText), domain.lowText},
                                      {QLatin1String(kHighText), domain.highText},
                                      {QLatin1String(kLower), RelationNumber(domain.lower)},
                                      {QLatin1String(kUpper), RelationNumber(domain.upper)},
                                      {QLatin1String(kDomainFlag), domain.domainFlag},
                                      {QLatin1String(kDashFlag), domain.dashFlag}});
        }
        object.insert(QLatin1String(kColor), record.color);
        object.insert(QLatin1String(kSlot), record.slot);
        object.insert(QLatin1String(kMagnification), record.magnification);
        if (HasMarks(record.kind)) {
            object.insert(QLatin1String(kMarks), record.marks);
        }
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<graphs::GraphRecords> GraphRecordsFromJson(QByteArrayView json, RecordMarks marks)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        document.array().size() > 4) {
        return std::nullopt;
    }
    graphs::GraphRecords records;
    for (const QJsonValue& value : document.array()) {
        std::optional<GraphRecord> record = ReadRecord(value, marks);
        if (!record || (!records.empty() && record->slot <= records.back().slot)) {
            return std::nullopt;
        }
        records.push_back(std::move(*record));
    }
    return records;
}

QByteArray WrittenPointsJson(const graphs::WrittenPoints& points)
{
    QJsonArray array;
    for (const graphs::WrittenPoint& point : points) {
        array.append(QJsonObject{
            {QLatin1String(kX), point.x},
            {QLatin1String(kY), point.y},
            {QLatin1String(kColor), point.color},
            {QLatin1String(kText), point.text},
            {QLatin1String(kTextBox),
             QJsonArray{point.textLeft, point.textTop, point.textWidth, point.textHeight}}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<graphs::WrittenPoints> WrittenPointsFromJson(QByteArrayView json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        document.array().size() > kMostPoints) {
        return std::nullopt;
    }
    graphs::WrittenPoints points;
    for (const QJsonValue& value : document.array()) {
        std::optional<graphs::WrittenPoint> point = ReadPoint(value);
        if (!point) {
            return std::nullopt;
        }
        points.push_back(std::move(*point));
    }
    return points;
}
