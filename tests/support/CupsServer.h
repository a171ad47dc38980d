// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A private print server for the tests of the real default-printer path: cupsd in the
// foreground with its configuration, spool and socket in a temporary folder, and a cups-pdf
// queue as its default printer; cups-pdf writes each job into $HOME/PDF of the user.
// libcups reads the server's address once per process: a test that uses it must be the first in
// its process to ask for a printer (ctest runs each test in a process of its own).
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

    // Points this process's printing at the server; returns why it cannot (a tool missing, the
    // server not running), or empty.
    QString makeDefault() const
    {
        for (const char* needed : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/bin/lpoptions",
                                   "/usr/lib/cups/backend/cups-pdf"}) {
            if (!QFileInfo::exists(QString::fromLatin1(needed))) {
                return QString::fromLatin1(needed) + QStringLiteral(" is not installed");
            }
        }
        if (!failure_.isEmpty()) {
            return failure_;
        }
        for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "HOME"}) {
            qputenv(name, environment_.value(QString::fromLatin1(name)).toLocal8Bit());
        }
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        return QString();
    }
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
inline QString CupsPdfFolder()
{
    const passwd* user = getpwuid(getuid());
    return user ? QDir(QString::fromLocal8Bit(user->pw_dir)).filePath("PDF") : QString();
}

inline QStringList Pdfs(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {"*.pdf"}, QDir::Files);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}


// The PDFs that cups-pdf wrote into the folder for the job whose name holds `title`, once there is
// one and it has had time to be finished (at most a minute).
inline QStringList WaitForPdfs(const QString& folder, const QString& title)
{
    QStringList printed;
    QElapsedTimer clock;
    clock.start();
    while (printed.isEmpty() && clock.elapsed() < 60000) {
        QThread::msleep(200);
        printed = Pdfs(folder).filter(title);
    }
    QThread::msleep(300);  // cups-pdf may still be finishing the file
    return printed;
}
