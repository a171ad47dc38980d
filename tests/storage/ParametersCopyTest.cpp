// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy with parameters: the declared parameters and what the graph records keep to
// be drawn again (their texts with a parameter, the options their draw read, the marks of
// 図に書き込む) come back as they were; a copy of the version before parameters is read as one
// without them; a copy whose parameters or records do not fit together is refused.
#include "ParametricRecord.h"
#include "RecoveryFiles.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using graphs::Rational;

// The sample copy with a declared parameter a = 3/2 and a fourth graph drawn from "-2a".
RecoveryCopy CopyWithParameters()
{
    RecoveryCopy copy = SampleCopy();
    copy.state.parameters = {{QLatin1Char('a'), Rational(3, 2), -2, 4, Rational(1, 4)},
                             {QLatin1Char('k'), 0}};
    graphs::GraphRecord record;
    record.kind = graphs::Kind::Quadratic;
    record.domain = graphs::MakeDomain({}, {}, graphs::Relation::LessOrEqual,
                                       graphs::Relation::LessOrEqual, true, false);
    record.redrawing.parametricTexts = {QStringLiteral("1"), QStringLiteral("-2a"), QStringLiteral("3"),
                                        QStringLiteral("0"), QStringLiteral("k+2")};
    record.redrawing.options = graphs::DrawnOptions{true, false, true, true, false, false};
    record.redrawing.marks = {{10, 20, 12}, {11, 20, 12}, {315, 0, 0}};
    record = parameters::RecordAt(record, copy.state.parameters);
    record.color = 2;
    record.slot = 4;
    copy.state.graphRecords.push_back(record);
    copy.state.graphCount = 4;
    return copy;
}

// The copy's six sections, edited and sealed again as a copy of this version.
QByteArray Edited(const std::function<void(QJsonArray& records, QJsonArray& parameters)>& edit)
{
    const QByteArray file = EncodeCopy(CopyWithParameters());
    const auto size = qFromLittleEndian<quint32>(file.constData() + 20);
    const QByteArray body = Inflate(file.mid(24, file.size() - 24 - 32), size).value();
    std::array<QByteArray, 6> sections;
    qsizetype at = 0;
    for (QByteArray& section : sections) {
        const auto length = qFromLittleEndian<quint32>(body.constData() + at);
        section = body.mid(at + 4, length);
        at += 4 + length;
    }
    QJsonArray records = QJsonDocument::fromJson(sections[3]).array();
    QJsonArray parameters = QJsonDocument::fromJson(sections[5]).array();
    edit(records, parameters);
    sections[3] = QJsonDocument(records).toJson(QJsonDocument::Compact);
    sections[5] = QJsonDocument(parameters).toJson(QJsonDocument::Compact);
    QByteArray edited;
    for (const QByteArray& section : sections) {
        edited += CopyParts::Number(static_cast<quint32>(section.size())) + section;
    }
    return CopyParts::Seal(CopyParts::Head(6) + CopyParts::Number(static_cast<quint32>(edited.size())) +
                           Deflate(edited));
}

TEST(ParametersCopy, TheParametersAndWhatTheRecordsKeepForThemComeBack)
{
    const RecoveryCopy sent = CopyWithParameters();
    const CopyRead read = DecodeCopy(EncodeCopy(sent));
    ASSERT_EQ(read.error, FileProblem::None) << FileProblemText(read.error).toStdString();
    EXPECT_EQ(read.copy.state.parameters, sent.state.parameters);
    ASSERT_EQ(read.copy.state.graphRecords.size(), 4u);
    EXPECT_TRUE(read.copy.state.graphRecords == sent.state.graphRecords);
    EXPECT_EQ(read.copy.state.graphRecords[3].coefficients, (std::vector<Rational>{1, -3, 3}));
    // Unedited, the sealing of the test gives the same file.
    EXPECT_EQ(Edited([](QJsonArray&, QJsonArray&) {}), EncodeCopy(sent));
}

TEST(ParametersCopy, AGraphLeftOutAtTheCurrentValueComesBack)
{
    // A circle of radius 2 - a, drawn at a = 1 and left out of the picture at a = 3.
    RecoveryCopy sent = CopyWithParameters();
    sent.state.parameters[0].value = 3;
    for (graphs::GraphRecord& record : sent.state.graphRecords) {
        record = parameters::RecordAt(record, sent.state.parameters);
    }
    graphs::GraphRecord& circle = sent.state.graphRecords[1];
    circle.redrawing.parametricTexts = {QStringLiteral("2-a"), QStringLiteral("0"), QStringLiteral("0")};
    circle = parameters::RecordAt(circle, sent.state.parameters);
    ASSERT_EQ(circle.coefficients[0], -1);
    const CopyRead read = DecodeCopy(EncodeCopy(sent));
    ASSERT_EQ(read.error, FileProblem::None) << FileProblemText(read.error).toStdString();
    EXPECT_TRUE(read.copy.state.graphRecords == sent.state.graphRecords);
    // Without its text the same circle is one no draw could have made.
    circle.redrawing.parametricTexts.clear();
    EXPECT_EQ(DecodeCopy(EncodeCopy(sent)).error, FileProblem::BadValue);
}

TEST(ParametersCopy, ACopyOfTheVersionBeforeParametersIsReadWithoutThem)
{
    // The sample copy as version 5 wrote it: five sections, no parameters.
    const CopyRead read = DecodeCopy(CopyParts::Split(EncodeCopy(SampleCopy())).join());
    ASSERT_EQ(read.error, FileProblem::None) << FileProblemText(read.error).toStdString();
    EXPECT_TRUE(read.copy.state.parameters.empty());
    EXPECT_EQ(read.copy.state.graphRecords.size(), 3u);
    // Such a copy never held texts with a parameter.
    CopyParts parts = CopyParts::Split(EncodeCopy(CopyWithParameters()));
    EXPECT_EQ(DecodeCopy(parts.join()).error, FileProblem::BadValue);
}

struct Edit {
    const char* name;
    std::function<void(QJsonArray& records, QJsonArray& parameters)> apply;
};

void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

class EditedParameters : public ::testing::TestWithParam<Edit> {};

TEST_P(EditedParameters, AreRefusedAsABadValue)
{
    EXPECT_EQ(DecodeCopy(Edited(GetParam().apply)).error, FileProblem::BadValue);
}

// Sets one key of the first parameter, or of the fourth record.
auto Parameter(const char* key, QJsonValue value)
{
    return [key, value](QJsonArray&, QJsonArray& parameters) {
        QJsonObject first = parameters[0].toObject();
        first.insert(QLatin1String(key), value);
        parameters[0] = first;
    };
}
auto Record(const char* key, QJsonValue value)
{
    return [key, value](QJsonArray& records, QJsonArray&) {
        QJsonObject fourth = records[3].toObject();
        fourth.insert(QLatin1String(key), value);
        records[3] = fourth;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditedParameters,
    ::testing::Values(
        Edit{"ALetterNoParameterHas", Parameter("name", QStringLiteral("b"))},
        Edit{"TwoLetters", Parameter("name", QStringLiteral("ak"))},
        Edit{"ALetterTwice", Parameter("name", QStringLiteral("k"))},
        Edit{"ADecimalValue", Parameter("value", QStringLiteral("1.5"))},
        Edit{"AMinimumAboveTheMaximum", Parameter("minimum", QStringLiteral("5"))},
        Edit{"AStepOfZero", Parameter("step", QStringLiteral("0"))},
        Edit{"TooManySteps", Parameter("step", QStringLiteral("1/1000000"))},
        Edit{"AMissingKey",
             [](QJsonArray&, QJsonArray& p) {
                 QJsonObject first = p[0].toObject();
                 first.remove(QStringLiteral("step"));
                 p[0] = first;
             }},
        Edit{"FiveParameters",
             [](QJsonArray&, QJsonArray& p) {
                 for (const char* name : {"m", "t", "m"}) {
                     QJsonObject more = p[0].toObject();
                     more.insert(QStringLiteral("name"), QLatin1String(name));
                     p.append(more);
                 }
             }},
        Edit{"ARecordOfAnUndeclaredParameter",
             [](QJsonArray&, QJsonArray& p) { p.removeAt(1); }},
        Edit{"NumbersThatAreNotTheTextsAtTheValues",
             Record("coefficients", QJsonArray{QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("3")})},
        Edit{"TooFewTexts", Record("texts", QJsonArray{QStringLiteral("1"), QStringLiteral("-2a")})},
        Edit{"TextsWithoutAParameter",
             Record("texts", QJsonArray{QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("3"),
                                        QStringLiteral("0"), QStringLiteral("2")})},
        Edit{"AMarkOffTheCanvas", Record("marks", QJsonArray{316, 0, 1})},
        Edit{"AMarkOfNoPaletteColour", Record("marks", QJsonArray{1, 1, 16})},
        Edit{"MarksCutShort", Record("marks", QJsonArray{1, 1})},
        Edit{"AnOptionMissing", Record("options", QJsonObject{{QStringLiteral("ticks"), true}})}));

}  // namespace
