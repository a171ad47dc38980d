// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryKeeper.h"

#include "AppState.h"
#include "Canvas.h"
#include "StateFiles.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

RecoveryKeeper::RecoveryKeeper(AppState& state, Canvas& canvas, RecoveryWindow& window,
                               QObject* windowObject)
    : QObject(windowObject),
      state_(state),
      canvas_(canvas),
      window_(window),
      windowObject_(windowObject),
      store_(RecoveryFolder())
{
    syncTimer_.setSingleShot(true);
    syncTimer_.setInterval(0);
    connect(&syncTimer_, &QTimer::timeout, this, [this] {
        if (!update() && !told_) {
            told_ = true;
            window_.tellCopyFails(store_.problemText());
        }
    });
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { commitData(); });
    qGuiApp->installEventFilter(this);
    if (store_.hasCopy()) {
        offer_ = Offer::Waiting;
        if (window_.isShown()) {
            QTimer::singleShot(0, this, &RecoveryKeeper::offerRestore);
        }
    }
}

bool RecoveryKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit && watched == qGuiApp && sessionSaved_ && !ended_) {
        sync();
        sessionEnds_ = true;
    } else if (event->type() == QEvent::Show && watched == windowObject_ && offer_ == Offer::Waiting) {
        QTimer::singleShot(0, this, &RecoveryKeeper::offerRestore);
    }
    return false;
}

void RecoveryKeeper::documentChanged()
{
    syncTimer_.start();
}

void RecoveryKeeper::sync()
{
    update();
}

bool RecoveryKeeper::update()
{
    syncTimer_.stop();
    if (ended_ || offer_ != Offer::None) {
        return true;
    }
    if (state_.drawnFlag.isOn() && window_.holdsUnsavedDrawing()) {
        return store_.write(capture());
    }
    store_.remove();
    return true;
}

void RecoveryKeeper::commitData()
{
    sync();
    sessionSaved_ = true;
}

void RecoveryKeeper::programEnds()
{
    syncTimer_.stop();
    ended_ = true;
    if (offer_ == Offer::None) {
        store_.remove();
    }
    store_.release();
}

RecoveryCopy RecoveryKeeper::capture() const
{
    RecoveryCopy copy;
    CopyKeptFields(state_, copy.state);
    copy.background = canvas_.background();
    copy.hasBackground = canvas_.hasBackground();
    copy.image = canvas_.image();
    copy.fileLabel = window_.fileLabel();
    return copy;
}

void RecoveryKeeper::offerRestore()
{
    if (offer_ != Offer::Waiting || ended_) {
        return;
    }
    offer_ = Offer::Asking;
    const CopyRead read = store_.read();
    if (read.error != FileProblem::None) {
        const QString aside = store_.moveAside();
        offer_ = Offer::None;
        window_.tellCopyRefused(read.error, aside);
        return;
    }
    // Until the answer comes no copy is written; a program that ends meanwhile leaves the copy.
    window_.askRestore([this, read](RestoreAnswer answer) {
        if (offer_ == Offer::Asking && !ended_) {
            answerRestore(answer, read.copy);
        }
    });
}

void RecoveryKeeper::answerRestore(RestoreAnswer answer, const RecoveryCopy& copy)
{
    offer_ = Offer::None;
    if (answer == RestoreAnswer::Later) {
        // Closed without an answer (Escape, the close box, the session's end): the copy waits for
        // the next start, and this run keeps its own copies in another slot.
        store_.passOver();
        return;
    }
    if (answer == RestoreAnswer::Discard) {
        store_.remove();
        return;
    }
    canvas_.restoreLayers(copy.background, copy.hasBackground, copy.image);
    CopyKeptFields(copy.state, state_);
    window_.setFileLabel(copy.fileLabel);
    emit restored();
}
