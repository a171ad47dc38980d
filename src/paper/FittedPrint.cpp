// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittedPrint.h"

#include "FactsReport.h"
#include "Fonts.h"
#include "FormulaText.h"
#include "MathSetter.h"
#include "Notation.h"
#include "PlaneExport.h"
#include "Palette.h"
#include "TextbookPlane.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kTitlePoints = 16;
constexpr double kTextPoints = 11;

// A printer's resolution is its logical one.
double Resolution(const QPagedPaintDevice& printer)
{
    return printer.logicalDpiX();
}

double Mm(const QPagedPaintDevice& printer, double mm)
{
    return mm / kMmPerInch * Resolution(printer);
}

// Writes lines from the top of `area` down; returns the height used.
class LineWriter {
public:
    LineWriter(QPainter& painter, QPaintDevice* device) : painter_(painter), device_(device) {}

    double height(double points) const
    {
        return QFontMetricsF(forms::UiFont(points), device_).height() * 1.3;
    }

    // Text at the left and, on the same line, at the right.
    void line(const QRectF& area, double y, double points, const QString& left,
              const QString& right = QString(), QColor colour = Qt::black)
    {
        const QFont font = forms::UiFont(points);
        painter_.setFont(font);
        painter_.setPen(colour);
        const QFontMetricsF metrics(font, device_);
        const double baseline = area.top() + y + metrics.ascent();
        painter_.drawText(QPointF(area.left(), baseline), left);
        if (!right.isEmpty()) {
            painter_.drawText(QPointF(area.right() - metrics.horizontalAdvance(right), baseline), right);
        }
    }

    // A heading and, after it, mathematics set as a textbook sets it, at the same size.
    void math(const QRectF& area, double y, double points, const QString& left,
              const view::MathText& text, QColor colour)
    {
        line(area, y, points, left, QString(), colour);
        const QFont font = forms::UiFont(points);
        const QFontMetricsF metrics(font, device_);
        const MathSetter setter(device_, metrics.height() * 0.85);
        // The two lines share their baseline.
        const double baseline = area.top() + y + metrics.ascent();
        setter.paint(painter_,
                     QPointF(area.left() + metrics.horizontalAdvance(left), baseline - setter.ascent(text)),
                     text, colour);
    }

private:
    QPainter& painter_;
    QPaintDevice* device_;
};

}  // namespace

QString NameLine()
{
    return QStringLiteral("名前: ____________________");
}

QString DateLine(const QDate& date)
{
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QRectF PrintedArea(const QPagedPaintDevice& printer)
{
    // The painter's origin is the printable area's top left.
    const QPageLayout layout = printer.pageLayout();
    const QRectF printable = layout.paintRectPixels(printer.logicalDpiX());
    const QRectF paper = QRectF(layout.fullRectPixels(printer.logicalDpiX())).translated(-printable.topLeft());
    const double margin = Mm(printer, kPaperMarginMm);
    const QRectF inside = paper.adjusted(margin, margin, -margin, -margin);
    return QRectF(QPointF(0, 0), printable.size()) & inside;
}

bool PrintFitted(QPagedPaintDevice& printer, const PlaneScene& scene, const FittedPrintSettings& settings)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page = PrintedArea(printer);
    LineWriter writer(painter, &printer);
    double top = 0;
    if (settings.header) {
        writer.line(page, top, kTitlePoints, settings.title);
        top += writer.height(kTitlePoints);
        writer.line(page, top, kTextPoints, NameLine(), DateLine(settings.date));
        top += writer.height(kTextPoints) + Mm(printer, 3);
    }
    double bottom = 0;
    if (settings.formulas) {
        bottom = Mm(printer, 3) + writer.height(kTextPoints) * static_cast<double>(scene.records.size());
    }
    const QRectF free(page.left(), page.top() + top, page.width(),
                      std::max(0.0, page.height() - top - bottom));
    const double scale = PlaneScale(scene);
    // The canvas's square, or the view's range with its own shape.
    const double aspect = PaperAspect(settings.paper);
    const std::optional<QRectF> area = PaperArea(settings.paper);
    QSizeF size;
    if (settings.fit == FittedPrintSettings::Fit::Page) {
        size = QSizeF(free.width(), free.width() / aspect);
        if (size.height() > free.height()) {
            size = QSizeF(free.height() * aspect, free.height());
        }
    } else if (area) {
        size = QSizeF(Mm(printer, area->width() * settings.unitMm),
                      Mm(printer, area->height() * settings.unitMm));
    } else {
        const double side = Mm(printer, 4800 / (90 * scale) * settings.unitMm);
        size = QSizeF(side, side);
    }
    const double widthMm = size.width() / Resolution(printer) * kMmPerInch;
    QRectF plane(QPointF(0, 0), size);
    plane.moveCenter(free.center());
    painter.setClipRect(free);
    const double perMm = Resolution(printer) / kMmPerInch;
    PlaneStyle style = WithNotation(PaperStyle(settings.ink, widthMm, perMm), settings.paper);
    style.scaleLabel = settings.scaleLabel ? ScaleLabel::Shown : ScaleLabel::LeftOut;
    RenderPlane(painter, plane, scene, style, PaperPlaneView(settings.paper, perMm));
    painter.setClipping(false);
    if (settings.formulas) {
        const QRectF list(page.left(), free.bottom() + Mm(printer, 3), page.width(), bottom);
        double y = 0;
        const bool textbook = settings.paper.notation == Notation::Textbook;
        for (const graphs::GraphRecord& record : scene.records) {
            const QColor colour =
                settings.ink == Ink::Monochrome ? QColor(Qt::black)
                : textbook ? QColor::fromRgb(TextbookInk(Surface::Paper, record.color, InkUse::Text))
                           : QColor::fromRgb(PaletteColor(record.color));
            if (textbook) {
                writer.math(list, y, kTextPoints, QStringLiteral("グラフ%1: ").arg(record.slot),
                            view::LabelNotation(record), colour);
            } else {
                writer.line(list, y, kTextPoints,
                            graphs::GraphLine(record.slot - 1, record, FormulaText(record)),
                            QString(), colour);
            }
            y += writer.height(kTextPoints);
        }
    }
    return painter.end();
}
