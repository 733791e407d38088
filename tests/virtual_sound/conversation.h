#pragma once

#include "virtual_sound/talking_visitor.h"

namespace velmo::test {

/// "counselor" and "client1" as real processes in one room, ready to talk.
struct Conversation {
    /// With `echoing`, the client's microphone hears nothing but the client's own speaker.
    explicit Conversation(bool echoing = false);

    LocalServer server;
    VirtualSoundCard card{{"counselor", "client1"}};
    std::unique_ptr<Program> counselor;
    std::unique_ptr<Program> client;
};

/// Below this, what is heard does not count as what was said.
inline constexpr double LeastCorrelation = 0.5;
inline constexpr int ProbesPerPhrase = 3;

/// Phrases of one second, each followed by a pause as long.
Samples Phrases(int count);

/// The milliseconds from mouth to ear at each probe where the listener heard the `Phrases`. Throws when there is none.
std::vector<double> PhraseDelays(const Tape& tape, const std::string& listener, int phraseCount);

/// How alike each of the `Phrases` is, as a whole and at one delay, to what the listener heard.
std::vector<double> PhraseLikenesses(const Tape& tape, const std::string& listener, int phraseCount);

} // namespace velmo::test
