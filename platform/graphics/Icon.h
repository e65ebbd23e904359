#pragma once

#include "platform/system/Types.h"

#include <QImage>
#include <QObject>

#include <functional>

// The picture a window shows in the title bar and the task bar, loaded from a resource of type
// "Icon" (a PNG).
class TIcon : public QObject {
    Q_OBJECT
    // Writing loads the icon resource of that name (descriptions: Icon.ResourceName = 'X').
    Q_PROPERTY(AnsiString ResourceName READ ResourceName WRITE LoadFromResourceName)

public:
    // Raises EResNotFound when the resource is missing, an error when it holds no image.
    void LoadFromResourceName(const AnsiString& name);
    const AnsiString& ResourceName() const { return resourceName_; }
    const QImage& Image() const { return image_; }
    bool Empty() const { return image_.isNull(); }

    // Called after the picture changed.
    std::function<void()> OnChange;

private:
    QImage image_;
    AnsiString resourceName_;
};
