/*
 * Turns a quality option into pixel sizes for two render textures. The option picks a row of a
 * factor table: the other avatars' texture depends on that row alone, the own view also on whether
 * the client is connected. A new option therefore resizes both, and a connection event only the
 * own view.
 */
#include "room/performance/velmo_mobile_performance_manager.h"

#include "platform/system/preference_store.h"
#include "room/connection/velmo_network_manager.h"

namespace velmo {

namespace {

constexpr int myselfResolution = 1024;
constexpr int otherAvatarResolutionWidth = 1280;
constexpr int otherAvatarResolutionheight = 720;

// `others` scales the 1280 by 720 view; the two own factors scale the edge of the 1024 square.
struct Factors {
    float others;
    float ownInRoom;
    float ownOutside;
};

/// By option.
constexpr std::array<Factors, 3> ResolutionFactors{{
    {1, 0.5F * 1.7F, 1.25F},
    {0.75F, 0.375F * 1.7F, 1},
    {0.6F, 0.25F * 1.7F, 0.75F},
}};

// The cast drops the fraction: `High` in a room gives 1024 * 0.85 = 870.4, so an edge of 870.
int Scaled(int pixels, float factor)
{
    return static_cast<int>(static_cast<float>(pixels) * factor);
}

PerformanceOptions OptionOf(int value)
{
    // The enumerators double as row indexes, so only 0 to 2 pass; -1 or 3 becomes `Middle` and
    // cannot overrun the table.
    const bool known = value >= 0 && value < std::ssize(ResolutionFactors);
    return known ? static_cast<PerformanceOptions>(value) : PerformanceOptions::Middle;
}

} // namespace

PerformanceOptions VelmoMobilePerformanceManager::StoredOption()
{
    return OptionOf(Preferences().GetInt(PerformanceOptionKey, static_cast<int>(PerformanceOptions::Middle)));
}

void VelmoMobilePerformanceManager::Start()
{
    VelmoNetworkManager& network = *VelmoNetworkManager::Instance();
    network.OnClientConnected.Subscribe(this, &VelmoMobilePerformanceManager::ChangeResolutionForOnJoinRoom);
    network.OnClientDisconnected.Subscribe(this, &VelmoMobilePerformanceManager::ChangeResolutionForBeforeJoinRoom);
    highButton->onClick.Subscribe(this, [this] { SetPerformanceOption(PerformanceOptions::High); });
    middleButton->onClick.Subscribe(this, [this] { SetPerformanceOption(PerformanceOptions::Middle); });
    lowBotton->onClick.Subscribe(this, [this] { SetPerformanceOption(PerformanceOptions::Low); });
    // Calls Apply directly, since SetPerformanceOption would skip a stored `Middle` as already
    // current and leave the textures unsized.
    Apply(StoredOption());
}

void VelmoMobilePerformanceManager::SetPerformanceOption(PerformanceOptions option)
{
    if (option != currentPerformance)
        Apply(option);
}

void VelmoMobilePerformanceManager::SetPerformanceOption(int value)
{
    SetPerformanceOption(OptionOf(value));
}

void VelmoMobilePerformanceManager::Apply(PerformanceOptions option)
{
    currentPerformance = option;
    const float factor = ResolutionFactors.at(static_cast<std::size_t>(option)).others;
    *mobileOtherAvatarRT = {Scaled(otherAvatarResolutionWidth, factor), Scaled(otherAvatarResolutionheight, factor)};
    ResizeOwnView();
    // At start this also replaces a stored number that is no option with `Middle`.
    Preferences().SetInt(PerformanceOptionKey, static_cast<int>(option));
}

void VelmoMobilePerformanceManager::ChangeResolutionForOnJoinRoom()
{
    isInRoom = true;
    ResizeOwnView();
}

void VelmoMobilePerformanceManager::ChangeResolutionForBeforeJoinRoom()
{
    isInRoom = false;
    ResizeOwnView();
}

void VelmoMobilePerformanceManager::ResizeOwnView() const
{
    const Factors& factors = ResolutionFactors.at(static_cast<std::size_t>(currentPerformance));
    const int edge = Scaled(myselfResolution, isInRoom ? factors.ownInRoom : factors.ownOutside);
    *mobileMyselfRT = {edge, edge};
}

} // namespace velmo
