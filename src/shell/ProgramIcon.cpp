// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QImageReader>
#include <QPixmapCache>
#include <QString>

// Outside any namespace, as the resource initialiser requires; a static library would otherwise
// let the linker drop the compiled-in resource.
static void InitProgramResources()
{
    Q_INIT_RESOURCE(kurvio);
}

QPixmap ProgramPixmap()
{
    static const bool initialised = (InitProgramResources(), true);
    (void)initialised;
    const QString name = QStringLiteral(":/kurvio.png");
    QPixmap pixmap;
    if (QPixmapCache::find(name, &pixmap)) {
        return pixmap;
    }
    // Read as PNG by Qt's own reader: finding the format from the contents would load every
    // image-format plugin at start-up. Decoded once; every window shares the one copy.
    QImageReader reader(name, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(name, pixmap);
    return pixmap;
}

QIcon ProgramIcon()
{
    return QIcon(ProgramPixmap());
}
