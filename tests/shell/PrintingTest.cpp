// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCommands.h"
#include "ModalAnswer.h"
#include "Printing.h"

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

#ifndef Q_OS_WIN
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

    // Rendered back at the screen's 96 dpi, the page shows the client area, 322 x 349 pixels,
    // and nothing of the menu bar.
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
    ModalAnswer answer;
    answer.press(QMessageBox::Ok);
    PrintWindow(&window);
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, "印刷エラー");
    EXPECT_EQ(answer.seen()[0].text, "印刷できるプリンターがありません");
}

#ifndef Q_OS_WIN
// The real default printer of a Linux machine, through CUPS.

// A private print server: cupsd in the foreground with its configuration, spool and socket in a
// temporary folder, and a cups-pdf queue as its default printer.
class CupsServer {
public:
    CupsServer()
    {
        root_.setAutoRemove(true);
        QFile::setPermissions(root_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther);
        for (const char* sub : {"etc", "spool", "cache", "state", "log", "tmp", "home"}) {
            QDir(root_.path()).mkpath(sub);
        }
        // The filters run as the lp user and keep their temporary files here.
        ::chmod(QFile::encodeName(path("tmp")).constData(), 01777);
        socket_ = path("cups.sock");
        write("etc/cups-files.conf",
              QStringLiteral("ServerRoot %1\nRequestRoot %2\nCacheDir %3\nStateDir %4\n"
                             "TempDir %5\nErrorLog %6\nAccessLog %7\nPageLog %8\n"
                             "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "Printcap %9\nFileDevice No\nUser lp\nGroup lp\nSystemGroup root\n")
                  .arg(path("etc"), path("spool"), path("cache"), path("state"), path("tmp"),
                       path("log/error_log"), path("log/access_log"), path("log/page_log"),
                       path("printcap")));
        write("etc/cupsd.conf",
              QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                             "DefaultAuthType None\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n"
                             "</Policy>\n")
                  .arg(socket_));
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("CUPS_SERVER", socket_);
        environment_.insert("CUPS_SERVERROOT", path("etc"));
        environment_.insert("HOME", path("home"));
        environment_.remove("PRINTER");
        environment_.remove("LPDEST");

        cupsd_.setProcessEnvironment(environment_);
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start("/usr/sbin/cupsd",
                     {"-f", "-c", path("etc/cupsd.conf"), "-s", path("etc/cups-files.conf")});
        if (!cupsd_.waitForStarted(5000) || !waitForSocket()) {
            failure_ = "cupsd did not start: " + QString::fromLocal8Bit(cupsd_.readAll());
            return;
        }
        if (run("lpadmin", {"-p", "PDF", "-E", "-v", "cups-pdf:/", "-m",
                            "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"}) != 0 &&
            run("lpadmin", {"-p", "PDF", "-E", "-v", "cups-pdf:/", "-P",
                            "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"}) != 0) {
            failure_ = "lpadmin could not add the cups-pdf queue";
            return;
        }
        if (run("lpoptions", {"-d", "PDF"}) != 0) {
            failure_ = "lpoptions could not make PDF the default";
        }
    }
    ~CupsServer()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(5000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(2000);
            }
        }
    }

    // Empty when the server runs with its default queue.
    const QString& failure() const { return failure_; }
    const QProcessEnvironment& environment() const { return environment_; }
    QString errorLog() const
    {
        QFile log(path("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

private:
    QString path(const QString& name) const { return QDir(root_.path()).filePath(name); }
    void write(const QString& name, const QString& text) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toLocal8Bit());
    }
    bool waitForSocket() const
    {
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(socket_)) {
            if (clock.elapsed() > 10000 || cupsd_.state() == QProcess::NotRunning) {
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }
    int run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(program, arguments);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
                   ? process.exitCode()
                   : -1;
    }

    QTemporaryDir root_;
    QString socket_;
    QProcessEnvironment environment_;
    QProcess cupsd_;
    QString failure_;
};

// Where cups-pdf puts a job of this user with its stock configuration (Out ${HOME}/PDF).
QString CupsPdfFolder()
{
    const passwd* user = getpwuid(getuid());
    return user ? QDir(QString::fromLocal8Bit(user->pw_dir)).filePath("PDF") : QString();
}

QStringList Pdfs(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {"*.pdf"}, QDir::Files);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}

TEST(Printing, DefaultPrinterReceivesTheWindow)
{
    for (const char* needed : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/bin/lpoptions",
                               "/usr/lib/cups/backend/cups-pdf"}) {
        if (!QFileInfo::exists(needed)) {
            GTEST_SKIP() << needed << " is not installed";
        }
    }
    if (cupsAsked) {
        GTEST_SKIP() << "another test asked libcups first in this process; run this test alone";
    }
    CupsServer server;
    if (!server.failure().isEmpty()) {
        GTEST_SKIP() << server.failure().toStdString();
    }
    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "HOME"}) {
        qputenv(name, server.environment().value(QString::fromLatin1(name)).toLocal8Bit());
    }
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "PDF");

    const QString folder = CupsPdfFolder();
    const bool folderExisted = QFileInfo(folder).isDir();
    const QString title = QStringLiteral("kurvio-print-%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentMSecsSinceEpoch());
    SampleWindow window(title);
    ModalAnswer none;
    PrintWindow(&window);
    EXPECT_TRUE(none.seen().empty());

    QStringList printed;
    QElapsedTimer clock;
    clock.start();
    while (printed.isEmpty() && clock.elapsed() < 60000) {
        QThread::msleep(200);
        printed = Pdfs(folder).filter(title);
    }
    QThread::msleep(300);  // cups-pdf may still be finishing the file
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
