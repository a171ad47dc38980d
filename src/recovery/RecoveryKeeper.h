// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the recovery copy of the main window's document up to date, so that an unsaved drawing
// survives a run that does not end through the program's own commands (the machine switched off,
// the session logged out, the process killed or crashed), and offers it back at the next start.
//
// The rule: after each event that may change the document the copy is brought up to date once,
// when control is back in the event loop: written while the canvas holds a drawing that no file
// holds (drawnFlag is "ON" and the window's history is not at a saved point), removed otherwise.
// So a save removes it, and so does an open, which leaves drawnFlag as it was but shows a file.
// When the program ends through its own commands the copy goes too.
//
// When a copy cannot be written (a full disk, a state folder that is read-only or not safe to
// use), the copy written before is removed, so that no older drawing comes back as the latest,
// and the user is told once per run, the first time it happens.
#pragma once

#include "RecoveryStore.h"

#include <QObject>
#include <QTimer>

class Canvas;
class QWidget;
struct AppState;

// What the keeper reads from the main window, and puts back into it, besides the canvas.
class RecoveryWindow : public MenuMarksPort {
public:
    // Whether the canvas differs from every point that a save or an open gave it.
    virtual bool holdsUnsavedDrawing() const = 0;
    virtual QString fileLabel() const = 0;
    virtual void setFileLabel(const QString& text) = 0;
};

// The question asked at start when a copy was left behind.
inline const QString kRestorePrompt =
    QStringLiteral("前回保存されなかったグラフがあります。復元しますか?");

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Takes a slot in RecoveryFolder(). A copy found there is offered once the window is shown
    // (at once, after the current event, when it is shown already); until it is answered the
    // copy is left as it is.
    RecoveryKeeper(AppState& state, Canvas& canvas, RecoveryWindow& window, QWidget* parent);

    // Brings the copy up to date after the current event; many calls before then write once. The
    // first time in a run that a copy cannot be written, a message says so.
    void documentChanged();
    // Brings the copy up to date now, without asking anything.
    void sync();
    // The desktop session is about to end (the session manager's commit-data request): the copy
    // is brought up to date at once and nothing is asked, so the logout is never held up.
    void commitData();
    // The program ends through its own commands: the copy is removed and the slot given up.
    void programEnds();
    // Whether the application was told to quit after a commit-data request (the session
    // manager's "die" reaches it as a quit event): the copy was brought up to date and stays for
    // the next start, and the windows close without asking.
    bool sessionEnds() const { return sessionEnds_; }
    // Offers a copy left behind: refused with a message when it cannot be trusted (it is then
    // moved aside), otherwise the restore question; Yes puts the picture and the state back, No
    // removes the copy, and a question closed without an answer leaves it for the next start.
    void offerRestore();

    const RecoveryStore& store() const { return store_; }

signals:
    // A copy was put back: the document holds a drawing that no file holds.
    void restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecoveryCopy capture() const;
    // Brings the copy up to date; false when a copy was due and could not be written.
    bool update();
    void tellCopyFails();

    AppState& state_;
    Canvas& canvas_;
    RecoveryWindow& window_;
    QWidget* parent_;
    RecoveryStore store_;
    QTimer syncTimer_;
    // A copy left behind: waiting for the window to be shown, then asked about. Until it is
    // answered the copy is left as it is.
    enum class Offer { None, Waiting, Asking };
    Offer offer_ = Offer::None;
    bool ended_ = false;
    bool sessionSaved_ = false;
    bool sessionEnds_ = false;
    bool told_ = false;  // that no copy could be written, once per run
};
