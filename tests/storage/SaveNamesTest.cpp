// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveNames.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveName, BmpIsAppendedUnlessTheNameEndsInExactlyDotBmp)
{
    const std::pair<QString, QString> cases[] = {
        {"graph", "graph.bmp"},         {"graph.bmp", "graph.bmp"},
        {"graph.BMP", "graph.BMP.bmp"}, {"graph.Bmp", "graph.Bmp.bmp"},
        {"graph.bm", "graph.bm.bmp"},   {"グラフ1", "グラフ1.bmp"},
        {"a.bmp.png", "a.bmp.png.bmp"},
    };
    for (const auto& [typed, saved] : cases) {
        EXPECT_EQ(WithBmpExtension(typed), saved) << typed.toStdString();
    }
}

TEST(SaveName, OnlyANameInTheShownFolderIsAccepted)
{
    const std::pair<QString, SaveName> cases[] = {
        {"", SaveName::Empty},
        {"graph", SaveName::Accepted},
        {"二次関数 1", SaveName::Accepted},
        {".hidden", SaveName::Accepted},
        {"../graph", SaveName::Refused},
        {"..", SaveName::Refused},
        {"sub/graph", SaveName::Refused},
        {"/tmp/graph", SaveName::Refused},
        {"sub\\graph", SaveName::Refused},
        {"a..b", SaveName::Refused},
        {"tab\tname", SaveName::Refused},
        {QString("nul") + QChar(0) + "x", SaveName::Refused},
    };
    for (const auto& [typed, verdict] : cases) {
        EXPECT_EQ(CheckSaveName(typed), verdict) << typed.toStdString();
    }
}

TEST(PathJoin, OneSeparatorBetweenFolderAndName)
{
#ifdef Q_OS_WIN
    // As Windows writes paths: a drive's root ends in its backslash, a folder gets one.
    EXPECT_EQ(JoinFolderAndName("C:/", "a.bmp"), "C:\\a.bmp");
    EXPECT_EQ(JoinFolderAndName("C:/授業", "放物線.bmp"), "C:\\授業\\放物線.bmp");
    EXPECT_EQ(JoinFolderAndName("D:/graphs/", "a.bmp"), "D:\\graphs\\a.bmp");
#else
    EXPECT_EQ(JoinFolderAndName("/", "a.bmp"), "/a.bmp");
    EXPECT_EQ(JoinFolderAndName("/home/user/graphs", "a.bmp"), "/home/user/graphs/a.bmp");
    EXPECT_EQ(JoinFolderAndName("/home/user/graphs/", "a.bmp"), "/home/user/graphs/a.bmp");
#endif
}

}  // namespace
