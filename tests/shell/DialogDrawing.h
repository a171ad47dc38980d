// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window after 新規グラフ, in colour with its formulas, and graphs drawn through its
// real shape dialogs as a user types into them, the worksheet example among them.
#pragma once

#include "ShellFixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class DialogDrawingTest : public ShellTest {
protected:
    DialogDrawingTest()
    {
        choose(QStringLiteral("menuNew"));
        state.colorFlag = Flag::on();
        state.showFormulaFlag = Flag::on();
    }

    // Types the coefficients (and the domain, with the lists' rows) into a polynomial dialog and
    // presses 描画; the dialog is closed afterwards.
    void draw(const char* menuItem, Shape shape, const QStringList& coefficients,
              const QString& low = QString(), int lower = -1, int upper = -1,
              const QString& high = QString())
    {
        choose(QString::fromLatin1(menuItem));
        QDialog* dialog = window.shapeDialogs().dialog(shape);
        ASSERT_NE(dialog, nullptr);
        const char* boxes[] = {"Text1", "Text2", "Text3", "Text4"};
        for (int i = 0; i < coefficients.size(); ++i) {
            dialog->findChild<QLineEdit*>(QString::fromLatin1(boxes[i]))->setText(coefficients[i]);
        }
        if (lower >= 0) {
            dialog->findChild<QLineEdit*>(QStringLiteral("txtValuLow"))->setText(low);
            dialog->findChild<QLineEdit*>(QStringLiteral("txtValuHigh"))->setText(high);
            dialog->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(lower);
            dialog->findChild<QListWidget*>(QStringLiteral("List2"))->setCurrentRow(upper);
        }
        dialog->findChild<QPushButton*>(QStringLiteral("cmdDraw"))->click();
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The example of the worksheet: y = x^2 - 2x - 3 over -1 <= x < 2, and the line y = x + 1.
    void drawWorksheet()
    {
        state.domainFlag = Flag::on();
        draw("menuDiFunction", Shape::DiFunction, {"1", "-2", "-3"}, "-1", 1, 0, "2");
        draw("menuMonoFunction", Shape::MonoFunction, {"1", "1"}, "", 2, 2, "");
    }
};
