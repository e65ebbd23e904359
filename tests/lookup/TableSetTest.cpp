#include "lookup/TableSet.h"

#include "base/Exceptions.h"
#include "platform/core/Resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quenlo {
namespace {

class InfoFolder : public testing::Test {
protected:
    void Write(const char* name, const QByteArray& bytes) {
        QDir(dir.path()).mkpath("Info");
        QFile file(dir.filePath(QString("Info/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
    ScopedResourceRoot root{dir.path().toStdString()};
};

TEST_F(InfoFolder, LoadsATableAfterTheTablesItReads) {
    Write("CITY", "10=a\r\n20=b\r\n");
    Write("Mobile", QByteArray(200000, '\0'));
    TableSet tables(OpenInfoResource);
    tables.Load(TableSet::Table::Mobile);
    EXPECT_EQ(tables.Tables().City->Count(), 2);
    EXPECT_EQ(tables.Tables().Mobile->Count(), 100000);
    EXPECT_EQ(tables.Tables().Country->Count(), 0);
}

TEST_F(InfoFolder, MissingTextTableFailsAndLeavesTheTableEmpty) {
    TableSet tables(OpenInfoResource);
    try {
        tables.Load(TableSet::Table::PostCode);
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource PostCode not found");
    }
    EXPECT_EQ(tables.Tables().PostCode->Count(), 0);
}

// A short Mobile resource fills what it holds, then fails; the table set keeps only whole tables.
TEST_F(InfoFolder, ShortMobileFailsWithReadErrorAndIsNotKept) {
    Write("City", "10=a\r\n");
    Write("Mobile", QByteArray("\x0A\x00", 2));
    MobileSegmentTable table;
    EXPECT_THROW(table.LoadFromMemory(OpenInfoResource("Mobile")), EReadError);
    EXPECT_EQ(table.Count(), 100000);
    EXPECT_EQ(table.Entry(0), 10);

    TableSet tables(OpenInfoResource);
    EXPECT_THROW(tables.Load(TableSet::Table::Mobile), EReadError);
    EXPECT_EQ(tables.Tables().Mobile->Count(), 0);
    EXPECT_EQ(tables.Tables().City->Count(), 1);
}

} // namespace
} // namespace quenlo
