/*
 * Turns a record and everything it points to into a .NET binary-formatter stream. `Write` puts the
 * header, the library and the root, and then works through a queue of postponed objects, which may
 * postpone more in turn, until none is left. `TypeOf` picks a member's declared type and
 * `PutValue` its bytes from the same variant, so a new kind of value needs an overload in both.
 * Maps and lists go out as the private fields of .NET's `Dictionary` and `List`, so the names and
 * order of those fields are part of the format.
 */
#include "platform/classifier/nrbf_writer.h"

#include "platform/base/format.h"

#include <functional>
#include <queue>

namespace velmo::nrbf {

namespace {

constexpr ObjectId RootId = 1;
constexpr ObjectId LibraryId = 2;
constexpr ObjectId NoHeaders = -1;
constexpr std::string_view LibraryName = "Velmo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The format spells a generic class with the library of each of its type arguments.
std::string Argument(std::string_view className)
{
    return Format("[{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]", className);
}

// These brackets go around those of `Argument`, so the name of a list of float arrays starts
// "System.Collections.Generic.List`1[[System.Single[], mscorlib". The suffix comes after them,
// where "[]" makes the whole an array of that type.
DeclaredType Generic(std::string_view name, std::string_view arguments, std::string_view suffix = "")
{
    return {BinaryType::SystemClass, {}, Format("System.Collections.Generic.{}[{}]{}", name, arguments, suffix)};
}

DeclaredType ListType()
{
    return Generic("List`1", Argument("System.Single[]"));
}

std::string KeyAndValue()
{
    return Argument("System.String") + "," + Argument(ListType().className);
}

// Whatever is not one of the first three types counts as Double, so a new element type in `Member`
// needs a branch here.
template <class T>
constexpr PrimitiveType PrimitiveOf = std::is_same_v<T, std::uint8_t> ? PrimitiveType::Byte
    : std::is_same_v<T, std::int32_t>                                 ? PrimitiveType::Int32
    : std::is_same_v<T, float>                                        ? PrimitiveType::Single
                                                                      : PrimitiveType::Double;

/// The declared type that goes with each kind of value.
struct TypeOf {
    DeclaredType operator()(bool) const { return {BinaryType::Primitive, PrimitiveType::Boolean}; }
    DeclaredType operator()(std::int32_t) const { return {BinaryType::Primitive, PrimitiveType::Int32}; }
    DeclaredType operator()(const std::string*) const { return {BinaryType::String}; }
    DeclaredType operator()(const std::vector<std::string>*) const { return {BinaryType::StringArray}; }
    DeclaredType operator()(const RowsByName*) const { return Generic("Dictionary`2", KeyAndValue()); }
    // The class name is read through the pointer while the owner's members are being declared, so
    // this pointer, unlike the others, may not be null.
    DeclaredType operator()(const Record* record) const { return {BinaryType::LibraryClass, {}, record->className}; }

    template <class T>
    DeclaredType operator()(const std::vector<T>*) const
    {
        return {BinaryType::PrimitiveArray, PrimitiveOf<T>};
    }
};

/// Texts and map entries are written where they are used. Every other object is referred to, and follows later.
class Writer {
public:
    Bytes Write(const Record& root)
    {
        Put(RecordType::Header, RootId, NoHeaders, MajorVersion, MinorVersion);
        Put(RecordType::Library, LibraryId);
        PutText(LibraryName);
        PutObject(RootId, root);
        // A call may add to the queue that it runs from. The front element stays in place
        // meanwhile, and popping it only afterwards keeps the running closure alive.
        for (; !pending_.empty(); pending_.pop())
            pending_.front()();
        Put(RecordType::End);
        return std::move(stream_);
    }

private:
    using Rows = RowsByName::mapped_type;

    static std::int32_t CountOf(const auto& container) { return static_cast<std::int32_t>(container.size()); }

    void PutBytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        std::copy_n(bytes, size, std::back_inserter(stream_));
    }

    // Writes each value as it lies in memory, without padding or tag. The type of an argument
    // therefore fixes its width in the stream: an `int` passed for a one-byte field would shift
    // all that follows.
    void Put(auto... values) { (PutBytes(&values, sizeof values), ...); }

    // The length goes first, seven bits to a byte and lowest bits first, with the top bit set on
    // each byte but the last. A text of 300 bytes starts with 0xAC (44 plus the top bit) and 0x02.
    void PutText(std::string_view text)
    {
        std::size_t length = text.size();
        for (; length >= LengthContinues; length >>= LengthBitsPerByte)
            Put(static_cast<std::uint8_t>(length | LengthContinues));
        Put(static_cast<std::uint8_t>(length));
        PutBytes(text.data(), text.size());
    }

    void PutTypeDetails(const DeclaredType& type)
    {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
            Put(type.primitive);
        if (!type.className.empty())
            PutText(type.className);
        if (type.kind == BinaryType::LibraryClass)
            Put(LibraryId);
    }

    /// The members' values must follow.
    void BeginInstance(ObjectId id, const DeclaredType& type, const std::vector<DeclaredMember>& members)
    {
        const bool isOurs = type.kind == BinaryType::LibraryClass;
        Put(isOurs ? RecordType::LibraryClass : RecordType::SystemClass, id);
        PutText(type.className);
        Put(CountOf(members));
        for (const DeclaredMember& member : members)
            PutText(member.name);
        // Kinds and details form two separate runs after the names. For an Int32 and a String
        // member that is two names, two kinds and then a single detail, the primitive type, since
        // a String has none.
        for (const DeclaredMember& member : members)
            Put(member.type.kind);
        for (const DeclaredMember& member : members)
            PutTypeDetails(member.type);
        if (isOurs)
            Put(LibraryId);
    }

    /// The items must follow.
    void BeginArray(ObjectId id, ArrayShape shape, std::int32_t count, const DeclaredType& item)
    {
        constexpr std::int32_t rank = 1;
        Put(RecordType::Array, id, shape, rank, count, item.kind);
        PutTypeDetails(item);
    }

    // The id is settled now because the reference is written now; the closure carries it to the
    // object itself. Nothing records which objects are done, so one that two members point to is
    // written twice, under two ids, and records must not form a cycle.
    void Refer(std::function<void(ObjectId)> putObject)
    {
        const ObjectId id = ++lastId_;
        Put(RecordType::Reference, id);
        pending_.emplace([id, putObject = std::move(putObject)] { putObject(id); });
    }

    void PutValue(bool value) { Put(value); }
    void PutValue(std::int32_t value) { Put(value); }

    template <class T>
    void PutValue(const T* object)
    {
        if (!object)
            Put(RecordType::Null);
        else if (std::is_same_v<T, std::string>)
            PutObject(++lastId_, *object);
        else
            Refer([this, object](ObjectId id) { PutObject(id, *object); });
    }

    void PutObject(ObjectId id, const std::string& text)
    {
        Put(RecordType::String, id);
        PutText(text);
    }

    template <class T>
    void PutObject(ObjectId id, const std::vector<T>& numbers)
    {
        Put(RecordType::PrimitiveArray, id, CountOf(numbers), PrimitiveOf<T>);
        PutBytes(numbers.data(), numbers.size() * sizeof(T));
    }

    void PutObject(ObjectId id, const std::vector<std::string>& texts)
    {
        Put(RecordType::StringArray, id, CountOf(texts));
        for (const std::string& text : texts)
            PutValue(&text);
    }

    void PutObject(ObjectId id, const Record& record)
    {
        std::vector<DeclaredMember> members;
        members.reserve(record.members.size());
        for (const Member& member : record.members)
            members.push_back({member.name, std::visit(TypeOf(), member.value)});
        BeginInstance(id, TypeOf()(&record), members);
        // A bool or number goes out bare, so a reader knows its width only from the types declared
        // above. Both loops must follow the same order.
        for (const Member& member : record.members)
            std::visit([this](auto value) { PutValue(value); }, member.value);
    }

    void PutObject(ObjectId id, const RowsByName& map)
    {
        const DeclaredType comparer = Generic("GenericEqualityComparer`1", Argument("System.String"));
        // The 0 passed to `TypeOf` merely selects the Int32 overload. The four values below must
        // come in the order of these names.
        BeginInstance(id, TypeOf()(&map),
                      {{"Version", TypeOf()(0)},
                       {"Comparer", comparer},
                       {"HashSize", TypeOf()(0)},
                       {"KeyValuePairs", Generic("KeyValuePair`2", KeyAndValue(), "[]")}});
        Put(CountOf(map));
        // The comparer has no fields, so its instance is complete without any values. It is
        // captured by copy because this function has returned by the time the closure runs.
        Refer([this, comparer](ObjectId comparerId) { BeginInstance(comparerId, comparer, {}); });
        // Other readers take a hash size of 0 for an empty map and never look at the pairs.
        Put(2 * CountOf(map) + 1);
        Refer([this, &map](ObjectId pairsId) { PutPairs(pairsId, map); });
    }

    void PutPairs(ObjectId id, const RowsByName& map)
    {
        const DeclaredType pair = Generic("KeyValuePair`2", KeyAndValue());
        BeginArray(id, ArrayShape::Single, CountOf(map), pair);
        for (const auto& [key, rows] : map) {
            // A negative id marks a value that nothing refers to.
            BeginInstance(-++lastId_, pair, {{"key", TypeOf()(&key)}, {"value", ListType()}});
            // The key's text lands inside the pair, but the list becomes a reference, so the pairs
            // stay together and the lists follow the array.
            PutValue(&key);
            PutValue(&rows);
        }
    }

    void PutObject(ObjectId id, const Rows& rows)
    {
        BeginInstance(id, ListType(),
                      {{"_items", {BinaryType::SystemClass, {}, "System.Single[][]"}},
                       {"_size", TypeOf()(0)},
                       {"_version", TypeOf()(0)}});
        // The closure keeps only the address of `rows`, which belongs to the caller's map and must
        // outlive the whole `Write`.
        Refer([this, &rows](ObjectId itemsId) {
            BeginArray(itemsId, ArrayShape::Jagged, CountOf(rows), {BinaryType::PrimitiveArray, PrimitiveType::Single});
            for (const std::vector<float>& row : rows)
                PutValue(&row);
        });
        // These are `_size` and `_version`. The size equals the length of the `_items` array,
        // which has no spare places.
        Put(CountOf(rows), CountOf(rows));
    }

    Bytes stream_;
    ObjectId lastId_ = LibraryId;
    std::queue<std::function<void()>> pending_;
};

} // namespace

Bytes Write(const Record& root)
{
    return Writer().Write(root);
}

} // namespace velmo::nrbf
