// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoDisplay.h"

#include <QApplication>
#include <QFileInfo>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QString programName;
QList<HeldMessage> held;

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayText(programName).toUtf8().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.append({type, QByteArray(context.category != nullptr ? context.category : ""), text});
}

}  // namespace

QString NoDisplayText(const QString& program)
{
    return QStringLiteral("%1: ディスプレイに接続できないため、ウィンドウを開けません。\n"
                          "デスクトップの中で起動するか、環境変数 DISPLAY を設定してください。\n")
        .arg(program);
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[])
{
    programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrExit);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::exchange(held, {})) {
        qt_message_output(message.type,
                          QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
    }
    return app;
}
