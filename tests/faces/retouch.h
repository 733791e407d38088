#pragma once

#include "platform/vision/gray_image.h"
#include "platform/vision/landmarks.h"

// No package holds a face that blinks or gapes on cue, so the portrait is made to. Right and left are her own.
namespace velmo::test {

using vision::GrayImage;

/// Pulls the upper lid, lashes and all, down onto the lower.
GrayImage CloseEye(GrayImage portrait, vision::Side side);
/// Drops the jaw by two centimetres.
GrayImage OpenMouth(const GrayImage& portrait);
/// These move a part of the face by so many pixels; the portrait has about 20 to the centimetre.
GrayImage RaiseBrows(GrayImage portrait, float pixels);
GrayImage MoveMouthCorners(GrayImage portrait, float outwards, float up);
GrayImage LookRight(GrayImage portrait, float pixels);

/// Scales and turns (clockwise, in degrees) about the picture's middle, which then lies `shift` away.
GrayImage Move(const GrayImage& image, Vector2 shift, float scale = 1, float degrees = 0);

/// Adds a sensor's noise with a standard deviation of 5 levels.
GrayImage AddNoise(GrayImage image, unsigned seed);

} // namespace velmo::test
