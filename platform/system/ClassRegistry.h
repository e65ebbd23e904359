#pragma once

#include "platform/system/Component.h"

#include <QMetaObject>

#include <string_view>

// Component classes by name, for the form-description reader. The application object registers
// the platform's own classes when it starts (PlatformClasses.h); others register themselves
// with RegisterClass<T>() before a description names them.

using TComponentFactory = TComponent* (*)(TComponent* owner);

void RegisterClassFactory(const QMetaObject& metaObject, TComponentFactory factory);

template <class T> void RegisterClass() {
    RegisterClassFactory(T::staticMetaObject, [](TComponent* owner) -> TComponent* {
        return TComponent::Create<T>(owner);
    });
}

// Creates a component of a registered class with its two-phase creation, or returns nullptr
// when no class of that name is registered.
TComponent* CreateComponent(std::string_view className, TComponent* owner);
