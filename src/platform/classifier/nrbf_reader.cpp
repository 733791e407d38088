/*
 * Turns a serialized stream into a graph in one forward pass. `Input` hands out basic values and
 * checks each read against what is left; `Parser` decides from a record's type what follows, and
 * recurses when a member or item holds a whole record. Finished objects go into one flat table by
 * id, and their holders keep only references. Each read uses up its bytes, so the order of the
 * reads has to match the format exactly. Limits on values, members and depth bound the work.
 */
#include "platform/classifier/nrbf_reader.h"

#include "platform/base/format.h"
#include "platform/classifier/format_error.h"

#include <cstring>

namespace velmo::nrbf {

namespace {

// A full model file has about 40,000 values, 11 members in its widest class, and a depth of 3.
constexpr std::size_t MaxValues = 500'000;
constexpr std::size_t MaxMembers = 64;
constexpr int MaxDepth = 16;
// Five bytes of seven bits each give 35 bits, enough for a 32-bit length.
constexpr int MaxLengthBytes = 5;

/// Takes the format's basic values off the front of a stream.
class Input {
public:
    explicit Input(ByteView stream)
        : rest_(stream)
    {
    }

    template <class T>
    T Next()
    {
        T value;
        // Copied rather than cast, because values in the stream need not be aligned.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// A negative count reads as a huge one, and fails like it.
    std::size_t Count() { return Next<std::uint32_t>(); }

    std::string Text()
    {
        std::size_t length = 0;
        for (int i = 0; i < MaxLengthBytes; ++i) {
            const auto byte = Next<std::uint8_t>();
            // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= static_cast<std::size_t>(byte & ~LengthContinues) << (i * LengthBitsPerByte);
            if (!(byte & LengthContinues))
                return std::string(AsText(Take(length)));
        }
        throw FormatError("a text in the object graph has no valid length");
    }

    template <class T>
    std::vector<T> Numbers(std::size_t count)
    {
        // Taking the bytes first makes a count beyond the stream fail before memory is set aside
        // for it.
        const ByteView bytes = Take(count * sizeof(T));
        std::vector<T> numbers(count);
        std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(numbers.data()));
        return numbers;
    }

private:
    ByteView Take(std::size_t size)
    {
        if (size > rest_.size())
            throw FormatError("the object graph is cut short");
        const ByteView taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    ByteView rest_;
};

template <class Code>
[[noreturn]] void Refuse(std::string_view what, Code code)
{
    throw FormatError(Format("the object graph holds an unexpected {} ({})", what, static_cast<int>(code)));
}

class Parser {
public:
    explicit Parser(ByteView stream)
        : input_(stream)
    {
    }

    Graph Parse()
    {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::End; type = NextRecord()) {
            CountValues(1);
            ReadObject(type, 0);
        }
        return std::move(graph_);
    }

private:
    void ReadHeader()
    {
        const bool isHeader = input_.Next<RecordType>() == RecordType::Header;
        graph_.root = input_.Next<ObjectId>();
        input_.Next<ObjectId>(); // the headers of a remote call
        if (!isHeader || input_.Next<std::int32_t>() != MajorVersion || input_.Next<std::int32_t>() != MinorVersion)
            throw FormatError("not a serialized object graph");
    }

    /// Passes over the libraries, which may be declared before any record.
    RecordType NextRecord()
    {
        auto type = input_.Next<RecordType>();
        for (; type == RecordType::Library; type = input_.Next<RecordType>()) {
            input_.Next<ObjectId>();
            input_.Text();
        }
        return type;
    }

    // Called before the values are read, since a run of nulls can stand for many values in a few
    // bytes. Number arrays are not counted: the stream's own length holds them down.
    void CountValues(std::size_t count)
    {
        values_ += count;
        if (values_ > MaxValues)
            throw FormatError(Format("the object graph declares more than {} values", MaxValues));
    }

    // A nested object is stored in the graph and only its reference comes back. A `Reference`
    // record may name an object that comes later, so its id is not looked up here.
    Value ReadValue(RecordType type, int depth)
    {
        if (type == RecordType::Null)
            return {};
        if (type == RecordType::Reference)
            return Reference{input_.Next<ObjectId>()};
        return ReadObject(type, depth + 1);
    }

    Reference ReadObject(RecordType type, int depth)
    {
        // Each nested record is a recursive call, so this also bounds the use of the stack.
        // Top-level objects have depth 0.
        if (depth > MaxDepth)
            throw FormatError("the object graph is nested too deeply");
        const auto id = input_.Next<ObjectId>();
        // The content is read before the insertion, so nested objects enter the table ahead of
        // their holder. An inner object with its holder's id is thus caught when the holder is
        // inserted.
        if (!graph_.objects.emplace(id, ReadContent(type, id, depth)).second)
            throw FormatError("the object graph uses an id twice");
        return {id};
    }

    Object ReadContent(RecordType type, ObjectId id, int depth)
    {
        switch (type) {
        case RecordType::String: return input_.Text();
        case RecordType::SystemClass:
        case RecordType::LibraryClass: return ReadInstance(layouts_[id] = ReadLayout(type), depth);
        // An unknown id makes an empty entry here, and `ReadInstance` refuses the null layout.
        case RecordType::ClassWithId: return ReadInstance(layouts_[input_.Next<ObjectId>()], depth);
        case RecordType::ObjectArray:
        case RecordType::StringArray: return ReadItems(input_.Count(), depth);
        case RecordType::Array: return ReadArray(depth);
        case RecordType::PrimitiveArray: {
            const std::size_t count = input_.Count();
            return ReadNumbers(input_.Next<PrimitiveType>(), count);
        }
        default: Refuse("record", type);
        }
    }

    DeclaredType ReadType(BinaryType kind)
    {
        DeclaredType type{kind};
        if (kind > BinaryType::PrimitiveArray)
            Refuse("kind of member", kind);
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.primitive = input_.Next<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::LibraryClass)
            type.className = input_.Text();
        if (kind == BinaryType::LibraryClass)
            input_.Next<ObjectId>();
        return type;
    }

    std::shared_ptr<const ClassLayout> ReadLayout(RecordType type)
    {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = input_.Text();
        const std::size_t count = input_.Count();
        if (count > MaxMembers)
            throw FormatError(Format("a class in the object graph declares {} members", count));
        layout->members.resize(count);
        // The stream lists all names, then all kinds, then the details that some kinds need, so
        // these loops cannot be merged.
        for (DeclaredMember& member : layout->members)
            member.name = input_.Text();
        for (DeclaredMember& member : layout->members)
            member.type.kind = input_.Next<BinaryType>();
        for (DeclaredMember& member : layout->members)
            member.type = ReadType(member.type.kind);
        if (type == RecordType::LibraryClass)
            input_.Next<ObjectId>();
        return layout;
    }

    // Primitive members lie bare in the stream, while the others begin with a record. The instance
    // shares ownership of the layout, so a nested record that changes `layouts_` cannot pull it
    // away during the loop.
    Instance ReadInstance(std::shared_ptr<const ClassLayout> layout, int depth)
    {
        if (!layout)
            throw FormatError("the object graph uses a class that it has not declared");
        CountValues(layout->members.size());
        Instance instance{std::move(layout)};
        for (const auto& [name, type] : instance.layout->members) {
            const bool isPrimitive = type.kind == BinaryType::Primitive;
            instance.values.push_back(isPrimitive ? ReadPrimitive(type.primitive) : ReadValue(NextRecord(), depth));
        }
        return instance;
    }

    // Of the primitive types, `Value` can hold just these two. A boolean is read as a byte,
    // because copying a byte other than 0 or 1 into a `bool` would be undefined.
    Value ReadPrimitive(PrimitiveType type)
    {
        switch (type) {
        case PrimitiveType::Boolean: return input_.Next<std::uint8_t>() != 0;
        case PrimitiveType::Int32: return input_.Next<std::int32_t>();
        default: Refuse("type of number", type);
        }
    }

    Object ReadArray(int depth)
    {
        const auto shape = input_.Next<ArrayShape>();
        // The count read here is the number of dimensions.
        if (shape > ArrayShape::Jagged || input_.Count() != 1)
            Refuse("shape of array", shape);
        const std::size_t count = input_.Count();
        const DeclaredType item = ReadType(input_.Next<BinaryType>());
        // Primitive items lie packed with nothing between them; other kinds, nested arrays
        // included, are read as records.
        return item.kind == BinaryType::Primitive ? ReadNumbers(item.primitive, count) : ReadItems(count, depth);
    }

    Object ReadNumbers(PrimitiveType type, std::size_t count)
    {
        switch (type) {
        case PrimitiveType::Byte: return input_.Numbers<std::uint8_t>(count);
        case PrimitiveType::Int32: return input_.Numbers<std::int32_t>(count);
        case PrimitiveType::Single: return input_.Numbers<float>(count);
        case PrimitiveType::Double: return input_.Numbers<double>(count);
        default: Refuse("type of number", type);
        }
    }

    Object ReadItems(std::size_t count, int depth)
    {
        CountValues(count);
        std::vector<Value> items;
        while (items.size() < count) {
            const RecordType type = NextRecord();
            if (type != RecordType::NullRun && type != RecordType::ShortNullRun) {
                items.push_back(ReadValue(type, depth));
                continue;
            }
            const std::size_t run = type == RecordType::NullRun ? input_.Count() : input_.Next<std::uint8_t>();
            // With 5 items declared and 2 read, a run may add 3 at most. The loop condition keeps
            // the subtraction from going below zero.
            if (run > count - items.size())
                throw FormatError("a run of nulls in the object graph is longer than its array");
            items.resize(items.size() + run);
        }
        return items;
    }

    Input input_;
    Graph graph_;
    // Keyed by the id of the object whose record declared the class, which is how a `ClassWithId`
    // record refers to it.
    std::unordered_map<ObjectId, std::shared_ptr<const ClassLayout>> layouts_;
    std::size_t values_ = 0;
};

} // namespace

Graph Read(ByteView stream)
{
    return Parser(stream).Parse();
}

} // namespace velmo::nrbf
