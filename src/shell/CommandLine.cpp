// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kUsageError = 2;

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toUtf8().constData(), stream); }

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
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QString program = QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty() ||
        !(parser.isSet(help) || parser.isSet(version))) {
        Print(stderr, QStringLiteral("%1: 使えない引数です: %2\n"
                                     "このプログラムは引数を取りません。"
                                     "使い方は「%1 --help」で表示されます。\n")
                          .arg(program, FirstUnknown(arguments)));
        return kUsageError;
    }
    if (parser.isSet(help)) {
        Print(stdout, HelpText(program));
    } else {
        Print(stdout, QStringLiteral("Kurvio %1\n").arg(QStringLiteral(KURVIO_VERSION)));
    }
    return 0;
}
