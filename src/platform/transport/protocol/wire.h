#pragma once

#include "platform/base/bytes.h"

#include <concepts>
#include <stdexcept>
#include <string>

namespace velmo::transport {

/// The other side has sent something that the protocol does not allow.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds a message. Numbers are big-endian; a text is its 16-bit length and its bytes.
class WireWriter {
public:
    WireWriter& U8(std::uint8_t value) { return Number(value); }
    WireWriter& U16(std::uint16_t value) { return Number(value); }
    WireWriter& U32(std::uint32_t value) { return Number(value); }
    WireWriter& U64(std::uint64_t value) { return Number(value); }
    /// Throws `std::length_error` beyond 65,535 bytes.
    WireWriter& Text(std::string_view text);
    WireWriter& Raw(ByteView bytes);

    Bytes Take() { return std::move(bytes_); }

private:
    template <std::unsigned_integral T>
    WireWriter& Number(T value)
    {
        for (std::size_t i = sizeof(T); i-- > 0;)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }

    Bytes bytes_;
};

/// Takes a message apart. Throws `ProtocolError` rather than read past its end.
class WireReader {
public:
    explicit WireReader(ByteView bytes)
        : rest_(bytes)
    {
    }

    std::uint8_t U8() { return Number<std::uint8_t>(); }
    std::uint16_t U16() { return Number<std::uint16_t>(); }
    std::uint32_t U32() { return Number<std::uint32_t>(); }
    std::uint64_t U64() { return Number<std::uint64_t>(); }
    std::string Text() { return std::string(AsText(Raw(U16()))); }
    ByteView Raw(std::size_t size);
    ByteView Rest() { return Raw(rest_.size()); }

    /// Throws when bytes are left over.
    void End() const;

private:
    template <std::unsigned_integral T>
    T Number()
    {
        T value = 0;
        for (const std::uint8_t byte : Raw(sizeof(T)))
            value = static_cast<T>(value << 8 | byte);
        return value;
    }

    ByteView rest_;
};

} // namespace velmo::transport
