#include "platform/core/Resources.h"

#include "base/Exceptions.h"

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

// A compiled-in resource file or folder; QResource keeps its listing to subclasses.
class CompiledResource : public QResource {
public:
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

// Where a resource lies: its path, and for a compiled-in one stored uncompressed its bytes,
// which live as long as the program.
struct ResourcePlace {
    QString Path;
    std::optional<std::string_view> ProgramBytes;
};

std::unique_ptr<TResourceStream> OpenCompiledResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid())
        return nullptr;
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

std::unique_ptr<TResourceStream> Open(const ResourcePlace& place) {
    if (place.ProgramBytes)
        return TResourceStream::View(*place.ProgramBytes);
    return place.Path.startsWith(":/") ? OpenCompiledResource(place.Path)
                                       : OpenFileResource(place.Path);
}

// A plain entry name: no separator and no "." or "..", so it cannot reach outside its folder.
bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\\');
}

// Every resource under a root by "<type>/<name>", once as spelt and once folded to lower case.
struct ResourceIndex {
    QHash<QString, ResourcePlace> PlaceByName;
    QHash<QString, ResourcePlace> PlaceByFoldedName;

    void Add(const QString& name, const ResourcePlace& place) {
        PlaceByName.insert(name, place);
        PlaceByFoldedName.insert(name.toLower(), place);
    }
};

ResourceIndex IndexFolder(const QString& root) {
    ResourceIndex index;
    QDirIterator entries(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString name = path.mid(root.size() + 1);
        if (name.count('/') == 1)
            index.Add(name, {path, std::nullopt});
    }
    return index;
}

// The compiled-in resources are walked through their own tree, which costs far less than
// iterating them as a folder, and their bytes are noted so that opening one needs no lookup.
ResourceIndex IndexCompiled(const QString& root) {
    ResourceIndex index;
    for (const QString& type : CompiledResource(root).children()) {
        const QString folderPath = root + '/' + type;
        const CompiledResource folder(folderPath);
        if (!folder.isDir())
            continue;
        for (const QString& name : folder.children()) {
            const QString path = folderPath + '/' + name;
            const CompiledResource file(path);
            if (file.isDir())
                continue;
            ResourcePlace place{path, std::nullopt};
            if (file.compressionAlgorithm() == QResource::NoCompression)
                place.ProgramBytes = std::string_view(reinterpret_cast<const char*>(file.data()),
                                                      static_cast<std::size_t>(file.size()));
            index.Add(type + '/' + name, place);
        }
    }
    return index;
}

// The compiled-in resources cannot change while the program runs, so their index is made once; a
// folder on disk is read afresh each time.
ResourceIndex IndexOf(const QString& root) {
    if (!root.startsWith(":/"))
        return IndexFolder(root);
    static QHash<QString, ResourceIndex> compiled;
    auto found = compiled.constFind(root);
    if (found == compiled.constEnd())
        found = compiled.insert(root, IndexCompiled(root));
    return *found;
}

// Where <root>/<type>/<name> lies, letter case ignored, the exact spelling first.
std::optional<ResourcePlace> FindResourcePlace(const QString& root, const QString& type,
                                               const QString& name) {
    if (!IsPlainName(type) || !IsPlainName(name))
        return std::nullopt;
    const ResourceIndex index = IndexOf(root);
    const QString key = type + '/' + name;
    if (const auto exact = index.PlaceByName.constFind(key); exact != index.PlaceByName.constEnd())
        return *exact;
    if (const auto folded = index.PlaceByFoldedName.constFind(key.toLower());
        folded != index.PlaceByFoldedName.constEnd())
        return *folded;
    return std::nullopt;
}

} // namespace

std::unique_ptr<TResourceStream> FindResource(std::string_view type, std::string_view name) {
    const auto place =
        FindResourcePlace(QString::fromStdString(Root()), FromAscii(type), FromAscii(name));
    return place ? Open(*place) : nullptr;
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
