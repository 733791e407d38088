/*
 * Checks the name labels that an application shows for the other users: whose they are, their
 * order, their place on the screen and their voice icon. The helpers read the labels from the
 * interface of one application, and the tests compare them with the room that the fixture has
 * filled.
 */
#include "presence/presence_fixture.h"
#include "room/sync/room_framing.h"
#include "sounds/sounds.h"
#include "ui/name_labels/velmo_user_name_ui.h"

#include <set>

namespace velmo::test {
namespace {

using NameLabels = PresenceFixture;

std::vector<Handle<VelmoUserNameUI>> Labels(SimulatedApp& app)
{
    auto labels = app.Object("NameLabels").GetComponentsInChildren<VelmoUserNameUI>();
    // Hidden labels are still children of the same object, so they have to be dropped here.
    std::erase_if(labels, [](const auto& label) { return !label->Object().IsShown(); });
    return labels;
}

/// In their order, with a star for the staff icon.
std::vector<std::string> Texts(SimulatedApp& app)
{
    std::vector<std::string> texts;
    for (const auto& label : Labels(app))
        texts.push_back(label->playerNameLabel->text + (label->staffIconImage->Object().IsShown() ? "*" : ""));
    return texts;
}

TEST_F(NameLabels, NameTheOthersAndOnThePhoneFollowTheSeats)
{
    FillRoom(4);
    EXPECT_THAT(Texts(*apps[0]), testing::UnorderedElementsAre("client1", "client2", "client3"));
    // The phone's labels follow the seating. With four users it goes down from client2: client1,
    // counselor, client3. With three it goes up, so after client1 has left, client3 comes before
    // the counselor.
    EXPECT_THAT(Texts(*apps[2]), ElementsAre("client1", "counselor*", "client3"));
    Leave(1);
    EXPECT_THAT(Texts(*apps[2]), ElementsAre("client3", "counselor*"));
    Leave(2);
    EXPECT_EQ(apps[2]->Object("NameLabels").ChildCount(), 0);
    EXPECT_THAT(Texts(*apps[0]), ElementsAre("client3"));
}

TEST_F(NameLabels, FloatAboveTheirOwnHeadOnTheDesktop)
{
    FillRoom(3);
    for (const ScreenSize size : {ScreenSize{800, 450}, {1920, 1080}, {488, 450}}) {
        apps[0]->world.screen.size = size;
        sim.Run(1);
        for (const auto& label : Labels(*apps[0])) {
            const Vector3 seat = Player(*apps[0], label->playerNameLabel->text).GetTransform().Position();
            const Vector3 crown = Camera::Main()->WorldToScreenPoint(seat + UpAxis * RoomFraming::CrownHeight);
            // The label is expected 30 units above the crown, which is a subtraction because y
            // grows downwards.
            EXPECT_NEAR(label->GetTransform().localPosition.x, crown.x, 10);
            EXPECT_NEAR(label->GetTransform().localPosition.y, crown.y - 30, 15);
        }
    }
    // The offset does not grow steadily with the aspect ratio: it is highest at 16 to 9 among
    // these values and smaller again on wider screens.
    for (const auto& [aspect, offset] :
         {std::pair{9.0F / 16, -60}, {4.0F / 3, 19}, {16.0F / 9, 75}, {21.0F / 9, 56}, {4.0F, 40}})
        EXPECT_NEAR(Labels(*apps[0]).at(0)->OffsetAt(aspect), offset, 0.5);
}

TEST_F(NameLabels, OnlyTheSpeakersIndicatorMoves)
{
    FillRoom(3);
    apps[1]->sound->Say(Speech(3));
    std::map<std::string, std::set<std::string>> icons;
    // Looks at the icons once per frame. The sets keep each icon once and in sorted order, so how
    // often or when it appeared does not matter.
    for (int frame = 0; frame < 300; ++frame, sim.Step()) {
        for (const auto& label : Labels(*apps[2]))
            icons[label->playerNameLabel->text].insert(label->voiceChatStateIndicator->sprite.Icon());
    }
    EXPECT_THAT(icons["client1"], ElementsAre("voice-1", "voice-2", "voice-3", "voice-silent"));
    EXPECT_THAT(icons["counselor"], ElementsAre("voice-silent"));
    // The speech has ended within the 300 frames, so client1's icon must be back to silent as
    // well.
    for (const auto& label : Labels(*apps[2]))
        EXPECT_EQ(label->voiceChatStateIndicator->sprite, label->notSpeakingSprite);
}

} // namespace
} // namespace velmo::test
