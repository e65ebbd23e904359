#include "SkinnedFormFixture.h"

#include "platform/core/Gbk.h"
#include "platform/graphics/Bitmap.h"

#include <QApplication>
#include <QWidget>

TSetupForm::TSetupForm(TComponent* owner) : TKwForm(owner) {
    if (Setup)
        Setup(*this);
}

void SkinnedFormTest::SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_framework";
    static char* argv[] = {name, nullptr};
    if (!Application)
        new TApplication(argc, argv); // lives for the whole test program
}

void SkinnedFormTest::TearDown() {
    form.reset();
    TSetupForm::Setup = nullptr;
}

TKwForm* SkinnedFormTest::CreateForm(std::function<void(TKwForm&)> setup) {
    TSetupForm::Setup = std::move(setup);
    form.reset(TKwForm::Create<TSetupForm>(nullptr));
    TSetupForm::Setup = nullptr;
    return form.get();
}

QImage SkinnedFormTest::Grab(TKwForm* form) {
    return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage SliceOf(const TBitmap& bitmap, int sourceX, int width) {
    return bitmap.Image()
        .copy(sourceX, 0, width, bitmap.Height())
        .convertToFormat(QImage::Format_RGB32);
}

AnsiString Gbk(const char* utf8) {
    return quenlo::ToGbkLossy(QString::fromUtf8(utf8));
}
