/*
 * Packs and unpacks whole buffers in memory by running zlib one output chunk at a time. Both
 * directions set up a stream over the input, leave its cleanup to a guard, and call `AppendChunk`
 * until zlib reports something other than `Z_OK`.
 */
#include "platform/classifier/gzip.h"

#include "platform/base/format.h"
#include "platform/classifier/format_error.h"

#include <limits>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace velmo {

namespace {

/// zlib picks the gzip container by 16 being added to the window size.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr std::size_t ChunkSize = 64 * 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// zlib counts input in a `uInt`, so the cast would cut off a larger size. The stream only points
// at the bytes of `input`, which must outlive it.
z_stream StreamOver(ByteView input)
{
    if (input.size() > std::numeric_limits<uInt>::max())
        throw FormatError("too much data for one gzip stream");
    return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

/// Lets `step` append at most one chunk to `output`, and returns its status.
int AppendChunk(z_stream& stream, int (*step)(z_stream*, int), int flush, Bytes& output)
{
    output.resize(output.size() + ChunkSize);
    // Resizing may move the buffer, so the output pointer is set anew on each call.
    stream.next_out = output.data() + output.size() - ChunkSize;
    stream.avail_out = ChunkSize;
    const int status = step(&stream, flush);
    // If 10 bytes were written, `avail_out` is 65,526 and that tail is dropped.
    output.resize(output.size() - stream.avail_out);
    return status;
}

} // namespace

Bytes Gzip(ByteView content)
{
    z_stream stream = StreamOver(content);
    // Measured values hardly compress, so trying harder only takes longer.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, deflateEnd);

    Bytes compressed;
    // `Z_OK` here means that the chunk filled up before the stream was finished.
    while (AppendChunk(stream, deflate, Z_FINISH, compressed) == Z_OK) { }
    return compressed;
}

Bytes Gunzip(ByteView compressed, std::size_t maxSize)
{
    z_stream stream = StreamOver(compressed);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);

    Bytes content;
    int status = Z_OK;
    while (status == Z_OK) {
        status = AppendChunk(stream, inflate, Z_NO_FLUSH, content);
        // Checked after each chunk, so the content passes the limit by at most one chunk.
        if (content.size() > maxSize)
            throw FormatError(Format("the gzip data unpacks to more than {} bytes", maxSize));
    }
    // zlib can make no progress: the input ran out before the end of the stream.
    if (status == Z_BUF_ERROR)
        throw FormatError("the gzip data is cut short");
    if (status != Z_STREAM_END)
        throw FormatError(Format("not gzip data, or damaged ({})", stream.msg ? stream.msg : zError(status)));
    return content;
}

} // namespace velmo
