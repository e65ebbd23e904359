#pragma once

#include "platform/system/Types.h"

#include <QObject>

#include <memory>
#include <string_view>
#include <vector>

class TComponent;

// Frees a component the way its owner would (see TComponent::Free).
struct TComponentDeleter {
    void operator()(TComponent* component) const;
};
template <class T> using TOwnedPtr = std::unique_ptr<T, TComponentDeleter>;

// A named component with an owner. The owner frees what it owns, last-owned first; a component
// that is freed leaves its owner's list. Qt's object parent is not used for ownership.
class TComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(AnsiString Name READ Name WRITE SetName)

public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const AnsiString& Name() const { return name_; }
    // Names are unique among the components of one owner, compared without regard to ASCII
    // letter case; a clash raises "A component named %s already exists".
    void SetName(const AnsiString& name);

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(std::size_t(index)); }
    // The owned component of that name (ASCII letter case ignored), or nullptr.
    TComponent* FindComponent(std::string_view name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    // Two-phase creation: the C++ constructor, then AfterConstruction (for forms and frames:
    // their descriptions, then the creation event). A failure frees the half-built component.
    template <class T> static T* Create(TComponent* owner) {
        TOwnedPtr<T> component(new T(owner));
        component->AfterConstruction();
        return component.release();
    }

    // BeforeDestruction, then delete. Owners and parents free components this way; code that
    // frees a form or frame itself must too, so that its destruction event runs while the
    // whole object still exists.
    void Free();

    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}

    // True while a description is being applied to this component.
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }
    // Called once a description has been applied to this component; ends Loading().
    virtual void Loaded() { loading_ = false; }

private:
    TComponent* owner_ = nullptr;
    AnsiString name_;
    std::vector<TComponent*> components_;
    bool loading_ = false;
};

// Frees `component` (if any) and sets the pointer to nullptr.
template <class T> void FreeAndNil(T*& component) {
    T* doomed = component;
    component = nullptr;
    if (doomed)
        doomed->Free();
}
