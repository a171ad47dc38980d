// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test executable: a real QApplication (offscreen unless told otherwise), the
// program's font substitutes, a state folder, a runtime folder and a settings folder of the run's
// own (so that no test reads or writes the user's), then GoogleTest. A skipped test fails the
// run unless skips are allowed (SkipPolicy.h).
//
// With QT_FATAL_WARNINGS set, or with the argument --fatal-warnings, every Qt warning ends the test run, as Qt itself would end it, but
// for the offscreen platform's notes that it has no window manager to pass a call on to ("This
// plugin does not support raise()"): those come from the test's platform, not from the program.

#include "Fonts.h"
#include "SkipPolicy.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.startsWith(QLatin1String("This plugin does not support "))) {
        std::fprintf(stderr, "A Qt warning is fatal in this test run.\n");
        std::abort();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    bool fatalWarnings = !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS");
    for (int i = 1; i < argc; ++i) {
        fatalWarnings = fatalWarnings || std::strcmp(argv[i], "--fatal-warnings") == 0;
    }
    if (fatalWarnings) {
        qunsetenv("QT_FATAL_WARNINGS");
        qInstallMessageHandler(FailOnWarning);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir stateHome;
    if (!stateHome.isValid()) {
        return 1;
    }
    qputenv("XDG_STATE_HOME", stateHome.path().toLocal8Bit());
    const QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    // The kept choices of the dialogs go to files in a folder of the run's own, on Windows too
    // (where the user's settings would be the registry).
    const QTemporaryDir settingsDir;
    if (!settingsDir.isValid()) {
        return 1;
    }
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    // The recovery folder is the application's local data folder: one of this run's own, named
    // after its temporary folder, since process ids repeat under Wine.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("kurvio-test-") +
                                         QFileInfo(stateHome.path()).fileName());
#endif
    forms::RegisterFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    testpolicy::FailSkippedTests();
    const int result = RUN_ALL_TESTS();
#ifdef Q_OS_WIN
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
#endif
    return result;
}
