// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaperChoices.h"

#include <QSettings>

#include <algorithm>
#include <iterator>

namespace {

// Far longer than a worksheet's title.
constexpr qsizetype kLongestTitle = 200;

// The settings of the user, in the format the process uses by default (the tests point it at a
// folder of their own).
QSettings UserSettings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Kurvio"),
                     QStringLiteral("Kurvio"));
}

// A kept number within [low, high], or the fallback.
double Number(const QSettings& settings, const char* key, double low, double high, double fallback)
{
    bool ok = false;
    const double value = settings.value(QLatin1String(key)).toDouble(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

// A kept index into a list of n names, or the fallback.
int Index(const QSettings& settings, const char* key, int n, int fallback)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok && value >= 0 && value < n ? value : fallback;
}

bool Switch(const QSettings& settings, const char* key, bool fallback)
{
    const QVariant value = settings.value(QLatin1String(key));
    const QString text = value.toString();
    if (text == QLatin1String("true")) {
        return true;
    }
    return text == QLatin1String("false") ? false : fallback;
}

}  // namespace

ExportChoices LoadExportChoices()
{
    QSettings settings = UserSettings();
    settings.beginGroup(QStringLiteral("export"));
    ExportChoices choices;
    choices.format = static_cast<ExportFormat>(
        Index(settings, "format", 3, static_cast<int>(choices.format)));
    if (choices.format == ExportFormat::Svg && !SvgExportAvailable()) {
        choices.format = ExportFormat::Pdf;
    }
    choices.size = static_cast<ExportSize>(Index(settings, "size", 2, static_cast<int>(choices.size)));
    choices.unitMm = Number(settings, "unitMm", kSmallestUnitMm, kLargestUnitMm, choices.unitMm);
    choices.widthCm = Number(settings, "widthCm", kSmallestWidthCm, kLargestWidthCm, choices.widthCm);
    const int dpi = settings.value(QStringLiteral("dpi")).toInt();
    if (std::find(std::begin(kExportDpis), std::end(kExportDpis), dpi) != std::end(kExportDpis)) {
        choices.dpi = dpi;
    }
    choices.ink = Switch(settings, "monochrome", false) ? Ink::Monochrome : Ink::Colour;
    choices.scaleLabel = Switch(settings, "scaleLabel", choices.scaleLabel);
    return choices;
}

void KeepExportChoices(const ExportChoices& choices)
{
    QSettings settings = UserSettings();
    settings.beginGroup(QStringLiteral("export"));
    settings.setValue(QStringLiteral("format"), static_cast<int>(choices.format));
    settings.setValue(QStringLiteral("size"), static_cast<int>(choices.size));
    settings.setValue(QStringLiteral("unitMm"), choices.unitMm);
    settings.setValue(QStringLiteral("widthCm"), choices.widthCm);
    settings.setValue(QStringLiteral("dpi"), choices.dpi);
    settings.setValue(QStringLiteral("monochrome"), choices.ink == Ink::Monochrome);
    settings.setValue(QStringLiteral("scaleLabel"), choices.scaleLabel);
}

PrintChoices LoadPrintChoices()
{
    QSettings settings = UserSettings();
    settings.beginGroup(QStringLiteral("print"));
    PrintChoices choices;
    choices.paper = kPrintPapers[Index(settings, "paper", static_cast<int>(std::size(kPrintPapers)), 0)];
    choices.fit = Switch(settings, "fitToPaper", true) ? FittedPrintSettings::Fit::Page
                                                       : FittedPrintSettings::Fit::UnitMillimetres;
    choices.unitMm = Number(settings, "unitMm", kSmallestUnitMm, kLargestUnitMm, choices.unitMm);
    choices.ink = Switch(settings, "monochrome", false) ? Ink::Monochrome : Ink::Colour;
    choices.header = Switch(settings, "header", choices.header);
    choices.title = settings.value(QStringLiteral("title")).toString().left(kLongestTitle);
    choices.formulas = Switch(settings, "formulas", choices.formulas);
    choices.scaleLabel = Switch(settings, "scaleLabel", choices.scaleLabel);
    return choices;
}

void KeepPrintChoices(const PrintChoices& choices)
{
    QSettings settings = UserSettings();
    settings.beginGroup(QStringLiteral("print"));
    const auto* paper = std::find(std::begin(kPrintPapers), std::end(kPrintPapers), choices.paper);
    settings.setValue(QStringLiteral("paper"),
                      paper == std::end(kPrintPapers) ? 0 : static_cast<int>(paper - std::begin(kPrintPapers)));
    settings.setValue(QStringLiteral("fitToPaper"), choices.fit == FittedPrintSettings::Fit::Page);
    settings.setValue(QStringLiteral("unitMm"), choices.unitMm);
    settings.setValue(QStringLiteral("monochrome"), choices.ink == Ink::Monochrome);
    settings.setValue(QStringLiteral("header"), choices.header);
    settings.setValue(QStringLiteral("title"), choices.title.left(kLongestTitle));
    settings.setValue(QStringLiteral("formulas"), choices.formulas);
    settings.setValue(QStringLiteral("scaleLabel"), choices.scaleLabel);
}
