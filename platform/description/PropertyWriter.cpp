#include "platform/description/PropertyWriter.h"

#include "base/GbkBytes.h"
#include "platform/core/Gbk.h"
#include "platform/description/ClassName.h"
#include "platform/description/FormError.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QStringList>
#include <QVariant>
#include <string>
#include <vector>

namespace quenlo {

namespace {

using Kind = FormValue::Kind;

class Writer {
public:
    Writer(const FormProperty& property, const FormWriteContext& context)
        : property_(property), context_(context) {}

    void Write(QObject* target) {
        const auto& path = property_.Path;
        for (size_t i = 0; i + 1 < path.size(); ++i)
            target = ReadObject(target, i);
        const QMetaProperty meta = Find(target, path.size() - 1);
        if (!meta.isWritable())
            Fail(property_.Place, Named() + " cannot be written");
        if (!meta.write(target, Convert(meta)))
            Fail(property_.Value.Place, Named() + " refused the value");
    }

private:
    [[noreturn]] void Fail(FormPlace place, const std::string& what) const {
        throw EFormDescriptionError(context_.ResourceName, place, what);
    }

    std::string PathUpTo(size_t last) const {
        return JoinPath({property_.Path.begin(), property_.Path.begin() + long(last) + 1});
    }

    std::string Named() const { return "\"" + JoinPath(property_.Path) + "\""; }

    QMetaProperty Find(QObject* object, size_t part) const {
        const QMetaObject* meta = object->metaObject();
        const int index = meta->indexOfProperty(property_.Path[part].c_str());
        if (index < 0)
            Fail(property_.Place,
                 std::string(ClassNameOf(meta)) + " has no property \"" + PathUpTo(part) + "\"");
        return meta->property(index);
    }

    QObject* ReadObject(QObject* object, size_t part) const {
        const QMetaProperty meta = Find(object, part);
        const std::string name = "\"" + PathUpTo(part) + "\"";
        if (!(meta.metaType().flags() & QMetaType::PointerToQObject))
            Fail(property_.Place, name + " is not an object property");
        QObject* value = qvariant_cast<QObject*>(meta.read(object));
        if (!value)
            Fail(property_.Place, name + " holds no object");
        return value;
    }

    void Expect(Kind kind, const std::string& what) const {
        if (property_.Value.ValueKind != kind)
            Fail(property_.Value.Place, Named() + " takes " + what);
    }

    QVariant Convert(const QMetaProperty& meta) const {
        if (meta.isEnumType())
            return meta.enumerator().isFlag() ? FlagsValue(meta.enumerator())
                                              : EnumValue(meta.enumerator());
        const QMetaType type = meta.metaType();
        if (type == QMetaType::fromType<bool>())
            return BoolValue();
        if (type == QMetaType::fromType<std::string>()) {
            Expect(Kind::String, "a string");
            return QVariant::fromValue(property_.Value.Text);
        }
        if (type == QMetaType::fromType<QString>()) {
            Expect(Kind::String, "a string");
            return GbkToUnicode(property_.Value.Text);
        }
        if (type == QMetaType::fromType<std::vector<std::string>>()) {
            Expect(Kind::StringList, "a list of strings");
            return QVariant::fromValue(property_.Value.Items);
        }
        if (type == QMetaType::fromType<QStringList>()) {
            Expect(Kind::StringList, "a list of strings");
            QStringList lines;
            for (const std::string& item : property_.Value.Items)
                lines.append(GbkToUnicode(item));
            return lines;
        }
        if (type == QMetaType::fromType<int>())
            return IntegerValue();
        for (const EventType& event : context_.Events)
            if (type == event.Type)
                return event.Bind(context_.HandlerOwner, property_.Value, JoinPath(property_.Path),
                                  context_.ResourceName);
        Fail(property_.Place,
             Named() + " is of type " + meta.typeName() + ", which descriptions cannot set");
    }

    QVariant IntegerValue() const {
        const FormValue& value = property_.Value;
        if (value.ValueKind == Kind::Integer)
            return value.Integer;
        if (value.ValueKind == Kind::Identifier) {
            if (const auto known = context_.Idents(property_.Path.back(), value.Text))
                return *known;
            Fail(value.Place, "\"" + value.Text + "\" is not a known value for " + Named());
        }
        Fail(value.Place, Named() + " takes an integer");
    }

    QVariant BoolValue() const {
        Expect(Kind::Identifier, "True or False");
        const std::string& text = property_.Value.Text;
        if (SameUpperCased(text, "True"))
            return true;
        if (SameUpperCased(text, "False"))
            return false;
        Fail(property_.Value.Place, Named() + " takes True or False");
    }

    static std::string KeysOf(const QMetaEnum& enumerator) {
        std::string keys;
        for (int i = 0; i < enumerator.keyCount(); ++i)
            keys += std::string(i ? ", " : "") + enumerator.key(i);
        return keys;
    }

    int KeyValue(const QMetaEnum& enumerator, const std::string& key) const {
        bool ok = false;
        const int value = enumerator.keyToValue(key.c_str(), &ok);
        if (!ok)
            Fail(property_.Value.Place,
                 "\"" + key + "\" is not one of " + KeysOf(enumerator) + " for " + Named());
        return value;
    }

    QVariant EnumValue(const QMetaEnum& enumerator) const {
        Expect(Kind::Identifier, "one of " + KeysOf(enumerator));
        return KeyValue(enumerator, property_.Value.Text);
    }

    QVariant FlagsValue(const QMetaEnum& enumerator) const {
        Expect(Kind::Set, "a set of " + KeysOf(enumerator));
        int flags = 0;
        for (const std::string& key : property_.Value.Items)
            flags |= KeyValue(enumerator, key);
        return flags;
    }

    const FormProperty& property_;
    const FormWriteContext& context_;
};

} // namespace

void WriteFormProperty(QObject* target, const FormProperty& property,
                       const FormWriteContext& context) {
    Writer(property, context).Write(target);
}

} // namespace quenlo
