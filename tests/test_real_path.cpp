/*
 * Checks that platform::RealPath gives one canonical name for a file however it is reached:
 * through a linked folder, a link to the file, "." and ".." segments, a chain of links ending in a
 * dangling one, or a folder that does not exist yet. Each test gets a fresh temporary directory,
 * with an empty settings file two folders down under config, and its canonical path serves as the
 * root of every expected path. A part of the path that is missing is resolved as far as it exists,
 * with the rest kept as written. A loop of links gives the written path with its dots folded.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/RealPath.h"

namespace {

class RealPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        // The temporary directory may itself lie under a link, so the root is taken in canonical
        // form; otherwise expected paths would never equal what RealPath returns.
        FRoot = QDir(FDir.path()).canonicalPath();
        ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("config/Zendrel")));
        QFile file(FRoot + QStringLiteral("/config/Zendrel/Tumbix.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Builds absolute paths under the canonical root; Link makes name a symbolic link to the
    // absolute target and fails the test if the link cannot be made.
    QString Path(const QString& relative) const { return FRoot + QLatin1Char('/') + relative; }
    void Link(const QString& target, const QString& name) const {
        ASSERT_TRUE(QFile::link(Path(target), Path(name)));
    }

    QTemporaryDir FDir;
    QString FRoot;
};

TEST_F(RealPathTest, EveryWayToOneFileGivesOneName) {
    Link(QStringLiteral("config"), QStringLiteral("linked"));
    Link(QStringLiteral("config/Zendrel/Tumbix.conf"), QStringLiteral("file-link"));
    const QString real = Path(QStringLiteral("config/Zendrel/Tumbix.conf"));
    for (const QString& way : {real, Path(QStringLiteral("linked/Zendrel/Tumbix.conf")),
                               Path(QStringLiteral("config/./Zendrel/../Zendrel/Tumbix.conf")),
                               Path(QStringLiteral("file-link"))}) {
        EXPECT_EQ(platform::RealPath(way), real) << way.toStdString();
    }
}

TEST_F(RealPathTest, APathNotMadeYetResolvesAsFarAsItExists) {
    Link(QStringLiteral("config"), QStringLiteral("linked"));
    // linked leads to config, so the missing New folder is placed under config, not under the
    // link's own name.
    EXPECT_EQ(platform::RealPath(Path(QStringLiteral("linked/New/Tumbix.conf"))),
              Path(QStringLiteral("config/New/Tumbix.conf")));
    // Made later, it keeps the name it had.
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("config/New")));
    EXPECT_EQ(platform::RealPath(Path(QStringLiteral("linked/New/Tumbix.conf"))),
              Path(QStringLiteral("config/New/Tumbix.conf")));
}

// A dotfile manager links the settings file before the game has ever written it: the link leads
// nowhere until the first save makes its target, and every way to the file has one name throughout.
TEST_F(RealPathTest, ADanglingLinkLeadsToWhereItsTargetWillBe) {
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("dotfiles")));
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("home/.config")));
    const QString target = Path(QStringLiteral("dotfiles/tumbix/Tumbix.conf"));
    // The link's target is relative and is taken from the link's folder: home/.config plus ../../
    // reaches the root, then dotfiles/tumbix/Tumbix.conf.
    ASSERT_TRUE(QFile::link(QStringLiteral("../../dotfiles/tumbix/Tumbix.conf"),
                            Path(QStringLiteral("home/.config/Tumbix.conf"))));
    // A chain of links, the last one dangling, and a folder reached through a link.
    Link(QStringLiteral("home/.config/Tumbix.conf"), QStringLiteral("chained"));
    Link(QStringLiteral("home/.config"), QStringLiteral("linked-config"));
    const QStringList ways = {
        Path(QStringLiteral("home/.config/Tumbix.conf")), Path(QStringLiteral("chained")),
        Path(QStringLiteral("linked-config/Tumbix.conf")),
        Path(QStringLiteral("home/./.config/../.config/Tumbix.conf")), target};
    // Each way is checked first while the target is missing and again after the file is made; the
    // answer must be the same both times.
    for (const bool made : {false, true}) {
        if (made) {
            ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("dotfiles/tumbix")));
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        for (const QString& way : ways) {
            EXPECT_EQ(platform::RealPath(way), target)
                << way.toStdString() << (made ? ", made" : ", not made yet");
        }
    }
}

TEST_F(RealPathTest, DotDotGoesUpFromWhereTheLinkLed) {
    Link(QStringLiteral("config/Zendrel"), QStringLiteral("deep"));
    // The link is followed before ".." applies, so deep/.. is config, not the root:
    // deep/../Zendrel becomes config/Zendrel, and the missing New lands under config too.
    EXPECT_EQ(platform::RealPath(Path(QStringLiteral("deep/../Zendrel/Tumbix.conf"))),
              Path(QStringLiteral("config/Zendrel/Tumbix.conf")));
    EXPECT_EQ(platform::RealPath(Path(QStringLiteral("deep/../New/Tumbix.conf"))),
              Path(QStringLiteral("config/New/Tumbix.conf")));
}

TEST_F(RealPathTest, ALoopOfLinksGivesThePathAsWritten) {
    Link(QStringLiteral("loop-a"), QStringLiteral("loop-b"));
    Link(QStringLiteral("loop-b"), QStringLiteral("loop-a"));
    // loop-a and loop-b point at each other, so no link can be resolved; the result is the written
    // path with loop-a/.. folded away.
    EXPECT_EQ(platform::RealPath(Path(QStringLiteral("loop-a/../loop-a/Tumbix.conf"))),
              Path(QStringLiteral("loop-a/Tumbix.conf")));
}

}  // namespace
