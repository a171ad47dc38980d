// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the main window that the file commands talk to: it keeps the file label and
// counts the changes of the document's course it is told of.
#pragma once

#include "MainWindowPort.h"

class FakeMainWindow : public MainWindowPort {
public:
    QString fileLabel() const override { return label; }
    void setFileLabel(const QString& text) override { label = text; }
    void courseChanged() override { ++courseChanges; }

    QString label;
    int courseChanges = 0;
};
