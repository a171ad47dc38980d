// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies for the tests: a copy whose every kept field differs from the start values,
// and the file taken apart and put together again, as someone who edits it by hand would, so that
// a test can change one part and still pass the check sum.
#pragma once

#include "Canvas.h"
#include "RecoveryCopy.h"

#include <QCryptographicHash>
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
    copy.fileLabel = QStringLiteral("グラフ 1.bmp");
    copy.menus = {0x7fb, 0x260};  // all but the overwrite save; quadratic, cubic, ellipse ticked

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

// The file in its parts: everything before the first section, the three sections (state, background
// picture, image), and the check sum.
struct CopyParts {
    QByteArray head;
    std::array<QByteArray, 3> sections;

    static CopyParts Split(const QByteArray& file)
    {
        CopyParts parts;
        qsizetype at = 20;  // the magic line (16 bytes) and the version (4 bytes)
        parts.head = file.left(at);
        for (QByteArray& section : parts.sections) {
            const auto size = qFromLittleEndian<quint32>(file.constData() + at);
            section = file.mid(at + 4, size);
            at += 4 + size;
        }
        return parts;
    }

    QJsonObject state() const { return QJsonDocument::fromJson(sections[0]).object(); }
    void setState(const QJsonObject& object)
    {
        sections[0] = QJsonDocument(object).toJson(QJsonDocument::Compact);
    }

    // The file again, with a check sum that matches.
    QByteArray join() const
    {
        QByteArray file = head;
        for (const QByteArray& section : sections) {
            const quint32 size = qToLittleEndian(static_cast<quint32>(section.size()));
            file.append(reinterpret_cast<const char*>(&size), 4);
            file.append(section);
        }
        file.append(QCryptographicHash::hash(file, QCryptographicHash::Blake2b_256));
        return file;
    }
};

// The sample copy with its state object changed by hand, the sum made to match.
inline QByteArray EditedState(const std::function<void(QJsonObject&)>& edit)
{
    CopyParts parts = CopyParts::Split(EncodeCopy(SampleCopy()));
    QJsonObject state = parts.state();
    edit(state);
    parts.setState(state);
    return parts.join();
}
