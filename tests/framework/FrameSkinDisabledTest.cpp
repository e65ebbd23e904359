// With setting 1300 other than "6299" the skin is off for the whole program, so this test program
// runs on a copy of the resources with that one setting changed, before any skin is loaded.
#include "SkinnedFormFixture.h"

#include "framework/KwFormSkin.h"
#include "platform/core/Resources.h"
#include "platform/stdctrls/Edit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

class SkinDisabled : public SkinnedFormTest {
protected:
    static void SetUpTestSuite() {
        SkinnedFormTest::SetUpTestSuite();
        static QTemporaryDir copy;
        ASSERT_TRUE(copy.isValid());
        QDirIterator files(":/quenlo", QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = copy.path() + source.mid(QStringLiteral(":/quenlo").size());
            QDir().mkpath(QFileInfo(target).path());
            ASSERT_TRUE(QFile::copy(source, target));
        }
        QFile tag(copy.path() + "/String/1300");
        QFile::setPermissions(tag.fileName(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(tag.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tag.write("6300");
        tag.close();
        static quenlo::ScopedResourceRoot root(copy.path().toStdString());
    }
};

TEST_F(SkinDisabled, FormsKeepTheirPlatformBorder) {
    TEdit* input = nullptr;
    TKwForm* f = CreateForm([&](TKwForm& form) {
        input = new TEdit(&form);
        input->SetParent(&form);
        input->SetBounds(100, 100, 100, 20);
    });
    EXPECT_FALSE(KwSkin().SkinEnabled);
    EXPECT_EQ(KwSkin().CaptionBarBitmap, nullptr);
    EXPECT_FALSE(f->SkinActive);
    EXPECT_EQ(f->BorderStyle(), bsSizeable);
    EXPECT_EQ(f->ClientWidth(), 512);
    EXPECT_EQ(f->ClientHeight(), 360);
    EXPECT_EQ(f->Color(), clBtnFace);
    ASSERT_EQ(f->ControlCount(), 1);
    EXPECT_EQ(f->Controls(0), input);
    EXPECT_EQ(f->CaptionLabel, nullptr);

    f->OnMouseMove(f, {}, 1, 1);
    EXPECT_EQ(f->Cursor(), crDefault);
    EXPECT_EQ(Grab(f).pixelColor(0, 0), ToQColor(clBtnFace)) << "no frame painted";
}

} // namespace
