// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog frmOpt ("オプション"): the display options of AppState, each written the moment
// its box is clicked, and the magnification, which the fix button sets once per graph.
#pragma once

#include <QDialog>

#include <array>
#include <initializer_list>
#include <utility>

struct AppState;
class Flag;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmOpt : public QDialog {
    Q_OBJECT
public:
    frmOpt(AppState& state, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void chkColor_Click();
    void chkMemori_Click();
    void chkNum_Click();
    void chkMono_Click();
    void chkDisp_Click();
    void chkBairitu_Click();
    void chkValuable_Click();
    void chkHasen_Click();
    void cmdSize_Click();
    void cmdOK_Click();

    // Enables the boxes that depend on a parent box, or, with the parent off, greys them, takes
    // their ticks away and sets their flags "OFF": a ticked box always means its option is on.
    static void SetDependents(bool parentOn,
                              std::initializer_list<std::pair<QCheckBox*, Flag*>> dependents);
    void SetTickDependents(bool tickOn);      // chkNum, chkMono under chkMemori
    void SetDomainDependents(bool domainOn);  // chkHasen under chkValuable
    void LockMagnification(const QString& status);

    AppState& state_;

    std::array<QRadioButton*, 3> optSize_{};  // indexes 0: 100 %, 1: 200 %, 2: 50 %
    QButtonGroup* optSizeGroup_ = nullptr;
    QPushButton* cmdSize_ = nullptr;
    QLabel* Label11_ = nullptr;
    QCheckBox* chkDisp_ = nullptr;
    QCheckBox* chkColor_ = nullptr;
    QCheckBox* chkMemori_ = nullptr;
    QCheckBox* chkNum_ = nullptr;
    QCheckBox* chkMono_ = nullptr;
    QCheckBox* chkValuable_ = nullptr;
    QCheckBox* chkHasen_ = nullptr;
    QCheckBox* chkBairitu_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};
