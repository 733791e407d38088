#pragma once

#include "platform/classifier/nrbf_graph.h"

namespace velmo::nrbf {

/// Parses a stream into plain data; no class that it names is ever created. Memory and depth are bounded
/// whatever the stream declares. Throws `FormatError`.
Graph Read(ByteView stream);

} // namespace velmo::nrbf
