// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

void DownloadFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QFileDialog::saveFileContent(file.readAll(), QFileInfo(path).fileName());
    }
}

void PickFile(const QString& nameFilter, const QString& folder,
              const std::function<void(const QString& path)>& picked)
{
    QFileDialog::getOpenFileContent(
        nameFilter, [folder, picked](const QString& name, const QByteArray& content) {
            // Only the name's last part: a browser gives no folders, but a name is the sender's.
            const QString base = QFileInfo(name).fileName();
            if (base.isEmpty() || base == QLatin1String("..") || !QDir().mkpath(folder)) {
                return;
            }
            QSaveFile file(QDir(folder).filePath(base));
            if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
                file.commit()) {
                picked(file.fileName());
            }
        });
}
