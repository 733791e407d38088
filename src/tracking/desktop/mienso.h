#pragma once

#include "platform/scene/one_per_world.h"
#include "platform/system/udp/udp_sockets.h"
#include "tracking/desktop/mienso_data.h"

#include <atomic>
#include <mutex>

namespace velmo {

/// Receives the face tracker's frames over UDP and keeps the latest one of each face.
class Mienso : public Component, public OnePerWorld<Mienso> {
public:
    /// A frame that is never changed again, or null.
    using Frame = std::shared_ptr<const MiensoData>;

    /// Beyond this, a new face takes the place of the one that has been silent for longest.
    static constexpr std::size_t MaxFaces = 16;

    std::string listenAddress = "127.0.0.1";
    /// Moves up while the port is taken, so that several applications can run on one machine.
    int listenPort = 11573;
    /// A frame whose `fit3DError` is greater is not to be used.
    float maxFit3DError = 100;

    /// Binds the socket and starts receiving, unless that has been done. When no port can be had, that is logged and
    /// `Listening` stays false. Throws for an address that is none.
    void Start() override;
    void EndReceiver();

    bool Listening() const { return listening; }
    void SetListening(bool value) { listening = value; }

    /// Null until a frame of that face has arrived. A face that is lost keeps its last frame.
    Frame GetMiensoData(int faceId) const;
    /// The same, but null also when the frame fits too badly to be used.
    Frame GetFittingData(int faceId) const;
    /// The latest frame of every face.
    std::vector<Frame> TrackingData() const;
    int ReceivedPackets() const { return receivedPackets; }

    /// Takes one datagram of whole frames and ignores any other. May be called on any thread.
    void Receive(ByteView datagram);

protected:
    void Update() override;
    void OnQuit() override { EndReceiver(); }
    void OnDestroy() override { EndReceiver(); }
    FrameOrder Order() const override { return FrameOrder::Earliest; }

private:
    void BindSocket();
    void Publish(Frame frame);

    mutable std::mutex mutex_;
    /// In the order of their arrival.
    std::vector<Frame> trackingData;
    std::atomic<int> receivedPackets = 0;
    bool listening = false;
    /// Last, so that its thread has ended before anything that it writes to.
    std::unique_ptr<UdpReceiver> socket;
};

} // namespace velmo
