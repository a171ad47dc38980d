// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSteps.h"

#include "AppState.h"
#include "BmpFile.h"
#include "Canvas.h"
#include "MainWindowPort.h"
#include "SaveNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The document state after a file was written.
void MarkSaved(AppState& state, MainWindowPort& window)
{
    state.drawnFlag = Flag::off();
    state.newFlag = Flag::off();
    state.openedFlag = Flag::off();
    state.course.saved = true;
    window.courseChanged();
}

}  // namespace

SaveResult SaveCanvasTo(AppState& state, const Canvas& canvas, MainWindowPort& window,
                        const QString& path)
{
    const FileProblem problem = WriteBmp(path, canvas.image());
    if (problem != FileProblem::None) {
        return {SaveResult::Outcome::Failed, problem, path};
    }
    MarkSaved(state, window);
    return {SaveResult::Outcome::Written, FileProblem::None, path};
}

SaveResult SaveCanvasInFolder(AppState& state, Canvas& canvas, MainWindowPort& window,
                              const QString& folder, const QString& typed)
{
    switch (CheckSaveName(typed)) {
    case SaveName::Empty:
        return {SaveResult::Outcome::NameEmpty};
    case SaveName::Refused:
        return {SaveResult::Outcome::NameRefused};
    case SaveName::Accepted:
        break;
    }
    state.saveFileName = WithBmpExtension(typed);
    const SaveResult result =
        SaveCanvasTo(state, canvas, window, QDir(folder).filePath(state.saveFileName));
    if (result.outcome == SaveResult::Outcome::Written) {
        window.setFileLabel(state.saveFileName);
        state.currentFilePath = result.path;
    }
    return result;
}

FileProblem OpenPicture(AppState& state, Canvas& canvas, MainWindowPort& window)
{
    const BmpPicture picture = ReadBmp(state.openPath);
    if (picture.error != FileProblem::None) {
        return picture.error;
    }
    canvas.clear();
    canvas.setBackground(picture.image);
    // A picture holds no graph records.
    state.graphRecords.clear();
    state.writtenPoints.clear();
    if (state.newFlag.isOff()) {
        // Begun by the open: its commands can be chosen.
        state.course.begun = true;
        state.course.saved = false;
    }
    state.openedFlag = Flag::on();
    state.course.clearable = true;
    window.courseChanged();
    window.setFileLabel(QFileInfo(state.openPath).fileName());
    state.currentFilePath = state.openPath;
    return FileProblem::None;
}
