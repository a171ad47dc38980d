// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays saved fuzz inputs (the seed corpus and the regressions) through a fuzz target without
// libFuzzer: one test per file, so a fault that a fuzzer once found stays found.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

class Replay : public ::testing::TestWithParam<std::string> {};

TEST_P(Replay, RunsCleanly)
{
    QFile file(QString::fromStdString(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam();
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     static_cast<std::size_t>(bytes.size())),
              0);
}

std::vector<std::string> InputFiles()
{
    std::vector<std::string> files;
    for (const char* folder : {KURVIO_FUZZ_CORPUS, KURVIO_FUZZ_REGRESSIONS}) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            files.push_back(dir.filePath(name).toStdString());
        }
    }
    return files;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info)
{
    const QFileInfo file(QString::fromStdString(info.param));
    QDir kind = file.dir();  // corpus/<target> or regressions/<target>
    kind.cdUp();
    std::string name = kind.dirName().toStdString() + "_" + file.fileName().toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Replay, ::testing::ValuesIn(InputFiles()), TestName);

} // namespace
