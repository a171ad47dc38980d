// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kurvio.exe as Windows reads it: the Explorer's properties (version, product, description), its
// icon, a GUI program that opens no console, and the manifest that asks for per-monitor DPI.
#include <gtest/gtest.h>

#include <QString>

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace {

const std::wstring kProgram = L"" KURVIO_PROGRAM_FILE;

// One string of the version resource's Japanese block, as the Explorer shows it.
QString VersionString(const std::vector<char>& info, const wchar_t* name)
{
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) {
        return {};
    }
    return QString::fromWCharArray(static_cast<const wchar_t*>(value), int(length) - 1);
}

// The module loaded as data only: its resources and headers, none of its code.
class ProgramFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        module_ = ::LoadLibraryExW(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "cannot read " << QString::fromStdWString(kProgram).toStdString();
    }
    void TearDown() override
    {
        if (module_ != nullptr) {
            ::FreeLibrary(module_);
        }
    }
    HMODULE module_ = nullptr;
};

TEST_F(ProgramFile, CarriesItsVersionAndItsJapaneseDescription)
{
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(kProgram.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(::GetFileVersionInfoW(kProgram.c_str(), 0, size, info.data()));

    EXPECT_EQ(VersionString(info, L"ProductName"), QStringLiteral("Kurvio"));
    EXPECT_EQ(VersionString(info, L"ProductVersion"), QStringLiteral(KURVIO_VERSION));
    EXPECT_EQ(VersionString(info, L"FileVersion"), QStringLiteral(KURVIO_VERSION));
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), QStringLiteral("kurvio.exe"));
    EXPECT_EQ(VersionString(info, L"FileDescription"),
              QStringLiteral("Kurvio: 一次・二次・三次関数、円や楕円のグラフを描きます"));

    // The numeric version that installers and the Explorer compare.
    void* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", &fixed, &length));
    const auto* numbers = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    const QString version = QStringLiteral("%1.%2.%3")
                                .arg(HIWORD(numbers->dwProductVersionMS))
                                .arg(LOWORD(numbers->dwProductVersionMS))
                                .arg(HIWORD(numbers->dwProductVersionLS));
    EXPECT_EQ(version, QStringLiteral(KURVIO_VERSION));
    EXPECT_EQ(numbers->dwFileType, DWORD(VFT_APP));
}

TEST_F(ProgramFile, HasTheProgramIconAtTheSizesTheShellAsksFor)
{
    const UINT icons = ::ExtractIconExW(kProgram.c_str(), -1, nullptr, nullptr, 0);
    EXPECT_EQ(icons, 1u);
    for (const int size : {16, 32, 48, 256}) {
        HICON icon = nullptr;
        ASSERT_EQ(::SHDefExtractIconW(kProgram.c_str(), 0, 0, &icon, nullptr, MAKELONG(size, 0)), S_OK)
            << size;
        ICONINFO parts{};
        ASSERT_TRUE(::GetIconInfo(icon, &parts));
        BITMAP colour{};
        ::GetObjectW(parts.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, size);
        ::DeleteObject(parts.hbmColor);
        ::DeleteObject(parts.hbmMask);
        ::DestroyIcon(icon);
    }
}

TEST_F(ProgramFile, IsAGuiProgramThatOpensNoConsole)
{
    // A module loaded as a data file is mapped with its low bit set.
    const auto* base = reinterpret_cast<const BYTE*>(reinterpret_cast<ULONG_PTR>(module_) & ~ULONG_PTR(3));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    ASSERT_EQ(nt->Signature, DWORD(IMAGE_NT_SIGNATURE));
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
}

TEST_F(ProgramFile, ItsManifestAsksForPerMonitorDpiAndTheUsersOwnRights)
{
    HRSRC found = ::FindResourceW(module_, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr);
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module_, found)));
    const std::string manifest(bytes, ::SizeofResource(module_, found));
    EXPECT_NE(manifest.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
                            "PerMonitorV2"),
              std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

}  // namespace
