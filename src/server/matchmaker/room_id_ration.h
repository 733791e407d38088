#pragma once

#include "platform/transport/address.h"
#include "platform/transport/network.h"

#include <map>
#include <string_view>
#include <vector>

namespace velmo::server {

/// How many distinct room ids each address may ask about, so that no address can probe for the rooms that exist.
/// An id that an address asked about within `Memory` costs it nothing more.
///
/// A record holds at most `perAddress` ids, as 8 bytes of their digest, however long they are, and there are records
/// for `MaxAddresses` at most: one that cannot be had refuses the new ids of its address until older records have run
/// out. Whoever holds so many addresses can fill the list of matches as well.
class RoomIdRation {
public:
    /// An id is forgotten so long after an address last asked about it, unless it is renewed.
    static constexpr transport::Duration Memory = std::chrono::hours(1);
    /// Eight times the addresses that 4,000 rooms of four users would need in an hour.
    static constexpr std::size_t MaxAddresses = 131'072;

    explicit RoomIdRation(std::size_t perAddress);

    /// Whether `address` may ask about `roomId` now. If so, the id counts for it from now on.
    bool Admits(const transport::IpAddress& address, std::string_view roomId, transport::Time now);
    /// Whether `address` has asked about `roomId` and still may, which counts as asking again.
    bool Knows(const transport::IpAddress& address, std::string_view roomId, transport::Time now);
    /// Counts an id that the address has asked about as asked again, as for the room of a match created there.
    void Renew(const transport::IpAddress& address, std::string_view roomId, transport::Time now);
    /// Forgets the ids that nobody has asked about for `Memory`, and the records that are left empty.
    void Expire(transport::Time now);

private:
    struct Asked {
        std::uint64_t id = 0;
        transport::Time last{};
    };

    struct Record {
        std::vector<Asked> asked;
        /// Whether a refusal has been logged since the record was last below the ration.
        bool refusalLogged = false;
    };

    /// The id in the address's record, after forgetting those that have run out; null if it is not there.
    Asked* Find(const transport::IpAddress& address, std::uint64_t id, transport::Time now);
    static void Forget(Record& record, transport::Time now);

    std::size_t perAddress_;
    std::map<transport::IpAddress, Record> records_;
    bool fullnessLogged_ = false;
};

} // namespace velmo::server
