// Whether the settings file can be written where it really is, and the box that says it cannot.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "SettingsSeam.h"
#include "platform/Writable.h"

namespace {

TEST(Writable, SaysWhyTheSettingsFileCannotBeWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Canonical, so the expected paths match the real location even when the temporary folder is
    // reached through a link.
    const QString root = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("open")));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("closed")));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    // Each refusal is expected to read as this system's permission-denied message.
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    const struct {
        const char* what;
        QString file;
        std::function<void()> make;
        QString reason;
    } cases[] = {
        {"a folder that can be written", root + "/open/Tumbix.conf", [] {}, {}},
        {"a folder not made yet, in one that can be written",
         root + "/open/new/Tumbix.conf",
         [] {},
         {}},
        {"a folder that cannot be written", root + "/closed/Tumbix.conf", [] {}, denied},
        {"a folder not made yet, in one that cannot be written", root + "/closed/new/Tumbix.conf",
         [] {}, denied},
        {"a file that cannot be written", root + "/open/read-only.conf",
         [&] {
             // The file is created in the still-writable folder, then made read-only for its
             // owner.
             WriteBytes(root + "/open/read-only.conf", kOwnTables);
             ASSERT_TRUE(QFile::setPermissions(root + "/open/read-only.conf", QFile::ReadOwner));
         },
         denied},
        {"a link to nowhere yet in a folder that cannot be written", root + "/open/linked.conf",
         [&] { Link(root + "/closed/Tumbix.conf", root + "/open/linked.conf"); }, denied},
        {"the registry", QString(), [] {}, {}},
    };
    // Files and links are all made before "closed" loses write permission, or making them could
    // fail.
    for (const auto& c : cases) {
        c.make();
    }
    // Only the owner's read and execute remain, so nothing new can be created inside "closed".
    ASSERT_TRUE(QFile::setPermissions(root + "/closed", readOnly));
    {
        const PermissionsHold hold;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(platform::WhyNotWritable(c.file), c.reason);
        }
    }
    // Write permission is restored so that the temporary folder can delete its contents.
    ASSERT_TRUE(QFile::setPermissions(root + "/closed", readOnly | QFile::WriteOwner));
}

TEST(Writable, TheBoxNamesTheRealFileAndTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = QDir(dir.path()).canonicalPath();
    // A link whose target does not exist, so the message must name the link's target, not the link
    // itself.
    ASSERT_TRUE(QFile::link(root + "/dotfiles/Tumbix.conf", root + "/Tumbix.conf"));
    const QString text =
        platform::UnwritableSettingsMessage(root + "/Tumbix.conf", "Read-only file system");
    EXPECT_THAT(text.toStdString(),
                ::testing::HasSubstr(
                    (root + "/dotfiles/Tumbix.conf: Read-only file system").toStdString()));
    EXPECT_THAT(text.toStdString(), ::testing::HasSubstr("will not be kept"));
}

}  // namespace
