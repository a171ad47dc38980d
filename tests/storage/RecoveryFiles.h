// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies for the tests: a copy whose every kept field differs from the start values,
// and the file taken apart and put together again, as someone who edits it by hand would, so that
// a test can change one part and still pass the check sum, in every format version.
#pragma once

#include "Canvas.h"
#include "Deflate.h"
#include "RecoveryCopy.h"
#include "SolidDomain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <array>
#include <functional>

inline const QRgb kCopyPictureColor = qRgb(40, 160, 90);

// A copy such as a run leaves after drawing on an opened picture, every kept field set.
inline RecoveryCopy SampleCopy()
{
    RecoveryCopy copy;
    AppState& s = copy.state;
    AssignStartValues(s);
    s.colorFlag = Flag::on();
    s.tickFlag = Flag::on();
    s.tickNumberFlag = Flag::off();
    s.unitTickFlag = Flag::on();
    s.showFormulaFlag = Flag::on();
    // showScaleFlag stays empty, as before the options dialog assigns it.
    s.domainFlag = Flag::on();
    s.dashFlag = Flag::on();
    s.scaleFactor = 2;
    s.scaleFixed = Flag::on();
    s.focusFlag = Flag::on();
    s.centerFlag = Flag::off();
    s.drawnFlag = Flag::on();
    s.newFlag = Flag::off();
    s.openedFlag = Flag::on();
    s.graphCount = 3;
    s.colorIndex = 14;
    s.openPath = QStringLiteral("/home/生徒/グラフ 1.bmp");
    s.saveFileName = QStringLiteral("前回.bmp");
    s.currentFilePath = s.openPath;
    // The three graphs: a parabola over a domain, a circle and an ellipse with extreme values.
    using graphs::Kind;
    using graphs::Rational;
    graphs::GraphRecord parabola{Kind::Quadratic, {Rational(1, 10), Rational(-3, 10), Rational(0)}};
    parabola.domain = graphs::MakeDomain(QStringLiteral("-1"), QStringLiteral("5/2"),
                                         graphs::Relation::LessOrEqual, graphs::Relation::Less,
                                         true, true);
    graphs::GraphRecord circle{Kind::Circle, {Rational(3), Rational(1, 3), Rational(-2)}};
    // Its centre mark was drawn, though the mark option is off now; the ellipse's foci were not.
    circle.marks = true;
    const Rational huge("1" + std::string(300, '0'));
    graphs::GraphRecord ellipse{Kind::Ellipse, {huge, 1 / huge, Rational(-7, 2), Rational(0)}};
    int slot = 0;
    for (graphs::GraphRecord* record : {&parabola, &circle, &ellipse}) {
        record->color = 11 + slot;
        record->slot = ++slot;
        record->magnification = 2;
        s.graphRecords.push_back(*record);
    }
    // Two points written by 図に書き込む, one of them with its coordinates beside it.
    graphs::WrittenPoint vertex;
    vertex.x = 1.5;
    vertex.y = -0.225;
    vertex.color = 11;
    vertex.text = QStringLiteral("(3/2, -9/40)");
    vertex.textLeft = 170;
    vertex.textTop = 150;
    vertex.textWidth = 64;
    vertex.textHeight = 13;
    graphs::WrittenPoint crossing;
    crossing.x = 1.0 / 3;
    crossing.y = -2.0 / 3;
    s.writtenPoints = {vertex, crossing};
    // Saved since the last draw, so all but the overwrite save usable; the quadratic, cubic and
    // ellipse dialogs opened.
    s.course.begun = s.course.saved = s.course.clearable = true;
    for (Kind kind : {Kind::Quadratic, Kind::Cubic, Kind::Ellipse}) {
        s.course.choose(kind);
    }
    copy.fileLabel = QStringLiteral("グラフ 1.bmp");

    copy.background = QImage(Canvas::kPixels, Canvas::kPixels, QImage::Format_RGB32);
    copy.background.fill(Qt::white);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            copy.background.setPixel(x, y, kCopyPictureColor);
        }
    }
    copy.hasBackground = true;
    copy.image = copy.background;
    for (int x = 0; x < Canvas::kPixels; ++x) {
        copy.image.setPixel(x, 158, qRgb(0, 0, 128));
        copy.image.setPixel(x, x, qRgb(0, 128, 0));
    }
    return copy;
}

// The file in its parts: the five sections of its body (state, background picture, image, graph
// records, written points).
struct CopyParts {
    std::array<QByteArray, 5> sections;

    static CopyParts Split(const QByteArray& file)
    {
        // The magic line (16 bytes), the version and the body's length (4 bytes each), the
        // compressed body, the check sum (32 bytes).
        const auto size = qFromLittleEndian<quint32>(file.constData() + 20);
        const QByteArray body = Inflate(file.mid(24, file.size() - 24 - 32), size).value();
        CopyParts parts;
        qsizetype at = 0;
        for (QByteArray& section : parts.sections) {
            const auto length = qFromLittleEndian<quint32>(body.constData() + at);
            section = body.mid(at + 4, length);
            at += 4 + length;
        }
        return parts;
    }

    QJsonObject state() const { return QJsonDocument::fromJson(sections[0]).object(); }
    void setState(const QJsonObject& object)
    {
        sections[0] = QJsonDocument(object).toJson(QJsonDocument::Compact);
    }

    // The body of the first `count` sections.
    QByteArray body(std::size_t count = 5) const
    {
        QByteArray body;
        for (std::size_t i = 0; i < count; ++i) {
            body.append(Number(static_cast<quint32>(sections[i].size())));
            body.append(sections[i]);
        }
        return body;
    }

    // The state as the versions before the fourth wrote it: the bits of the menus in place of
    // the document's course.
    CopyParts withMenus(int enabled, int checked) const
    {
        CopyParts old = *this;
        QJsonObject object = state();
        for (const char* key : {"begun", "saved", "clearable", "chosenKinds"}) {
            object.remove(QLatin1String(key));
        }
        object.insert(QStringLiteral("menuEnabled"), enabled);
        object.insert(QStringLiteral("menuChecked"), checked);
        old.setState(object);
        return old;
    }

    // The file again, with a check sum that matches.
    QByteArray join() const { return JoinBody(body()); }
    // The file as the first format version wrote it: no graph records, the body uncompressed.
    QByteArray joinUncompressed() const { return Seal(Head(1) + body(3)); }
    // The file as the second format version wrote it: no graph records.
    QByteArray joinWithoutRecords() const { return Compressed(2, body(3)); }
    // The file as the third format version wrote it: graph records without their marks, no
    // written points.
    QByteArray joinThirdVersion() const { return Compressed(3, withoutMarks().body(4)); }
    // The file as the fourth format version wrote it: the same, with the course.
    QByteArray joinFourthVersion() const { return Compressed(4, withoutMarks().body(4)); }
    // The parts as the versions before the marks wrote them: no marks in the records.
    CopyParts withoutMarks() const
    {
        CopyParts old = *this;
        QJsonArray records = QJsonDocument::fromJson(sections[3]).array();
        for (QJsonValueRef record : records) {
            QJsonObject object = record.toObject();
            object.remove(QStringLiteral("marks"));
            record = object;
        }
        old.sections[3] = QJsonDocument(records).toJson(QJsonDocument::Compact);
        return old;
    }

    // A file of the current version around any body, and one with any bytes where the compressed
    // body goes, each with a matching check sum.
    static QByteArray JoinBody(const QByteArray& body)
    {
        return JoinStream(static_cast<quint32>(body.size()), Deflate(body));
    }
    static QByteArray JoinStream(quint32 size, const QByteArray& stream)
    {
        return Seal(Head(5) + Number(size) + stream);
    }
    static QByteArray Compressed(quint32 version, const QByteArray& body)
    {
        return Seal(Head(version) + Number(static_cast<quint32>(body.size())) + Deflate(body));
    }

    static QByteArray Number(quint32 number)
    {
        const quint32 bytes = qToLittleEndian(number);
        return QByteArray(reinterpret_cast<const char*>(&bytes), 4);
    }
    static QByteArray Head(quint32 version) { return QByteArray("KURVIO RECOVERY\n") + Number(version); }
    static QByteArray Seal(QByteArray file)
    {
        return file + QCryptographicHash::hash(file, QCryptographicHash::Blake2b_256);
    }
};

// The sample copy with its graph records changed by hand, the sum made to match.
inline QByteArray EditedRecords(const std::function<void(QJsonArray&)>& edit)
{
    CopyParts parts = CopyParts::Split(EncodeCopy(SampleCopy()));
    QJsonArray records = QJsonDocument::fromJson(parts.sections[3]).array();
    edit(records);
    parts.sections[3] = QJsonDocument(records).toJson(QJsonDocument::Compact);
    return parts.join();
}

// The sample copy with its written points changed by hand, the sum made to match.
inline QByteArray EditedPoints(const std::function<void(QJsonArray&)>& edit)
{
    CopyParts parts = CopyParts::Split(EncodeCopy(SampleCopy()));
    QJsonArray points = QJsonDocument::fromJson(parts.sections[4]).array();
    edit(points);
    parts.sections[4] = QJsonDocument(points).toJson(QJsonDocument::Compact);
    return parts.join();
}

// The sample copy with its state object changed by hand, the sum made to match.
inline QByteArray EditedState(const std::function<void(QJsonObject&)>& edit)
{
    CopyParts parts = CopyParts::Split(EncodeCopy(SampleCopy()));
    QJsonObject state = parts.state();
    edit(state);
    parts.setState(state);
    return parts.join();
}
