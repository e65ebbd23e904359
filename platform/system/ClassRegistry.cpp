#include "platform/system/ClassRegistry.h"

#include "base/GbkBytes.h"

#include <map>
#include <string>

namespace {

// The factories by class name, upper-cased.
std::map<std::string, TComponentFactory>& Registry() {
    static std::map<std::string, TComponentFactory> registry;
    return registry;
}

} // namespace

void RegisterClassFactory(const QMetaObject& metaObject, TComponentFactory factory) {
    Registry()[quenlo::UpperCaseGbk(metaObject.className())] = factory;
}

TComponent* CreateComponent(std::string_view className, TComponent* owner) {
    const auto it = Registry().find(quenlo::UpperCaseGbk(className));
    return it == Registry().end() ? nullptr : it->second(owner);
}
