#include "desktop_tracking/world_fixture.h"
#include "fake_tracker/loopback.h"

#include <cstring>

namespace velmo::test {
namespace {

using testing::HasSubstr;
using Receiver = ReceiverWorld;

template <class... Values>
void Put(Bytes& frame, std::size_t offset, Values... values)
{
    ((std::memcpy(&frame.at(offset), &values, sizeof values), offset += sizeof values), ...);
}

Bytes Frames(std::initializer_list<std::pair<int, double>> idsAndTimes)
{
    Bytes datagram;
    for (const auto& [id, time] : idsAndTimes) {
        MiensoData face = RestingFace(time);
        face.id = id;
        std::ranges::copy(EncodeFrame(face), std::back_inserter(datagram));
    }
    return datagram;
}

TEST(TrackerFrame, IsReadFromItsWireLayout)
{
    Bytes frame(1785);
    Put(frame, 0, 12.5, 7, 640.F, 480.F, 0.25F, 0.75F, std::uint8_t{2}, 3.F);
    Put(frame, 33, 0.1F, 0.2F, 0.3F, 0.4F, 10.F, 20.F, 30.F, 1.F, 2.F, 3.F);
    Put(frame, 73 + 67 * 4, 0.5F, 11.F, 12.F);
    Put(frame, 889 + 66 * 12, 1.F, 0.F, -1.F, 0.F, 1.F, -1.F);
    Put(frame, 1729, 21.F, 22.F);
    Put(frame, 1777, 33.F, 34.F);

    const MiensoData data = MiensoData::readFromPacket(frame, 0).value();
    EXPECT_EQ(std::tuple(data.time, data.id, data.got3DPoints, data.fit3DError), std::tuple(12.5, 7, true, 3));
    EXPECT_EQ(std::tuple(data.rightEyeOpen, data.leftEyeOpen, data.confidence[67]), std::tuple(0.25, 0.75, 0.5));
    EXPECT_EQ(data.cameraResolution, (Vector2{640, 480}));
    EXPECT_EQ(data.rawQuaternion, (Quaternion{0.1F, 0.2F, 0.3F, 0.4F}));
    EXPECT_EQ(data.rawEuler, (Vector3{10, -20, 30}));
    EXPECT_EQ(data.rotation, (Vector3{-190, -20, -60}));
    EXPECT_EQ(data.translation, (Vector3{-2, 1, -3}));
    EXPECT_EQ(data.points[0], (Vector2{11, 12}));
    EXPECT_EQ(data.points3D[67], (Vector3{0, -1, -1}));
    EXPECT_EQ(std::tuple(data.features.EyeLeft, data.features.MouthOpen, data.features.MouthWide),
              std::tuple(21, 33, 34));
    EXPECT_THAT(data.rightGaze * ForwardAxis, IsNear(Normalized(Vector3{1, 0, 1}), 1e-4));
    EXPECT_THAT(data.leftGaze * ForwardAxis, IsNear(Normalized(Vector3{0, 1, 1}), 1e-4));
    EXPECT_FALSE(MiensoData::readFromPacket(frame, 1));
}

TEST_F(Receiver, KeepsTheLatestFrameOfEachFaceFromWholeDatagrams)
{
    for (const std::size_t length : {0, 1784, 1786})
        mienso.Receive(Bytes(length));
    EXPECT_EQ(mienso.ReceivedPackets(), 0);
    EXPECT_FALSE(mienso.GetMiensoData(0));

    mienso.Receive(Frames({{0, 1}, {1, 2}, {0, 3}}));
    EXPECT_EQ(mienso.ReceivedPackets(), 1);
    EXPECT_EQ(mienso.GetMiensoData(0)->time, 3);
    EXPECT_EQ(mienso.GetMiensoData(1)->time, 2);
    EXPECT_FALSE(mienso.GetMiensoData(2));
}

TEST_F(Receiver, DropsAFrameWithAnUnusableNumberAnywhereAndKeepsItsNeighbours)
{
    for (std::size_t offset = 29; offset < MiensoData::packetFrameSize; offset += 4) {
        for (const float bad : {NAN, -INFINITY, 3e38F}) {
            Bytes datagram = Frames({{0, 1}, {1, offset}});
            Put(datagram, offset, bad);
            mienso.Receive(datagram);
            ASSERT_FALSE(mienso.GetMiensoData(0)) << bad << " at " << offset;
            ASSERT_EQ(mienso.GetMiensoData(1)->time, offset);
        }
    }
    mienso.Receive(Frames({{0, INFINITY}}));
    EXPECT_FALSE(mienso.GetMiensoData(0));
}

TEST_F(Receiver, ForgetsTheLongestSilentOfTooManyFaces)
{
    for (int id = 1; id <= 100; ++id)
        mienso.Receive(Frames({{0, id}, {id, id}}));
    EXPECT_EQ(mienso.TrackingData().size(), 16);
    EXPECT_TRUE(mienso.GetMiensoData(0) && mienso.GetMiensoData(100) && !mienso.GetMiensoData(85));
}

TEST_F(Receiver, StartsReceivingAgainInTheFrameAfterItsThreadEndedUntilItIsEnded)
{
    Begin();
    sockets->EndReceiving(mienso.listenPort);
    sockets->Send(mienso.listenPort, Frames({{0, 1}}));
    EXPECT_FALSE(mienso.GetMiensoData(0));
    Run(FrameTime);
    sockets->Send(mienso.listenPort, Frames({{0, 2}}));
    EXPECT_EQ(mienso.GetMiensoData(0)->time, 2);

    mienso.EndReceiver();
    Run(FrameTime);
    sockets->Send(mienso.listenPort, Frames({{0, 3}}));
    EXPECT_EQ(mienso.GetMiensoData(0)->time, 2);
    EXPECT_FALSE(mienso.Listening());
}

TEST_F(Receiver, GivesUpAfterTenTakenPorts)
{
    std::vector<std::unique_ptr<UdpReceiver>> others;
    for (int port = 11573; port < 11583; ++port)
        others.push_back(sockets->Bind("127.0.0.1", port));
    Begin();
    Run(1);
    EXPECT_FALSE(mienso.Listening());
    EXPECT_THAT(logged, testing::EndsWith("ポート11573から11582はどれも使えません。\n"));
}

TEST_F(Receiver, MovesPastARealTakenPortReceivesThereAndFreesItAtTheEnd)
{
    const auto system = MakeSystemUdpSockets();
    world.Provide<UdpSockets>(system);
    mienso.listenPort = 21573;
    const auto other = system->Bind("127.0.0.1", mienso.listenPort);
    Begin();
    ASSERT_GT(mienso.listenPort, 21573);
    EXPECT_THAT(logged, HasSubstr("既にポートが使われているのでポートをずらしてQFTを起動21574"));
    EXPECT_TRUE(system->IsPortTaken(mienso.listenPort));

    SendOverLoopback(mienso.listenPort, Frames({{0, 1}, {1, 2}}));
    EXPECT_TRUE(Await([&] { return mienso.TrackingData().size() == 2; }));

    mienso.EndReceiver();
    Run(0.1F);
    EXPECT_FALSE(system->IsPortTaken(mienso.listenPort));

    mienso.listenAddress = "nowhere";
    EXPECT_THROW(mienso.Start(), std::invalid_argument);
}

} // namespace
} // namespace velmo::test
