// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be read or written, for every file the program touches: a picture saved
// or opened, an export, a recovery copy and its state folder, a drive of the file dialogs. One
// table says each problem in Japanese, and one table frames it in the message box of the task
// that failed.
#pragma once

#include <QString>

enum class FileProblem {
    None,
    // Reading a picture or a recovery copy.
    CannotOpen,       // the file cannot be opened for reading
    NotBmp,           // not a BMP picture of a kind the reader knows
    Incomplete,       // shorter than the pixel data its header claims
    PictureTooLarge,  // more pixels than the program opens, or beyond the image reader's limit
    PictureDamaged,   // the image reader refused its pixel data
    NotCopy,          // not a recovery copy at all
    OtherVersion,     // a recovery copy of another format version
    Damaged,          // a recovery copy cut short, or whose bytes do not match their check sum
    BadValue,         // a state value of a recovery copy is missing or outside its range
    BadPictureSize,   // a picture of a recovery copy is not the canvas's size
    // Writing a picture, an export or a recovery copy.
    NoFolder,         // the target folder does not exist
    IsFolder,         // the target name is an existing folder
    CannotCreate,     // the file cannot be created (permissions, a name the file system refuses)
    WriteFailed,      // writing or replacing failed, for a reason the writer does not learn
    ExportTooLarge,   // the picture an export asks for has more pixels than it writes
    NoSpace,          // the disk is full, or the user's quota is used up
    ReadOnly,         // the disk is mounted read-only or write-protected
    NotAllowed,       // no permission to write in the folder (names the folder)
    CannotWrite,      // writing failed for another reason the system gave
    // The state folder of the recovery copies (each names the folder).
    CannotMakeFolder,  // missing, and it cannot be made
    NotAFolder,        // something else is there
    OtherOwner,        // another user owns it
    OpenToOthers,      // other users may write in it
    NoFreeSlot,        // no slot for this run's copy can be taken in it
    // A drive of the file dialogs whose root cannot be listed (each names the drive).
    DriveMissing,
    DriveDenied,
    NoMedium,
    DriveUnreadable,
    DriveFailed,  // for a reason this program has no words for: the platform's own words follow
};

// The problem in Japanese, one or two sentences. place is the folder or drive the text names
// (written as the platform writes paths), detail the platform's own words where the program has
// none; both are left out where the problem names nothing.
QString FileProblemText(FileProblem problem, const QString& place = QString(),
                        const QString& detail = QString());

// Why no file can be written at path, before anything is tried: NoFolder, IsFolder, or None.
FileProblem WriteTargetProblem(const QString& path);

// The tasks whose failure is told in a message box.
enum class FileTask {
    Save,      // saving the canvas as a picture
    Open,      // opening a picture
    Export,    // exporting the plane
    Restore,   // bringing back a recovery copy at the start
    KeepCopy,  // keeping the recovery copy of an unsaved drawing
    ListDrive, // listing a drive's root in a file dialog
};

struct FileMessage {
    QString text;
    QString title;
};

// The message box of a failed task: what could not be done (with the file at path, for a save,
// an open or an export), then why, then what the user may do. A refused recovery copy that was
// moved aside says where it went (movedTo; empty when it was removed).
FileMessage FileFailureMessage(FileTask task, const QString& reason, const QString& path = QString(),
                               const QString& movedTo = QString());
