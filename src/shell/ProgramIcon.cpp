#include "ProgramIcon.h"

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
    return QPixmap(QStringLiteral(":/kurvio.png"));
}

QIcon ProgramIcon()
{
    return QIcon(ProgramPixmap());
}
