// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuBarFit.h"

#include <QMenuBar>
#include <QProxyStyle>

namespace {

// Eight pixels around each entry's text instead of sixteen.
constexpr int kPaddingCut = 8;

class TightMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem && result.width() > size.width() + kPaddingCut) {
            result.rwidth() -= kPaddingCut;
        }
        return result;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        return metric == PM_MenuBarItemSpacing ? 0
                                               : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

void FitMenuBar([[maybe_unused]] QMenuBar* bar)
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    auto* style = new TightMenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
#endif
}
