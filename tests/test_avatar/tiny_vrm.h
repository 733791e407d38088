#pragma once

#include "platform/base/bytes.h"

namespace velmo::test {

/// The JSON chunk of a VRM file with one triangle. It has the habits of real exporters: primitives that share their
/// vertices, -1 for "none", interleaved attributes, weights that do not add up, rubbish in unused joints, and a sparse
/// morph target without a buffer view.
extern const char* const TinyVrmDescription;
Bytes TinyVrmBinary();

/// Frames the two chunks as a binary glTF file.
Bytes MakeGlb(std::string_view description, ByteView binary);

} // namespace velmo::test
