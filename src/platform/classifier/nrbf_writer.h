#pragma once

#include "platform/base/bytes.h"
#include "platform/classifier/nrbf_format.h"

#include <variant>

namespace velmo::nrbf {

struct Record;

/// Borrows its value until the record is written. A null pointer is stored as null, which a record may not be.
struct Member {
    std::string name;
    std::variant<bool, std::int32_t, const std::string*, const Bytes*, const std::vector<std::int32_t>*,
                 const std::vector<double>*, const std::vector<std::string>*, const RowsByName*, const Record*>
        value;
};

/// An object of one of our own classes.
struct Record {
    std::string className;
    std::vector<Member> members;
};

Bytes Write(const Record& root);

} // namespace velmo::nrbf
