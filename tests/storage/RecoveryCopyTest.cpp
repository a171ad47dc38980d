// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy as a file: every kept field comes back as it was written, and a file that was
// cut short, comes from another format version, or was edited by hand is refused.
#include "MainWindowPort.h"
#include "MenuState.h"
#include "RecoveryFiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void ExpectSameImage(const QImage& got, const QImage& expected, const char* what)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32))
        << what;
}

TEST(RecoveryCopy, EveryKeptFieldComesBackFromTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy"));
    RecoveryCopy written = SampleCopy();
    written.state.coefX2 = 7;  // a plotter working value: not part of the copy
    ASSERT_EQ(WriteCopy(path, written), FileProblem::None);

    const CopyRead read = ReadCopy(path);
    ASSERT_EQ(read.error, FileProblem::None) << FileProblemText(read.error).toStdString();
    const AppState& got = read.copy.state;
    const AppState& sent = written.state;
    EXPECT_EQ(got.colorFlag, sent.colorFlag);
    EXPECT_EQ(got.tickFlag, sent.tickFlag);
    EXPECT_EQ(got.tickNumberFlag, sent.tickNumberFlag);
    EXPECT_EQ(got.unitTickFlag, sent.unitTickFlag);
    EXPECT_EQ(got.showFormulaFlag, sent.showFormulaFlag);
    EXPECT_TRUE(got.showScaleFlag.isEmpty());
    EXPECT_EQ(got.domainFlag, sent.domainFlag);
    EXPECT_EQ(got.dashFlag, sent.dashFlag);
    EXPECT_EQ(got.scaleFactor, 2);
    EXPECT_EQ(got.scaleFixed, sent.scaleFixed);
    EXPECT_EQ(got.focusFlag, sent.focusFlag);
    EXPECT_EQ(got.centerFlag, sent.centerFlag);
    EXPECT_EQ(got.drawnFlag, sent.drawnFlag);
    EXPECT_EQ(got.newFlag, sent.newFlag);
    EXPECT_EQ(got.openedFlag, sent.openedFlag);
    EXPECT_EQ(got.graphCount, 3);
    EXPECT_EQ(got.colorIndex, 14);
    EXPECT_EQ(got.openPath, sent.openPath);
    EXPECT_EQ(got.saveFileName, sent.saveFileName);
    EXPECT_EQ(got.currentFilePath, sent.currentFilePath);
    EXPECT_EQ(got.coefX2, 0);
    ASSERT_EQ(got.graphRecords.size(), 3u);
    EXPECT_TRUE(got.graphRecords == sent.graphRecords) << "the graph records differ";
    EXPECT_TRUE(got.graphRecords[1].marks) << "the circle's centre mark, as drawn";
    EXPECT_FALSE(got.graphRecords[2].marks) << "the ellipse's foci, as drawn";
    EXPECT_TRUE(got.writtenPoints == sent.writtenPoints) << "the written points differ";
    EXPECT_EQ(read.copy.fileLabel, written.fileLabel);
    EXPECT_EQ(got.course, sent.course);
    EXPECT_TRUE(read.copy.hasBackground);
    ExpectSameImage(read.copy.background, written.background, "background");
    ExpectSameImage(read.copy.image, written.image, "image");
}

TEST(RecoveryCopy, AFileOfThatNameIsReplacedWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy"));
    RecoveryCopy copy = SampleCopy();
    ASSERT_EQ(WriteCopy(path, copy), FileProblem::None);
    copy.state.graphCount = 1;
    copy.state.graphRecords.resize(1);
    copy.hasBackground = false;
    ASSERT_EQ(WriteCopy(path, copy), FileProblem::None);
    const CopyRead read = ReadCopy(path);
    ASSERT_EQ(read.error, FileProblem::None);
    EXPECT_EQ(read.copy.state.graphCount, 1);
    EXPECT_FALSE(read.copy.hasBackground);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy")});
}

TEST(RecoveryCopy, IsWrittenCompressed)
{
    // Two canvas layers of 316 x 316 pixels take 600 kB as BMP files.
    EXPECT_LT(EncodeCopy(SampleCopy()).size(), 20 * 1024);
}

// The menus of the sample copy as the versions before the fourth kept them: all but the overwrite
// save usable; the quadratic, cubic and ellipse items checked.
constexpr int kSampleEnabled = 0x7fb;
constexpr int kSampleChecked = 0x260;

CopyParts SampleWithMenus()
{
    return CopyParts::Split(EncodeCopy(SampleCopy())).withMenus(kSampleEnabled, kSampleChecked);
}

TEST(RecoveryCopy, ACopyInTheUncompressedFormatIsStillRead)
{
    const QByteArray old = SampleWithMenus().joinUncompressed();
    const CopyRead read = DecodeCopy(old);
    ASSERT_EQ(read.error, FileProblem::None) << FileProblemText(read.error).toStdString();
    EXPECT_EQ(read.copy.state.graphCount, 3);
    EXPECT_EQ(read.copy.state.course, SampleCopy().state.course);
    EXPECT_TRUE(read.copy.state.graphRecords.empty());
    ExpectSameImage(read.copy.image, SampleCopy().image, "image");
    // Its check sum is still checked.
    QByteArray changed = old;
    changed[100] = char(changed[100] ^ 1);
    EXPECT_EQ(DecodeCopy(changed).error, FileProblem::Damaged);
}

TEST(RecoveryCopy, ACopyOfTheVersionBeforeTheGraphRecordsIsReadWithoutRecords)
{
    const QByteArray old = SampleWithMenus().joinWithoutRecords();
    const CopyRead read = DecodeCopy(old);
    ASSERT_EQ(read.error, FileProblem::None) << FileProblemText(read.error).toStdString();
    EXPECT_EQ(read.copy.state.graphCount, 3);
    EXPECT_TRUE(read.copy.state.graphRecords.empty());
    EXPECT_EQ(read.copy.state.course, SampleCopy().state.course);
    ExpectSameImage(read.copy.image, SampleCopy().image, "image");
    // A copy of a later version must hold its records.
    QByteArray cut = old;
    cut[16] = 3;
    EXPECT_EQ(DecodeCopy(CopyParts::Seal(cut.chopped(32))).error, FileProblem::Damaged);
}

// A copy of the third version kept the bits of the menus: the course read from it shows the same
// menus again.
TEST(RecoveryCopy, ACopyOfTheVersionBeforeTheCourseComesBackWithItsMenus)
{
    struct Menus {
        int enabled;
        int checked;
    };
    // As the sample; then drawn on after a new graph, the linear and vertical-line items checked.
    for (const Menus menus : {Menus{kSampleEnabled, kSampleChecked}, Menus{0x7ff, 0x090}}) {
        const CopyRead read = DecodeCopy(CopyParts::Split(EncodeCopy(SampleCopy()))
                                             .withMenus(menus.enabled, menus.checked)
                                             .joinThirdVersion());
        ASSERT_EQ(read.error, FileProblem::None) << FileProblemText(read.error).toStdString();
        EXPECT_EQ(MenusOf(read.copy.state.course), (MenuMarks{std::uint16_t(menus.enabled),
                                                              std::uint16_t(menus.checked)}));
        EXPECT_EQ(read.copy.state.graphRecords.size(), 3u);
    }
    // Its menus still mark nothing but shape items, and name no item beyond them.
    for (const Menus menus : {Menus{kSampleEnabled, 0x002}, Menus{0x800, 0}}) {
        EXPECT_EQ(DecodeCopy(CopyParts::Split(EncodeCopy(SampleCopy()))
                                 .withMenus(menus.enabled, menus.checked)
                                 .joinThirdVersion())
                      .error,
                  FileProblem::BadValue);
    }
    // A copy of the current version keeps its course, not those bits.
    EXPECT_EQ(DecodeCopy(CopyParts::Split(EncodeCopy(SampleCopy()))
                             .withMenus(kSampleEnabled, kSampleChecked)
                             .join())
                  .error,
              FileProblem::BadValue);
}

// A copy of the version before the marks were kept: its circles and ellipses are drawn with the
// mark options it holds (the centre mark off, the focus marks on), and it has no written points.
TEST(RecoveryCopy, ACopyOfTheVersionBeforeTheMarksTakesThemFromItsOptions)
{
    const QByteArray old = CopyParts::Split(EncodeCopy(SampleCopy())).joinFourthVersion();
    const CopyRead read = DecodeCopy(old);
    ASSERT_EQ(read.error, FileProblem::None) << FileProblemText(read.error).toStdString();
    const graphs::GraphRecords& records = read.copy.state.graphRecords;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(records[0].marks);
    EXPECT_FALSE(records[1].marks) << "the circle";
    EXPECT_TRUE(records[2].marks) << "the ellipse";
    EXPECT_TRUE(read.copy.state.writtenPoints.empty());
    // A copy of the current version must hold its written points.
    QByteArray later = old;
    later[16] = 5;
    EXPECT_NE(DecodeCopy(CopyParts::Seal(later.chopped(32))).error, FileProblem::None);
}

struct RecordEdit {
    const char* name;
    std::function<void(QJsonArray&)> edit;
};

void PrintTo(const RecordEdit& edit, std::ostream* os) { *os << edit.name; }

class EditedGraphRecords : public ::testing::TestWithParam<RecordEdit> {};

TEST_P(EditedGraphRecords, AreRefusedAsABadValue)
{
    EXPECT_EQ(DecodeCopy(EditedRecords(GetParam().edit)).error, FileProblem::BadValue);
}

// Changes one key of the first record.
std::function<void(QJsonArray&)> SetFirst(const char* key, QJsonValue value)
{
    return [key, value](QJsonArray& records) {
        QJsonObject first = records[0].toObject();
        first.insert(QLatin1String(key), value);
        records[0] = first;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditedGraphRecords,
    ::testing::Values(
        RecordEdit{"NotAnArray", [](QJsonArray& r) { r = QJsonArray{QJsonObject{}}; }},
        RecordEdit{"MoreGraphsThanCounted", [](QJsonArray& r) { r.append(r[2]); }},
        RecordEdit{"SlotsOutOfOrder", [](QJsonArray& r) {
                       const QJsonValue first = r[0];
                       r[0] = r[1];
                       r[1] = first;
                   }},
        RecordEdit{"UnknownKind", SetFirst("kind", QStringLiteral("hyperbola"))},
        RecordEdit{"TooFewCoefficients", SetFirst("coefficients", QJsonArray{QStringLiteral("1")})},
        RecordEdit{"ZeroDenominator",
                   SetFirst("coefficients", QJsonArray{QStringLiteral("1/0"), QStringLiteral("0"),
                                                       QStringLiteral("0")})},
        RecordEdit{"ADecimal",
                   SetFirst("coefficients", QJsonArray{QStringLiteral("0.1"), QStringLiteral("0"),
                                                       QStringLiteral("0")})},
        RecordEdit{"NoDomain",
                   [](QJsonArray& r) {
                       QJsonObject first = r[0].toObject();
                       first.remove(QStringLiteral("domain"));
                       r[0] = first;
                   }},
        RecordEdit{"ADomainOnACircle",
                   [](QJsonArray& r) {
                       QJsonObject circle = r[1].toObject();
                       circle.insert(QStringLiteral("domain"), r[0].toObject().value(QStringLiteral("domain")));
                       r[1] = circle;
                   }},
        RecordEdit{"RelationOutOfRange",
                   [](QJsonArray& r) {
                       QJsonObject first = r[0].toObject();
                       QJsonObject domain = first.value(QStringLiteral("domain")).toObject();
                       domain.insert(QStringLiteral("lower"), 4);
                       first.insert(QStringLiteral("domain"), domain);
                       r[0] = first;
                   }},
        RecordEdit{"WhiteGraph", SetFirst("color", 15)},
        RecordEdit{"SlotFive", SetFirst("slot", 5)},
        RecordEdit{"MagnificationThree", SetFirst("magnification", 3)},
        RecordEdit{"MarksOnAParabola", SetFirst("marks", true)},
        RecordEdit{"MarksAsText",
                   [](QJsonArray& r) {
                       QJsonObject circle = r[1].toObject();
                       circle.insert(QStringLiteral("marks"), QStringLiteral("yes"));
                       r[1] = circle;
                   }},
        RecordEdit{"NoMarksOnAnEllipse", [](QJsonArray& r) {
                       QJsonObject ellipse = r[2].toObject();
                       ellipse.remove(QStringLiteral("marks"));
                       r[2] = ellipse;
                   }}));

class EditedWrittenPoints : public ::testing::TestWithParam<RecordEdit> {};

TEST_P(EditedWrittenPoints, AreRefusedAsABadValue)
{
    EXPECT_EQ(DecodeCopy(EditedPoints(GetParam().edit)).error, FileProblem::BadValue);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditedWrittenPoints,
    ::testing::Values(
        RecordEdit{"NotAnArray", [](QJsonArray& p) { p = QJsonArray{QJsonArray{}}; }},
        RecordEdit{"XAsText", SetFirst("x", QStringLiteral("1.5"))},
        RecordEdit{"WhiteDot", SetFirst("color", 15)},
        RecordEdit{"TextBeyondTheCanvas", SetFirst("textBox", QJsonArray{300, 150, 64, 13})},
        RecordEdit{"TextWithoutABox", SetFirst("textBox", QJsonArray{0, 0, 0, 0})},
        RecordEdit{"ABoxWithoutText",
                   [](QJsonArray& p) {
                       QJsonObject alone = p[1].toObject();
                       alone.insert(QStringLiteral("textBox"), QJsonArray{10, 10, 20, 13});
                       p[1] = alone;
                   }},
        RecordEdit{"AVeryLongText", SetFirst("text", QString(201, u'1'))},
        RecordEdit{"ExtraKey", SetFirst("name", QStringLiteral("頂点"))},
        RecordEdit{"TenThousandAndOnePoints", [](QJsonArray& p) {
                       while (p.size() <= 10000) {
                           p.append(p[1]);
                       }
                   }}));

TEST(RecoveryCopy, AMissingFileCannotBeOpened)
{
    QTemporaryDir folder;
    EXPECT_EQ(ReadCopy(folder.filePath(QStringLiteral("none"))).error, FileProblem::CannotOpen);
    EXPECT_EQ(ReadCopy(folder.path()).error, FileProblem::CannotOpen);
}

// --- Files that are not a whole copy of this version -------------------------------------------

struct Damage {
    const char* name;
    std::function<QByteArray(QByteArray)> apply;
    FileProblem expected;
};

class DamagedCopy : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedCopy, IsRefused)
{
    const QByteArray file = GetParam().apply(EncodeCopy(SampleCopy()));
    const CopyRead read = DecodeCopy(file);
    EXPECT_EQ(read.error, GetParam().expected);
    EXPECT_FALSE(FileProblemText(read.error).isEmpty());
}

QByteArray Flip(QByteArray file, qsizetype at)
{
    file[at] = char(file[at] ^ 0x10);
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedCopy,
    ::testing::Values(
        Damage{"Empty", [](QByteArray) { return QByteArray(); }, FileProblem::NotCopy},
        Damage{"APicture", [](QByteArray) { return QByteArray("BM\x36\x00", 4); }, FileProblem::NotCopy},
        Damage{"CutInTheMagic", [](QByteArray f) { return f.left(9); }, FileProblem::NotCopy},
        Damage{"CutAfterTheMagic", [](QByteArray f) { return f.left(18); }, FileProblem::Damaged},
        Damage{"CutInTheState", [](QByteArray f) { return f.left(60); }, FileProblem::Damaged},
        Damage{"CutInThePictures", [](QByteArray f) { return f.left(f.size() / 2); },
               FileProblem::Damaged},
        Damage{"CutInTheSum", [](QByteArray f) { return f.chopped(5); }, FileProblem::Damaged},
        Damage{"OneByteOfAPictureChanged", [](QByteArray f) { return Flip(f, f.size() - 40); },
               FileProblem::Damaged},
        Damage{"OneByteOfTheStateChanged", [](QByteArray f) { return Flip(f, 40); },
               FileProblem::Damaged},
        Damage{"BytesAfterTheSum", [](QByteArray f) { return f + "x"; }, FileProblem::Damaged},
        Damage{"AnotherVersion", [](QByteArray f) { f[16] = 9; return f; }, FileProblem::OtherVersion},
        Damage{"VersionZero", [](QByteArray f) { f[16] = 0; return f; }, FileProblem::OtherVersion},
        Damage{"ASectionLongerThanTheBody",
               [](QByteArray f) {
                   QByteArray body = CopyParts::Split(f).body();
                   body[3] = char(0x7f);  // the state section's length, highest byte
                   return CopyParts::JoinBody(body);
               },
               FileProblem::Damaged},
        Damage{"BytesAfterTheSections",
               [](QByteArray f) { return CopyParts::JoinBody(CopyParts::Split(f).body() + "x"); },
               FileProblem::Damaged},
        Damage{"ABodyLongerThanItsLength",
               [](QByteArray f) {
                   const QByteArray body = CopyParts::Split(f).body();
                   return CopyParts::JoinStream(body.size() - 1, Deflate(body));
               },
               FileProblem::Damaged},
        Damage{"ABodyShorterThanItsLength",
               [](QByteArray f) {
                   const QByteArray body = CopyParts::Split(f).body();
                   return CopyParts::JoinStream(body.size() + 1, Deflate(body));
               },
               FileProblem::Damaged},
        Damage{"ABodyThatInflatesFarBeyondItsLength",
               [](QByteArray) {
                   return CopyParts::JoinStream(1000, Deflate(QByteArray(64 << 20, '\0')));
               },
               FileProblem::Damaged},
        Damage{"ALengthOverTheLimit",
               [](QByteArray f) {
                   const QByteArray body = CopyParts::Split(f).body();
                   return CopyParts::JoinStream(0xffffffffu, Deflate(body));
               },
               FileProblem::Damaged},
        Damage{"NoZlibStream",
               [](QByteArray) { return CopyParts::JoinStream(100, QByteArray(100, 'x')); },
               FileProblem::Damaged}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Copies edited by hand, the check sum made to match ----------------------------------------

struct Edit {
    const char* name;
    std::function<void(QJsonObject&)> apply;
};

class EditedCopy : public ::testing::TestWithParam<Edit> {};

TEST_P(EditedCopy, IsRefusedForItsValue)
{
    EXPECT_EQ(DecodeCopy(EditedState(GetParam().apply)).error, FileProblem::BadValue);
}

auto Set(const char* key, QJsonValue value)
{
    return [key, value](QJsonObject& o) { o.insert(QLatin1String(key), value); };
}

INSTANTIATE_TEST_SUITE_P(
    Values, EditedCopy,
    ::testing::Values(
        Edit{"FiveGraphs", Set("graphCount", 5)},
        Edit{"NegativeGraphCount", Set("graphCount", -1)},
        Edit{"HalfAGraph", Set("graphCount", 2.5)},
        Edit{"GraphCountAsText", Set("graphCount", QStringLiteral("2"))},
        Edit{"WhiteAsGraphColour", Set("colorIndex", 15)},
        Edit{"ScaleOneAndAHalf", Set("scaleFactor", 1.5)},
        Edit{"ScaleZero", Set("scaleFactor", 0)},
        Edit{"FlagInSmallLetters", Set("tickFlag", QStringLiteral("on"))},
        Edit{"FlagOtherText", Set("dashFlag", QStringLiteral("YES"))},
        Edit{"FlagAsBool", Set("colorFlag", true)},
        Edit{"EmptyFlagThatStartUpAssigns", Set("colorFlag", QString())},
        Edit{"NothingUnsaved", Set("drawnFlag", QStringLiteral("OFF"))},
        Edit{"UnknownKindChosen", Set("chosenKinds", 0x40)},
        Edit{"SavedAsText", Set("saved", QStringLiteral("yes"))},
        Edit{"BegunAsNumber", Set("begun", 1)},
        Edit{"SaveNameWithoutBmp", Set("saveFileName", QStringLiteral("x.png"))},
        Edit{"RelativeTarget", Set("currentFilePath", QStringLiteral("../グラフ 1.bmp"))},
        Edit{"LabelNamingAnotherFile", Set("lblFileName", QStringLiteral("other.bmp"))},
        Edit{"BackgroundAsText", Set("hasBackground", QStringLiteral("yes"))},
        Edit{"MissingField", [](QJsonObject& o) { o.remove(QStringLiteral("colorIndex")); }},
        Edit{"ExtraField", Set("coefX2", 1)},
        Edit{"EmptyObject",
             [](QJsonObject& o) {
                 for (const QString& key : o.keys()) {
                     o.remove(key);
                 }
             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecoveryCopy, TheUntitledAndTheEmptyLabelNeedNoTarget)
{
    for (const QString& label : {kUntitledLabel, QString()}) {
        const CopyRead read = DecodeCopy(EditedState([&](QJsonObject& o) {
            o.insert(QStringLiteral("lblFileName"), label);
            o.insert(QStringLiteral("currentFilePath"), QString());
        }));
        ASSERT_EQ(read.error, FileProblem::None) << label.toStdString();
        EXPECT_EQ(read.copy.fileLabel, label);
    }
}

TEST(RecoveryCopy, ATargetThatIsNoPictureIsDropped)
{
    // 上書き保存 would replace the named file with a picture, without a question.
    for (const char* target : {"/home/生徒/.bashrc", "/home/生徒/グラフ.bmp.sh", "/home/生徒/bmp"}) {
        const QString path = QString::fromUtf8(target);
        const CopyRead read = DecodeCopy(EditedState([&](QJsonObject& o) {
            o.insert(QStringLiteral("currentFilePath"), path);
            o.insert(QStringLiteral("lblFileName"), QFileInfo(path).fileName());
        }));
        ASSERT_EQ(read.error, FileProblem::None) << target;
        EXPECT_TRUE(read.copy.state.currentFilePath.isEmpty()) << target;
        EXPECT_EQ(read.copy.fileLabel, kUntitledLabel) << target;
        EXPECT_EQ(read.copy.state.graphCount, 3) << "the drawing comes back";
    }
    // A picture the open dialog listed keeps its target, whatever the case of its extension.
    const CopyRead upper = DecodeCopy(EditedState([](QJsonObject& o) {
        o.insert(QStringLiteral("currentFilePath"), QStringLiteral("/home/生徒/GRAPH.BMP"));
        o.insert(QStringLiteral("lblFileName"), QStringLiteral("GRAPH.BMP"));
    }));
    ASSERT_EQ(upper.error, FileProblem::None);
    EXPECT_EQ(upper.copy.state.currentFilePath, QStringLiteral("/home/生徒/GRAPH.BMP"));
    EXPECT_EQ(upper.copy.fileLabel, QStringLiteral("GRAPH.BMP"));
}

TEST(RecoveryCopy, AStateThatIsNotJsonIsRefused)
{
    CopyParts parts = CopyParts::Split(EncodeCopy(SampleCopy()));
    parts.sections[0] = "{\"graphCount\": 2,";
    EXPECT_EQ(DecodeCopy(parts.join()).error, FileProblem::BadValue);
}

// --- Pictures that an open would refuse --------------------------------------------------------

QByteArray Bmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return bytes;
}

struct PictureCase {
    const char* name;
    int section;  // 1 background, 2 image
    std::function<QByteArray(QByteArray)> apply;
    FileProblem expected;  // BadPictureSize: a readable picture of the wrong size
};

class BadPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(BadPicture, IsRefusedWithTheReasonOfAnOpen)
{
    CopyParts parts = CopyParts::Split(EncodeCopy(SampleCopy()));
    QByteArray& section = parts.sections[GetParam().section];
    section = GetParam().apply(section);
    const CopyRead read = DecodeCopy(parts.join());
    EXPECT_EQ(read.error, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BadPicture,
    ::testing::Values(
        PictureCase{"NoPicture", 1, [](QByteArray) { return QByteArray(); }, FileProblem::NotBmp},
        PictureCase{"NotABmp", 2, [](QByteArray) { return QByteArray("GIF89a", 6); },
                    FileProblem::NotBmp},
        PictureCase{"PixelsCutShort", 2, [](QByteArray s) { return s.chopped(948); },
                    FileProblem::Incomplete},
        PictureCase{"HugeHeader", 1,
                    [](QByteArray s) {
                        s[22] = s[23] = s[24] = char(0xff);  // height about 16.7 million rows
                        s[25] = 0;
                        return s;
                    },
                    FileProblem::Incomplete},
        PictureCase{"SmallerThanTheCanvas", 2,
                    [](QByteArray) {
                        QImage small(10, 10, QImage::Format_RGB32);
                        small.fill(Qt::white);
                        return Bmp(small);
                    },
                    FileProblem::BadPictureSize}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
