#pragma once

// What the face-mesh plug-in and the application agree on.
namespace velmo::face_mesh {

inline constexpr const char* PluginClass = "com.tarnwick.facedetection.FaceDetection";
/// The scene object that the plug-in's messages go to.
inline constexpr const char* ReceiverName = "FaceMeshReceiver";

inline constexpr int LandmarkCount = 468;
/// The edge of the square camera preview, in pixels.
inline constexpr int PreviewEdge = 256;

// Landmark numbers. Right and left are the user's own; the sides run from the temple down to the jaw.
inline constexpr int RightSide[] = {127, 234, 93, 132};
inline constexpr int LeftSide[] = {356, 454, 323, 361};
inline constexpr int RightCheek = 234;
inline constexpr int LeftCheek = 454;
inline constexpr int RightUpperLid = 159;
inline constexpr int RightLowerLid = 145;
inline constexpr int LeftUpperLid = 386;
inline constexpr int LeftLowerLid = 374;
inline constexpr int Nose = 4;
inline constexpr int UpperLip = 13;
inline constexpr int LowerLip = 14;

/// How steeply the line from the lower lids to the nose falls in a level head.
inline constexpr float NoseSlopeDegrees = 35;

} // namespace velmo::face_mesh
