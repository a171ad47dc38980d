// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterRow.h"

#include "ExactNumber.h"
#include "Forms.h"
#include "MessageBox.h"
#include "Palette.h"
#include "ParameterControl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStringList>

namespace {

using parameters::ExactText;

QString Named(QChar name, const char* role)
{
    return QString(name) + QString::fromUtf8(role);
}

QLineEdit* ValueBox(QWidget* parent, QChar name, const char* object, const char* spoken, int width)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(object) + QLatin1Char('_') + name);
    box->setAccessibleName(Named(name, spoken));
    box->setFixedWidth(width);
    return box;
}

QPushButton* Button(QWidget* parent, QChar name, const char* object, const QString& caption,
                    const char* spoken)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(object) + QLatin1Char('_') + name);
    button->setAccessibleName(Named(name, spoken));
    button->setAutoDefault(false);
    return button;
}

QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// A box's text as the program reads numbers, exactly.
graphs::Rational Exact(const QLineEdit* box)
{
    return graphs::ReadExact(box->text());
}

// Puts the text into a box unless someone is typing into it.
void Show(QLineEdit* box, const QString& text)
{
    if (!(box->hasFocus() && box->isModified())) {
        box->setText(text);
        box->setModified(false);
    }
}

}  // namespace

ParameterRow::ParameterRow(ParameterControl& control, QChar name, QWidget* parent)
    : QFrame(parent), control_(control), name_(name)
{
    setObjectName(QStringLiteral("ParameterRow_") + name);
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(QStringLiteral("パラメータ") + name);

    txtValue_ = ValueBox(this, name, "txtValue", "の値", 90);
    sldValue_ = new QSlider(Qt::Horizontal, this);
    sldValue_->setObjectName(QStringLiteral("sldValue_") + name);
    sldValue_->setAccessibleName(Named(name, "のスライダー"));
    sldValue_->setSingleStep(1);
    sldValue_->setPageStep(10);
    sldValue_->setFocusPolicy(Qt::StrongFocus);
    cmdPlay_ = Button(this, name, "cmdPlay", QStringLiteral("再生(&P)"), "の再生");
    cboSpeed_ = new QComboBox(this);
    cboSpeed_->setObjectName(QStringLiteral("cboSpeed_") + name);
    cboSpeed_->setAccessibleName(Named(name, "の再生の速さ"));
    cboSpeed_->addItems({QStringLiteral("遅い"), QStringLiteral("ふつう"), QStringLiteral("速い")});
    cboSpeed_->setCurrentIndex(1);
    cmdDelete_ = Button(this, name, "cmdDelete", QStringLiteral("削除(&D)"), "の削除");
    txtMin_ = ValueBox(this, name, "txtMin", "の最小値", 60);
    txtMax_ = ValueBox(this, name, "txtMax", "の最大値", 60);
    txtStep_ = ValueBox(this, name, "txtStep", "の刻み", 60);
    lblLeftOut_ = new QLabel(this);
    lblLeftOut_->setObjectName(QStringLiteral("lblLeftOut_") + name);
    lblLeftOut_->setAccessibleName(Named(name, "で描けないグラフ"));
    QPalette warning = lblLeftOut_->palette();
    warning.setColor(QPalette::WindowText, QColor(PaletteColor(4)));
    lblLeftOut_->setPalette(warning);

    auto* layout = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Caption(this, QString(name) + QStringLiteral(" ="), txtValue_));
    top->addWidget(txtValue_);
    top->addWidget(sldValue_, 1);
    layout->addLayout(top, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPlay_);
    buttons->addWidget(Caption(this, QStringLiteral("速さ"), cboSpeed_));
    buttons->addWidget(cboSpeed_);
    buttons->addStretch();
    buttons->addWidget(cmdDelete_);
    layout->addLayout(buttons, 1, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(Caption(this, QStringLiteral("最小"), txtMin_));
    range->addWidget(txtMin_);
    range->addWidget(Caption(this, QStringLiteral("最大"), txtMax_));
    range->addWidget(txtMax_);
    range->addWidget(Caption(this, QStringLiteral("刻み"), txtStep_));
    range->addWidget(txtStep_);
    range->addStretch();
    layout->addLayout(range, 2, 0);
    layout->addWidget(lblLeftOut_, 3, 0);

    connect(txtValue_, &QLineEdit::returnPressed, this, &ParameterRow::txtValue_Return);
    connect(sldValue_, &QSlider::valueChanged, this, &ParameterRow::sldValue_Changed);
    connect(sldValue_, &QSlider::sliderReleased, this, &ParameterRow::sldValue_Released);
    connect(cmdPlay_, &QPushButton::clicked, this, &ParameterRow::cmdPlay_Click);
    connect(cmdDelete_, &QPushButton::clicked, this, &ParameterRow::cmdDelete_Click);
    for (QLineEdit* box : {txtMin_, txtMax_, txtStep_}) {
        connect(box, &QLineEdit::returnPressed, this, &ParameterRow::range_Return);
    }
    refresh();
}

QList<QWidget*> ParameterRow::controls() const
{
    return {txtValue_, sldValue_, cmdPlay_, cboSpeed_, cmdDelete_, txtMin_, txtMax_, txtStep_};
}

void ParameterRow::refresh()
{
    const parameters::Parameter* parameter = parameters::Find(control_.parameters(), name_);
    if (parameter == nullptr) {
        return;
    }
    refreshing_ = true;
    Show(txtValue_, ExactText(parameter->value));
    Show(txtMin_, ExactText(parameter->minimum));
    Show(txtMax_, ExactText(parameter->maximum));
    Show(txtStep_, ExactText(parameter->step));
    if (!sldValue_->isSliderDown()) {
        sldValue_->setRange(0, parameters::LastPosition(*parameter));
        sldValue_->setValue(parameters::PositionOf(*parameter, parameter->value));
    }
    refreshing_ = false;
    const bool playing = control_.playing() == name_;
    cmdPlay_->setText(playing ? QStringLiteral("停止(&P)") : QStringLiteral("再生(&P)"));
    cmdPlay_->setAccessibleName(Named(name_, playing ? "の停止" : "の再生"));
    lblLeftOut_->setText(control_.leftOutText(name_));
    lblLeftOut_->setVisible(!lblLeftOut_->text().isEmpty());
}

void ParameterRow::txtValue_Return()
{
    txtValue_->setModified(false);
    control_.setValue(name_, Exact(txtValue_));
    refresh();
    txtValue_->selectAll();
}

void ParameterRow::sldValue_Changed(int position)
{
    if (refreshing_) {
        return;
    }
    const parameters::Parameter* parameter = parameters::Find(control_.parameters(), name_);
    if (parameter == nullptr) {
        return;
    }
    // A drag is one move until the slider is released; a key or a click on the groove is a step.
    const graphs::Rational value = parameters::ValueAt(*parameter, position);
    if (sldValue_->isSliderDown()) {
        control_.moveTo(name_, value);
    } else {
        control_.setValue(name_, value);
    }
}

void ParameterRow::sldValue_Released()
{
    control_.finish();
}

void ParameterRow::cmdPlay_Click()
{
    if (control_.playing() == name_) {
        control_.finish();
    } else {
        control_.play(name_, cboSpeed_->currentIndex());
    }
}

void ParameterRow::cmdDelete_Click()
{
    const std::vector<int> users = control_.remove(name_);
    if (users.empty()) {
        return;
    }
    QStringList graphs;
    for (const int n : users) {
        graphs << QStringLiteral("グラフ%1").arg(n);
    }
    TellMessage(this,
                QStringLiteral("%1 が %2 を使っているので削除できません")
                    .arg(graphs.join(QStringLiteral("、")), QString(name_)),
                QStringLiteral("パラメータ"));
}

void ParameterRow::range_Return()
{
    for (QLineEdit* box : {txtMin_, txtMax_, txtStep_}) {
        box->setModified(false);
    }
    if (!control_.setRange(name_, Exact(txtMin_), Exact(txtMax_), Exact(txtStep_))) {
        TellMessage(this,
                    QStringLiteral("最小は最大より小さく、刻みは0より大きく(最小から最大まで"
                                   "%1刻み以内で)指定して下さい")
                        .arg(parameters::kMostPositions),
                    QStringLiteral("数値のエラー"), [this] { refresh(); });
        return;
    }
    refresh();
}
