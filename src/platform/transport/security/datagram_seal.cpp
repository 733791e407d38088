/*
 * Seals and opens datagrams with AES-256-GCM under keys exported from a finished TLS handshake. A
 * datagram is a 12-byte header, the ciphertext and a 16-byte tag. Seal numbers its datagrams
 * upwards and uses the header as the nonce. Open tests the size, the channel, the number and then
 * the tag, and records the number last.
 */
#include "platform/transport/security/datagram_seal.h"

#include "platform/transport/protocol/wire.h"
#include "platform/transport/security/openssl.h"
#include "platform/transport/security/tls_session.h"

#include <algorithm>

namespace velmo::transport {

namespace {

/// The channel and the datagram's number. Together they are the nonce, so neither can be changed unnoticed.
constexpr std::size_t HeaderSize = 12;
constexpr std::size_t TagSize = 16;
constexpr std::size_t KeySize = 32;
constexpr std::size_t MaxDatagramSize = 1200;

std::shared_ptr<EVP_CIPHER_CTX> MakeCipher(const TlsSession& session, bool fromCaller, bool sealing)
{
    std::array<std::uint8_t, KeySize> key{};
    session.ExportKey(fromCaller ? "EXPERIMENTAL velmo caller datagrams" : "EXPERIMENTAL velmo server datagrams", key);
    openssl::Owned<EVP_CIPHER_CTX> cipher(EVP_CIPHER_CTX_new());
    const bool made =
        cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nullptr, sealing);
    // The cipher has its own copy by now. The wiping comes before Require, which may throw.
    OPENSSL_cleanse(key.data(), key.size());
    openssl::Require(made, "cannot set up the datagram cipher");
    return cipher;
}

/// Runs `input` through the cipher in its own direction. When opening, it fails unless the tag is right.
bool Transform(EVP_CIPHER_CTX* cipher, ByteView header, ByteView input, std::uint8_t* output, std::uint8_t* expectedTag)
{
    int size = 0;
    // The nulls and the -1 keep the cipher, key and direction from MakeCipher, so only the nonce
    // is new. GCM reads 12 bytes of it by default, which is why callers may pass a whole datagram
    // as the header.
    return EVP_CipherInit_ex(cipher, nullptr, nullptr, nullptr, header.data(), -1)
        && (!expectedTag || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_SET_TAG, TagSize, expectedTag))
        && EVP_CipherUpdate(cipher, output, &size, input.data(), static_cast<int>(input.size()))
        && EVP_CipherFinal_ex(cipher, output + size, &size);
}

} // namespace

std::optional<std::uint32_t> ChannelOf(ByteView datagram)
{
    // At exactly 28 bytes there would be no content, so 29 to 1200 bytes pass.
    if (datagram.size() <= HeaderSize + TagSize || datagram.size() > MaxDatagramSize)
        return std::nullopt;
    return WireReader(datagram).U32();
}

// Each side seals with its own direction's key and opens with the other's. A session takes only
// one seal for a side and channel: a second would count from 1 again under the same key and repeat
// nonces.
DatagramSeal::DatagramSeal(const TlsSession& session, Side side, std::uint32_t channel)
    : channel_(channel)
    , sealing_(MakeCipher(session, side == Side::Caller, true))
    , opening_(MakeCipher(session, side != Side::Caller, false))
{
}

Bytes DatagramSeal::Seal(ByteView content)
{
    Bytes datagram = WireWriter().U32(channel_).U64(++lastSent_).Take();
    datagram.resize(HeaderSize + content.size() + TagSize);
    std::uint8_t* tag = &datagram[HeaderSize + content.size()];
    openssl::Require(Transform(sealing_.get(), datagram, content, &datagram[HeaderSize], nullptr)
                         && EVP_CIPHER_CTX_ctrl(sealing_.get(), EVP_CTRL_AEAD_GET_TAG, TagSize, tag),
                     "cannot seal a datagram");
    return datagram;
}

std::optional<DatagramSeal::Opened> DatagramSeal::Open(ByteView datagram)
{
    if (ChannelOf(datagram) != channel_)
        return std::nullopt;
    const std::uint64_t number = WireReader(datagram.subspan(sizeof channel_)).U64();
    if (!IsFresh(number))
        return std::nullopt;

    std::array<std::uint8_t, TagSize> tag{};
    std::ranges::copy(datagram.last(TagSize), tag.begin());
    const ByteView sealed = datagram.subspan(HeaderSize, datagram.size() - HeaderSize - TagSize);
    Opened opened{Bytes(sealed.size()), number > newest_};
    if (!Transform(opening_.get(), datagram, sealed, opened.content.data(), tag.data()))
        return std::nullopt;
    // Only once the tag has proved right, or a forged datagram with a huge number would move the
    // window on and shut out the genuine ones.
    Remember(number);
    return opened;
}

bool DatagramSeal::IsFresh(std::uint64_t number) const
{
    // With `newest_` at 2000, number 977 is 1023 behind and is looked up, while 976 is too old.
    // The first comparison also keeps the subtraction from wrapping around.
    return number > newest_ || (newest_ - number < ReplayWindow && !seen_[newest_ - number]);
}

void DatagramSeal::Remember(std::uint64_t number)
{
    if (number > newest_) {
        // Going from 5 to 8 shifts by 3, so the bit of number 5 moves from place 0 to place 3. A
        // jump of 1024 or more clears the set.
        seen_ <<= std::min<std::uint64_t>(number - newest_, ReplayWindow);
        newest_ = number;
    }
    seen_.set(newest_ - number);
}

} // namespace velmo::transport
