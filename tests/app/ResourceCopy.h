#pragma once

#include "platform/core/Resources.h"

#include <QTemporaryDir>
#include <optional>
#include <string>

// A copy of the program's resources in a temporary folder, laid out <root>/<Type>/<Name>, for
// tests that spoil one of them. While it lives, the program's resources are read from the copy.
class ResourceCopy {
public:
    ResourceCopy();

    void Remove(const QString& type, const QString& name);
    // Keeps only the first `size` bytes of the resource.
    void Truncate(const QString& type, const QString& name, qint64 size);

private:
    QString PathOf(const QString& type, const QString& name) const;

    QTemporaryDir Dir;
    std::optional<quenlo::ScopedResourceRoot> Root;
};
