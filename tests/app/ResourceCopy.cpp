#include "ResourceCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <stdexcept>

namespace {

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(what);
}

} // namespace

ResourceCopy::ResourceCopy() {
    Require(Dir.isValid(), "cannot make a temporary folder");
    const QString source = QString::fromStdString(quenlo::ResourceRoot());
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = Dir.filePath(QDir(source).relativeFilePath(from));
        Require(QDir().mkpath(QFileInfo(to).path()), "cannot make a resource folder");
        Require(QFile::copy(from, to), "cannot copy a resource");
        // Copies of compiled-in resources come out read-only.
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    Root.emplace(Dir.path().toStdString());
}

void ResourceCopy::Remove(const QString& type, const QString& name) {
    Require(QFile::remove(PathOf(type, name)), "cannot remove the resource");
}

void ResourceCopy::Truncate(const QString& type, const QString& name, qint64 size) {
    QFile file(PathOf(type, name));
    Require(file.exists() && file.resize(size), "cannot cut the resource short");
}

QString ResourceCopy::PathOf(const QString& type, const QString& name) const {
    return Dir.filePath(type + '/' + name);
}
