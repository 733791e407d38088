/*
 * Binds a UDP socket, takes datagrams apart into frames on the receiving thread and keeps the
 * newest frame of each face for readers on other threads. The mutex guards just the list: frames
 * are immutable and shared, so a reader can go on using one after it has been replaced.
 */
#include "tracking/desktop/mienso.h"

namespace velmo {
namespace {

constexpr int BindAttempts = 10;

} // namespace

void Mienso::Start()
{
    if (!socket)
        BindSocket();
    if (!socket)
        return;
    // The callback captures `this`, so the receiver must be gone before this object is.
    socket->StartReceiving([this](ByteView datagram) { Receive(datagram); });
    listening = true;
}

void Mienso::BindSocket()
{
    auto& sockets = GetWorld().Service<UdpSockets>();
    for (int attempt = 0; attempt < BindAttempts; ++attempt) {
        socket = sockets.Bind(listenAddress, listenPort);
        if (socket)
            return;
        ++listenPort;
        log::Info("既にポートが使われているのでポートをずらしてQFTを起動{}", listenPort);
    }
    // The port has already moved past the last attempt: ten failures from 11573 leave 11583, and
    // the message names 11573 to 11582.
    log::Error("QFT : {}のポート{}から{}はどれも使えません。", listenAddress, listenPort - BindAttempts,
               listenPort - 1);
}

void Mienso::Update()
{
    // Restarts a bound socket that has stopped receiving, on the port it already holds. After a
    // failed bind there is no socket, so this does not try again each frame.
    if (socket && !socket->IsReceiving())
        Start();
}

void Mienso::EndReceiver()
{
    socket.reset();
    listening = false;
}

void Mienso::Receive(ByteView datagram)
{
    // A datagram may carry several faces: 3570 bytes are two frames of 1785.
    if (datagram.empty() || datagram.size() % MiensoData::packetFrameSize != 0)
        return;
    for (std::size_t offset = 0; offset < datagram.size(); offset += MiensoData::packetFrameSize) {
        // An unusable frame is skipped alone; its neighbours are still published, and the datagram
        // still counts as received.
        if (const auto data = MiensoData::readFromPacket(datagram, offset))
            Publish(std::make_shared<const MiensoData>(*data));
    }
    ++receivedPackets;
}

void Mienso::Publish(Frame frame)
{
    const std::scoped_lock lock(mutex_);
    // Removing the face's old frame and appending the new one keeps the list ordered by last
    // arrival, so the first entry is the face silent for longest. Removing it first also means
    // that a known face never pushes out another when the list is full.
    std::erase_if(trackingData, [&](const Frame& kept) { return kept->id == frame->id; });
    if (trackingData.size() == MaxFaces)
        trackingData.erase(trackingData.begin());
    trackingData.push_back(std::move(frame));
}

Mienso::Frame Mienso::GetMiensoData(int faceId) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find(trackingData, faceId, &MiensoData::id);
    return found != trackingData.end() ? *found : nullptr;
}

Mienso::Frame Mienso::GetFittingData(int faceId) const
{
    const Frame frame = GetMiensoData(faceId);
    return frame && frame->fit3DError <= maxFit3DError ? frame : nullptr;
}

std::vector<Mienso::Frame> Mienso::TrackingData() const
{
    const std::scoped_lock lock(mutex_);
    return trackingData;
}

} // namespace velmo
