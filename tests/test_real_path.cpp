#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/RealPath.h"

namespace {

class RealPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FRoot = QDir(FDir.path()).canonicalPath();
        ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("config/Zendrel")));
        QFile file(FRoot + QStringLiteral("/config/Zendrel/Tumbix.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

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
    EXPECT_EQ(platform::RealPath(Path(QStringLiteral("linked/New/Tumbix.conf"))),
              Path(QStringLiteral("config/New/Tumbix.conf")));
    // Made later, it keeps the name it had.
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("config/New")));
    EXPECT_EQ(platform::RealPath(Path(QStringLiteral("linked/New/Tumbix.conf"))),
              Path(QStringLiteral("config/New/Tumbix.conf")));
}

TEST_F(RealPathTest, ADanglingLinkKeepsTheCleanedPath) {
    Link(QStringLiteral("nowhere"), QStringLiteral("dangling"));
    EXPECT_EQ(platform::RealPath(Path(QStringLiteral("dangling/../dangling/Tumbix.conf"))),
              Path(QStringLiteral("dangling/Tumbix.conf")));
}

}  // namespace
