#include "lookup/TableLoading.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/MobileSegmentTable.h"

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

TEST_F(InfoFolder, LoadsATextTableByNameRegardlessOfCase) {
    Write("City", "10=a\r\n20=b\r\n");
    KeyedTextTable table;
    LoadInfoTable(table, "CITY");
    EXPECT_EQ(table.Count(), 2);
}

TEST_F(InfoFolder, MissingTextTableFailsAndLeavesTheTableAlone) {
    KeyedTextTable table;
    try {
        LoadInfoTable(table, "PostCode");
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource PostCode not found");
    }
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(InfoFolder, MissingMobileLeavesNoEntries) {
    MobileSegmentTable table;
    EXPECT_THROW(LoadInfoTable(table, "Mobile"), EResNotFound);
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(InfoFolder, ShortMobileFailsWithReadErrorAfterFilling) {
    Write("Mobile", QByteArray("\x0A\x00", 2));
    MobileSegmentTable table;
    EXPECT_THROW(LoadInfoTable(table, "Mobile"), EReadError);
    EXPECT_EQ(table.Count(), 100000);
    EXPECT_EQ(table.Entry(0), 10);
}

} // namespace
} // namespace quenlo
