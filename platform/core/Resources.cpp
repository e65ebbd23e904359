#include "platform/core/Resources.h"

#include "platform/core/Exceptions.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QResource>

#include <optional>

namespace quenlo {
namespace {

std::string& Root() {
    static std::string root = ":/quenlo";
    return root;
}

QString FromAscii(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::unique_ptr<TResourceStream> OpenCompiledResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid())
        return nullptr;
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return TResourceStream::View(
            {reinterpret_cast<const char*>(resource.data()), static_cast<size_t>(resource.size())});
    const QByteArray bytes = resource.uncompressedData();
    return TResourceStream::Owning(std::string(bytes.constData(), bytes.size()));
}

std::unique_ptr<TResourceStream> OpenFileResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return nullptr;
    return TResourceStream::Owning(std::string(bytes.constData(), bytes.size()));
}

// A plain entry name: no separator and no "." or "..", so it cannot reach outside its folder.
bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\\');
}

// Every resource under a root by "<type>/<name>", once as spelt and once folded to lower case.
struct ResourceIndex {
    QHash<QString, QString> PathByName;
    QHash<QString, QString> PathByFoldedName;
};

ResourceIndex IndexResources(const QString& root) {
    ResourceIndex index;
    QDirIterator entries(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString name = path.mid(root.size() + 1);
        if (name.count('/') != 1)
            continue;
        index.PathByName.insert(name, path);
        index.PathByFoldedName.insert(name.toLower(), path);
    }
    return index;
}

// The compiled-in resources cannot change while the program runs, so their index is made once; a
// folder on disk is read afresh each time.
ResourceIndex IndexOf(const QString& root) {
    if (!root.startsWith(":/"))
        return IndexResources(root);
    static QHash<QString, ResourceIndex> compiled;
    auto found = compiled.constFind(root);
    if (found == compiled.constEnd())
        found = compiled.insert(root, IndexResources(root));
    return *found;
}

// The path of <root>/<type>/<name>, letter case ignored, the exact spelling first.
std::optional<QString> FindResourcePath(const QString& root, const QString& type,
                                        const QString& name) {
    if (!IsPlainName(type) || !IsPlainName(name))
        return std::nullopt;
    const ResourceIndex index = IndexOf(root);
    const QString key = type + '/' + name;
    if (const auto exact = index.PathByName.constFind(key); exact != index.PathByName.constEnd())
        return *exact;
    if (const auto folded = index.PathByFoldedName.constFind(key.toLower());
        folded != index.PathByFoldedName.constEnd())
        return *folded;
    return std::nullopt;
}

} // namespace

std::unique_ptr<TResourceStream> FindResource(std::string_view type, std::string_view name) {
    const auto path =
        FindResourcePath(QString::fromStdString(Root()), FromAscii(type), FromAscii(name));
    if (!path)
        return nullptr;
    return path->startsWith(":/") ? OpenCompiledResource(*path) : OpenFileResource(*path);
}

std::unique_ptr<TResourceStream> OpenResource(std::string_view type, std::string_view name) {
    auto stream = FindResource(type, name);
    if (!stream)
        throw EResNotFound(name);
    return stream;
}

std::unique_ptr<TResourceStream> OpenInfoResource(std::string_view name) {
    return OpenResource("Info", name);
}

std::string ResourceRoot() {
    return Root();
}

ScopedResourceRoot::ScopedResourceRoot(std::string root) : previous_(std::move(Root())) {
    Root() = std::move(root);
}

ScopedResourceRoot::~ScopedResourceRoot() {
    Root() = std::move(previous_);
}

} // namespace quenlo
