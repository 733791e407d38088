#pragma once

#include "sounds/sounds.h"

#include <functional>
#include <optional>

namespace velmo::test {

/// How many seconds the packet sent at a given time takes; none if it is lost.
using LinkModel = std::function<std::optional<double>(double sentAt)>;

/// Loses packets at random, and delays each by up to `jitterSeconds`.
LinkModel RoughLink(double lossShare, double jitterSeconds, unsigned seed = 1);

/// Holds every packet between two times, and then lets them all go.
LinkModel StalledLink(double fromSeconds, double toSeconds);

/// What a listener's jitter buffer plays while `said` is coded and sent over `link`, and for one second after.
/// The listener's sound card runs `listenerSpeed` times as fast as the talker's.
Samples HearOver(const LinkModel& link, SampleView said, double listenerSpeed = 1);

/// How late a third of a second of `said`, from `atSeconds` on, comes in `heard`.
Likeness DelayAt(double atSeconds, SampleView said, SampleView heard);

struct RoomSound {
    Samples microphone;
    Samples cleaned;
};

/// Plays `far` through a loudspeaker whose sound reaches the microphone, with a room's reflections, after
/// `echoSeconds`, while `near` is said into that microphone.
RoomSound TalkOverLoudspeaker(SampleView far, SampleView near, double echoSeconds);

} // namespace velmo::test
