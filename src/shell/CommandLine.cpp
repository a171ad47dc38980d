// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "ConsoleText.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kUsageError = 2;


QString HelpText(const QString& program)
{
    return QStringLiteral("使い方: %1 [オプション]\n"
                          "一次・二次・三次関数、x = h の直線、円、楕円のグラフを座標平面に描きます。\n"
                          "引数を付けずに起動すると、ウィンドウが開きます。\n"
                          "\n"
                          "オプション:\n"
                          "  -h, --help     この説明を表示して終了します\n"
                          "  -v, --version  バージョンを表示して終了します\n")
        .arg(program);
}

// The options that QApplication takes out of the command line itself (its own, the X11
// platform's, and the session manager's -session when it restarts the program), with a value or
// without; each may also be written with two dashes.
struct QtOption {
    const char* name;
    bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},        {"qwindowgeometry", true},    {"qwindowtitle", true},
    {"qwindowicon", true},   {"geometry", true},           {"title", true},
    {"icon", true},          {"session", true},            {"style", true},
    {"stylesheet", true},    {"display", true},            {"name", true},
    {"visual", true},        {"reverse", false},           {"widgetcount", false},
    {"sync", false},         {"nograb", false},            {"dograb", false},
    {"testability", false},
};

// The arguments without Qt's own options and their values (-style fusion, -style=fusion). A Qt
// option that lacks its value stays, so that it is named as not usable.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList rest{arguments.first()};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        QStringView name(argument);
        if (name.startsWith(QLatin1String("--"))) {
            name = name.sliced(1);
        }
        const auto option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                         [&](const QtOption& o) {
            const QString dashed = QLatin1Char('-') + QLatin1String(o.name);
            return name == dashed || (o.value && name.startsWith(dashed + QLatin1Char('=')));
        });
        if (option == std::end(kQtOptions)) {
            rest << argument;
        } else if (option->value && !name.contains(QLatin1Char('=')) &&
                   ++i == arguments.size()) {
            rest << argument;
        }
    }
    return rest;
}

// The first argument that is not one of the options above, as the user typed it.
QString FirstUnknown(const QStringList& arguments)
{
    static const QStringList known = {QStringLiteral("-h"), QStringLiteral("--help"),
                                      QStringLiteral("-v"), QStringLiteral("--version")};
    for (const QString& argument : arguments.mid(1)) {
        if (!known.contains(argument)) {
            return argument;
        }
    }
    return arguments.at(1);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    if (argc < 2) {
        return std::nullopt;
    }
    QStringList typed;
    for (int i = 0; i < argc; ++i) {
        typed << QString::fromLocal8Bit(argv[i]);
    }
    // QApplication takes its own options later; ours are what is left.
    const QStringList arguments = WithoutQtOptions(typed);
    if (arguments.size() < 2) {
        return std::nullopt;
    }
    const QString program = QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty() ||
        !(parser.isSet(help) || parser.isSet(version))) {
        WriteConsoleText(ConsoleStream::Error, QStringLiteral("%1: 使えない引数です: %2\n"
                                     "このプログラムは引数を取りません。"
                                     "使い方は「%1 --help」で表示されます。\n")
                          .arg(program, FirstUnknown(arguments)));
        return kUsageError;
    }
    if (parser.isSet(help)) {
        WriteConsoleText(ConsoleStream::Output, HelpText(program));
    } else {
        WriteConsoleText(ConsoleStream::Output,
                         QStringLiteral("Kurvio %1\n").arg(QStringLiteral(KURVIO_VERSION)));
    }
    return 0;
}
