/*
 * Carries an image file from the host to clients in small remote calls and rebuilds it there. On
 * the host a joining connection starts a transfer, which reads the shrunken file through a cache
 * and sends size, chunks and end. On the client these calls drive one reception, whose state is
 * the buffer and the announced total, and they must come in that order. A finished picture goes to
 * VelmoBackgroundManager; a failed check drops the reception.
 */
#include "room/sync/velmo_image_sharing_manager.h"

#include "room/connection/velmo_network_manager.h"
#include "room/sync/image_shrinking.h"
#include "room/sync/velmo_background_manager.h"

namespace velmo {

namespace {

/// A received picture stays in memory as pixels, so it is kept no larger than a screen can show.
constexpr int LongestShownEdge = 2560;

// The whole must not be zero. The send loops do not run for empty data, and ReceiveChunk gets here
// only with a chunk that fits the total.
float Share(std::size_t part, std::size_t whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Shrinking holds up the host's frames, and every player object sends the same file to every newcomer.
struct LastSent {
    // Path and write time together are the key, so a file that was edited in place is read again.
    std::pair<Path, std::filesystem::file_time_type> file;
    Bytes bytes;
};

std::optional<Bytes> ReadForSending(const Path& path)
{
    try {
        auto& last = World::Current().State<LastSent>();
        // If reading or shrinking throws, the assignment does not happen and the earlier entry
        // stays intact.
        if (const std::pair file(path, std::filesystem::last_write_time(path)); file != last.file)
            last = {file, ResizeImageToMaxSize(ReadFile(path))};
        // A copy, because the cached bytes serve the next newcomer as well.
        return last.bytes;
    } catch (const std::runtime_error& error) {
        log::Error("The background was not sent: {}", error.what());
        return std::nullopt;
    }
}

void LogSending(std::size_t offset, std::size_t total, std::string_view receiver)
{
    log::Info("Sending image bytes {}/{} ({:.0f}%) to {}", offset, total, 100 * Share(offset, total), receiver);
}

} // namespace

void VelmoImageSharingManager::Start()
{
    VelmoNetworkManager::Instance()->OnNewPlayerJoined.Subscribe(this, &VelmoImageSharingManager::SendImageToPlayer);
}

void VelmoImageSharingManager::SendImageToPlayer(NetworkConnection& connection)
{
    const VelmoBackgroundManager& backgrounds = *VelmoBackgroundManager::Instance();
    if (!IsServer() || !backgrounds.UsingLocalFile())
        return;
    const std::optional<Path> path = backgrounds.GetCurrentLocalFilePath();
    if (std::optional<Bytes> bytes = path ? ReadForSending(*path) : std::nullopt)
        StartTask(SendImageBytesToPlayer(std::to_string(connection.Id()), std::move(*bytes), connection));
}

// The id and the bytes are taken by value: the coroutine outlives the caller's locals once it is
// suspended.
Routine VelmoImageSharingManager::SendImageBytesToPlayer(std::string id, Bytes bytes,
                                                         Handle<NetworkConnection> connection)
{
    RpcStartImageBytes(connection, static_cast<int>(bytes.size()));
    for (std::size_t offset = 0; offset < bytes.size(); offset += bytesPerRpcCall) {
        // Reports what was sent before this chunk. For 20000 bytes in chunks of 9000 that is 0,
        // 0.45 and 0.9; the final 1 follows after the loop.
        OnImageSend.Raise(id, Share(offset, bytes.size()));
        LogSending(offset, bytes.size(), "connection " + id);
        RpcReceiveImageBytes(connection, ChunkAt(bytes, offset));
        // Paces the transfer: 9000 bytes every 0.1 s is at most about 90 kB per second.
        co_await Seconds(callingRpcInterval);
    }
    OnImageSend.Raise(id, 1);
    RpcEndOfImageBytes(connection);
}

void VelmoImageSharingManager::StartImageSharingToAllPlayers()
{
    log::Info("StartImageSharingToAllPlayers path={}", originalImagePath.string());
    if (std::optional<Bytes> bytes = ReadForSending(originalImagePath))
        StartRoutine(SendImageBytesToAll(std::move(*bytes)));
}

Routine VelmoImageSharingManager::SendImageBytesToAll(Bytes bytes)
{
    RpcStartImageBytes(static_cast<int>(bytes.size()));
    for (std::size_t offset = 0; offset < bytes.size(); offset += bytesPerRpcCall) {
        LogSending(offset, bytes.size(), "all");
        RpcReceiveImageBytes(ChunkAt(bytes, offset));
        co_await Seconds(callingRpcInterval);
    }
    RpcEndOfImageBytes();
}

Bytes VelmoImageSharingManager::ChunkAt(ByteView bytes, std::size_t offset) const
{
    // The last chunk is shorter: at offset 18000 of 20000 it has 2000 bytes. The offset must not
    // lie beyond the end.
    const ByteView chunk = bytes.subspan(offset, std::min(bytesPerRpcCall, bytes.size() - offset));
    return {chunk.begin(), chunk.end()};
}

void VelmoImageSharingManager::BeginReception(int totalBytes)
{
    // Checked as a signed number, since a negative one would turn into a huge size when stored as
    // std::size_t. A refusal also ends a reception already under way.
    if (totalBytes < 0 || totalBytes > LargestTransfer)
        return AbandonReception("its size is out of range");
    receivedBytes.clear();
    totalReceiveBytes = totalBytes;
}

void VelmoImageSharingManager::ReceiveChunk(const Bytes& chunk)
{
    // Chunks that follow a refusal, or come without a start, are dropped here.
    if (!totalReceiveBytes || chunk.empty())
        return;
    // Tested before appending, so the buffer never outgrows the announced size.
    if (receivedBytes.size() + chunk.size() > *totalReceiveBytes)
        return AbandonReception("more bytes came than were announced");
    receivedBytes.insert(receivedBytes.end(), chunk.begin(), chunk.end());
    const float receiveProgress = Share(receivedBytes.size(), *totalReceiveBytes);
    log::Info("Receiving image bytes: {:.0f}%", 100 * receiveProgress);
    OnImageReceived.Raise(receiveProgress);
}

void VelmoImageSharingManager::EndReception()
{
    log::Info("EndOfImageBytes");
    if (!totalReceiveBytes)
        return;
    // Too many bytes were already refused in ReceiveChunk, so only a shortfall is left to test.
    if (receivedBytes.size() < *totalReceiveBytes)
        return AbandonReception("fewer bytes came than were announced");
    std::optional<Picture> picture = DecodePicture(std::exchange(receivedBytes, {}), LongestShownEdge);
    if (!picture)
        return AbandonReception("it is no picture that can be decoded");
    // The reception is closed before the listeners of the background change run.
    totalReceiveBytes.reset();
    // The sprite overload leaves the chosen index as it was.
    VelmoBackgroundManager::Instance()->UpdateBackground(Sprite::FromPicture(std::move(*picture)));
    // The last chunk has already reported 1; this one comes after the picture has been handed
    // over.
    OnImageReceived.Raise(1);
}

void VelmoImageSharingManager::AbandonReception(std::string_view reason)
{
    log::Error("The host's background was refused: {}", reason);
    receivedBytes = Bytes();
    // Without a total, the remaining chunks and the end call of this transfer have no effect.
    totalReceiveBytes.reset();
}

} // namespace velmo
