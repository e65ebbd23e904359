#pragma once

#include "base/Stream.h"

#include <QImage>

// The rest of `stream` decoded as an image file in `format` ("bmp", "png": both built into
// QtGui); a null image when the bytes are not one. With the format fixed Qt asks no image
// plugin whether it reads the data: asking would load every plugin, and libjpeg, to ask.
QImage ReadImageFile(quenlo::TStream& stream, const char* format);
