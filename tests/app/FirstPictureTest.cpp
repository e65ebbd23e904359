// The window's first picture, pixel for pixel, against a grab kept with the tests. It catches any
// change in what start-up draws, notably the "宋体" substitution landing on another font.
#include "QueryWindow.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The rectangle around every pixel where the two images differ (null when none does).
QRect Differences(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(QueryWindow, FirstPictureIsTheKeptOne) {
    const QImage expected = Rgb32(QImage(QStringLiteral(QUENLO_FIRST_PICTURE)));
    ASSERT_FALSE(expected.isNull()) << "cannot read " << QUENLO_FIRST_PICTURE;
    QueryWindow window;
    const QImage picture = Rgb32(window.Form().Widget()->grab().toImage());
    if (picture == expected)
        return;
    const QString saved = QDir::current().absoluteFilePath(QStringLiteral("FirstPicture.png"));
    picture.save(saved);
    ASSERT_EQ(picture.size(), expected.size())
        << "this picture is saved as " << saved.toStdString();
    const QRect differences = Differences(picture, expected);
    EXPECT_TRUE(differences.isNull())
        << "the pixels differ within " << differences.x() << "," << differences.y() << " "
        << differences.width() << "x" << differences.height() << "; this picture is saved as "
        << saved.toStdString();
}

} // namespace
