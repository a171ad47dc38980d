// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drives.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kHome = QStringLiteral("/home/alice");

// The root file system and a stick that the desktop mounted, before every row.
const QList<MountEntry> kBase{
    {"ext4", "/", "/dev/sda1"},
    {"vfat", "/media/alice/USBSTICK", "/dev/sdb1", "/", "USBSTICK"},
};

QStringList Texts(const QList<Drive>& drives)
{
    QStringList texts;
    for (const Drive& drive : drives) {
        texts << drive.text;
    }
    return texts;
}

struct MountRow {
    const char* name;
    MountEntry mount;
    const char* shown;  // what the drive list shows for it, or nullptr when it is left out
};

void PrintTo(const MountRow& row, std::ostream* out) { *out << row.name; }

class MountedVolume : public ::testing::TestWithParam<MountRow> {};

TEST_P(MountedVolume, IsADriveOnlyWhenAUserKeepsFilesOnIt)
{
    const MountRow& row = GetParam();
    const QStringList texts = Texts(DrivesFrom(kBase + QList<MountEntry>{row.mount}, kHome));
    QStringList expected{"/", "alice (/home/alice)", "USBSTICK (/media/alice/USBSTICK)"};
    if (row.shown != nullptr) {
        expected << QString::fromUtf8(row.shown);
        expected.sort();
        expected.move(expected.indexOf("/"), 0);
        expected.move(expected.indexOf("alice (/home/alice)"), 1);
    }
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Mounts, MountedVolume,
    ::testing::Values(
        MountRow{"DesktopMediaWithoutLabel", {"ext4", "/run/media/alice/data", "/dev/sdc1"},
                 "data (/run/media/alice/data)"},
        MountRow{"LabelledDisk", {"ntfs3", "/mnt/win", "/dev/nvme0n1p3", "/", "Windows"},
                 "Windows (/mnt/win)"},
        MountRow{"MntItself", {"ext4", "/mnt", "/dev/sdd1"}, "mnt (/mnt)"},
        MountRow{"NetworkShare", {"cifs", "/mnt/share", "//server/share"}, "share (/mnt/share)"},
        MountRow{"NfsExport", {"nfs4", "/media/nfs", "server:/export"}, "nfs (/media/nfs)"},
        MountRow{"SshFolder", {"fuse.sshfs", "/media/alice/host", "alice@host:"},
                 "host (/media/alice/host)"},
        MountRow{"BlankInName", {"vfat", "/media/alice/MY DISK", "/dev/sde1", "/", "MY DISK"},
                 "MY DISK (/media/alice/MY DISK)"},
        MountRow{"Proc", {"proc", "/proc", "proc"}, nullptr},
        MountRow{"SandboxTmpfsUnderMnt", {"tmpfs", "/mnt/sandboxing/tools", "tools"}, nullptr},
        MountRow{"OverlayUnderMnt", {"overlay", "/mnt/merged", "overlay"}, nullptr},
        MountRow{"SnapPackage", {"squashfs", "/snap/core/17", "/dev/loop3"}, nullptr},
        MountRow{"BootPartition", {"vfat", "/boot/efi", "/dev/sda2"}, nullptr},
        MountRow{"HomePartition", {"ext4", "/home", "/dev/sda3"}, nullptr},
        MountRow{"BindOfAFolder", {"ext4", "/mnt/photos", "/dev/sdf1", "/photos"}, nullptr},
        MountRow{"SecondMountOfTheStick", {"vfat", "/mnt/usb", "/dev/sdb1"}, nullptr},
        MountRow{"BindOfTheRoot", {"ext4", "/mnt/root", "/dev/sda1"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Drives, RootAndHomeComeFirstThenVolumesByPath)
{
    const QList<Drive> drives =
        DrivesFrom({{"ext4", "/", "/dev/sda1", "/", "system"},
                    {"ext4", "/mnt/zeta", "/dev/sdc1"},
                    {"vfat", "/media/alice/A", "/dev/sdb1"}},
                   "/home/alice/");
    EXPECT_EQ(Texts(drives), QStringList({"system (/)", "alice (/home/alice)", "A (/media/alice/A)",
                                          "zeta (/mnt/zeta)"}));
    EXPECT_EQ(drives[1].path, "/home/alice");
    // A home that is the root is one drive.
    EXPECT_EQ(Texts(DrivesFrom({{"ext4", "/", "/dev/sda1"}}, "/")), QStringList{"/"});
}

struct HeldFolder {
    const char* folder;
    int drive;
};

TEST(Drives, TheDeepestDriveHoldsAFolder)
{
    const QList<Drive> drives = DrivesFrom(kBase, kHome);
    for (const HeldFolder& row : {HeldFolder{"/", 0}, HeldFolder{"/tmp/work", 0},
                                  HeldFolder{"/home/alice", 1}, HeldFolder{"/home/alice/doc", 1},
                                  HeldFolder{"/home/alicebob", 0},
                                  HeldFolder{"/media/alice/USBSTICK/dcim", 2}}) {
        EXPECT_EQ(DriveHolding(drives, row.folder), row.drive) << row.folder;
    }
}

TEST(Drives, MountTableLinesAreRead)
{
    const QList<MountEntry> mounts = ParseMountTable(
        "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
        "90 28 8:17 / /media/alice/MY\\040DISK rw,nosuid shared:48 master:1 - vfat /dev/sdb1 rw\n"
        "91 28 8:1 /srv/photos /mnt/photos rw - ext4 /dev/sda1 rw\n"
        "broken line\n");
    ASSERT_EQ(mounts.size(), 4);
    EXPECT_EQ(mounts[0].mountPoint, "/");
    EXPECT_EQ(mounts[0].device, "/dev/vda");
    EXPECT_EQ(mounts[1].type, "proc");
    EXPECT_EQ(mounts[2].mountPoint, "/media/alice/MY DISK");
    EXPECT_EQ(mounts[2].type, "vfat");
    EXPECT_EQ(mounts[2].device, "/dev/sdb1");
    EXPECT_EQ(mounts[3].root, "/srv/photos");
}

// The root is a drive whatever the table holds: a chroot's or a container's table may lack "/" or
// show it as a pseudo file system.
TEST(Drives, TheRootIsADriveWhateverTheTableHolds)
{
    const struct {
        const char* name;
        QList<MountEntry> table;
    } tables[] = {
        {"EmptyTable", {}},
        {"ChrootWithoutRoot", {{"proc", "/proc", "proc"}, {"sysfs", "/sys", "sysfs"}}},
        {"ContainerOverlayRoot", {{"overlay", "/", "overlay"}, {"proc", "/proc", "proc"}}},
    };
    for (const auto& row : tables) {
        const QList<Drive> drives = DrivesFrom(row.table, kHome);
        EXPECT_EQ(Texts(drives), QStringList({"/", "alice (/home/alice)"})) << row.name;
    }
}

TEST(Drives, WindowsDrivesShowTheirLettersAndLabelsInLetterOrder)
{
    const QList<Drive> drives = DrivesFromVolumes(
        {{"D:/", "USB"}, {"C:/", "Windows"}, {"Z:/", ""}, {"E:/", ""}});
    EXPECT_EQ(Texts(drives), QStringList({"C:\\ (Windows)", "D:\\ (USB)", "E:\\", "Z:\\"}));
    EXPECT_EQ(drives[0].path, "C:/");
    for (const HeldFolder& row : {HeldFolder{"C:/", 0}, HeldFolder{"C:/授業", 0},
                                  HeldFolder{"D:/写真/2026", 1}, HeldFolder{"Z:/tmp", 3},
                                  HeldFolder{"F:/x", -1}}) {
        EXPECT_EQ(DriveHolding(drives, row.folder), row.drive) << row.folder;
    }
}

TEST(Drives, ErrorTextsNameTheDriveAsThePlatformWritesIt)
{
#ifdef Q_OS_WIN
    const QString root = "D:/", shown = "D:\\";
#else
    const QString root = "/media/alice/CD", shown = root;
#endif
    EXPECT_EQ(FileProblemText(FileProblem::None, root, "x"), "");
    EXPECT_EQ(FileProblemText(FileProblem::NoMedium, root, "x"),
              QString("ドライブ %1 の準備ができていません。メディアが入っていません。").arg(shown));
    EXPECT_EQ(FileProblemText(FileProblem::DriveMissing, root, "x"),
              QString("ドライブ %1 が見つかりません。").arg(shown));
    EXPECT_EQ(FileProblemText(FileProblem::DriveFailed, root, "エラー番号 71"),
              QString("ドライブ %1 を読み取れません (エラー番号 71)。").arg(shown));
}

TEST(Drives, TheFolderChainClimbsToTheRootAndStops)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(FolderChain("C:/授業/二次関数"), QStringList({"C:/", "C:/授業", "C:/授業/二次関数"}));
    EXPECT_EQ(FolderChain("C:/"), QStringList{"C:/"});
    EXPECT_EQ(FolderChain("Z:/tmp"), QStringList({"Z:/", "Z:/tmp"}));
#else
    EXPECT_EQ(FolderChain("/home/alice/授業"),
              QStringList({"/", "/home", "/home/alice", "/home/alice/授業"}));
    EXPECT_EQ(FolderChain("/"), QStringList{"/"});
#endif
}

// The drives of the machine the tests run on: each one is a folder that exists, and the one
// holding the current folder is among them.
TEST(Drives, ThisMachinesDrivesExistAndHoldTheCurrentFolder)
{
    const QList<Drive> drives = MachineDrives();
    ASSERT_FALSE(drives.isEmpty());
    for (const Drive& drive : drives) {
        EXPECT_TRUE(DriveError(drive.path).isEmpty() == QDir(drive.path).exists())
            << drive.path.toStdString();
    }
    EXPECT_GE(DriveHolding(drives, QDir::currentPath()), 0);
}

}  // namespace
