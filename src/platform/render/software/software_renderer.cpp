/*
 * Draws a shot in tiles, spread over several threads. `Draw` builds the draw list, decodes the
 * textures, lists all triangles with the tiles they reach, sorts them into those tiles and has
 * each tile drawn by itself. Each step reads what the one before it stored in the members, so
 * their order is fixed. The parallel steps need no locks, because each task writes only to its own
 * slots, tiles or pixels.
 */
#include "platform/render/software/software_renderer.h"

#include "platform/render/software/parallel.h"
#include "platform/render/software/tile.h"

namespace velmo {

using namespace software;

namespace {

/// Enough for a helper's share to outweigh the cost of handing it over.
constexpr std::size_t TrianglesPerRun = 2048;

/// The first and the last tile that three coordinates reach, in a row of tiles that begins at `start`.
template <int TileSize>
std::pair<int, int> TilesBetween(float a, float b, float c, int start, int count)
{
    // Corners outside the covered part count for the nearest tile at its border. With tiles of 64
    // and a start of 10, the coordinate 150 lies in tile 140 / 64 = 2.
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
    parts_.clear();
    if (covered.Empty())
        return {};
    // Not cleared: the tiles overwrite the covered part, and the rest keeps what it held.
    pixels_.resize(static_cast<std::size_t>(width) * height);

    const int columns = (covered.Width() + Tile::Width - 1) / Tile::Width;
    const int rows = (covered.Height() + Tile::Height - 1) / Tile::Height;
    // Must come before `ListTriangles`, whose triangles keep pointers into `coats_`.
    PrepareCoats();
    ListTriangles(columns, rows);
    // Never shrinks, so the lists inside keep their memory from shot to shot; entries past
    // `columns * rows` are left over and not read.
    tiles_.resize(std::max(tiles_.size(), static_cast<std::size_t>(columns) * rows));
    ForEachInParallel(rows, [&](int row) { SortIntoTiles(row, columns); });
    parts_.resize(static_cast<std::size_t>(columns) * rows);
    ForEachInParallel(columns * rows, [&](int number) {
        const int left = covered.left + number % columns * Tile::Width;
        const int top = covered.top + number / columns * Tile::Height;
        const PixelRect area{left, top, std::min(left + Tile::Width, covered.right),
                             std::min(top + Tile::Height, covered.bottom)};
        // One for each thread, reused from tile to tile, since a tile needs its buffers only while
        // it is drawn.
        thread_local Tile tile;
        parts_[number] = tile.Draw(tiles_[number], area, pixels_.data(), width);
    });
    std::erase_if(parts_, [](const PixelRect& part) { return part.Empty(); });
    textures_.EndFrame();
    return covered;
}

Picture SoftwareRenderer::DrawPicture(const Shot& shot, int width, int height)
{
    const PixelRect drawn = Draw(shot, width, height);
    Picture picture{width, height, Bytes(sizeof(Pixel) * width * height)};
    // Only the drawn part is copied, as the rest of `pixels_` may come from an earlier picture.
    for (int y = drawn.top; y < drawn.bottom; ++y) {
        for (int i = y * width + drawn.left; i < y * width + drawn.right; ++i) {
            const Floats color = Unpack(pixels_[i]);
            // Undoes the premultiplied alpha: with alpha 128 the gain is about 1.99, and a red of
            // 64 becomes 128. The lower bound of 1 avoids a division by zero at clear pixels.
            const float gain = 255 / std::max(color[3], 1.0F);
            const Pixel straight = Pack(Min(color * Floats{gain, gain, gain, 1}, All(255.0F)));
            std::memcpy(&picture.rgba[i * sizeof(Pixel)], &straight, sizeof straight);
        }
    }
    return picture;
}

// Makes one coat for each batch, at the same index. It runs on the calling thread alone, so the
// texture cache is never asked by two threads at once.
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

// Cuts the batches into runs and gives each run its place first, so that the threads can fill the
// lists in any order and the triangles still end up in drawing order. A batch of 5000 triangles
// gives runs of 2048, 2048 and 904, at places 0, 2048 and 4096 if it is the first.
void SoftwareRenderer::ListTriangles(int columns, int rows)
{
    runs_.clear();
    std::size_t place = 0;
    for (std::size_t batch = 0; batch < list_.batches.size(); ++batch) {
        const std::size_t count = list_.batches[batch].indexCount / 3;
        for (std::size_t first = 0; first < count; first += TrianglesPerRun) {
            const std::size_t length = std::min(TrianglesPerRun, count - first);
            runs_.push_back({batch, list_.batches[batch].firstIndex + 3 * first, length, place});
            place += length;
        }
    }
    triangles_.resize(place);
    reaches_.resize(place);

    ForEachInParallel(static_cast<int>(runs_.size()), [&](int number) {
        const Run& run = runs_[number];
        const std::span indices = std::span(list_.indices).subspan(run.firstIndex, 3 * run.count);
        for (std::size_t i = 0; i < run.count; ++i) {
            const DrawList::Corner& a = list_.corners[indices[3 * i]];
            const DrawList::Corner& b = list_.corners[indices[3 * i + 1]];
            const DrawList::Corner& c = list_.corners[indices[3 * i + 2]];
            const auto [left, right] =
                TilesBetween<Tile::Width>(a.point.x, b.point.x, c.point.x, list_.covered.left, columns);
            const auto [top, bottom] =
                TilesBetween<Tile::Height>(a.point.y, b.point.y, c.point.y, list_.covered.top, rows);
            // Points to corners in `list_`, so it holds only until the next `Build`.
            triangles_[run.place + i] = {{&a, &b, &c}, &coats_[run.batch]};
            reaches_[run.place + i] = {left, right, top, bottom};
        }
    });
}

// Goes through all triangles for one row of tiles. That keeps the drawing order within each tile,
// which blending depends on, and lets rows be sorted at the same time without sharing a list.
void SoftwareRenderer::SortIntoTiles(int row, int columns)
{
    const std::span tiles = std::span(tiles_).subspan(static_cast<std::size_t>(row) * columns, columns);
    for (auto& tile : tiles)
        tile.clear();
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        const Reach reach = reaches_[i];
        if (reach.top > row || reach.bottom < row)
            continue;
        for (int column = reach.left; column <= reach.right; ++column)
            tiles[column].push_back(triangles_[i]);
    }
}

} // namespace velmo
