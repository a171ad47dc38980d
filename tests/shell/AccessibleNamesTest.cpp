// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control of every window speaks a Japanese name taken from
// its caption or its label, never its identifier, and the canvas tells what is drawn on it.
#include "AppState.h"
#include "CanvasDescription.h"
#include "MessageBox.h"
#include "OpenDialogSteps.h"
#include "ModalAnswer.h"
#include "SolidDomain.h"
#include "PictureBox.h"
#include "ShapeDialogs.h"
#include "FittedPrintDialog.h"
#include "frmAbout.h"
#include "ExportDialog.h"
#include "GraphInfoWindow.h"
#include "frmGraph.h"
#include "frmOpen.h"
#include "frmOpt.h"
#include "frmSave.h"
#include "frmSplash.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <vector>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader speaks as the control's name. On Linux Qt speaks a combo box's current
// item as its name, and its own name as its description.
QString SpokenName(QObject* object)
{
    QAccessibleInterface* accessible = Accessible(object);
    if (accessible == nullptr) {
        return QString();
    }
    return accessible->text(accessible->role() == QAccessible::ComboBox ? QAccessible::Description
                                                                         : QAccessible::Name);
}

bool IsControl(QWidget* widget)
{
    return qobject_cast<PictureBox*>(widget) != nullptr ||
           qobject_cast<QAbstractButton*>(widget) != nullptr ||
           qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr ||
           qobject_cast<QAbstractItemView*>(widget) != nullptr || qobject_cast<QLabel*>(widget) != nullptr;
}

// Whether the text holds a character outside ASCII: Japanese, as every name of the program is
// except the captions made of digits and signs ("OK", "50%", "x", "+").
bool IsJapanese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7f; });
}

// Every control that a person can see or use speaks a name that is not its identifier, and no
// two of a window's controls sound alike; a label showing nothing has nothing to say.
void ExpectSpoken(QWidget* window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    int controls = 0;
    QStringList names;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!IsControl(child) || child->window() != window || child->objectName().isEmpty() ||
            child->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QComboBox*>(child->parentWidget()) != nullptr ||
            qobject_cast<QAbstractItemView*>(child->parentWidget()) != nullptr) {
            continue;  // parts that Qt builds inside a control
        }
        const auto* label = qobject_cast<QLabel*>(child);
        if (label != nullptr && label->text().isEmpty() && label->pixmap().isNull()) {
            continue;
        }
        ++controls;
        const QString spoken = SpokenName(child);
        EXPECT_FALSE(spoken.trimmed().isEmpty())
            << child->metaObject()->className() << " " << child->objectName().toStdString();
        EXPECT_NE(spoken, child->objectName()) << spoken.toStdString();
        if (label == nullptr && qobject_cast<QAbstractButton*>(child) == nullptr) {
            // Boxes and lists have no caption of their own: theirs is a Japanese name.
            EXPECT_TRUE(IsJapanese(spoken)) << child->objectName().toStdString() << " "
                                            << spoken.toStdString();
        }
        if (label == nullptr) {
            EXPECT_FALSE(names.contains(spoken)) << "two controls speak " << spoken.toStdString();
            names << spoken;
        }
        // A list's column header, hidden or not, speaks what the column holds, not its number.
        QAccessibleInterface* accessible = Accessible(child);
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* part = accessible->child(i);
            if (part != nullptr && part->role() == QAccessible::ColumnHeader) {
                EXPECT_TRUE(IsJapanese(part->text(QAccessible::Name)))
                    << child->objectName().toStdString() << " header "
                    << part->text(QAccessible::Name).toStdString();
            }
        }
    }
    EXPECT_GT(controls, 0);
}

struct Windows {
    AppState state;
    frmGraph main{state};
    std::vector<QWidget*> dialogs;
    std::vector<std::unique_ptr<QWidget>> owned;

    Windows()
    {
        for (Shape shape : {Shape::MonoFunction, Shape::DiFunction, Shape::TriFunction, Shape::X,
                            Shape::Circle, Shape::Sphere}) {
            dialogs.push_back(main.shapeDialogs().show(shape));
        }
        own(std::make_unique<frmOpt>(state, &main));
        own(std::make_unique<frmSave>(state, main.canvas(), main, &main));
        own(std::make_unique<frmOpen>(state, main.canvas(), main, &main));
        own(std::make_unique<frmAbout>(&main));
        own(std::make_unique<ExportDialog>(1.0, &main));
        own(std::make_unique<GraphInfoWindow>(
            state, main.findChild<QFrame*>(QStringLiteral("pctFigure")), &main));
    }
    ~Windows() { main.shapeDialogs().closeAll(); }

    void own(std::unique_ptr<QWidget> window)
    {
        dialogs.push_back(window.get());
        owned.push_back(std::move(window));
    }
    QWidget* window(const char* name)
    {
        if (main.objectName() == QLatin1String(name)) {
            return &main;
        }
        for (QWidget* dialog : dialogs) {
            if (dialog->objectName() == QLatin1String(name)) {
                return dialog;
            }
        }
        return nullptr;
    }
};

TEST(AccessibleNames, EveryControlOfEveryWindowSpeaksItsCaptionOrItsLabel)
{
    Windows windows;
    ExpectSpoken(&windows.main);
    for (QWidget* dialog : windows.dialogs) {
        ExpectSpoken(dialog);
        // A window speaks its caption.
        EXPECT_EQ(SpokenName(dialog), dialog->windowTitle()) << dialog->objectName().toStdString();
    }
    EXPECT_EQ(SpokenName(&windows.main), QStringLiteral("Kurvio Ver1.2"));
    frmSplash splash;
    ExpectSpoken(&splash);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    FittedPrintOptions fitted(printer, nullptr);
    ExpectSpoken(&fitted);

    for (QAction* action : windows.main.findChildren<QAction*>()) {
        if (action->isSeparator() || action->text().isEmpty()) {
            continue;
        }
        // A submenu is found by its menu's name, a command by its own.
        const QObject* named = action->menu() != nullptr ? static_cast<QObject*>(action->menu()) : action;
        EXPECT_TRUE(named->objectName().startsWith(QLatin1String("menu"))) << action->text().toStdString();
    }
}

struct NameCase {
    const char* window;
    const char* control;
    const char* spoken;
    QAccessible::Role role;
};

class SpokenNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SpokenNames, ControlSpeaksItsNameInItsRole)
{
    const NameCase& row = GetParam();
    Windows windows;
    QWidget* window = windows.window(row.window);
    ASSERT_NE(window, nullptr);
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(row.control));
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* accessible = Accessible(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(SpokenName(control), QString::fromUtf8(row.spoken));
    EXPECT_EQ(accessible->role(), row.role);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SpokenNames,
    ::testing::Values(
        NameCase{"frmGraph", "pctFigure", "座標平面", QAccessible::Graphic},
        NameCase{"frmMonoFunction", "Text1", "aの値", QAccessible::EditableText},
        NameCase{"frmMonoFunction", "Text2", "bの値", QAccessible::EditableText},
        NameCase{"frmMonoFunction", "chkCls", "元のグラフを消去する", QAccessible::CheckBox},
        NameCase{"frmDiFunction", "Text3", "cの値", QAccessible::EditableText},
        NameCase{"frmDiFunction", "txtValuLow", "xの変域の下限", QAccessible::EditableText},
        NameCase{"frmDiFunction", "List2", "上限の不等号", QAccessible::List},
        NameCase{"frmTriFunction", "Text4", "dの値", QAccessible::EditableText},
        NameCase{"frmTriFunction", "chkCls", "元のグラフの消去", QAccessible::CheckBox},
        NameCase{"frmTriFunction", "cmdEnd", "閉じる", QAccessible::Button},
        NameCase{"frmX", "Text1", "hの値", QAccessible::EditableText},
        NameCase{"frmCircle", "Text1", "半径", QAccessible::EditableText},
        NameCase{"frmCircle", "Text3", "中心のy座標", QAccessible::EditableText},
        NameCase{"frmCircle", "chkCenter", "円の中心の表示", QAccessible::CheckBox},
        NameCase{"frmCircle", "cmdOK", "描画", QAccessible::Button},
        NameCase{"frmSphere", "txtYoko", "xの項の係数", QAccessible::EditableText},
        NameCase{"frmSphere", "Text4", "右辺", QAccessible::EditableText},
        NameCase{"frmSphere", "chkFocus", "焦点の表示", QAccessible::CheckBox},
        NameCase{"frmOpt", "chkMemori", "座標軸の目盛りの表示", QAccessible::CheckBox},
        NameCase{"frmOpt", "optSize(2)", "50%", QAccessible::RadioButton},
        NameCase{"frmOpt", "cmdSize", "この倍率に決定", QAccessible::Button},
        NameCase{"frmOpt", "Label10", "(これはグラフを描く前に1回だけ行えば良い)", QAccessible::StaticText},
        NameCase{"frmSave", "txtFileName", "ファイル名", QAccessible::EditableText},
        NameCase{"frmSave", "Drive1", "ドライブ", QAccessible::ComboBox},
        NameCase{"frmOpen", "Dir1", "フォルダー", QAccessible::Tree},
        NameCase{"frmOpen", "File1", "ファイル", QAccessible::List},
        NameCase{"frmOpen", "cmdOpen", "グラフを開く", QAccessible::Button},
        NameCase{"frmAbout", "Image1", "Kurvioのアイコン", QAccessible::Graphic},
        NameCase{"ExportDialog", "txtWidth", "座標平面の横幅(cm)", QAccessible::EditableText},
        NameCase{"ExportDialog", "chkExportMonochrome", "白黒で書き出す(M)", QAccessible::CheckBox}),
    [](const auto& info) {
        return std::string(info.param.window) + "_" +
               QString::fromLatin1(info.param.control).remove(QRegularExpression("\\W")).toStdString();
    });

TEST(AccessibleNames, ABoxBesideItsLabelIsLabelledByIt)
{
    Windows windows;
    QWidget* options = windows.window("frmOpt");
    auto* box = options->findChild<QWidget*>(QStringLiteral("chkColor"));
    auto* label = options->findChild<QLabel*>(QStringLiteral("Label1"));
    const auto relations = Accessible(box)->relations(QAccessible::Label);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->object(), label);
}

TEST(AccessibleNames, TheBlankDomainItemSaysThatThereIsNoBound)
{
    Windows windows;
    for (const char* name : {"List1", "List2"}) {
        auto* list = windows.window("frmDiFunction")->findChild<QWidget*>(QLatin1String(name));
        QAccessibleInterface* accessible = Accessible(list);
        QStringList items;
        for (int i = 0; i < accessible->childCount(); ++i) {
            items << accessible->child(i)->text(QAccessible::Name);
        }
        EXPECT_EQ(items, QStringList({"<", "<=", "制限なし"})) << name;
    }
}

TEST(AccessibleNames, AMessageSpeaksItsTitleItsTextAndItsButtons)
{
    QString title;
    QStringList heard;
    ModalAnswer answers;
    answers.handle([&](QWidget* box) {
        title = SpokenName(box);
        for (QWidget* child : box->findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(child) != nullptr ||
                (qobject_cast<QLabel*>(child) != nullptr && !static_cast<QLabel*>(child)->text().isEmpty())) {
                heard << SpokenName(child);
            }
        }
        static_cast<QDialog*>(box)->reject();
    });
    ShowMessage(nullptr, QStringLiteral("描画中のグラフを保存しますか?"), QStringLiteral("確認"),
                MessageButtons::YesNoCancel, {});
    answers.settle();
    EXPECT_EQ(title, QStringLiteral("確認"));
    EXPECT_TRUE(heard.contains(QStringLiteral("描画中のグラフを保存しますか?")));
    EXPECT_EQ(heard.size(), 4) << heard.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(heard.contains(QString()));
}

// ---- The canvas's description ----

graphs::GraphRecord Record(int slot, int color, double magnification = 1)
{
    graphs::GraphRecord record;
    record.slot = slot;
    record.color = color;
    record.magnification = magnification;
    return record;
}

graphs::GraphRecord Drawn(graphs::Domain domain, int color = 0)
{
    graphs::GraphRecord record = Record(1, color);
    record.kind = graphs::Kind::Quadratic;
    record.domain = std::move(domain);
    return record;
}

graphs::Domain Between(const char* low, const char* high, graphs::Relation lower,
                       graphs::Relation upper, bool domainFlag = true, bool dashFlag = false)
{
    return graphs::MakeDomain(QString::fromUtf8(low), QString::fromUtf8(high), lower, upper,
                              domainFlag, dashFlag);
}

using graphs::Relation;

// Stands in for the formula of a record: the tests see which record was told where.
QString SlotFormula(const graphs::GraphRecord& record)
{
    return QStringLiteral("y = %1x").arg(record.slot);
}

struct DescriptionCase {
    const char* what;
    graphs::GraphRecords records;
    bool picture;
    std::optional<double> fixed;
    const char* description;
};

class CanvasDescriptions : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(CanvasDescriptions, TellWhatIsDrawn)
{
    const DescriptionCase& row = GetParam();
    EXPECT_EQ(DescribeCanvas({row.records, row.picture, row.fixed}, SlotFormula),
              QString::fromUtf8(row.description));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, CanvasDescriptions,
    ::testing::Values(
        DescriptionCase{"empty", {}, false, std::nullopt, "グラフなし"},
        DescriptionCase{"empty, fixed", {}, false, 2.0, "グラフなし、倍率200%"},
        DescriptionCase{"picture", {}, true, 0.5, "グラフなし、背景に開いた画像、倍率50%"},
        DescriptionCase{"one", {Record(1, 0)}, false, 1.0, "グラフ1個: y = 1x(黒)、倍率100%"},
        DescriptionCase{"three in colour",
                        {Record(1, 12, 2), Record(2, 13, 2), Record(3, 14, 2)},
                        false, 2.0, "グラフ3個: y = 1x(赤)、y = 2x(赤紫)、y = 3x(黄)、倍率200%"},
        DescriptionCase{"on a picture", {Record(1, 4, 0.5)}, true, 0.5,
                        "グラフ1個: y = 1x(暗い赤)、背景に開いた画像、倍率50%"},
        DescriptionCase{"a closed and an open end",
                        {Drawn(Between("-1", "2", Relation::LessOrEqual, Relation::Less))}, false,
                        1.0, "グラフ1個: y = 1x(黒、-1 <= x < 2)、倍率100%"},
        DescriptionCase{"bounded below, dotted beyond",
                        {Drawn(Between("0.5", "", Relation::Less, Relation::Blank, true, true), 2)},
                        false, 1.0, "グラフ1個: y = 1x(緑、x > 1/2、変域外は破線)、倍率100%"},
        DescriptionCase{"bounded above",
                        {Drawn(Between("", "3", Relation::Blank, Relation::LessOrEqual))}, false,
                        1.0, "グラフ1個: y = 1x(黒、x <= 3)、倍率100%"},
        DescriptionCase{"crossed bounds draw nothing solid",
                        {Drawn(Between("3", "1", Relation::Less, Relation::Less, true, true))},
                        false, 1.0, "グラフ1個: y = 1x(黒、変域なし、変域外は破線)、倍率100%"},
        DescriptionCase{"domain entry off",
                        {Drawn(Between("-1", "2", Relation::Less, Relation::Less, false))}, false,
                        1.0, "グラフ1個: y = 1x(黒)、倍率100%"},
        DescriptionCase{"two magnifications", {Record(1, 1, 1), Record(2, 9, 0.5)}, false, 0.5,
                        "グラフ2個: y = 1x(紺、倍率100%)、y = 2x(青、倍率50%)"}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(CanvasDescription, EveryPaletteColourHasItsOwnName)
{
    QStringList names;
    for (int index = 0; index < 16; ++index) {
        graphs::GraphRecords records{Record(1, index)};
        names << DescribeCanvas({records, false, std::nullopt}, SlotFormula);
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 16);
}

// The canvas of the real window follows the document: a draw through the real dialog, an undo, a
// redo, a clear and an open. That assistive technology hears of each change is checked through
// AT-SPI, end to end: offscreen, Qt tells it nothing.
TEST(CanvasFollows, TheDocument)
{
    AppState state;
    frmGraph window{state};
    window.show();
    QAccessibleInterface* canvas = Accessible(window.findChild<QWidget*>(QStringLiteral("pctFigure")));
    const auto told = [canvas] { return canvas->text(QAccessible::Description); };
    const auto choose = [&window](const char* item) {
        window.findChild<QAction*>(QLatin1String(item))->trigger();
    };
    EXPECT_EQ(told(), QStringLiteral("グラフなし"));

    choose("menuNew");
    QWidget* circle = window.shapeDialogs().show(Shape::Circle);
    for (const auto& [box, text] : {std::pair{"Text1", "2"}, {"Text2", "1"}, {"Text3", "-1"}}) {
        circle->findChild<QLineEdit*>(QLatin1String(box))->setText(QLatin1String(text));
    }
    circle->findChild<QAbstractButton*>(QStringLiteral("cmdOK"))->click();
    const QString drawn = QStringLiteral("グラフ1個: (x - 1)^2 + (y + 1)^2 = 4(黒)、倍率100%");
    EXPECT_EQ(told(), drawn);
    window.shapeDialogs().closeAll();

    choose("menuUndo");
    EXPECT_EQ(told(), QStringLiteral("グラフなし"));
    choose("menuRedo");
    EXPECT_EQ(told(), drawn);

    ModalAnswer answers;
    answers.press(QMessageBox::Ok);
    choose("menuClear");
    answers.settle();
    EXPECT_EQ(answers.pending(), 0u);
    EXPECT_EQ(told(), QStringLiteral("グラフなし、倍率100%")) << "the magnification stays fixed";

    // A picture opened through the open dialog, which lists the current folder.
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(QStringLiteral("photo.bmp"), "BMP"));
    answers.press(QMessageBox::No);  // not saving the drawing first
    answers.handle([](QWidget* dialog) {
        PickAndOpen(dialog, QStringLiteral("photo.bmp"));
        dialog->close();
    });
    choose("menuOpen");
    answers.settle();
    QDir::setCurrent(previous);
    EXPECT_EQ(answers.pending(), 0u);
    EXPECT_EQ(told(), QStringLiteral("グラフなし、背景に開いた画像、倍率100%"));
}

}  // namespace
