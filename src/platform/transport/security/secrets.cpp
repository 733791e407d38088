/*
 * Makes random keys, and compares and prints secret bytes.
 */
#include "platform/transport/security/secrets.h"

#include "platform/base/format.h"
#include "platform/transport/security/openssl.h"

#include <array>

#include <openssl/rand.h>

namespace velmo::transport {

void FillRandomly(std::span<std::uint8_t> bytes)
{
    openssl::Require(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1, "no random numbers");
}

std::string MakeAccessKey()
{
    // Becomes 64 hexadecimal digits, well within the accepted 16 to 256.
    std::array<std::uint8_t, 32> key{};
    FillRandomly(key);
    return ToHex(key);
}

bool SameSecret(ByteView a, ByteView b)
{
    // The lengths must be equal first, because the comparison reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(ByteView bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += Format("{:02x}", byte);
    return text;
}

} // namespace velmo::transport
