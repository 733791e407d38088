/*
 * Ends the process on a broken promise, and cuts an input into messages at a mark or puts them
 * together with it.
 */
#include "fuzz/support/target.h"

#include "platform/base/format.h"
#include "platform/base/log.h"

#include <cstdlib>

namespace velmo::fuzz {

namespace {

constexpr std::string_view Mark = "\n--\n";

} // namespace

void Require(bool condition, std::string_view promise)
{
    if (condition)
        return;
    log::WriteToStandardError(log::Level::Error, Format("Broken promise: {}", promise));
    std::abort();
}

std::vector<ByteView> Split(ByteView input)
{
    std::vector<ByteView> pieces;
    // "a\n--\nb" gives "a" and "b". An empty input gives one empty piece, so the result is never
    // empty.
    for (std::size_t end = AsText(input).find(Mark); end != std::string_view::npos; end = AsText(input).find(Mark)) {
        pieces.push_back(input.first(end));
        input = input.subspan(end + Mark.size());
    }
    pieces.push_back(input);
    return pieces;
}

Bytes Join(const std::vector<Bytes>& pieces)
{
    std::string input;
    // The address tells which piece is the first and needs no mark, even if a later one has the
    // same bytes.
    for (const Bytes& piece : pieces)
        input.append(&piece == pieces.data() ? "" : Mark).append(AsText(piece));
    return ToBytes(input);
}

Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace velmo::fuzz
