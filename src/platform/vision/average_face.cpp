#include "platform/vision/average_face.h"

namespace velmo::vision {

namespace {

struct Point {
    int right, left;
    /// Where the right one lies in the face box.
    Vector2 inBox;
    /// Centimetres in front of the eyes' outer corners.
    float depth;
    float rigidity;
};

constexpr Point Points[] = {
    // Jaw
    {0, 16, {0.029F, 0.322F}, -5.5F, 0.5F},
    {1, 15, {0.033F, 0.446F}, -5.4F, 0.5F},
    {2, 14, {0.046F, 0.570F}, -5.2F, 0.5F},
    {3, 13, {0.072F, 0.692F}, -4.7F, 0.4F},
    {4, 12, {0.120F, 0.805F}, -3.9F, 0.3F},
    {5, 11, {0.195F, 0.903F}, -2.7F, 0.2F},
    {6, 10, {0.286F, 0.985F}, -1.2F, 0.15F},
    {7, 9, {0.386F, 1.050F}, 0.3F, 0.15F},
    {8, 8, {0.500F, 1.070F}, 0.9F, 0.15F},
    // Brows
    {17, 26, {0.119F, 0.231F}, -0.3F, 0.2F},
    {18, 25, {0.178F, 0.178F}, 0.5F, 0.2F},
    {19, 24, {0.260F, 0.163F}, 1.1F, 0.2F},
    {20, 23, {0.345F, 0.175F}, 1.5F, 0.2F},
    {21, 22, {0.425F, 0.208F}, 1.7F, 0.2F},
    // Nose
    {27, 27, {0.500F, 0.306F}, 1.6F, 1},
    {28, 28, {0.500F, 0.386F}, 2.2F, 1},
    {29, 29, {0.500F, 0.465F}, 2.8F, 1},
    {30, 30, {0.500F, 0.547F}, 3.4F, 1},
    {31, 35, {0.405F, 0.602F}, 1.6F, 1},
    {32, 34, {0.450F, 0.619F}, 1.9F, 1},
    {33, 33, {0.500F, 0.634F}, 2.1F, 1},
    // Eyes
    {36, 45, {0.214F, 0.316F}, 0.0F, 1},
    {37, 44, {0.265F, 0.286F}, 0.5F, 0},
    {38, 43, {0.326F, 0.287F}, 0.6F, 0},
    {39, 42, {0.379F, 0.328F}, 0.4F, 1},
    {40, 47, {0.322F, 0.338F}, 0.5F, 0.5F},
    {41, 46, {0.261F, 0.337F}, 0.4F, 0.5F},
    // Lips, outside
    {48, 54, {0.317F, 0.751F}, 0.0F, 0.15F},
    {49, 53, {0.384F, 0.724F}, 1.4F, 0.2F},
    {50, 52, {0.453F, 0.710F}, 1.9F, 0.3F},
    {51, 51, {0.500F, 0.722F}, 2.0F, 0.3F},
    {57, 57, {0.500F, 0.852F}, 1.8F, 0},
    {58, 56, {0.448F, 0.846F}, 1.7F, 0},
    {59, 55, {0.382F, 0.817F}, 1.3F, 0},
    // Lips, inside
    {60, 64, {0.345F, 0.755F}, 0.2F, 0},
    {61, 63, {0.452F, 0.750F}, 1.6F, 0},
    {62, 62, {0.500F, 0.755F}, 1.7F, 0},
    {66, 66, {0.500F, 0.792F}, 1.7F, 0},
    {67, 65, {0.451F, 0.786F}, 1.6F, 0},
};

constexpr float BoxDecimetres = 1.57F;
/// The middle of the head, about which it turns: in the face box, and centimetres behind the eyes.
constexpr Vector2 MiddleInBox{0.5F, 0.6F};
constexpr float MiddleDepth = 7;

/// One value per landmark, from the row that holds it and its place in the face box.
template <class Value>
constexpr auto Tabulate(Value value)
{
    std::array<decltype(value(Point{}, Vector2{})), LandmarkCount> table{};
    for (const Point& point : Points) {
        table[point.right] = value(point, point.inBox);
        table[point.left] = value(point, Vector2{1 - point.inBox.x, point.inBox.y});
    }
    return table;
}

} // namespace

const FaceShape& AverageFace()
{
    static constexpr FaceShape shape = Tabulate([](const Point& point, Vector2 inBox) {
        const Vector2 flat = (MiddleInBox - inBox) * BoxDecimetres;
        return Vector3{flat.x, flat.y, (point.depth + MiddleDepth) / 10};
    });
    return shape;
}

const std::array<float, LandmarkCount>& Rigidity()
{
    static constexpr auto rigidity = Tabulate([](const Point& point, Vector2) { return point.rigidity; });
    return rigidity;
}

Window FaceBox(const Landmarks& landmarks)
{
    static constexpr Landmarks average = Tabulate([](const Point&, Vector2 inBox) { return inBox; });
    return FitWindow(average, landmarks);
}

} // namespace velmo::vision
