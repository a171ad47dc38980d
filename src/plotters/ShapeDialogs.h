// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the open shape dialogs: opens each one on demand (modal for five, modeless for the
// circle, which an open instance only brings to the front) and closes them for the four-graph
// limit and when the main window goes.
#pragma once

#include "DrawCommand.h"
#include "Module1.h"

#include <QPointer>

#include <array>

class QDialog;
class QWidget;

enum class Shape { MonoFunction, DiFunction, TriFunction, X, Circle, Sphere };

// Names the owner's window as the transient parent of a shown window, where the platform needs
// that hint: the shell gives the window manager's own (none in tests without a window manager).
using TransientHint = void (*)(QWidget* window, QWidget* owner);

class ShapeDialogs : public ShapeDialogCloser {
public:
    ShapeDialogs(DrawContext& context, QWidget* owner, TransientHint transientHint = nullptr);
    // Deletes the open dialogs, while the draw context they work on still exists.
    ~ShapeDialogs() override;
    ShapeDialogs(const ShapeDialogs&) = delete;
    ShapeDialogs& operator=(const ShapeDialogs&) = delete;

    // Shows the shape's dialog and returns it; it deletes itself when closed. The five modal
    // dialogs block the other windows without blocking the caller.
    QDialog* show(Shape shape);

    // The shape's open dialog, or null.
    QDialog* dialog(Shape shape) const;

    void unloadShapeDialogs() override;
    void closeAll();

    // While a parameter is declared a box may hold a text such as "-a^2+1": the open dialogs'
    // boxes lose their length limits, and so do those of every dialog opened from now on.
    void parametersDeclared();

private:
    QDialog* create(Shape shape);

    DrawContext& context_;
    QWidget* owner_;
    TransientHint transientHint_;
    std::array<QPointer<QDialog>, 6> open_;
};
