#include "tracking/mobile/mesh_messages.h"

#include <charconv>

namespace velmo {

namespace {

/// Far beyond any picture, and small enough for products of coordinates to stay finite.
constexpr float MaxCoordinate = 1e9F;

/// Removes the text up to the first `separator`, and that too, and gives it. All of the text if there is none.
std::string_view TakeUntil(std::string_view& text, std::string_view separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

bool ReadNumber(std::string_view text, float& number)
{
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::abs(number) <= MaxCoordinate;
}

} // namespace

std::optional<MeshLandmarks> ParseLandmarks(std::string_view text)
{
    if (!text.ends_with(':'))
        return std::nullopt;
    MeshLandmarks landmarks;
    for (Vector3& landmark : landmarks) {
        std::string_view entry = TakeUntil(text, ":");
        for (float* number : {&landmark.x, &landmark.y, &landmark.z}) {
            if (!ReadNumber(TakeUntil(entry, ","), *number))
                return std::nullopt;
        }
    }
    return text.empty() ? std::optional(landmarks) : std::nullopt;
}

std::optional<FaceRectangle> ParseFaceRectangle(std::string_view text)
{
    TakeUntil(text, "(");
    if (text.find(')') == text.npos)
        return std::nullopt;
    text = TakeUntil(text, ")");

    FaceRectangle rectangle;
    if (!ReadNumber(TakeUntil(text, ","), rectangle.left) || !ReadNumber(TakeUntil(text, " - "), rectangle.top))
        return std::nullopt;
    TakeUntil(text, ",");
    return ReadNumber(text, rectangle.bottom) ? std::optional(rectangle) : std::nullopt;
}

} // namespace velmo
