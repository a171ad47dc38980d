// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options of 用紙に合わせて印刷 inside Qt's print preview: the paper, 用紙に合わせる or
// 1目盛 = n mm, monochrome, the header with its title, the list of formulas and the magnification
// label. They open as the user last printed with them. Every change redraws the preview; the
// preview's own buttons turn the page and print. 範囲 and 表記 as the export dialog has them.
#pragma once

#include "FittedPrint.h"
#include "PaperChoices.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPagedPaintDevice;
class QRadioButton;

class FittedPrintOptions : public QWidget {
    Q_OBJECT
public:
    // view is the large view as it is now, null where it was not opened in this run.
    FittedPrintOptions(QPagedPaintDevice& printer, QWidget* parent, const LargeView* view = nullptr);

    FittedPrintSettings settings() const { return settings_; }
    // The choices as the options show them, to be kept for the next print.
    PrintChoices choices() const;

signals:
    void changed();

private:
    void readControls();
    void unitLengthEdited();

    QPagedPaintDevice& printer_;
    FittedPrintSettings settings_;
    QComboBox* paperSize_;        // 用紙
    QRadioButton* fitToPage_;     // 用紙に合わせる
    QRadioButton* atUnitLength_;  // 1目盛 = n mm
    QLineEdit* unitLength_;       // n, in mm
    QCheckBox* monochrome_;       // 白黒
    QCheckBox* header_;           // 見出し
    QLineEdit* title_;            // the header's title
    QCheckBox* formulaList_;      // 式の一覧
    QCheckBox* scaleLabel_;       // 倍率を表示する
    QRadioButton* canvasRange_;   // 範囲: キャンバスと同じ
    QRadioButton* viewRange_;     //       大きく表示の範囲
    QRadioButton* textbook_;      // 表記: 教科書
    QRadioButton* asShown_;       //       画面と同じ
    std::optional<LargeView> view_;
};
