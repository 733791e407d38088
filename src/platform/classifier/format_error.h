#pragma once

#include <stdexcept>

namespace velmo {

/// Bytes or text that are not what they should be. The message says what is wrong with them.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velmo
