// Kurvio: draws the graphs of school-mathematics curves on a coordinate plane.

#include "AppState.h"
#include "Forms.h"
#include "ProgramIcon.h"
#include "frmGraph.h"
#include "frmSplash.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kurvio"));
    QApplication::setWindowIcon(ProgramIcon());
    forms::RegisterFontSubstitutes();

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslator);
    }

    AppState state;
    frmGraph window(state);
    window.keepRecoveryCopies();
    auto* splash = new frmSplash(&window);
    splash->show();
    splash->activateWindow();
    return QApplication::exec();
}
