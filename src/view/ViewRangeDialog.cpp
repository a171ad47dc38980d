// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewRangeDialog.h"

#include "Forms.h"
#include "MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double kPoints = 9;

// A bound as the box shows it: six significant digits, no exponent where it can be helped.
QString BoundText(double value)
{
    if (std::fabs(value) < 1e-12) {
        return QStringLiteral("0");
    }
    return QString::number(value, 'g', 6);
}

QLineEdit* Box(const char* name, const QString& text)
{
    auto* box = new QLineEdit(text);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(24);
    box->setFixedWidth(forms::Px(1200));
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

ViewRangeDialog::ViewRangeDialog(const QRectF& shown, std::optional<double> tick, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ViewRangeDialog"));
    setWindowTitle(QStringLiteral("範囲"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(forms::UiFont(kPoints));
    txtXLow_ = Box("txtXLow", BoundText(shown.left()));
    txtXHigh_ = Box("txtXHigh", BoundText(shown.right()));
    txtYLow_ = Box("txtYLow", BoundText(shown.top()));
    txtYHigh_ = Box("txtYHigh", BoundText(shown.bottom()));
    txtTick_ = Box("txtTick", tick ? BoundText(*tick) : QString());
    txtTick_->setToolTip(QStringLiteral("目盛の間隔。空欄なら大きさに合わせて選びます"));

    auto* grid = new QGridLayout;
    const auto row = [&](int r, const QString& caption, const char* name, QLineEdit* low,
                         QLineEdit* high) {
        auto* label = new QLabel(caption);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(low);
        grid->addWidget(label, r, 0);
        grid->addWidget(low, r, 1);
        if (high != nullptr) {
            grid->addWidget(new QLabel(QStringLiteral("〜")), r, 2);
            grid->addWidget(high, r, 3);
        }
    };
    row(0, QStringLiteral("xの範囲(&X)"), "lblX", txtXLow_, txtXHigh_);
    row(1, QStringLiteral("yの範囲(&Y)"), "lblY", txtYLow_, txtYHigh_);
    row(2, QStringLiteral("1目盛(&T)"), "lblTick", txtTick_, nullptr);

    auto* buttons = new QDialogButtonBox;
    cmdOK_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel_ = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    forms::NameControls(this, {
        {"txtXLow", "", "xの最小値"},
        {"txtXHigh", "", "xの最大値"},
        {"txtYLow", "", "yの最小値"},
        {"txtYHigh", "", "yの最大値"},
        {"txtTick", "lblTick"},
    });
    forms::SetTabOrder({txtXLow_, txtXHigh_, txtYLow_, txtYHigh_, txtTick_, cmdOK_, cmdCancel_});
    connect(cmdOK_, &QPushButton::clicked, this, &ViewRangeDialog::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    txtXLow_->setFocus();
    txtXLow_->selectAll();
}

void ViewRangeDialog::cmdOK_Click()
{
    const auto read = view::ReadRange({txtXLow_->text(), txtXHigh_->text(), txtYLow_->text(),
                                       txtYHigh_->text(), txtTick_->text()});
    if (const QString* error = std::get_if<QString>(&read)) {
        TellMessage(this, *error, QStringLiteral("数値のエラー"), [this] {
            txtXLow_->setFocus();
            txtXLow_->selectAll();
        });
        return;
    }
    choice_ = std::get<view::RangeChoice>(read);
    accept();
}
