/*
 * Works out where a posed mesh's vertices stand: first the morph targets are added in the mesh's
 * own space, then the joints carry the result into the camera's space. Morphing must come first,
 * because the offsets are given relative to the unposed vertices.
 */
#include "platform/render/shot.h"

namespace velmo {

namespace {

Vertex Carry(const Affine& joint, const Vertex& vertex)
{
    return {joint.Point(vertex.position), joint.Direction(vertex.normal)};
}

void Add(Vertex& sum, const Vertex& part, float weight)
{
    sum.position += part.position * weight;
    sum.normal += part.normal * weight;
}

} // namespace

void PosedMesh::Deform(std::vector<Vertex>& vertices) const
{
    vertices = mesh->vertices;
    // Weights match targets by index, so there must be no more weights than the mesh has morph
    // targets.
    for (std::size_t target = 0; target < morphWeights.size(); ++target) {
        if (morphWeights[target] == 0)
            continue;
        for (const MorphTarget::Offset& offset : mesh->morphTargets[target].offsets)
            Add(vertices[offset.vertex], offset.change, morphWeights[target]);
    }

    const bool rigid = joints.size() == 1;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Influences& influences = mesh->influences[i];
        // Weights fall in order and add up to 1, so a second weight of 0 means that the first
        // joint carries the vertex alone and no blending is needed. A rigid mesh uses joint 0
        // whatever its influences say.
        if (rigid || influences.weights[1] == 0) {
            vertices[i] = Carry(joints[rigid ? 0 : influences.joints[0]], vertices[i]);
            continue;
        }
        Vertex sum;
        // Stops at the first weight of 0, as only zeros can follow: weights 0.75, 0.25, 0, 0 blend
        // two joints.
        for (std::size_t k = 0; k < influences.weights.size() && influences.weights[k] > 0; ++k)
            Add(sum, Carry(joints[influences.joints[k]], vertices[i]), influences.weights[k]);
        vertices[i] = sum;
    }
}

} // namespace velmo
