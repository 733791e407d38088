/*
 * Seats the players again round the circle each time the network manager reports a changed player
 * count.
 */
#include "room/prototypes/circle_spawner.h"

#include "platform/base/log.h"
#include "platform/net/network_identity.h"

namespace velmo {

void CircleSpawner::Start()
{
    networkManager->OnPlayerCountChanged.Subscribe(this, &CircleSpawner::UpdatePlayerPositions);
}

void CircleSpawner::UpdatePlayerPositions()
{
    const auto connections = networkManager->Connections();
    log::Info("プレイヤーの再配置 playerCount={}", connections.size());
    int seat = 0;
    for (const Handle<NetworkConnection>& connection : connections) {
        if (!connection->Player())
            continue;
        // With four connections that all have players, the seats lie at 0, 90, 180 and 270
        // degrees.
        const float angle = 360 * static_cast<float>(seat++) / static_cast<float>(connections.size());
        const Vector3 position = Quaternion::FromAxisAngle(UpAxis, angle) * ForwardAxis * radius;
        Transform& player = connection->Player()->GetTransform();
        player.SetPosition(position);
        // The circle's centre is the origin, so the negated position points from the player to the
        // centre.
        player.SetRotation(Quaternion::LookRotation(-position));
    }
}

} // namespace velmo
