#pragma once

#include <QMetaObject>
#include <string_view>

namespace quenlo {

// The class name as descriptions write it: without any namespace ("TPanel", not "ns::TPanel").
inline std::string_view ClassNameOf(const QMetaObject* meta) {
    const std::string_view name = meta->className();
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

} // namespace quenlo
