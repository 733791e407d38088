/*
 * Plays a counselor and four clients through one simulation, first with faults and then without,
 * and reports the first check that fails. RunSoak drives three phases in a fixed order:
 * RunWithFaults, Recover and CheckOutcome. Actions and faults are drawn from the simulation's own
 * random source, so an added, dropped or reordered draw gives a seed a different run. The users
 * write what happens into the shared ledger, and a broken rule travels up as an exception whose
 * text becomes the failure.
 */
#include "soak/scenario/soak.h"

#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "soak/scenario/user.h"

#include <set>

namespace velmo::test {

namespace {

constexpr int RoomLimit = 4;
/// The host's 3 s, and the few frames that this scenario steps without looking.
constexpr double LongestOverLimit = 3.3;
// The exception in Recover repeats this number in its text, so the two change together.
constexpr double LongestRecovery = 60;

class Scenario {
public:
    explicit Scenario(std::uint64_t seed)
        : simulation_(seed)
    {
        // The counselor has to come first: users_.front() is taken for the host in PlayersAtHost,
        // Recover and CheckOutcome.
        users_.emplace_back(simulation_, ledger_, "counselor", "desktop");
        for (int i = 1; i <= RoomLimit; ++i)
            users_.emplace_back(simulation_, ledger_, Format("client{}", i), i % 2 == 0 ? "mobile" : "desktop");
    }

    void RunWithFaults(double seconds)
    {
        while (Now() < seconds) {
            for (User& user : users_) {
                Act(user);
                DisturbLink(user);
            }
            DisturbServers();
            Step();
        }
    }

    /// Gives the seconds until each user had a line of their own come back from the room.
    double Recover()
    {
        const double start = Now();
        EndFaults();
        // A user may write several probes before one comes back, and a withdrawn one never does,
        // so all their texts are kept.
        std::map<const User*, std::set<std::string>> probes;
        std::set<const User*> served;
        while (served.size() < users_.size()) {
            if (Now() > start + LongestRecovery)
                throw std::runtime_error("not everyone could enter again within 60 s");
            for (User& user : users_) {
                const Stay* stay = user.CurrentStay();
                // Only the latest line heard is compared, so a probe that another line follows
                // within the same frame does not count, and a later one has to.
                if (stay && !stay->heard.empty() && probes[&user].contains(*stay->heard.back().Message))
                    served.insert(&user);
                // A served client who is out stays out and leaves the place to others. The
                // counselor goes back in even when served, because the others need a host.
                if (!Every(0.5) || (served.contains(&user) && &user != &users_.front() && !stay))
                    continue;
                // Once four are served and the room is full, the fifth can get in only if a served
                // client makes way.
                if (!stay)
                    user.Approach();
                else if (!served.contains(&user))
                    probes[&user].insert(user.Chat());
                else if (!stay->hosts && served.size() == RoomLimit && PlayersAtHost().size() >= RoomLimit)
                    user.Leave(); // Five do not fit at once.
            }
            Step();
        }
        return Now() - start;
    }

    void CheckOutcome()
    {
        // Whoever still hangs on a dead link has noticed by then.
        simulation_.Run(20);
        ledger_.CheckOrder();
        ledger_.CheckExitNotices();
        const Stay* host = users_.front().CurrentStay();
        if (!host || !host->hosts)
            throw std::runtime_error("the counselor lost the room after the faults had stopped");
        for (User& user : users_) {
            // Simulation::Run does not supervise the users, so an error from those 20 s is thrown
            // only here.
            user.Supervise();
            if (const Stay* stay = user.CurrentStay())
                ledger_.CheckComplete(*stay, *host);
        }
    }

    const Ledger& Records() const { return ledger_; }

private:
    double Now() const { return simulation_.clock->Elapsed(); }

    /// True on average once in so many seconds, when asked in every frame.
    bool Every(double seconds) { return simulation_.random.Between(0, 1) < Simulation::FrameTime / seconds; }

    transport::Duration UpTo(float seconds)
    {
        return std::chrono::round<transport::Duration>(
            std::chrono::duration<float>(simulation_.random.Between(0, seconds)));
    }

    void Act(User& user)
    {
        const Stay* stay = user.CurrentStay();
        // A counselor who came and went as often as the clients would leave them little time in the room.
        const double patience = &user == &users_.front() ? 4 : 1;
        // At most one of these happens per frame, and a later draw is made only when the earlier
        // ones miss. The counselor crashes once in 360 s on average instead of 90, so about one
        // run of 120 s in three sees it.
        if (Every(90 * patience))
            user.Crash(simulation_.random.Below(3) == 0);
        else if (Every(120 * patience))
            user.CloseWindow();
        else if (!stay && Every(0.3))
            user.Approach();
        else if (stay && Every(25 * patience))
            user.Leave();
        else if (stay && Every(0.5))
            user.Chat();
        else if (stay && Every(3))
            user.Emote();
    }

    void DisturbLink(const User& user)
    {
        // Looked up in each call, because a crash in Act has just replaced the application.
        MemoryNetwork& network = *user.App().network;
        // One stall in four is drawn from 0 to 20 s, and a quarter of those pass 15 s, so about
        // one in sixteen outlasts its link.
        if (Every(60)) {
            // Most stalls pass; some outlast the 15 s after which a link counts as dead.
            const transport::Duration duration = UpTo(simulation_.random.Below(4) == 0 ? 20 : 3);
            ledger_.Note(user.account, "stalls");
            network.Stall(duration);
        } else if (Every(15)) {
            network.SetLag(UpTo(simulation_.random.Below(2) == 0 ? 1 : 0.05F));
        } else if (Every(150)) {
            ledger_.Note(user.account, "loses its links");
            network.Break();
        }
    }

    void DisturbServers()
    {
        // The average wait depends on the state: 60 s up and 4 s down keep the matchmaker away for
        // about a sixteenth of the time.
        if (Every(matchmakerRuns_ ? 60 : 4)) {
            matchmakerRuns_ = !matchmakerRuns_;
            ledger_.Note("the matchmaker", matchmakerRuns_ ? "starts" : "stops");
            matchmakerRuns_ ? simulation_.servers.StartMatchmaker() : simulation_.servers.StopMatchmaker();
        }
        if (Every(relayRuns_ ? 120 : 3)) {
            relayRuns_ = !relayRuns_;
            ledger_.Note("the relay", relayRuns_ ? "starts" : "stops");
            relayRuns_ ? simulation_.servers.StartRelay() : simulation_.servers.StopRelay();
        }
    }

    // Stalls under way are not cut short, so what is left of them counts towards the recovery
    // time. The flags are not updated, so DisturbServers must not run after this.
    void EndFaults()
    {
        ledger_.Note("the faults", "stop");
        if (!matchmakerRuns_)
            simulation_.servers.StartMatchmaker();
        if (!relayRuns_)
            simulation_.servers.StartRelay();
        for (const User& user : users_)
            user.App().network->SetLag({});
    }

    /// In the order of their arrival.
    std::vector<Handle<NetworkConnection>> PlayersAtHost()
    {
        // The manager is found through a static Instance(), so the counselor's application has to
        // be entered first.
        users_.front().App().Enter();
        auto connections = VelmoNetworkManager::Instance()->Connections();
        // This must come before the sort, which reads the id of each connection's player.
        std::erase_if(connections,
                      [](const auto& connection) { return !connection->IsOpen() || !connection->Player(); });
        std::ranges::sort(connections, {}, [](const auto& connection) { return connection->Player()->Id(); });
        return connections;
    }

    void Step()
    {
        simulation_.Step();
        for (User& user : users_)
            user.Supervise();

        const auto players = PlayersAtHost();
        const double hostTime = users_.front().App().world.Time();
        // The first four to arrive may stay as long as they like. The fifth and later ones are
        // over the limit, and their time is measured on the host's own clock, like ConnectedAt.
        for (std::size_t i = RoomLimit; i < players.size(); ++i) {
            if (hostTime - players[i]->ConnectedAt() > LongestOverLimit)
                throw std::runtime_error("the room stayed over its limit");
        }
    }

    // Declared first and so destroyed last: the ledger and the users hold references to it.
    Simulation simulation_;
    Ledger ledger_{simulation_};
    // A deque does not move its elements when it grows, and the users subscribe to events with
    // their own address.
    std::deque<User> users_;
    bool matchmakerRuns_ = true;
    bool relayRuns_ = true;
};

} // namespace

SoakResult RunSoak(std::uint64_t seed, double faultySeconds)
{
    // Made outside the try block, so that the story and the count can still be read after a
    // failure.
    Scenario scenario(seed);
    SoakResult result;
    try {
        scenario.RunWithFaults(faultySeconds);
        result.recoverySeconds = scenario.Recover();
        scenario.CheckOutcome();
    } catch (const std::exception& error) {
        result.failure = Format("seed {}: {}", seed, error.what());
    }
    result.story = scenario.Records().story;
    result.linesHeard = scenario.Records().linesHeard;
    return result;
}

} // namespace velmo::test
