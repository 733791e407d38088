#include "platform/render/software/software_renderer.h"

#include "platform/render/software/parallel.h"
#include "platform/render/software/tile.h"

namespace velmo {

using namespace software;

namespace {

/// The first and the last tile that three coordinates reach, in a row of tiles that begins at `start`.
template <int TileSize>
std::pair<int, int> TilesBetween(float a, float b, float c, int start, int count)
{
    const auto tileOf = [&](float value) {
        return std::clamp((static_cast<int>(value) - start) / TileSize, 0, count - 1);
    };
    return {tileOf(std::min({a, b, c})), tileOf(std::max({a, b, c}))};
}

} // namespace

PixelRect SoftwareRenderer::Draw(const Shot& shot, int width, int height)
{
    list_.Build(shot, width, height);
    const PixelRect covered = list_.covered;
    if (covered.Empty())
        return {};
    pixels_.resize(static_cast<std::size_t>(width) * height);

    const int columns = (covered.Width() + Tile::Width - 1) / Tile::Width;
    const int rows = (covered.Height() + Tile::Height - 1) / Tile::Height;
    PrepareCoats();
    SortIntoTiles(columns, rows);
    ForEachInParallel(columns * rows, [&](int number) {
        const int left = covered.left + number % columns * Tile::Width;
        const int top = covered.top + number / columns * Tile::Height;
        const PixelRect area{left, top, std::min(left + Tile::Width, covered.right),
                             std::min(top + Tile::Height, covered.bottom)};
        thread_local Tile tile;
        tile.Draw(tiles_[number], area, pixels_.data(), width);
    });
    textures_.EndFrame();
    return covered;
}

Picture SoftwareRenderer::DrawPicture(const Shot& shot, int width, int height)
{
    const PixelRect drawn = Draw(shot, width, height);
    Picture picture{width, height, Bytes(sizeof(Pixel) * width * height)};
    for (int y = drawn.top; y < drawn.bottom; ++y) {
        for (int i = y * width + drawn.left; i < y * width + drawn.right; ++i) {
            const Floats color = Unpack(pixels_[i]);
            const float gain = 255 / std::max(color[3], 1.0F);
            const Pixel straight = Pack(Min(color * Floats{gain, gain, gain, 1}, All(255.0F)));
            std::memcpy(&picture.rgba[i * sizeof(Pixel)], &straight, sizeof straight);
        }
    }
    return picture;
}

void SoftwareRenderer::PrepareCoats()
{
    const auto decode = [&](const Paint& paint) { return paint.texture ? &textures_.Get(paint.texture) : nullptr; };
    coats_.clear();
    for (const DrawList::Batch& batch : list_.batches) {
        const Material& material = *batch.material;
        coats_.push_back({&material, batch.tint, decode(material.lit), decode(material.shade),
                          material.Glows() ? decode(material.glow) : nullptr});
    }
}

void SoftwareRenderer::SortIntoTiles(int columns, int rows)
{
    tiles_.resize(std::max(tiles_.size(), static_cast<std::size_t>(columns) * rows));
    for (auto& tile : tiles_)
        tile.clear();

    for (std::size_t batch = 0; batch < list_.batches.size(); ++batch) {
        const auto indices =
            std::span(list_.indices).subspan(list_.batches[batch].firstIndex, list_.batches[batch].indexCount);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const DrawList::Corner& a = list_.corners[indices[i]];
            const DrawList::Corner& b = list_.corners[indices[i + 1]];
            const DrawList::Corner& c = list_.corners[indices[i + 2]];
            const auto [left, right] =
                TilesBetween<Tile::Width>(a.point.x, b.point.x, c.point.x, list_.covered.left, columns);
            const auto [top, bottom] =
                TilesBetween<Tile::Height>(a.point.y, b.point.y, c.point.y, list_.covered.top, rows);
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column)
                    tiles_[row * columns + column].push_back({{&a, &b, &c}, &coats_[batch]});
            }
        }
    }
}

} // namespace velmo
