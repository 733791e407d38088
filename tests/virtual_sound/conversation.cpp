/*
 * Puts two visitors with voice into one room and measures how speech from one reaches the other.
 * Phrases lays out the script in slots of two seconds, and both measuring functions rely on that
 * layout to find each phrase on the tape.
 */
#include "virtual_sound/conversation.h"

#include "sounds/simulated_call.h"

namespace velmo::test {

Conversation::Conversation(bool echoing)
{
    if (echoing)
        card.HoldMicrophoneToSpeaker("client1");
    counselor = VisitWithVoice(server, card, "counselor");
    client = VisitWithVoice(server, card, "client1");
    if (!counselor->WaitForOutput("entered") || !client->WaitForOutput("entered"))
        throw std::runtime_error("the visitors did not get into the room: " + counselor->Errors() + client->Errors());
    // The chimes and the voice start-up pass.
    card.Speak("counselor", Silence(2));
}

// One second of speech and one of silence put phrase n at second 2n. Even phrases are the woman's,
// odd ones the man's.
Samples Phrases(int count)
{
    Samples script;
    for (int phrase = 0; phrase < count; ++phrase)
        script = Join({script, Speech(1, phrase % 2 ? Talker::Man : Talker::Woman, phrase), Silence(1)});
    return script;
}

std::vector<double> PhraseDelays(const Tape& tape, const std::string& listener, int phraseCount)
{
    std::vector<double> delays;
    for (int phrase = 0; phrase < phraseCount; ++phrase) {
        for (int probe = 0; probe < ProbesPerPhrase; ++probe) {
            // Probe 2 of phrase 3 looks at second 6.66. Probes with too little likeness are left
            // out, so there may be fewer delays than probes.
            const Likeness heard = DelayAt(2 * phrase + 0.33 * probe, tape.mouth, tape.ears.at(listener));
            if (heard.correlation >= LeastCorrelation)
                delays.push_back(heard.delayMilliseconds);
        }
    }
    // Callers thus never get an empty list.
    if (delays.empty())
        throw std::runtime_error(listener + " heard nothing");
    return delays;
}

std::vector<double> PhraseLikenesses(const Tape& tape, const std::string& listener, int phraseCount)
{
    constexpr double LongestDelay = 0.3;
    std::vector<double> likenesses;
    for (int phrase = 0; phrase < phraseCount; ++phrase) {
        const SampleView said = Between(tape.mouth, 2 * phrase, 2 * phrase + 1);
        // The window is longer by the greatest delay allowed: phrase 2 is said from 4 to 5 and
        // sought from 4 to 5.3. Every phrase gives a value, however poor.
        const SampleView heard = Between(tape.ears.at(listener), 2 * phrase, 2 * phrase + 1 + LongestDelay);
        likenesses.push_back(Locate(said, heard).correlation);
    }
    return likenesses;
}

} // namespace velmo::test
