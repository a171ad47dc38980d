// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef _WIN32
#include "CupsServer.h"  // the real default printer of a Linux machine
#endif
#include "AppState.h"
#include "FileCommands.h"
#include "ModalAnswer.h"
#include "Printing.h"
#include "frmGraph.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// libcups reads the server's address once per process; the real-printer test must come first.
bool cupsAsked = false;

const QRgb kClientColour = qRgb(20, 180, 60);

// A main window with a menu bar above a plain client area of one colour.
class SampleWindow : public QMainWindow {
public:
    explicit SampleWindow(const QString& title)
    {
        setWindowTitle(title);
        menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
        auto* client = new QWidget(this);
        QPalette palette = client->palette();
        palette.setColor(QPalette::Window, QColor(kClientColour));
        client->setPalette(palette);
        client->setAutoFillBackground(true);
        client->setFixedSize(322, 349);
        setCentralWidget(client);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
};

bool IsPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > 1000 && file.read(5) == "%PDF-";
}

TEST(Printing, ClientAreaGoesOnThePageAtItsScreenSize)
{
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("page.pdf");
    SampleWindow window(QStringLiteral("Kurvio"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    ASSERT_EQ(PrintClientArea(&window, printer), PrintResult::Printed);
    ASSERT_TRUE(IsPdf(pdf));
    // The page's one picture is the client area at its pixel size, without the menu bar.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/Subtype /Image"), 1);
    EXPECT_TRUE(bytes.contains("/Width 322") && bytes.contains("/Height 349"));

#ifndef Q_OS_WIN
    // Rendered back at the screen's 96 dpi (by poppler's pdftoppm, a Linux tool), the page shows
    // the client area at its size on the screen.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed; the page was not inspected";
    }
    const QString png = QDir(dir.path()).filePath("page");
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, png}), 0);
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    QRect client;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qAbs(qGreen(page.pixel(x, y)) - qGreen(kClientColour)) < 8 &&
                qAbs(qRed(page.pixel(x, y)) - qRed(kClientColour)) < 8) {
                client |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_NEAR(client.width(), 322, 3);
    EXPECT_NEAR(client.height(), 349, 3);
    EXPECT_LT(client.left(), page.width() / 4);
    EXPECT_LT(client.top(), page.height() / 4);
#endif
}

TEST(Printing, WithoutAPrinterTheUserIsTold)
{
    QTemporaryDir dir;
    cupsAsked = true;
    qputenv("CUPS_SERVER", QDir(dir.path()).filePath("no-server.sock").toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "a default printer is configured";
    }
    SampleWindow window(QStringLiteral("Kurvio"));
    EXPECT_EQ(PrintWindow(&window).outcome, WindowPrint::Outcome::NoPrinter);

    // The main window's 印刷 says so.
    AppState state;
    frmGraph main(state);
    main.show();
    main.findChild<QAction*>(QStringLiteral("menuNew"))->trigger();
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    main.findChild<QAction*>(QStringLiteral("menuPrint"))->trigger();
    answer.settle();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, "印刷エラー");
    EXPECT_EQ(answer.seen()[0].text, "印刷できるプリンターがありません");
}

#ifndef Q_OS_WIN
TEST(Printing, DefaultPrinterReceivesTheWindow)
{
    if (cupsAsked) {
        GTEST_SKIP() << "another test asked libcups first in this process; run this test alone";
    }
    CupsServer server;
    if (const QString why = server.makeDefault(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "PDF");

    const QString folder = CupsPdfFolder();
    const bool folderExisted = QFileInfo(folder).isDir();
    const QString title = QStringLiteral("kurvio-print-%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentMSecsSinceEpoch());
    SampleWindow window(title);
    EXPECT_EQ(PrintWindow(&window).outcome, WindowPrint::Outcome::Printed);

    const QStringList printed = WaitForPdfs(folder, title);
    EXPECT_EQ(printed.size(), 1) << "no PDF in " << folder.toStdString() << "\n"
                                 << server.errorLog().toStdString();
    EXPECT_TRUE(IsPdf(printed.value(0)));
    // Only this job's file goes: other runs may be printing into the same folder right now.
    for (const QString& file : Pdfs(folder).filter(title)) {
        QFile::remove(file);
    }
    if (!folderExisted) {
        QDir().rmdir(folder);
    }
}
#endif

}  // namespace
