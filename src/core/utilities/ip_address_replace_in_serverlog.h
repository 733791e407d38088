#pragma once

#include "platform/scene/component.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace velmo {

/// Replaces every four groups of one to three digits, joined by dots and standing between word boundaries, by
/// "[IPADDRESS]". All other bytes stay as they are, in any encoding. Only ASCII letters, digits and the underscore
/// make words, so an address is found inside Japanese text too.
std::string MaskAddresses(std::string_view text);

/// Masks the IPv4 addresses in a log that is to be shared.
class IpAddressReplaceInServerlog : public Component {
public:
    std::string filepath;

    /// Writes the masked copy beside the file (server.log gives server_IpReplaced.log) and tells `console` how it
    /// went. False when it failed.
    bool Process(std::ostream& console) const;
};

} // namespace velmo
