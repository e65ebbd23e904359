#include "framework/KwFormSkin.h"

#include "base/Exceptions.h"
#include "platform/core/Resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

using Strings = std::map<int, std::string>;

const Strings ShippedStrings = {{1300, "6299"},     {1301, "$00EAEAEA"}, {1302, "$00000000"},
                                {1303, "100"},      {1304, "100"},       {1305, "4"},
                                {1306, "$00000000"}};

Strings With(Strings strings, int id, std::string text) {
    strings[id] = std::move(text);
    return strings;
}

Strings Without(Strings strings, int id) {
    strings.erase(id);
    return strings;
}

// A resource folder holding the given strings and the shipped skin bitmaps but `missingBitmap`,
// made the program's resource root while it lives.
class SkinResources {
public:
    explicit SkinResources(const Strings& strings, const std::string& missingBitmap = {})
        : root_(MakeRoot(dir_, strings, missingBitmap)) {}

private:
    static std::string MakeRoot(const QTemporaryDir& dir, const Strings& strings,
                                const std::string& missingBitmap) {
        QDir root(dir.path());
        root.mkpath("String");
        root.mkpath("Bitmap");
        for (const auto& [id, text] : strings) {
            QFile file(root.filePath("String/" + QString::number(id)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.data(), qint64(text.size()));
        }
        for (const char* name : {"SKINCAPBAR", "SKINCAPBTN", "SKINBORDER"})
            if (name != missingBitmap)
                QFile::copy(QString(":/quenlo/Bitmap/") + name,
                            root.filePath(QString("Bitmap/") + name));
        return dir.path().toStdString();
    }

    QTemporaryDir dir_;
    quenlo::ScopedResourceRoot root_;
};

std::string ErrorOf(const Strings& strings, const std::string& missingBitmap = {}) {
    SkinResources resources(strings, missingBitmap);
    TKwSkin skin;
    try {
        LoadSkinSettings(skin);
    } catch (const quenlo::Exception& e) {
        return e.Message();
    }
    return "no error";
}

TEST(KwFormSkin, ShippedResourcesGiveTheSkinMetrics) {
    TKwSkin skin;
    LoadSkinSettings(skin);
    ASSERT_TRUE(skin.SkinEnabled);
    EXPECT_EQ(skin.CaptionBarBitmap->Width(), 240);
    EXPECT_EQ(skin.CaptionLeftWidth, 100);
    EXPECT_EQ(skin.CaptionMiddleWidth, 40);
    EXPECT_EQ(skin.CaptionRightWidth, 100);
    EXPECT_EQ(skin.CaptionHeight, 30);
    EXPECT_EQ(skin.CaptionButtonWidth, 19);
    EXPECT_EQ(skin.CaptionButtonHeight, 20);
    EXPECT_EQ(skin.CaptionTextTop, 4);
    EXPECT_EQ(skin.CaptionTextColor, 0x000000);
    EXPECT_EQ(skin.BorderPieceWidth, 6);
    EXPECT_EQ(skin.BorderPieceHeight, 6);
    EXPECT_EQ(skin.SkinFormColor, 0xEAEAEA);
    EXPECT_EQ(skin.SkinFontColor, 0x000000);
}

TEST(KwFormSkin, OnlyTheExactTagEnablesTheSkin) {
    const struct {
        const char* name;
        Strings strings;
        bool enabled;
    } cases[] = {
        {"exact tag", ShippedStrings, true},
        {"trailing blank", With(ShippedStrings, 1300, "6299 "), false},
        {"leading blank", With(ShippedStrings, 1300, " 6299"), false},
        {"other tag", With(ShippedStrings, 1300, "6300"), false},
        {"empty", With(ShippedStrings, 1300, ""), false},
        {"missing", Without(ShippedStrings, 1300), false},
    };
    for (const auto& c : cases) {
        SkinResources resources(c.strings);
        TKwSkin skin;
        LoadSkinSettings(skin);
        EXPECT_EQ(skin.SkinEnabled, c.enabled) << c.name;
        EXPECT_EQ(skin.CaptionBarBitmap != nullptr, c.enabled) << c.name;
        EXPECT_EQ(skin.BorderPieceWidth, c.enabled ? 6 : 0) << c.name;
    }
}

TEST(KwFormSkin, DisabledSkinReadsNoOtherSetting) {
    EXPECT_EQ(ErrorOf(With(With(ShippedStrings, 1300, "off"), 1303, "wide"), "SKINCAPBAR"),
              "no error");
}

TEST(KwFormSkin, BrokenSettingOrMissingBitmapRaisesThePlatformError) {
    EXPECT_EQ(ErrorOf(With(ShippedStrings, 1303, "1O0")), "'1O0' is not a valid integer value");
    EXPECT_EQ(ErrorOf(With(ShippedStrings, 1306, "00000000h")),
              "'00000000h' is not a valid integer value");
    EXPECT_EQ(ErrorOf(Without(ShippedStrings, 1301)), "'' is not a valid integer value");
    EXPECT_EQ(ErrorOf(ShippedStrings, "SKINCAPBTN"), "Resource SKINCAPBTN not found");
}

} // namespace
