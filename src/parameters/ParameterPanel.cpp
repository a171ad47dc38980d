// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterPanel.h"

#include "Forms.h"
#include "ParameterControl.h"
#include "ParameterRow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

ParameterPanel::ParameterPanel(ParameterControl& control, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      control_(control)
{
    setObjectName(QStringLiteral("ParameterPanel"));
    setWindowTitle(QStringLiteral("パラメータ"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(forms::UiFont(10.5));
    forms::SetPaleBackground(this);

    cmdAdd_ = new QPushButton(QStringLiteral("追加(&A)"), this);
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd_->setAccessibleName(QStringLiteral("パラメータの追加"));
    cmdAdd_->setAutoDefault(false);
    connect(cmdAdd_, &QPushButton::clicked, this, &ParameterPanel::cmdAdd_Click);

    auto* layout = new QVBoxLayout(this);
    rowsLayout_ = new QVBoxLayout;
    layout->addLayout(rowsLayout_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd_);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    setMinimumWidth(380);

    connect(&control_, &ParameterControl::changed, this, &ParameterPanel::refresh);
    refresh();
    // The first parameter's value where there is one, else 追加.
    if (rows_.empty()) {
        cmdAdd_->setFocus();
    } else {
        rows_.front()->valueBox()->setFocus();
    }
}

ParameterRow* ParameterPanel::row(QChar name) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [name](const ParameterRow* r) { return r->name() == name; });
    return found == rows_.end() ? nullptr : *found;
}

void ParameterPanel::refresh()
{
    const parameters::Parameters& declared = control_.parameters();
    // The rows follow the parameters in their order; a row may be deleting itself, so it goes
    // once control is back in the event loop.
    std::vector<ParameterRow*> rows;
    for (const parameters::Parameter& parameter : declared) {
        ParameterRow* existing = row(parameter.name);
        rows.push_back(existing != nullptr ? existing : new ParameterRow(control_, parameter.name, this));
    }
    for (ParameterRow* old : rows_) {
        if (std::find(rows.begin(), rows.end(), old) == rows.end()) {
            old->hide();
            rowsLayout_->removeWidget(old);
            old->deleteLater();
        }
    }
    rows_ = rows;
    QList<QWidget*> order;
    for (ParameterRow* r : rows_) {
        rowsLayout_->removeWidget(r);
        rowsLayout_->addWidget(r);
        r->show();
        r->refresh();
        order += r->controls();
    }
    order << cmdAdd_;
    forms::SetTabOrder(std::vector<QWidget*>(order.begin(), order.end()));
    cmdAdd_->setEnabled(parameters::FirstFreeName(declared).has_value());
    adjustSize();
}

void ParameterPanel::cmdAdd_Click()
{
    const std::optional<QChar> name = control_.declare();
    if (!name) {
        return;
    }
    if (ParameterRow* added = row(*name)) {
        added->valueBox()->setFocus();
        added->valueBox()->selectAll();
    }
}

void ParameterPanel::placeBeside(const QWidget* owner)
{
    // The frame is not known before the window shows: a small allowance stands in for it.
    constexpr int kFrameAllowance = 12;
    adjustSize();
    const QRect frame = owner->frameGeometry();
    const QRect screen = owner->screen()->availableGeometry();
    const int width = size().width() + kFrameAllowance;
    int x = frame.left() - width;
    if (x < screen.left()) {
        x = frame.right() + 1;
    }
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - width));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - height()));
    move(x, y);
}
