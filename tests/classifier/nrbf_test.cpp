/*
 * Feeds the reader of .NET's binary object format with streams from the project's own writer and
 * with streams assembled record by record. Join packs its arguments through the Append overloads,
 * Stream adds the header and the end record, and ReadRows reads the result and unfolds it into
 * named rows of numbers. One test sends a graph through Write and Read, one covers shared objects
 * and runs of nulls, and one demands a fitting error message for each malformed stream.
 */
#include "platform/classifier/format_error.h"
#include "platform/classifier/nrbf_reader.h"
#include "platform/classifier/nrbf_writer.h"

#include <gmock/gmock.h>

namespace velmo::nrbf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using enum RecordType;

void Append(Bytes& bytes, const Bytes& more)
{
    std::ranges::copy(more, std::back_inserter(bytes));
}

// The format's length prefix holds seven bits per byte, so this single byte is right only for text
// of up to 127 bytes.
void Append(Bytes& bytes, const char* shortText)
{
    bytes.push_back(static_cast<std::uint8_t>(AsBytes(shortText).size()));
    std::ranges::copy(AsBytes(shortText), std::back_inserter(bytes));
}

// Copies the number as it lies in memory, so the argument's C++ type decides how many bytes are
// written: a plain 3 takes four bytes, and a one-byte count must be passed as std::uint8_t{3}. The
// format is little-endian, so the tests need a little-endian machine.
template <class Number>
void Append(Bytes& bytes, const Number& number)
{
    std::copy_n(reinterpret_cast<const std::uint8_t*>(&number), sizeof number, std::back_inserter(bytes));
}

Bytes Join(const auto&... parts)
{
    Bytes bytes;
    (Append(bytes, static_cast<std::decay_t<decltype(parts)>>(parts)), ...);
    return bytes;
}

Bytes Repeat(const Bytes& part, int times)
{
    Bytes bytes;
    for (int i = 0; i < times; ++i)
        Append(bytes, part);
    return bytes;
}

/// The root is the object with id 1.
Bytes Stream(const auto&... records)
{
    // After the record type come the root id, the header id and the major and minor version.
    return Join(Header, 1, -1, 1, 0, records..., End);
}

/// A map whose keys "a" and "b" share one list, which keeps its items in object 9.
Bytes MapOverSharedList(int size)
{
    constexpr BinaryType any = BinaryType::Object;
    // The second pair, -5, takes its layout from pair -3, and both values refer to list 7 before
    // it is defined. Object 9 is not written here, so the caller has to append it.
    return Join(SystemClass, 1, "System.Collections.Generic.Dictionary`2[]", 1, "KeyValuePairs", any, //
                ObjectArray, 2, 2, //
                SystemClass, -3, "Pair", 2, "key", "value", any, any, String, 4, "a", RecordType::Reference, 7, //
                ClassWithId, -5, -3, String, 6, "b", RecordType::Reference, 7, //
                SystemClass, 7, "System.Collections.Generic.List`1[]", 2, "_items", "_size", any, BinaryType::Primitive,
                PrimitiveType::Int32, RecordType::Reference, 9, size);
}

RowsByName ReadRows(const Bytes& stream)
{
    return Node(Read(stream)).Rows();
}

TEST(Nrbf, ReadsBackWhatItWrites)
{
    // Two seven-bit groups reach only 16,383, so this length needs a prefix of three bytes.
    const std::string text(20'000, 'x');
    const RowsByName rows{{"", {}}, {"驚き", {{1, 2}, {}, {-0.5F}}}};
    const std::vector<std::string> texts{"a", ""};
    const Record inner{"Inner", {{"flag", true}, {"number", -7}}};
    // The record holds the addresses of these locals, which therefore have to outlive the call to
    // Write. The null pointer must come back as a null member, not as a missing one.
    const Graph graph = Read(Write({"Outer",
                                    {{"rows", &rows},
                                     {"text", &text},
                                     {"inner", &inner},
                                     {"nothing", static_cast<const Bytes*>(nullptr)},
                                     {"texts", &texts}}}));

    const Node root = Node(graph).OfClass("Outer");
    EXPECT_EQ(root["rows"].Rows(), rows);
    EXPECT_EQ(root["text"].Get<std::string>(), text);
    EXPECT_EQ(root["texts"].Texts(), texts);
    EXPECT_TRUE(root["nothing"].IsNull());
    EXPECT_EQ(root["inner"].OfClass("Inner")["number"].Int(), -7);
    EXPECT_THROW(root.OfClass("Inner"), FormatError);
    EXPECT_THROW(root["absent"], FormatError);
    EXPECT_THROW(root["text"].Int(), FormatError);
}

TEST(Nrbf, TakesSharedReferencesNullRunsAndAListShorterThanItsStorage)
{
    const Bytes row = Join(PrimitiveArray, 10, 1, PrimitiveType::Single, 0.5F);
    // The 306 slots are one row, two references to it, a short run of 3 nulls and a long run of
    // 300.
    const Bytes items = Join(ObjectArray, 9, 306, row, Repeat(Join(RecordType::Reference, 10), 2), ShortNullRun,
                             std::uint8_t{3}, NullRun, 300);
    // A size of 2 ends the list after two slots, so the third reference and the nulls give no
    // rows. The library record ahead of the root must not disturb the reading.
    EXPECT_EQ(ReadRows(Stream(Library, 20, "Any", MapOverSharedList(2), items)),
              (RowsByName{{"a", {{0.5F}, {0.5F}}}, {"b", {{0.5F}, {0.5F}}}}));
    // A dictionary without entries has no KeyValuePairs member at all and must read as no rows.
    EXPECT_EQ(ReadRows(Stream(SystemClass, 1, "System.Collections.Generic.Dictionary`2[]", 0)), RowsByName());
}

TEST(Nrbf, SaysWhatIsWrongWithAHostileStream)
{
    constexpr int huge = 0x7FFFFFFF;
    const Bytes largeRow = Join(PrimitiveArray, 10, 100'000, PrimitiveType::Single, Bytes(400'000));
    // Each of the 1000 references leads to the same row of 400,000 bytes, so a stream of roughly
    // 405 KB would unfold to 400 MB per key. The last case expects a limit on the data to stop
    // this.
    const Bytes manyReferences = Join(ObjectArray, 9, 1000, Repeat(Join(RecordType::Reference, 10), 1000));
    const std::pair<Bytes, const char*> cases[] = {
        {Join("plain text, and long enough"), "not a serialized object graph"},
        {Join(Header, 1, -1, 1, 0, String, 1, "no end"), "cut short"},
        {Stream(), "missing"},
        {Stream(PrimitiveArray, 1, huge, PrimitiveType::Double), "cut short"},
        {Stream(PrimitiveArray, 1, -1, PrimitiveType::Byte), "cut short"},
        {Stream(String, 1, Bytes(5, 0xFF)), "no valid length"},
        {Stream(ObjectArray, 1, huge, NullRun, huge), "values"},
        {Stream(ObjectArray, 1, 2, NullRun, 3), "longer than its array"},
        {Stream(SystemClass, 1, "Wide", huge), "members"},
        {Stream(ClassWithId, 1, 2), "not declared"},
        {Stream(String, 1, "a", String, 1, "b"), "twice"},
        {Stream(std::uint8_t{21}, 1), "unexpected record"},
        {Stream(Repeat(Join(ObjectArray, 1, 1), 100'000)), "too deeply"},
        {Stream(MapOverSharedList(1), ObjectArray, 9, 1, RecordType::Reference, 9), "'_items' has an unexpected type"},
        {Stream(MapOverSharedList(1), ObjectArray, 9, 0), "size does not fit"},
        {Stream(MapOverSharedList(1000), manyReferences, largeRow), "bytes of data"},
    };
    for (const auto& hostile : cases)
        EXPECT_THAT([&] { ReadRows(hostile.first); }, ThrowsMessage<FormatError>(HasSubstr(hostile.second)));
}

} // namespace
} // namespace velmo::nrbf
