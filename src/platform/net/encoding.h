#pragma once

#include "platform/base/bytes.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmo {

/// A peer has sent what no honest peer sends. Thrown while its message is handled, it ends that peer's connection.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text and arrays that keep "none" apart from "empty".
using NullableString = std::optional<std::string>;
template <class T>
using NullableArray = std::optional<std::vector<T>>;

/// The most bytes in one text or byte array, and the most elements in any other array.
inline constexpr std::size_t MaxEncodedLength = 64 * 1024;

/// The one wire form of `T`. A specialisation has `static void Write(NetworkWriter&, const T&)` and
/// `static T Read(NetworkReader&)`.
template <class T>
struct Encoding;

/// The base of a specialisation that is made of two functions.
template <auto Writer, auto Reader>
struct EncodedBy {
    static constexpr auto Write = Writer;
    static constexpr auto Read = Reader;
};

class NetworkWriter {
public:
    template <class... Values>
    void Write(const Values&... values)
    {
        (Encoding<Values>::Write(*this, values), ...);
    }

    template <class T>
    void WriteArray(const NullableArray<T>& array)
    {
        if (!array)
            return WriteLength(std::nullopt);
        WriteLength(array->size());
        for (const T& element : *array)
            Write(element);
    }

    void WriteVarint(std::uint64_t value);
    /// Throws `std::length_error` beyond `MaxEncodedLength`.
    void WriteLength(std::optional<std::size_t> length);
    void WriteRaw(ByteView bytes);

    const Bytes& Written() const { return bytes_; }

private:
    Bytes bytes_;
};

/// Reads bytes that came from outside. Whatever is cut short or out of range throws `ProtocolError`.
class NetworkReader {
public:
    explicit NetworkReader(ByteView bytes)
        : rest_(bytes)
    {
    }

    template <class T>
    T Read()
    {
        return Encoding<T>::Read(*this);
    }

    template <class T>
    NullableArray<T> ReadArray()
    {
        const std::optional<std::size_t> length = ReadLength();
        if (!length)
            return std::nullopt;
        std::vector<T> array(*length);
        for (T& element : array)
            element = Read<T>();
        return array;
    }

    std::uint64_t ReadVarint(std::uint64_t largest);
    /// Never more than the bytes that are left.
    std::optional<std::size_t> ReadLength();
    ByteView ReadRaw(std::size_t count);
    void ExpectEnd() const;

private:
    ByteView rest_;
};

template <>
struct Encoding<bool> {
    static void Write(NetworkWriter& writer, bool value) { writer.WriteVarint(value ? 1 : 0); }
    static bool Read(NetworkReader& reader) { return reader.ReadVarint(1) == 1; }
};

template <>
struct Encoding<std::uint8_t> {
    static void Write(NetworkWriter& writer, std::uint8_t value) { writer.WriteRaw({&value, 1}); }
    static std::uint8_t Read(NetworkReader& reader) { return reader.ReadRaw(1).front(); }
};

template <>
struct Encoding<std::uint32_t> {
    static void Write(NetworkWriter& writer, std::uint32_t value) { writer.WriteVarint(value); }
    static std::uint32_t Read(NetworkReader& reader);
};

template <>
struct Encoding<std::int32_t> {
    static void Write(NetworkWriter& writer, std::int32_t value);
    static std::int32_t Read(NetworkReader& reader);
};

/// Any bit pattern arrives, NaN and the infinities too.
template <>
struct Encoding<float> {
    static void Write(NetworkWriter& writer, float value);
    static float Read(NetworkReader& reader);
};

/// Only well-formed UTF-8 arrives.
template <>
struct Encoding<NullableString> {
    static void Write(NetworkWriter& writer, const NullableString& text);
    static NullableString Read(NetworkReader& reader);
};

template <>
struct Encoding<Bytes> {
    static void Write(NetworkWriter& writer, const Bytes& bytes);
    static Bytes Read(NetworkReader& reader);
};

} // namespace velmo
