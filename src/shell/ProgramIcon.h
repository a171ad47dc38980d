// The program's icon, compiled into the program as the resource ":/kurvio.png".
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap ProgramPixmap();
QIcon ProgramIcon();
