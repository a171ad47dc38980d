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
// and the window tells the user once per run, the first time it happens.
//
// The keeper asks and tells nothing itself: the window asks the restore question and tells what
// failed. No widget is used here.
#pragma once

#include "RecoveryStore.h"

#include <QObject>
#include <QTimer>

#include <functional>

class Canvas;
struct AppState;

// The question the window asks at start when a copy was left behind: はい or いいえ.
inline const QString kRestorePrompt =
    QStringLiteral("前回保存されなかったグラフがあります。復元しますか?");

// How the restore question was answered.
enum class RestoreAnswer {
    Restore,  // Yes: the drawing comes back
    Discard,  // No: the copy is removed
    Later,    // closed without an answer: the copy waits for the next start
};

// What the keeper reads from the main window, and puts back into it, besides the canvas and the
// state; and the questions and messages the window puts to the user for it.
class RecoveryWindow {
public:
    virtual ~RecoveryWindow() = default;
    // Whether the window is on the screen.
    virtual bool isShown() const = 0;
    // Whether the canvas differs from every point that a save or an open gave it.
    virtual bool holdsUnsavedDrawing() const = 0;
    virtual QString fileLabel() const = 0;
    virtual void setFileLabel(const QString& text) = 0;
    // Asks whether to bring back the drawing that a copy left behind holds; answered gets the
    // answer once it is given.
    virtual void askRestore(std::function<void(RestoreAnswer)> answered) = 0;
    // A copy left behind cannot be trusted: why, and where it was moved (empty: it was removed).
    virtual void tellCopyRefused(FileProblem problem, const QString& movedTo) = 0;
    // No copy can be kept: why, in Japanese (naming the state folder where that is the problem).
    virtual void tellCopyFails(const QString& reason) = 0;
};

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Takes a slot in RecoveryFolder(). A copy found there is offered once the window is shown
    // (at once, after the current event, when it is shown already); until it is answered the
    // copy is left as it is. windowObject is the window itself, which owns the keeper and whose
    // show event starts the offer.
    RecoveryKeeper(AppState& state, Canvas& canvas, RecoveryWindow& window, QObject* windowObject);

    // Brings the copy up to date after the current event; many calls before then write once. The
    // first time in a run that a copy cannot be written, the window says so.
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
    // Offers a copy left behind: refused when it cannot be trusted (it is then moved aside, and the
    // window tells why), otherwise the window asks the restore question; Yes puts the picture and
    // the state back, No removes the copy, and a question closed without an answer leaves it for
    // the next start. Returns once the question is open.
    void offerRestore();

    const RecoveryStore& store() const { return store_; }

signals:
    // A copy was put back: the document holds a drawing that no file holds, and its course
    // (which the menus follow) is the copy's.
    void restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecoveryCopy capture() const;
    // What the restore question's answer does with the copy that was read.
    void answerRestore(RestoreAnswer answer, const RecoveryCopy& copy);
    // Brings the copy up to date; false when a copy was due and could not be written.
    bool update();

    AppState& state_;
    Canvas& canvas_;
    RecoveryWindow& window_;
    QObject* windowObject_;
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
