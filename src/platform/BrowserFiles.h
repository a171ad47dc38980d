// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files in the browser, which lets a page reach no folder of the device: a file the program
// writes (into the page's own file system) goes to the browser's downloads, and a file it reads
// is one that the user picks in the browser's file chooser. The platform seam of the browser's
// files: BrowserFilesWeb.cpp, in the browser build only.
#pragma once

#include <QString>

#include <functional>

// Hands the file at path to the browser's downloads, under its name.
void DownloadFile(const QString& path);

// Opens the browser's file chooser for the files that nameFilter names ("BMP 画像 (*.bmp)");
// the chosen file is written into folder under its own name, and picked is called with its
// path. The browser tells nothing when the chooser is cancelled: then picked is never called.
void PickFile(const QString& nameFilter, const QString& folder,
              const std::function<void(const QString& path)>& picked);
