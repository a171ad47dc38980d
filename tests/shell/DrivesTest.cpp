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

TEST(Drives, ThisMachinesTableHasItsRoot)
{
    const QList<MountEntry> mounts = ReadMountTable();
    EXPECT_TRUE(std::any_of(mounts.begin(), mounts.end(),
                            [](const MountEntry& mount) { return mount.mountPoint == "/"; }));
    const QList<Drive> drives = DrivesFrom(mounts, QDir::homePath());
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives[0].path, "/");
    for (const Drive& drive : drives) {
        EXPECT_TRUE(QDir(drive.path).exists()) << drive.path.toStdString();
    }
}

}  // namespace
