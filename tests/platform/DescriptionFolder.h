#pragma once

#include "platform/core/Resources.h"

#include <QTemporaryDir>
#include <map>
#include <string>

// Form descriptions for one test, in a folder that stands in for the program's resources while
// the object lives: Write("TTestForm", text) makes the resource "Form"/"TTestForm".
class DescriptionFolder {
public:
    DescriptionFolder();
    void Write(const std::string& className, const std::string& text);

private:
    QTemporaryDir dir_;
    quenlo::ScopedResourceRoot root_;
};
