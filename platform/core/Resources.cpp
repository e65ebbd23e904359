#include "platform/core/Resources.h"

#include "platform/core/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The entry of `dir` that is called `name` regardless of letter case, an exact match first.
// Only names listed in `dir` are considered, so `name` can never reach outside it.
std::optional<QString> FindEntry(const QString& dir, const QString& name, QDir::Filters filters) {
    const QStringList entries = QDir(dir).entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden);
    if (entries.contains(name))
        return name;
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return std::nullopt;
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

// The path of <root>/<type>/<name>, letter case ignored; the exact spelling is tried first, as
// listing a folder costs far more than opening a path.
std::optional<QString> FindResourcePath(const QString& root, const QString& type,
                                        const QString& name) {
    if (!IsPlainName(type) || !IsPlainName(name))
        return std::nullopt;
    const QString exact = root + '/' + type + '/' + name;
    if (QFileInfo(exact).isFile())
        return exact;
    const auto typeDir = FindEntry(root, type, QDir::Dirs);
    if (!typeDir)
        return std::nullopt;
    const QString dir = root + '/' + *typeDir;
    const auto file = FindEntry(dir, name, QDir::Files);
    if (!file)
        return std::nullopt;
    return dir + '/' + *file;
}

} // namespace

std::unique_ptr<TResourceStream> OpenResource(std::string_view type, std::string_view name) {
    const auto path =
        FindResourcePath(QString::fromStdString(Root()), FromAscii(type), FromAscii(name));
    std::unique_ptr<TResourceStream> stream;
    if (path)
        stream = path->startsWith(":/") ? OpenCompiledResource(*path) : OpenFileResource(*path);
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
