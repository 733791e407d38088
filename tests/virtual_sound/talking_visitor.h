#pragma once

#include "programs/local_server.h"
#include "virtual_sound/virtual_sound_card.h"

namespace velmo::test {

/// Starts a visitor on the card's devices for that account. It enters the room and stays.
inline std::unique_ptr<Program> VisitWithVoice(const LocalServer& server, const VirtualSoundCard& card,
                                               const std::string& account, std::vector<std::string> environment = {})
{
    std::ranges::copy(card.Environment(account), std::back_inserter(environment));
    return server.Visit(
        account,
        {"--nickname", account, "--stay", "3600", "--size", "800x450", "--microphone", card.Microphone(account)},
        std::move(environment));
}

} // namespace velmo::test
