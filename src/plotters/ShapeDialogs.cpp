// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeDialogs.h"

#include "frmCircle.h"
#include "frmDiFunction.h"
#include "frmMonoFunction.h"
#include "frmSphere.h"
#include "frmTriFunction.h"
#include "frmX.h"

#include "AppState.h"

#include <QDialog>
#include <QLineEdit>

namespace {
std::size_t Slot(Shape shape) { return static_cast<std::size_t>(shape); }

void LiftLengthLimits(QDialog* dialog)
{
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
        box->setMaxLength(32767);
    }
}
}  // namespace

ShapeDialogs::ShapeDialogs(DrawContext& context, QWidget* owner, TransientHint transientHint)
    : context_(context), owner_(owner), transientHint_(transientHint)
{
}

ShapeDialogs::~ShapeDialogs()
{
    for (const QPointer<QDialog>& open : open_) {
        delete open.data();
    }
}

QDialog* ShapeDialogs::create(Shape shape)
{
    switch (shape) {
    case Shape::MonoFunction:
        return new frmMonoFunction(context_, owner_);
    case Shape::DiFunction:
        return new frmDiFunction(context_, owner_);
    case Shape::TriFunction:
        return new frmTriFunction(context_, owner_);
    case Shape::X:
        return new frmX(context_, owner_);
    case Shape::Circle:
        return new frmCircle(context_, owner_);
    case Shape::Sphere:
        return new frmSphere(context_, owner_);
    }
    return nullptr;
}

QDialog* ShapeDialogs::show(Shape shape)
{
    QPointer<QDialog>& slot = open_[Slot(shape)];
    if (shape == Shape::Circle && slot) {
        slot->raise();
        slot->activateWindow();
        return slot;
    }
    if (slot) {
        slot->close();
    }
    QDialog* dialog = create(shape);
    if (!context_.state.parameters.empty()) {
        LiftLengthLimits(dialog);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(shape == Shape::Circle ? Qt::NonModal : Qt::ApplicationModal);
    slot = dialog;
    // Shown as placed: show() lets the platform choose the window's state, and in the browser
    // that is full screen for the ellipse dialog, which is a window of its own, not a dialog.
    dialog->setVisible(true);
    if (shape == Shape::Sphere && transientHint_ != nullptr) {
        // The ellipse dialog is a window of its own with a task-bar entry; a transient parent
        // keeps it above the main window it blocks.
        transientHint_(dialog, owner_);
    }
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

QDialog* ShapeDialogs::dialog(Shape shape) const
{
    return open_[Slot(shape)];
}

void ShapeDialogs::unloadShapeDialogs()
{
    for (Shape shape : {Shape::MonoFunction, Shape::DiFunction, Shape::TriFunction, Shape::Circle,
                        Shape::Sphere}) {
        if (QDialog* open = dialog(shape)) {
            open->close();
        }
    }
}

void ShapeDialogs::parametersDeclared()
{
    for (const QPointer<QDialog>& open : open_) {
        if (open) {
            LiftLengthLimits(open);
        }
    }
}

void ShapeDialogs::closeAll()
{
    for (const QPointer<QDialog>& open : open_) {
        if (open) {
            open->close();
        }
    }
}
