#include "platform/system/Component.h"

#include "base/Exceptions.h"
#include "base/GbkBytes.h"

#include <algorithm>

void TComponentDeleter::operator()(TComponent* component) const {
    if (component)
        component->Free();
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        last->Free(); // its destructor removes it from this list
    }
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::SetName(const AnsiString& name) {
    if (name == name_)
        return;
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        if (other && other != this)
            throw quenlo::Exception("A component named " + name + " already exists");
    }
    name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty())
        return nullptr;
    for (TComponent* component : components_) {
        if (quenlo::SameUpperCased(component->name_, name))
            return component;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    std::erase(components_, component);
    if (component->owner_ == this)
        component->owner_ = nullptr;
}

void TComponent::Free() {
    BeforeDestruction();
    delete this;
}
