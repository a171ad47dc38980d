// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmOpt.h"

#include "AppState.h"
#include "Forms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor NoteColor(0, 0, 255);
const QColor SeparatorColor(0, 0, 128);
constexpr int SeparatorTopTwips = 1320;
constexpr int SeparatorWidthTwips = 6000;
constexpr int SeparatorPixels = 2;

// The magnification of each option button, by its index in the optSize array.
constexpr std::array<double, 3> OptionScale{1, 2, 0.5};

// The option button of a magnification; 100 % for a value that is none of the three.
int OptionOfScale(double scale)
{
    for (std::size_t index = 0; index < OptionScale.size(); ++index) {
        if (OptionScale[index] == scale) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

// The notes are the labels in the small size; they are written in blue.
const forms::ControlRow Labels[] = {
    {"Label6", "グラフ表示の倍率の選択", {1200, 120, 2415, 255}, forms::kTextPoints},
    {"Label10", "(これはグラフを描く前に1回だけ行えば良い)", {960, 360, 2895, 255}, forms::kNotePoints},
    {"Label9", "50%", {240, 600, 375, 255}, forms::kTextPoints},
    {"Label7", "100%", {1320, 600, 495, 255}, forms::kTextPoints},
    {"Label8", "200%", {2520, 600, 495, 255}, forms::kTextPoints},
    {"Label11", "", {3960, 960, 1815, 255}, forms::kNotePoints},
    {"Label5", "式を表示する", {120, 1440, 1335, 255}, forms::kTextPoints},
    {"Label1", "グラフをカラー表示する", {120, 1800, 2175, 255}, forms::kTextPoints},
    {"Label2", "座標軸の目盛りの表示", {120, 2160, 2295, 255}, forms::kTextPoints},
    {"Label3", "目盛りに数字を入れる", {120, 2520, 2175, 375}, forms::kTextPoints},
    {"Label4", "目盛りを1ずつ区切る", {120, 2880, 2055, 255}, forms::kTextPoints},
    {"Label13", "変域を指定する", {2760, 1440, 1575, 255}, forms::kTextPoints},
    {"Label14", "変域外の領域を破線で表示", {2760, 1800, 2775, 255}, forms::kTextPoints},
    {"Label12", "倍率を表示する", {2760, 2160, 1575, 255}, forms::kTextPoints},
};

constexpr int BoxTwips = 255;

struct BoxRow {
    const char* name;
    int left, top;
    const char* toolTip;
    QCheckBox* frmOpt::*box;
};

}  // namespace

frmOpt::frmOpt(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state)
{
    setObjectName(QStringLiteral("frmOpt"));
    setWindowTitle(QStringLiteral("オプション"));
    forms::SetPaleBackground(this);
    forms::SetClientSize(this, 5970, 3210);

    for (const forms::ControlRow& row : Labels) {
        QLabel* label = forms::MakeLabel(this, row);
        if (row.points == forms::kNotePoints) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, NoteColor);
            label->setPalette(palette);
        }
    }
    Label11_ = findChild<QLabel*>(QStringLiteral("Label11"));

    cmdSize_ = forms::MakeButton(this, QStringLiteral("cmdSize"), QStringLiteral("この倍率に決定"),
                                 QRect(3960, 360, 1575, 495), forms::kBoxPoints);

    constexpr int optLeft[] = {2040, 3240, 720};
    optSizeGroup_ = new QButtonGroup(this);
    optSizeGroup_->setExclusive(true);
    for (int index = 0; index < 3; ++index) {
        auto* button = new QRadioButton(this);
        const QString name = QStringLiteral("optSize(%1)").arg(index);
        button->setObjectName(name);
        forms::Place(button, optLeft[index], 600, BoxTwips, BoxTwips);
        optSizeGroup_->addButton(button, index);
        optSize_[index] = button;
    }

    const BoxRow boxes[] = {
        {"chkDisp", 2400, 1440, "座標平面上にグラフの式を表示します", &frmOpt::chkDisp_},
        {"chkColor", 2400, 1800, "グラフを様々な色で描画します", &frmOpt::chkColor_},
        {"chkMemori", 2400, 2160, "座標軸に目盛りを5ずつに区切って入れます", &frmOpt::chkMemori_},
        {"chkNum", 2400, 2520, "目盛りの位置を数字で表示します", &frmOpt::chkNum_},
        {"chkMono", 2400, 2880, "目盛りを1ずつ区切って表示します", &frmOpt::chkMono_},
        {"chkValuable", 5640, 1440, "xの変域を指定してグラフを描画します", &frmOpt::chkValuable_},
        {"chkHasen", 5640, 1800, "変域外の部分を破線で描画します", &frmOpt::chkHasen_},
        {"chkBairitu", 5640, 2160, "座標平面上にグラフの表示倍率を表示します", &frmOpt::chkBairitu_},
    };
    for (const BoxRow& row : boxes) {
        this->*row.box = forms::MakeCheckBox(this, QString::fromUtf8(row.name),
                                             QRect(row.left, row.top, BoxTwips, BoxTwips),
                                             QString::fromUtf8(row.toolTip));
    }

    cmdOK_ = forms::MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"),
                               QRect(4680, 2640, 1215, 495), forms::kBoxPoints);

    // Each box and option button is named by the label to its left.
    forms::NameControls(this, {
        {"chkDisp", "Label5"}, {"chkColor", "Label1"}, {"chkMemori", "Label2"},
        {"chkNum", "Label3"}, {"chkMono", "Label4"}, {"chkValuable", "Label13"},
        {"chkHasen", "Label14"}, {"chkBairitu", "Label12"},
        {"optSize(0)", "Label7"}, {"optSize(1)", "Label8"}, {"optSize(2)", "Label9"},
    });

    forms::SetTabOrder({cmdOK_, chkColor_, chkMemori_, chkNum_, chkMono_, chkDisp_, optSize_[0],
                        optSize_[1], optSize_[2], cmdSize_, chkBairitu_, chkValuable_, chkHasen_});
    cmdOK_->setFocus();

    connect(chkColor_, &QCheckBox::clicked, this, &frmOpt::chkColor_Click);
    connect(chkMemori_, &QCheckBox::clicked, this, &frmOpt::chkMemori_Click);
    connect(chkNum_, &QCheckBox::clicked, this, &frmOpt::chkNum_Click);
    connect(chkMono_, &QCheckBox::clicked, this, &frmOpt::chkMono_Click);
    connect(chkDisp_, &QCheckBox::clicked, this, &frmOpt::chkDisp_Click);
    connect(chkBairitu_, &QCheckBox::clicked, this, &frmOpt::chkBairitu_Click);
    connect(chkValuable_, &QCheckBox::clicked, this, &frmOpt::chkValuable_Click);
    connect(chkHasen_, &QCheckBox::clicked, this, &frmOpt::chkHasen_Click);
    connect(cmdSize_, &QPushButton::clicked, this, &frmOpt::cmdSize_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmOpt::cmdOK_Click);

    Form_Load();
}

void frmOpt::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, forms::Px(SeparatorTopTwips), forms::Px(SeparatorWidthTwips),
                           SeparatorPixels),
                     SeparatorColor);
}

void frmOpt::Form_Load()
{
    forms::MoveToScreenCorner(this);

    // The selected option button is always the magnification in force, fixed or not.
    optSize_[OptionOfScale(state_.scaleFactor)]->setChecked(true);
    // The group is one tab stop, entered at its selected button; Qt moves the stop to whichever
    // button gets the focus afterwards.
    for (QRadioButton* button : optSize_) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (state_.scaleFixed.isOn()) {
        LockMagnification(QStringLiteral("倍率はすでに決まっています"));
    }

    chkColor_->setChecked(state_.colorFlag.isOn());

    if (state_.tickFlag.isOff()) {
        chkMemori_->setChecked(false);
        SetTickDependents(false);
    } else if (state_.tickFlag.isOn()) {
        chkMemori_->setChecked(true);
        chkNum_->setChecked(state_.tickNumberFlag.isOn());
        chkMono_->setChecked(state_.unitTickFlag.isOn());
    }

    chkDisp_->setChecked(state_.showFormulaFlag.isOn());
    chkBairitu_->setChecked(state_.showScaleFlag.isOn());

    if (state_.domainFlag.isOff()) {
        chkValuable_->setChecked(false);
        SetDomainDependents(false);
    } else if (state_.domainFlag.isOn()) {
        chkValuable_->setChecked(true);
        chkHasen_->setChecked(state_.dashFlag.isOn());
    }
}

void frmOpt::SetDependents(bool parentOn,
                          std::initializer_list<std::pair<QCheckBox*, Flag*>> dependents)
{
    for (const auto& [box, flag] : dependents) {
        box->setEnabled(parentOn);
        if (!parentOn) {
            box->setChecked(false);
            *flag = Flag::off();
        }
    }
}

void frmOpt::SetTickDependents(bool tickOn)
{
    SetDependents(tickOn, {{chkNum_, &state_.tickNumberFlag}, {chkMono_, &state_.unitTickFlag}});
}

void frmOpt::SetDomainDependents(bool domainOn)
{
    SetDependents(domainOn, {{chkHasen_, &state_.dashFlag}});
}

void frmOpt::LockMagnification(const QString& status)
{
    for (QRadioButton* button : optSize_) {
        button->setEnabled(false);
    }
    cmdSize_->setEnabled(false);
    forms::SetLabelText(Label11_, status);
}

void frmOpt::chkColor_Click()
{
    state_.colorFlag = Flag::fromTicked(chkColor_->isChecked());
}

void frmOpt::chkMemori_Click()
{
    state_.tickFlag = Flag::fromTicked(chkMemori_->isChecked());
    SetTickDependents(chkMemori_->isChecked());
}

void frmOpt::chkNum_Click()
{
    state_.tickNumberFlag = Flag::fromTicked(chkNum_->isChecked());
}

void frmOpt::chkMono_Click()
{
    state_.unitTickFlag = Flag::fromTicked(chkMono_->isChecked());
}

void frmOpt::chkDisp_Click()
{
    state_.showFormulaFlag = Flag::fromTicked(chkDisp_->isChecked());
}

void frmOpt::chkBairitu_Click()
{
    state_.showScaleFlag = Flag::fromTicked(chkBairitu_->isChecked());
}

void frmOpt::chkValuable_Click()
{
    state_.domainFlag = Flag::fromTicked(chkValuable_->isChecked());
    SetDomainDependents(chkValuable_->isChecked());
}

void frmOpt::chkHasen_Click()
{
    state_.dashFlag = Flag::fromTicked(chkHasen_->isChecked());
}

void frmOpt::cmdSize_Click()
{
    const int selected = optSizeGroup_->checkedId();
    if (selected >= 0) {
        state_.scaleFactor = OptionScale[static_cast<std::size_t>(selected)];
    }
    LockMagnification(QStringLiteral("倍率を決定しました"));
    state_.scaleFixed = Flag::on();
}

void frmOpt::cmdOK_Click()
{
    accept();
}
