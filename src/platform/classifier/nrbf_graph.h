#pragma once

#include "platform/base/bytes.h"
#include "platform/classifier/nrbf_format.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <variant>

namespace velmo::nrbf {

struct Reference {
    ObjectId id = 0;
};

/// What a member or an array item holds. `std::monostate` is null.
using Value = std::variant<std::monostate, bool, std::int32_t, Reference>;

struct ClassLayout {
    std::string name;
    std::vector<DeclaredMember> members;
};

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    /// One for each of the layout's members.
    std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, std::vector<Value>, Bytes, std::vector<std::int32_t>,
                            std::vector<float>, std::vector<double>>;

/// Objects name each other by id only, so shared and forward references cost nothing. Nothing walks the graph
/// but a caller that knows what it expects, and to that caller a cycle is an object of the wrong type.
struct Graph {
    ObjectId root = 0;
    std::unordered_map<ObjectId, Object> objects;
};

/// A place in a graph, which must outlive it. Asking for what is not there throws a `FormatError` that names
/// the place.
class Node {
public:
    explicit Node(const Graph& graph);

    bool IsNull() const;
    int Int() const;

    /// `T` is `std::string`, `Bytes`, or a vector of `int`, `float` or `double`.
    template <class T>
    const T& Get() const
    {
        const T* content = std::get_if<T>(&Target());
        if (!content)
            FailOnType();
        return *content;
    }

    /// This node, once it is known to be a record of that class, from whichever library.
    Node OfClass(std::string_view className) const;
    Node operator[](std::string_view member) const;

    std::vector<std::string> Texts() const;
    RowsByName Rows() const;

private:
    Node(const Graph& graph, Value value, std::string_view name);

    const Object& Target() const;
    std::optional<Node> Find(std::string_view member) const;
    Node OfGenericClass(std::string_view bareName) const;
    std::vector<Node> Items() const;
    std::vector<Node> ListItems() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailOnType() const;

    const Graph* graph_;
    Value value_;
    std::string_view name_;
};

} // namespace velmo::nrbf
