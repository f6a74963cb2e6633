/*
 * Decides at compile time how a field of each type is read from a DataNode, written to one and
 * copied. Every specialisation of Codec offers Read, Write and Copy, and those for containers and
 * pointers hand their contents to the codec of the inner type, so types can be nested freely. The
 * table at the end wraps the chosen codec in functions on void pointers, through which code that
 * knows a field only at run time, such as WriteFields, can call it.
 */
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/Copier.h"
#include "engine/content/PlainCodecs.h"
#include "engine/content/Reader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/object/Asset.h"
#include "engine/object/EventList.h"

namespace Engine {

class Component;
class SceneObject;

template <class T>
Instance InstanceOf(T& value);

/// How a field's type is read from data, written to it and copied. A class of the game needs no codec of its
/// own: its Describe serves.
template <class T>
struct Codec {};

// The general Codec is empty, so this holds just for types that a specialisation covers.
template <class T>
concept HasCodec = requires { &Codec<T>::Read; };

namespace Detail {

[[noreturn]] void ThrowCannotSave(const std::type_info& type);

/// Runs OnAfterDeserialize, and blames `node` for what it throws.
void FinishReading(const DataNode& node, Instance instance);
DataNode WriteFields(Instance instance);
DataNode WriteRecordOfAnyKind(Instance instance, const std::type_info& declared);

// Copies by plain assignment, for types in which the Copier has nothing to redirect.
template <class T>
struct CopiedAsItIs {
    static void Copy(Copier&, const T& from, T& to) { to = from; }
};

// Gives a type that cannot be written a Write all the same, because the codec table needs one to
// compile. The error comes only when such a field is really saved.
template <class T>
struct NeverSaved {
    static DataNode Write(const T&) { ThrowCannotSave(typeid(T)); }
};

template <class T>
Value ReadAsValue(Reader& reader, const DataNode& node) {
    T value{};
    Codec<T>::Read(reader, node, value);
    return value;
}

template <class Sequence>
struct SequenceCodec {
    using Item = typename Sequence::value_type;

    static void Read(Reader& reader, const DataNode& node, Sequence& items) {
        // Data replaces the whole sequence and does not add to it.
        items.clear();
        for (const DataNode& itemNode : node.Items()) {
            // Each item starts from its default, so fields that the data leaves out do not carry
            // over from the item before.
            Item item{};
            Codec<Item>::Read(reader, itemNode, item);
            items.push_back(std::move(item));
        }
    }

    static DataNode Write(const Sequence& items) {
        DataNode list = DataNode::List({});
        for (const Item& item : items) {
            list.Append(Codec<Item>::Write(item));
        }
        return list;
    }

    static void Copy(Copier& copier, const Sequence& from, Sequence& to) {
        to.clear();
        for (const Item& original : from) {
            // Goes through the item's codec and not through assignment, as an item may hold
            // references that the Copier must redirect.
            Item item{};
            Codec<Item>::Copy(copier, original, item);
            to.push_back(std::move(item));
        }
    }
};

}  // namespace Detail

// Describes what a reference to T may point to. T must be a complete class here, because the cast
// below needs it.
template <class T>
ReferenceKind ReferenceKindOf() {
    using Family = ReferenceKind::Family;
    constexpr bool isInScene = std::is_base_of_v<Component, T> || std::is_same_v<SceneObject, T>;
    // A type that is neither an asset nor a part of a scene, such as an interface, may be found in
    // either, so its family is left open.
    constexpr Family family = std::is_base_of_v<Asset, T> ? Family::Asset
                              : isInScene                 ? Family::InScene
                                                          : Family::Any;
    // The declared type alone does not decide: this tests the actual class of the object that was
    // found.
    return {&typeid(T), family,
            [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
}

// Chosen for the types that Plain::Parse accepts; the matching Plain::Spell writes them.
template <class T>
    requires requires(const DataNode& node, T& value) { Plain::Parse(node, value); }
struct Codec<T> : Detail::CopiedAsItIs<T> {
    static void Read(Reader&, const DataNode& node, T& value) { Plain::Parse(node, value); }
    static DataNode Write(const T& value) { return Plain::Spell(value); }
};

template <AnyEnum E>
struct Codec<E> : Detail::CopiedAsItIs<E> {
    static void Read(Reader&, const DataNode& node, E& value) {
        value = static_cast<E>(Plain::ParseMember(node, Enum<E>::Info()));
    }
    static DataNode Write(E value) { return Plain::SpellMember(static_cast<int>(value), Enum<E>::Info()); }
};

/// A described class held by value. Data sets the fields that it names, and leaves the others.
template <class T>
    requires requires { &T::Describe; }
struct Codec<T> {
    static void Read(Reader& reader, const DataNode& node, T& value) {
        reader.ReadFields(node, InstanceOf(value));
        // Comes after all fields are set, since the hook may work with several of them.
        Detail::FinishReading(node, InstanceOf(value));
    }
    // InstanceOf needs a mutable reference, so the const is cast away. The hook before writing
    // runs on the value itself and may change it.
    static DataNode Write(const T& value) { return Detail::WriteFields(InstanceOf(const_cast<T&>(value))); }
    static void Copy(Copier& copier, const T& from, T& to) {
        copier.CopyFields(InstanceOf(const_cast<T&>(from)), InstanceOf(to));
    }
};

template <class T>
struct Codec<std::vector<T>> : Detail::SequenceCodec<std::vector<T>> {};

template <class T>
struct Codec<std::deque<T>> : Detail::SequenceCodec<std::deque<T>> {};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(Reader& reader, const DataNode& node, std::optional<T>& value) {
        // Emptied first, so a value that is read starts from its default and keeps nothing of the
        // old one.
        value.reset();
        if (!node.IsNull()) {
            Codec<T>::Read(reader, node, value.emplace());
        }
    }
    static DataNode Write(const std::optional<T>& value) {
        return value ? Codec<T>::Write(*value) : DataNode();
    }
    static void Copy(Copier& copier, const std::optional<T>& from, std::optional<T>& to) {
        to.reset();
        if (from) {
            Codec<T>::Copy(copier, *from, to.emplace());
        }
    }
};

/// Data adds to the pairs that are there.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(Reader& reader, const DataNode& node, Map& pairs) {
        for (const DataNode& entry : node.Entries()) {
            Key key{};
            // Keys are text in the data. Wrapped as a scalar they can be read by the key's own
            // codec, and an error still points to the entry's place.
            Codec<Key>::Read(reader, DataNode::Scalar(entry.Key(), entry.GetPlace()), key);
            // Finds the value under the key or makes a default one. With a: 1 and b: 2 in the map,
            // data that says b: 3 leaves a at 1.
            Codec<T>::Read(reader, entry, pairs[key]);
        }
    }

    static DataNode Write(const Map& pairs) {
        DataNode map = DataNode::Map({});
        for (const auto& [key, value] : pairs) {
            // The key's codec has to write a node that has text, because nothing else can serve as
            // a key.
            map.Add(Codec<Key>::Write(key).Text(), Codec<T>::Write(value));
        }
        return map;
    }

    static void Copy(Copier& copier, const Map& from, Map& to) {
        // Unlike reading, copying starts from an empty map, so pairs that only the target had do
        // not remain.
        to.clear();
        for (const auto& [originalKey, value] : from) {
            Key key{};
            Codec<Key>::Copy(copier, originalKey, key);
            Codec<T>::Copy(copier, value, to[key]);
        }
    }
};

template <class T>
struct Codec<Ref<T>> : Detail::NeverSaved<Ref<T>> {
    static void Read(Reader& reader, const DataNode& node, Ref<T>& value) {
        // Null clears the reference; otherwise the reader looks for an object of the right kind,
        // and only its id is kept.
        value =
            node.IsNull() ? nullptr : Ref<T>::FromId(reader.ReadReference(node, ReferenceKindOf<T>()).Id());
    }
    static void Copy(Copier& copier, Ref<T> from, Ref<T>& to) {
        // The Copier chooses the id, so that a reference to something copied along can lead to the
        // copy.
        to = Ref<T>::FromId(copier.Redirect(from.Id()));
    }
};

/// A reference to an asset that also keeps a run-time one alive.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> : Detail::CopiedAsItIs<std::shared_ptr<T>>,
                                   Detail::NeverSaved<std::shared_ptr<T>> {
    static void Read(Reader& reader, const DataNode& node, std::shared_ptr<T>& value) {
        // Looked up exactly as a plain Ref is, and only then turned into a pointer that shares
        // ownership.
        Ref<T> asset;
        Codec<Ref<T>>::Read(reader, node, asset);
        value = asset.Share();
    }
};

/// A Record that belongs to the field, and may be of any kind derived from T (a class or an interface).
template <class T>
    requires(std::is_polymorphic_v<T> && !std::derived_from<T, Asset>)
struct Codec<std::shared_ptr<T>> {
    static void Read(Reader& reader, const DataNode& node, std::shared_ptr<T>& value) {
        // An interface that is not derived from Object has no type description to fall back on, so
        // the reader gets null.
        const TypeInfo* declared = std::is_base_of_v<Object, T> ? &TypeOf<T>() : nullptr;
        // The cast shares ownership with the pointer it is given, and yields null if the record is
        // not a T.
        value = node.IsNull() ? nullptr
                              : std::dynamic_pointer_cast<T>(
                                    reader.ReadRecordOfAnyKind(node, ReferenceKindOf<T>(), declared));
    }

    static DataNode Write(const std::shared_ptr<T>& value) {
        // Passes the field's declared type, so the class name is written only where the record's
        // own type differs. For an abstract T that is every time.
        return value ? Detail::WriteRecordOfAnyKind(Described(*value), typeid(T)) : DataNode();
    }

    static void Copy(Copier& copier, const std::shared_ptr<T>& from, std::shared_ptr<T>& to) {
        to = from ? std::dynamic_pointer_cast<T>(
                        copier.CopyRecord(dynamic_cast<Object&>(*from), Described(*from)))
                  : nullptr;
    }

private:
    // Reaches the description of a record also through an interface: the cast crosses from T to
    // the Object part of the same record, and throws std::bad_cast if it has none.
    static Instance Described(T& record) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return InstanceOf(record);
        } else {
            return Instance::Of(dynamic_cast<Object&>(record));
        }
    }
};

/// A list or another plain value that its field shares with others while the game runs. A copy gets its own.
template <class T>
    requires(!std::is_polymorphic_v<T> && HasCodec<T>)
struct Codec<std::shared_ptr<T>> {
    static void Read(Reader& reader, const DataNode& node, std::shared_ptr<T>& value) {
        if (node.IsNull()) {
            value = nullptr;
            return;
        }
        // A value that is there already is read into and not replaced, so whoever else holds the
        // pointer sees the change.
        value = value ? value : std::make_shared<T>();
        Codec<T>::Read(reader, node, *value);
    }

    static DataNode Write(const std::shared_ptr<T>& value) {
        return value ? Codec<T>::Write(*value) : DataNode();
    }

    static void Copy(Copier& copier, const std::shared_ptr<T>& from, std::shared_ptr<T>& to) {
        // Makes a new value and fills it through the codec of T. Two fields that shared one value
        // get one each in the copy.
        to = from ? std::make_shared<T>() : nullptr;
        if (from) {
            Codec<T>::Copy(copier, *from, *to);
        }
    }
};

template <class... Args>
struct Codec<EventList<Args...>> : Detail::NeverSaved<EventList<Args...>> {
    static void Read(Reader& reader, const DataNode& node, EventList<Args...>& event) {
        // The argument types in their order, for the reader to judge bindings by. typeid ignores
        // references and outer const, so `const T&` is listed as T; an event without arguments
        // gives an empty array.
        const std::array<const std::type_info*, sizeof...(Args)> arguments{&typeid(Args)...};
        event.SetBindings(reader.ReadBindings(node, arguments));
    }
    static void Copy(Copier& copier, const EventList<Args...>& from, EventList<Args...>& to) {
        // Passed through the Copier and not assigned, so that it decides what the copied bindings
        // refer to.
        to.SetBindings(copier.CopyBindings(from.Bindings()));
    }
};

template <>
struct Codec<ContentFile> : Detail::CopiedAsItIs<ContentFile>, Detail::NeverSaved<ContentFile> {
    static void Read(Reader& reader, const DataNode& node, ContentFile& file) {
        // Only the path that the reader returns is stored, so a copy of the field names the same
        // file.
        file.path = reader.ReadFilePath(node);
    }
};

// The functions are matched to the members of CodecTable by position, so their order must not
// change. Each pointer must really point to a T, because static_cast checks nothing. The lambdas
// capture nothing, which lets them become plain function pointers in a constant table. The last
// two carry the field out to a Value and back in by plain copying, without the codec.
template <class T>
inline constexpr CodecTable codecTable{
    [](Reader& reader, const DataNode& node, void* value) {
        Codec<T>::Read(reader, node, *static_cast<T*>(value));
    },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](Copier& copier, const void* from, void* to) {
        Codec<T>::Copy(copier, *static_cast<const T*>(from), *static_cast<T*>(to));
    },
    [](const void* value) { return Value(*static_cast<const T*>(value)); },
    [](void* value, const Value& from) { *static_cast<T*>(value) = from.Get<T>(); },
};

}  // namespace Engine
