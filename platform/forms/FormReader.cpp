#include "platform/system/ClassRegistry.h"

#include "base/Exceptions.h"
#include "base/GbkBytes.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Resources.h"
#include "platform/description/ClassName.h"
#include "platform/description/FormError.h"
#include "platform/description/FormParser.h"
#include "platform/description/PropertyWriter.h"
#include "platform/forms/FormReader.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"

#include <QMetaProperty>
#include <QPointer>
#include <algorithm>
#include <optional>
#include <vector>

// ReadDescriptions (platform/FormReader.h): for each class in the root's Qt class chain, base
// first, the resource of type "Form" named after the class, where there is one (TKwForm,
// TKwMainForm, ..., TfrmMain).
//
// - The root block names and describes the root; its name becomes the root's name unless the
//   root was named before reading began (an inline frame is named by its container).
// - `object Name: TClass` creates a registered class owned by the root and placed in the
//   enclosing control; `inline` does the same for a frame, which reads its own descriptions on
//   creation, and addresses the frame's components inside the block; `inherited Name: TClass`
//   addresses a component that an earlier description created.
// - A created component is stored in the owner's field of its name, published as a pointer
//   property (Q_PROPERTY(TEdit* txtNum MEMBER txtNum)), after checking its class.
// - Events are bound to the methods of that name on the root's actual class (for the overrides
//   in an inline block: the container's), resolved once, here.
// - Components are loading while read; afterwards each gets Loaded(), and the layout is settled
//   in one pass at the end.
// Throws EFormDescriptionError naming the resource, line and column of the first problem.

namespace quenlo {

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Named integers: colours for colour properties, character sets for Charset.
std::optional<std::int32_t> IntegerIdent(std::string_view property, std::string_view ident) {
    TColor color = 0;
    if (property.ends_with("Color") && IdentToColor(ident, color))
        return color;
    static constexpr std::pair<std::string_view, int> charsets[] = {
        {"ANSI_CHARSET", ANSI_CHARSET},
        {"DEFAULT_CHARSET", DEFAULT_CHARSET},
        {"GB2312_CHARSET", GB2312_CHARSET},
    };
    if (property == "Charset")
        for (const auto& [name, value] : charsets)
            if (SameUpperCased(name, ident))
                return value;
    return std::nullopt;
}

const EventType PlatformEvents[] = {
    EventTypeOf<TNotifyEvent>(),
    EventTypeOf<TMouseEvent>(),
    EventTypeOf<TMouseMoveEvent>(),
    EventTypeOf<TKeyPressEvent>(),
};

// The classes of `root` from TComponent's first descendant down to its actual class.
std::vector<const QMetaObject*> ClassChain(const TComponent* root) {
    std::vector<const QMetaObject*> chain;
    for (const QMetaObject* meta = root->metaObject();
         meta && meta != &TComponent::staticMetaObject; meta = meta->superClass())
        chain.push_back(meta);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

bool IsOfClass(const QObject* object, std::string_view className) {
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass())
        if (SameUpperCased(ClassNameOf(meta), className))
            return true;
    return false;
}

// The descriptions being read, innermost last: a frame that contains itself would never end.
std::vector<std::string>& ReadingNow() {
    static std::vector<std::string> reading;
    return reading;
}

class ReadingMark {
public:
    explicit ReadingMark(std::string name) { ReadingNow().push_back(std::move(name)); }
    ~ReadingMark() { ReadingNow().pop_back(); }
    ReadingMark(const ReadingMark&) = delete;
    ReadingMark& operator=(const ReadingMark&) = delete;
};

// Applies one parsed description to its root.
class DescriptionApplier {
public:
    DescriptionApplier(const FormDescription& description,
                       std::vector<QPointer<TComponent>>& loading)
        : description_(description), loading_(loading) {}

    void ApplyToRoot(TComponent* root, bool takeName) {
        const FormBlock& block = description_.Root;
        if (block.Kind == FormBlockKind::Inline)
            Fail(block.Place, "a description begins with \"object\" or \"inherited\"");
        if (!SameUpperCased(block.ClassName, description_.ResourceName))
            Fail(block.Place, "the description of " + description_.ResourceName +
                                  " names the class " + block.ClassName);
        if (takeName)
            Guarded(block.Place, [&] { root->SetName(block.Name); });
        ApplyContents(block, root, {root, root});
    }

private:
    // Components are looked up and created in Root; handlers are methods of HandlerOwner.
    struct Scope {
        TComponent* Root;
        QObject* HandlerOwner;
    };

    [[noreturn]] void Fail(FormPlace place, const std::string& what) const {
        throw EFormDescriptionError(description_.ResourceName, place, what);
    }

    // Errors of the platform (a setter, a clashing name, a constructor) get the place added.
    template <class Action> void Guarded(FormPlace place, Action action) const {
        try {
            action();
        } catch (const EFormDescriptionError&) {
            throw;
        } catch (const Exception& error) {
            Fail(place, error.Message());
        }
    }

    void MarkLoading(TComponent* component) {
        component->SetLoading(true);
        loading_.emplace_back(component);
    }

    void ApplyContents(const FormBlock& block, TComponent* component, const Scope& scope) {
        const FormWriteContext context{description_.ResourceName, scope.HandlerOwner, IntegerIdent,
                                       PlatformEvents};
        for (const FormProperty& property : block.Properties)
            Guarded(property.Place, [&] { WriteFormProperty(component, property, context); });
        for (const FormBlock& child : block.Children)
            ApplyChild(child, component, scope);
    }

    void ApplyChild(const FormBlock& block, TComponent* enclosing, const Scope& scope) {
        if (block.Kind == FormBlockKind::Inherited) {
            TComponent* component = FindInherited(block, scope);
            Place(component, enclosing, block);
            MarkLoading(component);
            ApplyContents(block, component, scope);
            return;
        }
        TComponent* component = Create(block, scope);
        Place(component, enclosing, block);
        StoreInField(scope.Root, component, block);
        MarkLoading(component);
        if (block.Kind == FormBlockKind::Inline)
            ApplyContents(block, component, {component, scope.HandlerOwner});
        else
            ApplyContents(block, component, scope);
    }

    TComponent* Create(const FormBlock& block, const Scope& scope) {
        TComponent* component = nullptr;
        Guarded(block.Place, [&] { component = CreateComponent(block.ClassName, scope.Root); });
        if (!component)
            Fail(block.Place, "class " + block.ClassName + " is not registered");
        Guarded(block.Place, [&] { component->SetName(block.Name); });
        return component;
    }

    TComponent* FindInherited(const FormBlock& block, const Scope& scope) const {
        TComponent* component = scope.Root->FindComponent(block.Name);
        if (!component)
            Fail(block.Place, "no component " + Quoted(block.Name) + " to inherit in " +
                                  Quoted(scope.Root->Name()));
        if (!IsOfClass(component, block.ClassName))
            Fail(block.Place, Quoted(block.Name) + " is a " +
                                  std::string(ClassNameOf(component->metaObject())) + ", not a " +
                                  block.ClassName);
        return component;
    }

    // Controls go into the enclosing control; other components are only owned.
    void Place(TComponent* component, TComponent* enclosing, const FormBlock& block) const {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control)
            return;
        auto* parent = dynamic_cast<TWinControl*>(enclosing);
        if (!parent)
            Fail(block.Place, Quoted(block.Name) + " cannot be placed in " +
                                  Quoted(enclosing->Name()) + ", which holds no controls");
        if (control->Parent() != parent)
            Guarded(block.Place, [&] { control->SetParent(parent); });
    }

    void StoreInField(TComponent* owner, TComponent* component, const FormBlock& block) const {
        const QMetaObject* meta = owner->metaObject();
        const int index = meta->indexOfProperty(block.Name.c_str());
        if (index < 0)
            return;
        const QMetaProperty field = meta->property(index);
        const QMetaObject* fieldClass = field.metaType().metaObject();
        if (!(field.metaType().flags() & QMetaType::PointerToQObject) || !fieldClass)
            return;
        const std::string where =
            "field " + Quoted(block.Name) + " of " + std::string(ClassNameOf(meta));
        if (!component->metaObject()->inherits(fieldClass))
            Fail(block.Place, where + " holds a " + std::string(ClassNameOf(fieldClass)) +
                                  ", not a " + block.ClassName);
        QObject* object = component;
        if (!field.write(owner, QVariant(field.metaType(), &object)))
            Fail(block.Place, where + " cannot be written");
    }

    const FormDescription& description_;
    std::vector<QPointer<TComponent>>& loading_;
};

std::optional<FormDescription> ParseClassDescription(const QMetaObject* meta) {
    const std::string className(ClassNameOf(meta));
    const std::unique_ptr<TResourceStream> stream = FindResource("Form", className);
    if (!stream)
        return std::nullopt; // this class adds no description
    return ParseFormDescription(stream->Remaining(), className);
}

void EndLoading(std::vector<QPointer<TComponent>>& loading, bool notify) {
    for (const QPointer<TComponent>& component : loading) {
        if (component && component->Loading()) {
            component->SetLoading(false);
            if (notify)
                component->Loaded();
        }
    }
}

} // namespace

} // namespace quenlo

void ReadDescriptions(TComponent& root) {
    using namespace quenlo;
    TAlignGuard layoutBatch; // its end settles the layout once
    const bool takeName = root.Name().empty();
    std::vector<QPointer<TComponent>> loading{&root};
    root.SetLoading(true);
    try {
        for (const QMetaObject* meta : ClassChain(&root)) {
            const std::optional<FormDescription> description = ParseClassDescription(meta);
            if (!description)
                continue;
            if (std::ranges::count(ReadingNow(), description->ResourceName))
                throw EFormDescriptionError(description->ResourceName, description->Root.Place,
                                            description->ResourceName + " contains itself");
            const ReadingMark mark(description->ResourceName);
            DescriptionApplier(*description, loading).ApplyToRoot(&root, takeName);
        }
    } catch (...) {
        EndLoading(loading, false);
        throw;
    }
    EndLoading(loading, true);
}
