#include "DescriptionFolder.h"

#include <QDir>
#include <QFile>

DescriptionFolder::DescriptionFolder() : root_(dir_.path().toStdString()) {
    QDir(dir_.path()).mkpath("Form");
}

void DescriptionFolder::Write(const std::string& className, const std::string& text) {
    QFile file(dir_.path() + "/Form/" + QString::fromStdString(className));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        throw std::runtime_error("cannot write the test description " + className);
}
