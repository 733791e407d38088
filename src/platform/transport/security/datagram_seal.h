#pragma once

#include "platform/base/bytes.h"

#include <bitset>
#include <memory>
#include <optional>

struct evp_cipher_ctx_st;

namespace velmo::transport {

class TlsSession;

enum class Side { Caller, Server };

/// The channel that a datagram claims to belong to, or nothing when it is too short or too long to be one of ours.
std::optional<std::uint32_t> ChannelOf(ByteView datagram);

/// Encrypts and authenticates datagrams with keys taken from a TLS connection, one for each direction.
class DatagramSeal {
public:
    struct Opened {
        Bytes content;
        /// No later datagram has arrived before it, so its source address is the one to answer to.
        bool newest = false;
    };

    DatagramSeal(const TlsSession& session, Side side, std::uint32_t channel);

    Bytes Seal(ByteView content);

    /// Gives nothing for a datagram that is forged, damaged, seen before or too old to tell.
    std::optional<Opened> Open(ByteView datagram);

private:
    static constexpr std::size_t ReplayWindow = 1024;

    bool IsFresh(std::uint64_t number) const;
    void Remember(std::uint64_t number);

    std::uint32_t channel_;
    std::shared_ptr<evp_cipher_ctx_st> sealing_;
    std::shared_ptr<evp_cipher_ctx_st> opening_;
    std::uint64_t lastSent_ = 0;
    std::uint64_t newest_ = 0;
    /// Bit n stands for the datagram numbered `newest_ - n`.
    std::bitset<ReplayWindow> seen_;
};

} // namespace velmo::transport
