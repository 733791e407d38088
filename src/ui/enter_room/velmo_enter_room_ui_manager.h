#pragma once

#include "platform/base/callback.h"
#include "platform/controls/button.h"
#include "platform/controls/image.h"
#include "platform/controls/input_field.h"

namespace velmo {

/// The last panel before the room: it takes the nick name and a client's comment, and starts the entry.
class VelmoEnterRoomUIManager : public Component {
public:
    static constexpr const char* EnterRoomButtonStringDefault = "入室";
    static constexpr const char* EnterRoomButtonStringTrying = "入室中...";

    Handle<Label> roomIdLabel;
    Handle<InputField> nicknameInputField;
    Handle<InputField> commentInputField;
    Handle<Button> enterRoomButton;
    Handle<Image> nickNameRequireInputImage;
    /// Covers the comment field for the counselor.
    Handle<Image> commentDisableImage;

    /// Prepares for the next attempt, replacing the room controller's two callbacks.
    void Initialize(const std::string& roomId, Callback<> onEnterRoom);
    void TryEnterRoom() const;

private:
    void OnCreate() override;
    void OnEnable() override { init = true; }
    void OnDebugGui(DebugGui& gui) override;

    Label& EnterRoomButtonLabel() const { return *enterRoomButton->Caption(); }
    void ResetButtonLabel() const;
    void ApplyDebugRoomId();

    std::string roomID = "11111111";
    std::size_t currentIndex = 0;
    bool init = true;
    /// The account whose nick name and comment the fields hold.
    std::string fieldsAuthor_;
};

} // namespace velmo
