#include "platform/core/Resources.h"
#include "base/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace quenlo {
namespace {

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no error";
}

TEST(Resources, FindsACompiledTableRegardlessOfLetterCase) {
    for (const char* name : {"City", "CITY", "city"}) {
        const auto stream = OpenInfoResource(name);
        EXPECT_EQ(stream->Position(), 0);
        EXPECT_EQ(stream->Remaining().substr(0, 3), "10=") << name;
    }
    EXPECT_EQ(OpenResource("iNFO", "City")->Size(), OpenInfoResource("City")->Size());
}

TEST(Resources, CompiledResourceIsAViewOfTheProgramsBytes) {
    EXPECT_EQ(OpenInfoResource("City")->Memory(), OpenInfoResource("city")->Memory());
}

TEST(Resources, MissingResourceNamesTheResourceAsAsked) {
    EXPECT_EQ(MessageOf([] { OpenInfoResource("NoSuchTable"); }), "Resource NoSuchTable not found");
    EXPECT_EQ(MessageOf([] { OpenResource("NoSuchType", "City"); }), "Resource City not found");
    EXPECT_EQ(MessageOf([] { OpenInfoResource(""); }), "Resource  not found");
    EXPECT_EQ(MessageOf([] { OpenInfoResource("../Info/City"); }),
              "Resource ../Info/City not found");
}

class ResourceFolder : public testing::Test {
protected:
    void Write(const QString& relative, const QByteArray& bytes) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(ResourceFolder, OverridesTheRootWhileInScope) {
    Write("info/city", QByteArray("20=x\r\n", 6));
    {
        ScopedResourceRoot root(dir.path().toStdString());
        EXPECT_EQ(OpenInfoResource("City")->Remaining(), "20=x\r\n");
        EXPECT_EQ(MessageOf([] { OpenInfoResource("Country"); }), "Resource Country not found");
    }
    EXPECT_EQ(ResourceRoot(), ":/quenlo");
    EXPECT_EQ(OpenInfoResource("City")->Remaining().substr(0, 3), "10=");
}

TEST_F(ResourceFolder, EmptyFileIsAnEmptyResourceAndAFolderIsNone) {
    Write("Info/Empty", QByteArray());
    QDir(dir.path()).mkpath("Info/Folder");
    ScopedResourceRoot root(dir.path().toStdString());
    EXPECT_EQ(OpenInfoResource("empty")->Size(), 0);
    EXPECT_EQ(MessageOf([] { OpenInfoResource("Folder"); }), "Resource Folder not found");
}

} // namespace
} // namespace quenlo
