#pragma once

#include "common/login_result_enum.h"
#include "platform/controls/button.h"
#include "platform/controls/image.h"
#include "platform/controls/input_field.h"
#include "platform/controls/toggle.h"

namespace velmo {

/// The login panel. It marks empty fields, can remember the login on the device, and passes every outcome on.
class VelmoLoginUIManager : public Component {
public:
    static constexpr const char* LoginButtonStringDefault = "ログインする";
    static constexpr const char* LoginButtonStringTrying = "ログイン中...";
    static constexpr const char* PasswordNotKeptNote =
        "この端末ではパスワードを安全に保管できないため、保存されるのはメールアドレスだけです。";

    Handle<InputField> emailInputField;
    Handle<InputField> passwordInputField;
    Handle<Image> emailRequireInputImage;
    Handle<Image> passwordRequireInputImage;
    Handle<Button> loginButton;
    Handle<Label> versionLabel;
    Handle<Toggle> loginInfoMemorizeToggle;
    /// Shown under the toggle while it is on and the device cannot keep the password.
    Handle<Label> passwordNotKeptLabel;

    Event<LoginResultEnum, const std::string&> OnLoginResulted;

    void TryLogin();

private:
    void Start() override;
    void OnDebugGui(DebugGui& gui) override;

    Label& LoginButtonLabel() const { return *loginButton->Caption(); }
    void OnValueChangedLoginInfoMemorizeToggle(bool value);
    void OnPasswordEditEnded();
    void OnResult(LoginResultEnum result, const std::string& message);
    Routine FillRememberedLogin();
    /// The note shows when the password could not be kept.
    Routine RememberLogin(std::string email, std::string password);
    Routine ShowWhetherThePasswordCanBeKept();

    std::string buttonText = "[デバッグ]あなたは支援スタッフ";
    bool init = true;
};

} // namespace velmo
