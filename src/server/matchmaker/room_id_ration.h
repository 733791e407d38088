#pragma once

#include "platform/transport/address.h"
#include "platform/transport/network.h"
#include "platform/transport/security/digest.h"

#include <map>
#include <string_view>

namespace velmo::server {

/// How many distinct room ids each address may ask about, so that no address can probe for the rooms that exist.
/// An id that an address asked about within `Memory` costs it nothing more. Ids are kept as digests: a record of an
/// address holds at most `perAddress` of them, however long the ids are.
class RoomIdRation {
public:
    /// An id is forgotten so long after an address last asked about it, unless it is renewed.
    static constexpr transport::Duration Memory = std::chrono::hours(1);

    explicit RoomIdRation(std::size_t perAddress);

    /// Whether `address` may ask about `roomId` now. If so, the id counts for it from now on.
    bool Admits(const transport::IpAddress& address, std::string_view roomId, transport::Time now);
    /// Whether `address` has asked about `roomId` and still may, which counts as asking again.
    bool Knows(const transport::IpAddress& address, std::string_view roomId, transport::Time now);
    /// Counts an id that the address has asked about as asked again, as for the room of a match created there.
    void Renew(const transport::IpAddress& address, std::string_view roomId, transport::Time now);
    /// Forgets the ids that nobody has asked about for `Memory`.
    void Expire(transport::Time now);

private:
    struct Record {
        /// When each id was last asked about.
        std::map<transport::Sha256Digest, transport::Time> asked;
        /// Whether a refusal has been logged since the record was last below the ration.
        bool refusalLogged = false;
    };

    /// Finds the id in a record, forgetting those that have run out. Null without a record.
    transport::Time* Find(const transport::IpAddress& address, std::string_view roomId, transport::Time now);
    static void Forget(Record& record, transport::Time now);

    std::size_t perAddress_;
    std::map<transport::IpAddress, Record> records_;
};

} // namespace velmo::server
