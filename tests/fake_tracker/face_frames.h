#pragma once

#include "tracking/desktop/mienso_data.h"

namespace velmo::test {

/// A face at rest with open eyes that looks straight into the camera.
MiensoData RestingFace(double time = 1);

/// The same face with its head turned by these degrees: x down, y to its own right, z about its line of sight.
MiensoData TurnedFace(Vector3 degrees, double time = 1);

/// Moves both pupils; 1 is the edge of the eye, x to the face's own right and y up.
void SetPupils(MiensoData& face, Vector2 offset);

/// The datagram that the receiver reads as `face`.
Bytes EncodeFrame(const MiensoData& face);

} // namespace velmo::test
