// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of an unsaved drawing, as one file: both canvas layers, the state fields the
// program needs to go on as before (the document's course, which the menus follow, included), the
// file label, the graph records and the written points. The file carries a format version and a
// check sum; reading it checks the sum, every state value against its range and both pictures as
// an opened picture is checked, and trusts nothing that fails.
#pragma once

#include "AppState.h"
#include "FileProblem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <cstdint>

struct RecoveryCopy {
    // Only the kept fields are written and read (see CopyKeptFields); the plotters' working
    // values are not.
    AppState state;
    QImage background;  // the canvas's background layer
    bool hasBackground = false;
    QImage image;       // background and drawing
    QString fileLabel;  // lblFileName
};

// Copies the fields a recovery copy keeps: the display options, the magnification and whether it
// is fixed, the mark options, the document flags, the two counters, the file names, the graph
// records, the written points and the document's course.
void CopyKeptFields(const AppState& from, AppState& to);

struct CopyRead {
    RecoveryCopy copy;  // meaningful only when error is None
    // None, or why the copy cannot be trusted: CannotOpen, NotCopy, OtherVersion, Damaged,
    // BadValue, BadPictureSize, or the problem of a picture that fails the checks of an opened
    // picture.
    FileProblem error = FileProblem::None;
};

QByteArray EncodeCopy(const RecoveryCopy& copy);
CopyRead DecodeCopy(QByteArrayView bytes);

// Writes the copy atomically, for its owner only: a file of that name is replaced only once the
// new one is complete, and never written through a symbolic link.
FileProblem WriteCopy(const QString& path, const RecoveryCopy& copy);
// Reads the copy, never through a symbolic link.
CopyRead ReadCopy(const QString& path);
