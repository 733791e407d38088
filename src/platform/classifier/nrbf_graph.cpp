/*
 * Reads typed values out of a parsed object graph by stepping from node to node. A node pairs a
 * value with the name it was reached by; `Target` follows its reference to the stored object, and
 * `Get` checks the type found there. `Find` and `Items` make child nodes, on which the readers of
 * texts, lists and maps are built. A mismatch ends in `Fail`, whose message quotes the node's
 * name.
 */
#include "platform/classifier/nrbf_graph.h"

#include "platform/base/format.h"
#include "platform/classifier/format_error.h"

#include <algorithm>
#include <utility>

namespace velmo::nrbf {

namespace {

/// Counts what is copied out of a graph. A small stream can refer to one large object a million times.
class CopyBudget {
public:
    template <class T>
    T Charge(const T& container)
    {
        // The charge comes before the copy, so a container that breaks the limit is not copied.
        // Adding the container's own size makes empty ones cost something too.
        spent_ += sizeof container + std::span(container).size_bytes();
        if (spent_ > MaxBytes)
            throw FormatError(Format("the object graph holds more than {} bytes of data", MaxBytes));
        return container;
    }

private:
    static constexpr std::size_t MaxBytes = 64 << 20;

    std::size_t spent_ = 0;
};

} // namespace

Node::Node(const Graph& graph)
    : Node(graph, Reference{graph.root}, "root")
{
}

// `name` is kept as a view, so it has to be a literal or lie in the graph.
Node::Node(const Graph& graph, Value value, std::string_view name)
    : graph_(&graph)
    , value_(value)
    , name_(name)
{
}

bool Node::IsNull() const
{
    return std::holds_alternative<std::monostate>(value_);
}

int Node::Int() const
{
    if (!std::holds_alternative<std::int32_t>(value_))
        FailOnType();
    return std::get<std::int32_t>(value_);
}

// `Get` refuses null and anything that is not a class instance, which leaves only the name to
// compare.
Node Node::OfClass(std::string_view className) const
{
    if (Get<Instance>().layout->name != className)
        Fail(Format("is not a {}", className));
    return *this;
}

Node Node::operator[](std::string_view member) const
{
    const std::optional<Node> found = Find(member);
    if (!found)
        Fail(Format("has no member '{}'", member));
    return *found;
}

std::vector<std::string> Node::Texts() const
{
    CopyBudget budget;
    std::vector<std::string> texts;
    for (const Node& item : Items())
        texts.push_back(budget.Charge(item.Get<std::string>()));
    return texts;
}

RowsByName Node::Rows() const
{
    // A map that never held anything is stored without this member.
    const std::optional<Node> pairs = OfGenericClass("Dictionary`2").Find("KeyValuePairs");
    if (!pairs || pairs->IsNull())
        return {};

    CopyBudget budget;
    RowsByName map;
    for (const Node& pair : pairs->Items()) {
        const auto [entry, isNew] = map.try_emplace(budget.Charge(pair["key"].Get<std::string>()));
        if (!isNew)
            Fail("holds a key twice");
        for (const Node& row : pair["value"].ListItems())
            entry->second.push_back(budget.Charge(row.Get<std::vector<float>>()));
    }
    return map;
}

// Null and inline values hold no reference and fail here. So does an id that no object has,
// because the reader does not check references.
const Object& Node::Target() const
{
    const auto* reference = std::get_if<Reference>(&value_);
    if (!reference)
        FailOnType();
    const auto found = graph_->objects.find(reference->id);
    if (found == graph_->objects.end())
        Fail("refers to an object that is missing");
    return found->second;
}

std::optional<Node> Node::Find(std::string_view member) const
{
    const auto& instance = Get<Instance>();
    const std::vector<DeclaredMember>& members = instance.layout->members;
    const auto found = std::ranges::find(members, member, &DeclaredMember::name);
    if (found == members.end())
        return std::nullopt;
    // Values lie in the order of the layout's members, so the position of the name is also that of
    // the value.
    return Node(*graph_, instance.values[found - members.begin()], found->name);
}

Node Node::OfGenericClass(std::string_view bareName) const
{
    // The type arguments carry library versions, which differ from writer to writer.
    if (!Get<Instance>().layout->name.starts_with(Format("System.Collections.Generic.{}[", bareName)))
        FailOnType();
    return *this;
}

// Items take the name of their array, so a message about one does not tell its index.
std::vector<Node> Node::Items() const
{
    std::vector<Node> items;
    for (const Value& value : Get<std::vector<Value>>())
        items.push_back(Node(*graph_, value, name_));
    return items;
}

std::vector<Node> Node::ListItems() const
{
    const Node list = OfGenericClass("List`1");
    const Node storage = list["_items"];
    const auto& values = storage.Get<std::vector<Value>>();
    // The backing array may be longer than the list: with `_size` 3 and 4 slots, only the first 3
    // are items.
    const int size = list["_size"].Int();
    if (size < 0 || std::cmp_greater(size, values.size()))
        Fail("is a list whose size does not fit its items");

    std::vector<Node> items;
    for (const Value& value : std::span(values).first(size))
        items.push_back(Node(*graph_, value, storage.name_));
    return items;
}

void Node::Fail(std::string_view problem) const
{
    throw FormatError(Format("'{}' {}", name_, problem));
}

void Node::FailOnType() const
{
    Fail(IsNull() ? "is null" : "has an unexpected type");
}

} // namespace velmo::nrbf
