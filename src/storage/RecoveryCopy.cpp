// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryCopy.h"

#include "BmpFile.h"
#include "Canvas.h"
#include "Deflate.h"
#include "GraphRecordsJson.h"
#include "MainWindowPort.h"
#include "MenuState.h"
#include "StateFiles.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <array>
#include <cmath>
#include <optional>
#include <span>

// The file: the magic line, the format version (32 bits, little-endian), the body, then the
// BLAKE2b-256 sum of everything before it. The body is a run of sections, each a 32-bit length and
// its bytes, in the order of Section. From version 2 on the body is written as the length of the
// body (32 bits) and a zlib stream of it; version 1 wrote the body as it is, and is still read.
// Version 3 adds the graph records; a copy of an earlier version is read as one without records.
// Version 4 keeps the document's course in the state; the earlier versions kept the bits of the
// menus instead, and their course is read back as the one those menus show.
// Version 5 keeps in each circle's and ellipse's record whether its marks were drawn, and adds the
// points that 図に書き込む wrote; a copy of an earlier version is read with the marks that its mark
// options give and without written points.

namespace {

constexpr QByteArrayView kMagic = "KURVIO RECOVERY\n";
constexpr std::uint32_t kUncompressedVersion = 1;
constexpr std::uint32_t kVersionWithoutRecords = 2;
constexpr std::uint32_t kVersionWithoutCourse = 3;
constexpr std::uint32_t kVersionWithoutMarks = 4;
constexpr std::uint32_t kVersion = 5;
constexpr qsizetype kSumSize = 32;
// Far more than a copy of the canvas ever needs; a larger file or body is not read into memory.
constexpr qint64 kLargestCopy = 16 * 1024 * 1024;

// The sections of the body, in their order. A later version adds its sections before Count.
enum Section { State, Background, Image, Records, WrittenPoints, Count };

enum class MayBeEmpty { No, Yes };

struct FlagField {
    const char* name;
    Flag AppState::*field;
    // The flags that start-up assigns are never empty afterwards; five stay empty until the
    // options dialog assigns them.
    MayBeEmpty empty;
};

constexpr FlagField kFlags[] = {
    {"colorFlag", &AppState::colorFlag, MayBeEmpty::No},
    {"tickFlag", &AppState::tickFlag, MayBeEmpty::No},
    {"tickNumberFlag", &AppState::tickNumberFlag, MayBeEmpty::Yes},
    {"unitTickFlag", &AppState::unitTickFlag, MayBeEmpty::Yes},
    {"showFormulaFlag", &AppState::showFormulaFlag, MayBeEmpty::Yes},
    {"showScaleFlag", &AppState::showScaleFlag, MayBeEmpty::Yes},
    {"domainFlag", &AppState::domainFlag, MayBeEmpty::No},
    {"dashFlag", &AppState::dashFlag, MayBeEmpty::Yes},
    {"scaleFixed", &AppState::scaleFixed, MayBeEmpty::No},
    {"focusFlag", &AppState::focusFlag, MayBeEmpty::No},
    {"centerFlag", &AppState::centerFlag, MayBeEmpty::No},
    {"drawnFlag", &AppState::drawnFlag, MayBeEmpty::No},
    {"newFlag", &AppState::newFlag, MayBeEmpty::No},
    {"openedFlag", &AppState::openedFlag, MayBeEmpty::No},
};

struct TextField {
    const char* name;
    QString AppState::*field;
};

constexpr TextField kTexts[] = {
    {"openPath", &AppState::openPath},
    {"saveFileName", &AppState::saveFileName},
    {"currentFilePath", &AppState::currentFilePath},
};

constexpr std::uint16_t Bit(MenuItem item) { return MenuMarks::Bit(item); }
constexpr std::uint16_t kAllItems = Bit(MenuItem::Opt) * 2 - 1;
constexpr std::uint16_t kShapeItems = Bit(MenuItem::MonoFunction) | Bit(MenuItem::DiFunction) |
                                      Bit(MenuItem::TriFunction) | Bit(MenuItem::X) |
                                      Bit(MenuItem::Circle) | Bit(MenuItem::Sphere);

// The course whose menus are the ones a copy of an earlier version kept: the document's commands
// usable once it was begun, the overwrite save unless saved, the clear while clearable, the shape
// items' marks.
DocumentCourse CourseShowing(const MenuMarks& menus)
{
    DocumentCourse course;
    course.begun = menus.isEnabled(MenuItem::Save);
    course.saved = course.begun && !menus.isEnabled(MenuItem::Upon);
    course.clearable = menus.isEnabled(MenuItem::Clear);
    for (int slot = 0; slot < kMenuItemCount; ++slot) {
        const auto item = static_cast<MenuItem>(slot);
        if (const std::optional<graphs::Kind> kind = ShapeKind(item); kind && menus.isChecked(item)) {
            course.choose(*kind);
        }
    }
    return course;
}

// The keys of the state object besides the flags and the texts.
constexpr const char* kScaleFactor = "scaleFactor";
constexpr const char* kGraphCount = "graphCount";
constexpr const char* kColorIndex = "colorIndex";
constexpr const char* kFileLabel = "lblFileName";
constexpr const char* kHasBackground = "hasBackground";
constexpr const char* kOtherKeys[] = {kScaleFactor, kGraphCount, kColorIndex, kFileLabel,
                                      kHasBackground};
// The document's course, from version 4 on.
constexpr const char* kBegun = "begun";
constexpr const char* kSaved = "saved";
constexpr const char* kClearable = "clearable";
constexpr const char* kChosenKinds = "chosenKinds";
constexpr const char* kCourseKeys[] = {kBegun, kSaved, kClearable, kChosenKinds};
constexpr int kAllKinds = (1 << 6) - 1;
// The menus' bits, before.
constexpr const char* kMenuEnabled = "menuEnabled";
constexpr const char* kMenuChecked = "menuChecked";
constexpr const char* kMenuKeys[] = {kMenuEnabled, kMenuChecked};

enum class Kept { Course, Menus };

QByteArray StateJson(const RecoveryCopy& copy)
{
    QJsonObject object;
    for (const FlagField& flag : kFlags) {
        object.insert(QLatin1String(flag.name), (copy.state.*flag.field).text());
    }
    for (const TextField& text : kTexts) {
        object.insert(QLatin1String(text.name), copy.state.*text.field);
    }
    object.insert(QLatin1String(kScaleFactor), copy.state.scaleFactor);
    object.insert(QLatin1String(kGraphCount), copy.state.graphCount);
    object.insert(QLatin1String(kColorIndex), copy.state.colorIndex);
    object.insert(QLatin1String(kFileLabel), copy.fileLabel);
    object.insert(QLatin1String(kHasBackground), copy.hasBackground);
    const DocumentCourse& course = copy.state.course;
    object.insert(QLatin1String(kBegun), course.begun);
    object.insert(QLatin1String(kSaved), course.saved);
    object.insert(QLatin1String(kClearable), course.clearable);
    object.insert(QLatin1String(kChosenKinds), course.chosenKinds);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Flag> FlagFromText(const QJsonValue& value, MayBeEmpty empty)
{
    const QString text = value.toString(QStringLiteral("?"));
    if (text == QLatin1String("ON")) {
        return Flag::on();
    }
    if (text == QLatin1String("OFF")) {
        return Flag::off();
    }
    if (text.isEmpty() && empty == MayBeEmpty::Yes) {
        return Flag();
    }
    return std::nullopt;
}

// A whole number within [low, high], or nothing.
std::optional<int> WholeNumber(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (!(number >= low && number <= high) || number != std::floor(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// The label always names the overwrite-save target, or says that there is none yet.
bool LabelFitsTarget(const QString& label, const QString& target)
{
    return label.isEmpty() || label == kUntitledLabel ||
           (!target.isEmpty() && label == QFileInfo(target).fileName());
}

// The course of a copy: as it was kept, or as the menus it kept show it (only shape items carry
// check marks); nothing when a value is missing, of the wrong kind or outside its range.
std::optional<DocumentCourse> ReadCourse(const QJsonObject& object, Kept kept)
{
    auto value = [&](const char* key) { return object.value(QLatin1String(key)); };
    if (kept == Kept::Menus) {
        const std::optional<int> enabled = WholeNumber(value(kMenuEnabled), 0, kAllItems);
        const std::optional<int> checked = WholeNumber(value(kMenuChecked), 0, kAllItems);
        if (!enabled || !checked || (*checked & ~kShapeItems) != 0) {
            return std::nullopt;
        }
        return CourseShowing(
            {static_cast<std::uint16_t>(*enabled), static_cast<std::uint16_t>(*checked)});
    }
    const std::optional<int> chosen = WholeNumber(value(kChosenKinds), 0, kAllKinds);
    if (!value(kBegun).isBool() || !value(kSaved).isBool() || !value(kClearable).isBool() ||
        !chosen) {
        return std::nullopt;
    }
    DocumentCourse course;
    course.begun = value(kBegun).toBool();
    course.saved = value(kSaved).toBool();
    course.clearable = value(kClearable).toBool();
    course.chosenKinds = static_cast<std::uint8_t>(*chosen);
    return course;
}

// Reads every state value into the copy; false when one is missing, of the wrong kind or outside
// its range, or when the object holds anything else.
bool ReadState(QByteArrayView json, RecoveryCopy& copy, Kept kept)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonObject object = document.object();
    const qsizetype keys = std::ssize(kFlags) + std::ssize(kTexts) + std::ssize(kOtherKeys) +
                           (kept == Kept::Course ? std::ssize(kCourseKeys) : std::ssize(kMenuKeys));
    if (object.size() != keys) {
        return false;
    }
    auto value = [&](const char* key) { return object.value(QLatin1String(key)); };
    for (const FlagField& flag : kFlags) {
        const std::optional<Flag> read = FlagFromText(value(flag.name), flag.empty);
        if (!read) {
            return false;
        }
        copy.state.*flag.field = *read;
    }
    for (const TextField& text : kTexts) {
        if (!value(text.name).isString()) {
            return false;
        }
        copy.state.*text.field = value(text.name).toString();
    }
    const QJsonValue scale = value(kScaleFactor);
    const std::optional<int> graphCount = WholeNumber(value(kGraphCount), 0, 4);
    const std::optional<int> colorIndex = WholeNumber(value(kColorIndex), 0, 14);
    const std::optional<DocumentCourse> course = ReadCourse(object, kept);
    const QJsonValue label = value(kFileLabel);
    const QJsonValue hasBackground = value(kHasBackground);
    if (!scale.isDouble() || !graphCount || !colorIndex || !course || !label.isString() ||
        !hasBackground.isBool()) {
        return false;
    }
    const double factor = scale.toDouble();
    if (factor != 0.5 && factor != 1 && factor != 2) {
        return false;
    }
    copy.state.scaleFactor = factor;
    copy.state.graphCount = static_cast<std::int16_t>(*graphCount);
    copy.state.colorIndex = static_cast<std::int16_t>(*colorIndex);
    copy.state.course = *course;
    copy.fileLabel = label.toString();
    copy.hasBackground = hasBackground.toBool();

    AppState& state = copy.state;
    // Only a drawing that no file holds is kept.
    if (!(state.drawnFlag.isOn() &&
          (state.saveFileName.isEmpty() || state.saveFileName.endsWith(QLatin1String(".bmp"))) &&
          (state.currentFilePath.isEmpty() || QDir::isAbsolutePath(state.currentFilePath)) &&
          LabelFitsTarget(copy.fileLabel, state.currentFilePath))) {
        return false;
    }
    // 上書き保存 writes only where the program itself could have saved or opened a picture: a
    // copy that names anything else keeps its drawing, but no target.
    if (!state.currentFilePath.isEmpty() &&
        !state.currentFilePath.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        state.currentFilePath.clear();
        copy.fileLabel = kUntitledLabel;
    }
    return true;
}

QByteArray PictureBytes(const QImage& image)
{
    QByteArray bytes;
    if (image.isNull()) {
        return bytes;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    writer.write(image.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

// The checks of an opened picture, on bytes in memory; then the canvas's own size.
BmpPicture ReadPicture(QByteArrayView bytes)
{
    QByteArray data = bytes.toByteArray();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadBmp(buffer);
}

void AppendNumber(QByteArray& out, quint32 number)
{
    const quint32 bytes = qToLittleEndian(number);
    out.append(reinterpret_cast<const char*>(&bytes), sizeof bytes);
}

// Takes a 32-bit number from the front of bytes; nothing when fewer than four bytes are left.
std::optional<quint32> TakeNumber(QByteArrayView& bytes)
{
    if (bytes.size() < 4) {
        return std::nullopt;
    }
    const quint32 number = qFromLittleEndian<quint32>(bytes.data());
    bytes = bytes.sliced(4);
    return number;
}

// The body's first `count` sections, in their order (the later ones stay empty); nothing when it
// is cut short or holds another number of sections.
std::optional<std::array<QByteArrayView, Count>> Sections(QByteArrayView body, int count)
{
    std::array<QByteArrayView, Count> sections;
    for (QByteArrayView& section : std::span(sections).first(static_cast<std::size_t>(count))) {
        const std::optional<quint32> size = TakeNumber(body);
        if (!size || *size > static_cast<quint64>(body.size())) {
            return std::nullopt;
        }
        section = body.first(*size);
        body = body.sliced(*size);
    }
    if (!body.isEmpty()) {
        return std::nullopt;
    }
    return sections;
}

QByteArray Sum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

CopyRead Refused(FileProblem error)
{
    CopyRead read;
    read.error = error;
    return read;
}

}  // namespace

void CopyKeptFields(const AppState& from, AppState& to)
{
    for (const FlagField& flag : kFlags) {
        to.*flag.field = from.*flag.field;
    }
    for (const TextField& text : kTexts) {
        to.*text.field = from.*text.field;
    }
    to.scaleFactor = from.scaleFactor;
    to.graphCount = from.graphCount;
    to.colorIndex = from.colorIndex;
    to.graphRecords = from.graphRecords;
    to.writtenPoints = from.writtenPoints;
    to.course = from.course;
}

QByteArray EncodeCopy(const RecoveryCopy& copy)
{
    std::array<QByteArray, Count> sections;
    sections[State] = StateJson(copy);
    sections[Background] = PictureBytes(copy.background);
    sections[Image] = PictureBytes(copy.image);
    sections[Records] = GraphRecordsJson(copy.state.graphRecords);
    sections[WrittenPoints] = WrittenPointsJson(copy.state.writtenPoints);
    QByteArray body;
    for (const QByteArray& section : sections) {
        AppendNumber(body, static_cast<quint32>(section.size()));
        body.append(section);
    }
    QByteArray out(kMagic.data(), kMagic.size());
    AppendNumber(out, kVersion);
    AppendNumber(out, static_cast<quint32>(body.size()));
    out.append(Deflate(body));
    out.append(Sum(out));
    return out;
}

CopyRead DecodeCopy(QByteArrayView bytes)
{
    if (!bytes.startsWith(kMagic)) {
        return Refused(FileProblem::NotCopy);
    }
    QByteArrayView rest = bytes.sliced(kMagic.size());
    const std::optional<quint32> version = TakeNumber(rest);
    if (!version) {
        return Refused(FileProblem::Damaged);
    }
    if (*version < kUncompressedVersion || *version > kVersion) {
        return Refused(FileProblem::OtherVersion);
    }
    if (rest.size() < kSumSize || Sum(bytes.chopped(kSumSize)) != bytes.last(kSumSize)) {
        return Refused(FileProblem::Damaged);
    }
    rest.chop(kSumSize);
    std::optional<QByteArray> inflated;
    if (*version != kUncompressedVersion) {
        const std::optional<quint32> size = TakeNumber(rest);
        if (!size || *size > kLargestCopy || !(inflated = Inflate(rest, *size))) {
            return Refused(FileProblem::Damaged);
        }
        rest = *inflated;
    }
    const bool withRecords = *version > kVersionWithoutRecords;
    const bool withMarks = *version > kVersionWithoutMarks;
    const std::optional<std::array<QByteArrayView, Count>> sections =
        Sections(rest, withMarks ? Count : withRecords ? WrittenPoints : Records);
    if (!sections) {
        return Refused(FileProblem::Damaged);
    }

    CopyRead read;
    if (!ReadState((*sections)[State], read.copy,
                   *version > kVersionWithoutCourse ? Kept::Course : Kept::Menus)) {
        return Refused(FileProblem::BadValue);
    }
    if (withRecords) {
        // No more graphs than the count says are on the canvas.
        std::optional<graphs::GraphRecords> records = GraphRecordsFromJson(
            (*sections)[Records], withMarks ? RecordMarks::Kept : RecordMarks::NotKept);
        if (!records || std::ssize(*records) > read.copy.state.graphCount) {
            return Refused(FileProblem::BadValue);
        }
        if (!withMarks) {
            // Drawn as the paper outputs drew them then: with the mark options in force.
            for (graphs::GraphRecord& record : *records) {
                record.marks = (record.kind == graphs::Kind::Circle && read.copy.state.centerFlag.isOn()) ||
                               (record.kind == graphs::Kind::Ellipse && read.copy.state.focusFlag.isOn());
            }
        }
        read.copy.state.graphRecords = std::move(*records);
    }
    if (withMarks) {
        std::optional<graphs::WrittenPoints> points = WrittenPointsFromJson((*sections)[WrittenPoints]);
        if (!points) {
            return Refused(FileProblem::BadValue);
        }
        read.copy.state.writtenPoints = std::move(*points);
    }
    const QSize canvasSize(Canvas::kPixels, Canvas::kPixels);
    for (auto [section, target] : {std::pair{(*sections)[Background], &read.copy.background},
                                   std::pair{(*sections)[Image], &read.copy.image}}) {
        BmpPicture picture = ReadPicture(section);
        if (picture.error != FileProblem::None) {
            return Refused(picture.error);
        }
        if (picture.image.size() != canvasSize) {
            return Refused(FileProblem::BadPictureSize);
        }
        *target = std::move(picture.image);
    }
    return read;
}

FileProblem WriteCopy(const QString& path, const RecoveryCopy& copy)
{
    return WritePrivateFile(path, EncodeCopy(copy));
}

CopyRead ReadCopy(const QString& path)
{
    const PlainFileRead file = ReadPlainFile(path, kLargestCopy);
    switch (file.outcome) {
    case PlainFileRead::Outcome::CannotOpen:
        return Refused(FileProblem::CannotOpen);
    case PlainFileRead::Outcome::TooLarge:
        return Refused(FileProblem::Damaged);
    case PlainFileRead::Outcome::Read:
        break;
    }
    return DecodeCopy(file.bytes);
}
