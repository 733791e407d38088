#pragma once

#include "soak/scenario/ledger.h"

namespace velmo::test {

/// A person at one application, who acts only through its controls.
class User : public Referable {
public:
    User(Simulation& simulation, Ledger& ledger, std::string account, std::string scene);

    const std::string account;

    SimulatedApp& App() const { return *app_; }
    /// Null outside a room.
    const Stay* CurrentStay() const { return stay_; }

    /// Outside a room: takes the next step towards it.
    void Approach();
    /// In a room: writes a line, now and then a private one, and gives its text.
    std::string Chat();
    void Emote();
    void Leave();

    void CloseWindow();
    /// The process ends without a word and is started again. A machine that `vanishes` does not even reset its links.
    void Crash(bool vanishes);
    /// Starts the application again if it has ended, and throws if an error has escaped inside it.
    void Supervise();

private:
    void Launch();
    std::string ChooseRecipient();

    Simulation& simulation_;
    Ledger& ledger_;
    AppSetup setup_;
    SimulatedApp* app_ = nullptr;
    Stay* stay_ = nullptr;
};

} // namespace velmo::test
