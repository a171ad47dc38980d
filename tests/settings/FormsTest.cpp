// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

TEST(Forms, EnterPressesOnlyTheFocusedButton)
{
    QDialog dialog;
    QLineEdit* box = forms::MakeTextBox(&dialog, QStringLiteral("Text1"), QRect(0, 0, 600, 330), 11.25, 4);
    QPushButton* first = forms::MakeButton(&dialog, QStringLiteral("cmdEnd"), QStringLiteral("閉じる"),
                                           QRect(0, 400, 900, 495), 12);
    QPushButton* second = forms::MakeButton(&dialog, QStringLiteral("cmdDraw"), QStringLiteral("描画"),
                                            QRect(1000, 400, 900, 495), 12);
    int firstClicks = 0;
    int secondClicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
    dialog.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(firstClicks + secondClicks, 0);
    EXPECT_TRUE(dialog.isVisible());
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(firstClicks, 0);
}

TEST(Forms, LabelTextsFitTheirLabels)
{
    QWidget parent;
    QLabel* label = forms::MakeLabel(&parent, QStringLiteral("Label6"),
                                     QStringLiteral("グラフ表示の倍率の選択"), QRect(0, 0, 2415, 255), 12);
    EXPECT_EQ(label->width(), forms::Px(2415));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    forms::SetLabelText(label, QStringLiteral("倍率はすでに決まっています倍率はすでに決まっています"));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    EXPECT_EQ(label->font().pointSizeF(), 12);
}

// The caption is drawn inside the button's bevel: it must fit there whole, at its size in points.
TEST(Forms, ButtonCaptionsFitInsideTheirBevel)
{
    struct Row {
        const char* text;
        int width;
        double points;
    };
    const Row rows[] = {{"グラフを開く", 1215, 12}, {"この倍率に決定", 1575, 11.25}, {"OK", 855, 12}};
    for (const Row& row : rows) {
        QWidget parent;
        QPushButton* button = forms::MakeButton(&parent, QStringLiteral("cmdOpen"),
                                                QString::fromUtf8(row.text),
                                                QRect(0, 0, row.width, 495), row.points);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect bevel =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), bevel.width())
            << row.text;
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), row.points) << row.text;
        EXPECT_EQ(button->width(), forms::Px(row.width)) << row.text;
    }
}

TEST(Forms, ALowCheckBoxStillShowsItsWholeSquare)
{
    QWidget parent;
    QCheckBox* low = forms::MakeCheckBox(&parent, QStringLiteral("chkCls"), QRect(1800, 1080, 255, 180));
    EXPECT_GE(low->height(), low->sizeHint().height());
    EXPECT_NEAR(low->geometry().center().y(), forms::TwipsRect(1800, 1080, 255, 180).center().y(), 1);
    EXPECT_EQ(low->x(), forms::Px(1800));
    QCheckBox* tall = forms::MakeCheckBox(&parent, QStringLiteral("chkMemori"), QRect(2400, 2160, 255, 255));
    EXPECT_EQ(tall->geometry(), forms::TwipsRect(2400, 2160, 255, 255));
}

}  // namespace
