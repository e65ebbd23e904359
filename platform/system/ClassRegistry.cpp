#include "platform/system/ClassRegistry.h"

#include "base/GbkBytes.h"
#include "platform/ApplicationEvents.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/SpeedButton.h"

#include <map>
#include <string>

namespace {

// The factories by class name, upper-cased.
std::map<std::string, TComponentFactory>& Registry() {
    static std::map<std::string, TComponentFactory> registry;
    return registry;
}

// The platform's own classes, registered on first use of the registry.
void RegisterPlatformClasses() {
    static const bool done = [] {
        RegisterClass<TPanel>();
        RegisterClass<TLabel>();
        RegisterClass<TEdit>();
        RegisterClass<TRadioButton>();
        RegisterClass<TSpeedButton>();
        RegisterClass<TListBox>();
        RegisterClass<TFrame>();
        RegisterClass<TApplicationEvents>();
        return true;
    }();
    (void)done;
}

} // namespace

void RegisterClassFactory(const QMetaObject& metaObject, TComponentFactory factory) {
    Registry()[quenlo::UpperCaseGbk(metaObject.className())] = factory;
}

TComponent* CreateComponent(std::string_view className, TComponent* owner) {
    RegisterPlatformClasses();
    const auto it = Registry().find(quenlo::UpperCaseGbk(className));
    return it == Registry().end() ? nullptr : it->second(owner);
}
