#pragma once

#include "platform/base/callback.h"
#include "platform/net/match.h"
#include "platform/scene/component.h"
#include "platform/system/files.h"
#include "platform/transport/matchmaker_connection.h"

namespace velmo {

class NetworkManager;

/// Talks to the matchmaker for the network manager on the same object. Every callback runs exactly once, with a
/// later frame's input; a request made while the client is not ready fails.
class MatchmakingClient : public Component {
public:
    /// The keys that the client adds to a match that it creates.
    static constexpr auto ExternalAddressKey = "externalIP";
    static constexpr auto PortKey = "transportPort";
    static constexpr auto FingerprintKey = "hostFingerprint";

    using MatchCallback = Callback<bool, const Match&>;
    using ListCallback = Callback<bool, const MatchList&>;

    transport::ServerAccess matchmaker;
    bool connectOnStart = false;
    /// Where the proof of the last creation is kept from one run to the next, so that an application that ended or
    /// stood still without giving its match up can take the room id back at once. Only its owner may read the file,
    /// which is replaced whole at each creation. Empty keeps the proof in memory.
    Path claimFile;
    /// A working connection has broken, with the error's text. The current match has ended with it.
    Callback<const std::string&> onLostConnection;

    /// Ends when the attempt has; `IsReady` then tells the outcome.
    Routine Connect();
    void Disconnect();
    bool IsReady() const { return ready_; }
    /// The last attempt to connect was refused for our access key, which only the operator can mend. Cleared by the
    /// next attempt.
    bool IsAccessRefused() const { return accessRefused_; }
    /// Our address as the matchmaker sees it; empty until the first connection.
    const std::string& ExternalAddress() const { return externalAddress_; }

    /// The match that this peer created or joined.
    const std::optional<Match>& CurrentMatch() const { return current_; }

    /// While the host is starting, the request waits until it is known where clients can reach it. The data must
    /// name a room id (`transport::RoomIdKey`), which no other creator holds; a room id that this client's last match
    /// had is taken back from its lost connection.
    void CreateMatch(int capacity, MatchData data, MatchCallback callback = {});
    /// Pages count from 0. The filter names a room id, and a listed match holds every entry of it.
    void ListMatches(int page, int pageSize, const MatchData& filter, ListCallback callback);
    /// Binds the proof of each creation from now on to `claimant`, such as a user's id, and takes up the proof that
    /// `claimFile` keeps for it. A proof that was given to another claimant is never shown.
    void SetClaimant(const std::string& claimant);
    /// Whether this claimant created the match last, in this run or an earlier one, and can take its room id back.
    /// It may still be listed after the connection that created it, or the request that ended it, was lost.
    bool CreatedMatch(const Match& match) const;
    /// The callback gets the same match back, also on failure.
    void JoinMatch(const Match& match, MatchCallback callback = {});
    /// Keys of the current match that `data` does not name keep their values.
    void SetMatchData(const MatchData& data, MatchCallback callback = {});

    /// Both give up the current match, and also one that is still being created or joined: that request fails.
    void LeaveMatch();
    void DestroyMatch();

    /// Starts the network manager's client towards the match's creator. Throws as `NetworkManager::StartClient` does.
    void StartClient(const Match& match) const;

protected:
    void OnCreate() override;
    void Start() override;

private:
    using AnswerHandler = std::function<void(const transport::MatchmakerEvent&)>;
    using Request = std::function<transport::RequestId(transport::MatchmakerConnection&)>;
    using Undo = transport::RequestId (transport::MatchmakerConnection::*)(MatchId);

    Handle<NetworkManager> Manager() const;
    void Ask(const Request& request, AnswerHandler answer);
    /// The answer to a creation or a join of `match`, which `undo` takes back if it was given up meanwhile.
    AnswerHandler Adopt(Match match, Undo undo, MatchCallback callback);
    const transport::MatchTicket& TicketFor(const MatchData& data) const;
    void GiveUpMatch(Undo undo);
    void KeepClaim() const;
    void ReadKeptClaim();

    void Poll();
    void HandleEvent(const transport::MatchmakerEvent& event);

    std::unique_ptr<transport::MatchmakerConnection> connection_;
    bool ready_ = false;
    bool accessRefused_ = false;
    std::string externalAddress_;
    std::optional<Match> current_;
    /// The last match that this client created, which outlives the connection.
    struct Claim {
        std::string claimant;
        MatchId match = 0;
        std::string roomId;
        transport::MatchTicket ticket{};
    };
    std::optional<Claim> claim_;
    std::string claimant_;
    /// How often a match was given up; it tells an answer that nobody wants any more.
    int epoch_ = 0;
    std::map<transport::RequestId, AnswerHandler> awaited_;
    /// Work for the next frame's input.
    std::vector<std::function<void()>> deferred_;
};

} // namespace velmo
