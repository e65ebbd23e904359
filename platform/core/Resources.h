#pragma once

#include "base/Stream.h"

#include <memory>
#include <string>
#include <string_view>

namespace quenlo {

// Resources of the program live under one root, laid out as <root>/<Type>/<Name>. The root is
// ":/quenlo", the resources compiled into the program; tests may point it at a folder on disk.

// Opens the resource `name` of type `type`, both matched without regard to letter case, as a
// read-only stream positioned at its start. A resource that is missing or cannot be read raises
// EResNotFound with `name` as asked.
std::unique_ptr<TResourceStream> OpenResource(std::string_view type, std::string_view name);

// As OpenResource, but a missing resource is no error: null, for lookups where absence is a
// normal answer (a window class that adds no form description).
std::unique_ptr<TResourceStream> FindResource(std::string_view type, std::string_view name);

// OpenResource of type "Info": the reference tables.
std::unique_ptr<TResourceStream> OpenInfoResource(std::string_view name);

// The current resource root, as a path in UTF-8.
std::string ResourceRoot();

// Points the resource root at `root` (a folder, in UTF-8) while it lives.
class ScopedResourceRoot {
public:
    explicit ScopedResourceRoot(std::string root);
    ~ScopedResourceRoot();
    ScopedResourceRoot(const ScopedResourceRoot&) = delete;
    ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;

private:
    std::string previous_;
};

} // namespace quenlo
