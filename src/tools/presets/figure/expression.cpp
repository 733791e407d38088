/*
 * Lists the expressions as departures from a resting face, in metres and shares. Expressive in the
 * figure's code poses the face with each entry and stores the result as a morph at the same index,
 * so the order here is the order of the morphs. Numbers that an entry leaves out stay at rest.
 */
#include "tools/presets/figure/expression.h"

namespace velmo::presets {

namespace {

// Builds a pose whose eyes do the same thing and look straight ahead. One EyePose serves both,
// because slant is measured from the nose and the right eye is a mirrored left one.
FacePose Face(EyePose eyes, float innerBrow, float outerBrow, MouthPose mouth = {})
{
    return {eyes, eyes, {}, innerBrow, outerBrow, mouth};
}

} // namespace

// Morphs add up: "A" lowers the lip by 0.017 and "Joy" by 0.0105, together 0.0275. A negative
// droop or squint opens the eye, so "Surprised" raises the upper lid to 1.2 times its height.
std::vector<Expression> Expressions()
{
    // Feelings open the mouth only a little, which leaves room for a vowel on top.
    return {
        {"Neutral", "neutral", {.mouth = {.smile = 0.0004F}}},
        {"A", "a", {.mouth = {.widen = 0.001F, .upper = 0.005F, .lower = 0.017F, .smile = -0.0015F, .teeth = 0.0034F}}},
        {"I", "i", {.mouth = {.widen = 0.007F, .upper = 0.002F, .lower = 0.005F, .smile = -0.001F, .teeth = 0.0056F}}},
        {"U", "u", {.mouth = {.widen = -0.009F, .upper = 0.0035F, .lower = 0.0055F, .smile = -0.0042F}}},
        {"E", "e", {.mouth = {.widen = 0.005F, .upper = 0.004F, .lower = 0.009F, .smile = -0.0025F, .teeth = 0.0036F}}},
        {"O", "o", {.mouth = {.widen = -0.005F, .upper = 0.006F, .lower = 0.014F, .smile = -0.0042F}}},
        {"Blink", "blink", Face({.blink = 1}, -0.001F, -0.001F)},
        {"Blink_L", "blink_l", {.leftEye = {.blink = 1}}},
        {"Blink_R", "blink_r", {.rightEye = {.blink = 1}}},
        {"Joy", "joy",
         Face({.beam = 1}, 0.003F, 0.002F, {.widen = 0.005F, .lower = 0.0105F, .smile = 0.002F, .teeth = 0.002F})},
        {"Angry", "angry",
         Face({.droop = 0.2F, .squint = 0.1F, .slant = 0.005F}, -0.011F, 0.004F,
              {.widen = -0.001F, .smile = -0.0095F})},
        {"Sorrow", "sorrow",
         Face({.droop = 0.22F, .slant = -0.004F}, 0.007F, -0.007F, {.widen = -0.002F, .smile = -0.0095F})},
        {"Fun", "fun", Face({.droop = 0.06F, .squint = 0.46F}, 0.0035F, 0.0025F, {.widen = 0.008F, .smile = 0.0065F})},
        {"LookUp", "lookup", {.gaze = {0, 0.005F}}},
        {"LookDown", "lookdown", {.gaze = {0, -0.005F}}},
        {"LookLeft", "lookleft", {.gaze = {0.007F, 0}}},
        {"LookRight", "lookright", {.gaze = {-0.007F, 0}}},
        {"Surprised", "unknown",
         Face({.droop = -0.2F, .squint = -0.1F, .irisScale = 0.8F}, 0.009F, 0.007F,
              {.widen = -0.0025F, .upper = 0.0035F, .lower = 0.009F, .smile = -0.0055F})},
        {"Brows up", "unknown", Face({}, 0.008F, 0.006F)},
        {"Brows down", "unknown", Face({}, -0.006F, -0.002F)},
    };
}

} // namespace velmo::presets
