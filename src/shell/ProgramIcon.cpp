#include "ProgramIcon.h"

#include <QImageReader>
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
    // Read as PNG by Qt's own reader: finding the format from the contents would load every
    // image-format plugin at start-up.
    QImageReader reader(QStringLiteral(":/kurvio.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ProgramIcon()
{
    return QIcon(ProgramPixmap());
}
