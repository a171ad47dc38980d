// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kurvio: draws the graphs of school-mathematics curves on a coordinate plane.

#include "AppState.h"
#include "CommandLine.h"
#include "FileSizeSignal.h"
#include "Forms.h"
#include "NoDisplay.h"
#include "ProgramIcon.h"
#include "frmGraph.h"
#include "frmSplash.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // Under a file-size limit a save, an export or a recovery copy that grows past it fails with a
    // message, as on a full disk, instead of ending the program.
    LetWritesFailAtTheFileSizeLimit();
    if (const auto exitCode = AnswerCommandLine(argc, argv)) {
        return *exitCode;
    }

    const auto app = OpenApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kurvio"));
    forms::RegisterFontSubstitutes();

    // The splash first, mapped and painted before the rest is built; input waits for the event
    // loop, so the splash cannot give way before it has its main window.
    auto* splash = new frmSplash;
    splash->show();
    splash->activateWindow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QApplication::setWindowIcon(ProgramIcon());
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslator);
    }

    AppState state;
    frmGraph window(state);
    window.keepRecoveryCopies();
    splash->setMainWindow(&window);
    return QApplication::exec();
}
