#pragma once

#include "platform/base/bytes.h"

#include <string>

namespace velmo {

/// One trained classifier as it is stored.
struct SVMModelRepresentation {
    std::string modelString;
    int cols = 0;
    int maxClasses = 0;
    std::vector<double> means;
    std::vector<double> sdevs;

    /// Throws `FormatError`. Whether the members fit each other is for the back-end to check.
    static SVMModelRepresentation Read(ByteView stream);
    Bytes Write() const;
};

} // namespace velmo
