#pragma once

#include "platform/base/event.h"
#include "platform/net/remote_call.h"
#include "platform/system/files.h"

namespace velmo {

/// Sends each newcomer the host's background when that is a file of the counselor's own: the size, then the bytes in
/// slow chunks, then the end. A reception that does not add up to a picture is logged and leaves the old background.
class VelmoImageSharingManager : public NetworkComponent {
public:
    static constexpr int LargestTransfer = 64 * 1024 * 1024;

    /// What `StartImageSharingToAllPlayers` sends.
    Path originalImagePath;
    std::size_t bytesPerRpcCall = 9000;
    /// Seconds between two chunks.
    float callingRpcInterval = 0.1F;

    /// Progress is from 0 to 1. The id of a transfer is that of its connection.
    Event<const std::string&, float> OnImageSend;
    Event<float> OnImageReceived;

    /// Each goes to all clients, or to the connection that is given first.
    ClientCall<int> RpcStartImageBytes{this, &VelmoImageSharingManager::BeginReception};
    ClientCall<Bytes> RpcReceiveImageBytes{this, &VelmoImageSharingManager::ReceiveChunk};
    ClientCall<> RpcEndOfImageBytes{this, &VelmoImageSharingManager::EndReception};

    /// Host only. It reports no progress.
    void StartImageSharingToAllPlayers();

private:
    void Start() override;

    void SendImageToPlayer(NetworkConnection& connection);
    Routine SendImageBytesToPlayer(std::string id, Bytes bytes, Handle<NetworkConnection> connection);
    Routine SendImageBytesToAll(Bytes bytes);
    Bytes ChunkAt(ByteView bytes, std::size_t offset) const;

    void BeginReception(int totalBytes);
    void ReceiveChunk(const Bytes& chunk);
    void EndReception();
    void AbandonReception(std::string_view reason);

    Bytes receivedBytes;
    /// Empty unless a reception is under way.
    std::optional<std::size_t> totalReceiveBytes;
};

} // namespace velmo
