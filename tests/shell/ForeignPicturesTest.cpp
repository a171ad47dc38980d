// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that other programs write, opened as the background through the open dialog and
// compared pixel for pixel with an independent decoder's reading of the same file. The files are
// made by make_pictures.py (Pillow, ImageMagick, and bytes of its own where neither writes a kind).
#include "AppState.h"
#include "BmpFile.h"
#include "Canvas.h"
#include "FakeMainWindow.h"
#include "OpenDialogSteps.h"
#include "frmOpen.h"

#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The first Python with Pillow: the system's, or the one on the path.
QString PythonWithPillow()
{
    for (const QString& python :
         {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        if (!python.isEmpty() &&
            QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import PIL")}) == 0) {
            return python;
        }
    }
    return QString();
}

class PicturesFromOtherPrograms : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        const QString python = PythonWithPillow();
        if (python.isEmpty() || QStandardPaths::findExecutable("convert").isEmpty()) {
            missing_ = "python3 with Pillow, or ImageMagick's convert, is not installed";
            return;
        }
        QProcess script;
        script.setProcessChannelMode(QProcess::ForwardedChannels);
        script.start(python, {QStringLiteral(KURVIO_PICTURE_SCRIPT), folder_->path()});
        made_ = script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit &&
                script.exitCode() == 0;
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override
    {
        if (!missing_.empty()) {
            GTEST_SKIP() << missing_;
        }
        ASSERT_TRUE(made_) << "make_pictures.py failed";
        previousFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_->path()));
        AssignStartValues(state);
    }
    void TearDown() override
    {
        if (!previousFolder_.isEmpty()) {
            QDir::setCurrent(previousFolder_);
        }
    }

    static QString path(const QString& name) { return QDir(folder_->path()).filePath(name); }

    // Picks the file in the open dialog's list and presses its open button.
    void open(const QString& name)
    {
        frmOpen dialog(state, canvas, window, nullptr);
        dialog.show();
        PickAndOpen(&dialog, name);
    }

    AppState state;
    Canvas canvas;
    FakeMainWindow window;

private:
    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline std::string missing_;
    static inline bool made_ = false;
    QString previousFolder_;
};

// The canvas as it should look: white, with the decoder's reading at the top left, cut at the edge.
QImage Expected(const QImage& decoded)
{
    QImage canvas(Canvas::kPixels, Canvas::kPixels, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter(&canvas).drawImage(0, 0, decoded);
    return canvas;
}

// How many pixels differ, and where the first one is, for the failure message.
std::string Differences(const QImage& shown, const QImage& expected)
{
    int count = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = shown.pixel(x, y) | 0xff000000u;
            const QRgb b = expected.pixel(x, y) | 0xff000000u;
            if (a != b && count++ == 0) {
                first = QStringLiteral("first at (%1, %2): shown %3, expected %4")
                            .arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16);
            }
        }
    }
    return QStringLiteral("%1 pixels differ; %2").arg(count).arg(first).toStdString();
}

TEST_P(PicturesFromOtherPrograms, OpenAsTheDecoderShowsThemOverWhite)
{
    const QString name = QString::fromLatin1(GetParam());
    const QImage decoded(path(name + ".ppm"));
    ASSERT_FALSE(decoded.isNull());
    const QImage expected = Expected(decoded);

    open(name + ".bmp");
    ASSERT_TRUE(canvas.hasBackground());
    EXPECT_EQ(window.label, name + ".bmp");
    EXPECT_EQ(Differences(canvas.image(), expected), "0 pixels differ; ");

    // A later save holds the same picture.
    ASSERT_EQ(WriteBmp(path("saved.bmp"), canvas.image()), FileProblem::None);
    EXPECT_EQ(Differences(QImage(path("saved.bmp"), "BMP"), expected), "0 pixels differ; ");
}

INSTANTIATE_TEST_SUITE_P(Rows, PicturesFromOtherPrograms,
                         ::testing::Values("palette1", "palette4", "palette8", "rle4", "rle8",
                                           "rle8_long_run", "rgb555", "rgb555_v5",
                                           "rgb16_zero_masks", "rgb565", "rgb565_v5",
                                           "rgb24_core", "rgb24", "rgb24_v5", "rgb24_top_down",
                                           "rgb32", "rgb32_alpha", "rgb32_bit_fields", "larger"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PicturesFromOtherPrograms, NameWithAPixelRatioDoesNotShrinkThePicture)
{
    const QImage expected = Expected(QImage(path("larger.ppm")));
    for (const char* name : {"larger@2x.bmp", "larger@3x.bmp"}) {
        ASSERT_TRUE(QFile::copy(path("larger.bmp"), path(name)));
        open(name);
        EXPECT_EQ(Differences(canvas.image(), expected), "0 pixels differ; ") << name;
    }
}

}  // namespace
