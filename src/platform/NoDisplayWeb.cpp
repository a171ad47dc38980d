// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser the page is the display, so the application object is made as it is; the
// browser has none of the desktop's fonts, so the fonts the page carries (its resources under
// :/fonts-web) are registered with it; input methods reach the text boxes through the page, and
// a long press on a touch screen opens a context menu.
#include "NoDisplay.h"

#include "TextInput.h"
#include "ContextMenu.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[])
{
    auto app = std::make_unique<QApplication>(argc, argv);
    QDirIterator fonts(QStringLiteral(":/fonts-web"), QDir::Files);
    while (fonts.hasNext()) {
        QFontDatabase::addApplicationFont(fonts.next());
    }
    BridgeTextInput();
    OpenContextMenusOnTouch();
    return app;
}
