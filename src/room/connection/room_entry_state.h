#pragma once

#include "platform/scene/scheduler.h"

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

/// Where the room controller stands, from the press of the enter button to the end of the visit. Each state holds
/// the routine and the timer that belong to it, so leaving a state stops them. docs/room-entry.md draws the moves.
namespace velmo::room_entry {

/// A started routine that lasts as long as the state that holds it. A routine that ends its own state runs on until
/// its next wait.
class OwnedRoutine {
public:
    OwnedRoutine() = default;

    explicit OwnedRoutine(RoutineHandle handle)
        : handle_(std::move(handle))
    {
    }

    OwnedRoutine(OwnedRoutine&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    {
    }

    OwnedRoutine& operator=(OwnedRoutine&& other) noexcept
    {
        if (this != &other) {
            handle_.Stop();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }

    OwnedRoutine(const OwnedRoutine&) = delete;
    OwnedRoutine& operator=(const OwnedRoutine&) = delete;

    ~OwnedRoutine() { handle_.Stop(); }

    bool IsRunning() const { return handle_.IsRunning(); }

private:
    RoutineHandle handle_;
};

/// No attempt: at start, after every end of one, and after the room has been left.
struct Idle {
    static constexpr std::string_view Name = "idle";
};

/// An attempt's first search of the matchmaker.
struct Searching {
    static constexpr std::string_view Name = "searching";
    OwnedRoutine search;
    /// Set when the entry panel was set up again, the connection dropped or a match creation failed. The search
    /// goes on, but no longer keeps a press of the enter button from starting another attempt.
    bool released = false;
};

/// The client has been started towards the host that the search found.
struct Connecting {
    static constexpr std::string_view Name = "connecting";
    /// Seconds until the client is tested once: if it is then neither connecting nor connected, the attempt ends.
    float _enteringRoomProcessTimer = 0;
    /// As for `Searching`. The timer still runs and can still end the attempt.
    bool released = false;
};

/// A client found no room and searches again until the counselor has made it. The waiting dialog is shown.
struct WaitingForRoom {
    static constexpr std::string_view Name = "waiting for the room";
    OwnedRoutine _tryingToJoinRoomCo;
    /// While the last search's client connects: the seconds until it is tested, as for `Connecting`.
    std::optional<float> connecting;
};

/// The counselor found no room and has started hosting; its own client connects next, normally at once.
struct StartingHost {
    static constexpr std::string_view Name = "starting the host";
};

/// The local client has connected and the entry steps run. A failure among them ends the attempt as an invalid room.
struct Entering {
    static constexpr std::string_view Name = "entering";
};

/// From the end of the entry steps to the leave steps after the disconnect.
struct InRoom {
    static constexpr std::string_view Name = "in the room";
    /// The host's refresh of its match, while it runs.
    OwnedRoutine _checkMatchExistenceAndRegisterCo;
    /// The counselor has been told that clients cannot find its room.
    bool warnedOfUnreachableRoom = false;
    /// The world's time of the first of the matchmaker's refusals to publish the room that followed each other.
    std::optional<double> refusedSince;
};

using RoomEntryState = std::variant<Idle, Searching, Connecting, WaitingForRoom, StartingHost, Entering, InRoom>;

inline std::string_view NameOf(const RoomEntryState& state)
{
    return std::visit([](const auto& current) { return current.Name; }, state);
}

} // namespace velmo::room_entry
