/*
 * Start restores the saved choice and, if it is on, the remembered login. TryLogin checks the
 * fields and hands them to the game manager, whose answer arrives in OnResult. Only there is a
 * login stored, once the result has shown the email and password to be right. The email lies in
 * the preferences and the password in the credential store, whose answers are awaited, so the
 * routines look at the toggle or the field again after waiting.
 */
#include "ui/login/velmo_login_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/app_info.h"
#include "platform/system/credential_store.h"
#include "platform/system/preference_store.h"

namespace velmo {

namespace {

constexpr const char* EmailPrefsKey = "Email";
/// Earlier versions kept the password here. It is still read, and emptied at the next login.
constexpr const char* passwordPrefsKey = "Password";
constexpr const char* loginInfoMemorizeTogglePrefsKey = "LoginInfoMemorize";

// Indexed by the value of the simulated role, so the order must follow RoleEnum.
constexpr std::array RoleEnumToStringDic{
    "[デバッグ] あなたの役割はログインで判定",
    "[デバッグ] あなたは常に支援スタッフ",
    "[デバッグ] あなたは常に利用者",
};

// Clears the email and both places a password can be in. The toggle's own setting stays.
void ForgetLogin()
{
    Preferences().SetString(EmailPrefsKey, "");
    Preferences().SetString(passwordPrefsKey, "");
    Credentials().Remove();
}

bool ProvesTheCredentials(LoginResultEnum result)
{
    // The two refusals count too, as they concern the reservation or the time and not the email or
    // password. Such a login is remembered although the user did not get in.
    return result == LoginResultEnum::Success || result == LoginResultEnum::Failed_NoReservation
        || result == LoginResultEnum::Failed_TooEarlyToEnterRoom;
}

} // namespace

void VelmoLoginUIManager::Start()
{
    loginButton->onClick.Subscribe(this, &VelmoLoginUIManager::TryLogin);
    emailInputField->onEndEdit.Subscribe(this, [this] {
        // Editing can also end without Enter, for example by a click elsewhere, and then the focus
        // must not jump to the password.
        if (GetWorld().input.IsHeld(Key::Enter))
            passwordInputField->Select();
    });
    passwordInputField->onEndEdit.Subscribe(this, &VelmoLoginUIManager::OnPasswordEditEnded);

    const auto bindMark = [this](InputField& field, Handle<Image> mark) {
        mark->Object().SetActive(false);
        field.onSelect.Subscribe(this, [mark] { mark->Object().SetActive(false); });
    };
    bindMark(*emailInputField, emailRequireInputImage);
    bindMark(*passwordInputField, passwordRequireInputImage);

    // Set before the handler is subscribed, so restoring the choice cannot write it back or start
    // a second check of the keychain.
    loginInfoMemorizeToggle->SetOn(Preferences().GetInt(loginInfoMemorizeTogglePrefsKey) == 1);
    loginInfoMemorizeToggle->onValueChanged.Subscribe(this,
                                                      &VelmoLoginUIManager::OnValueChangedLoginInfoMemorizeToggle);
    passwordNotKeptLabel->text = PasswordNotKeptNote;
    passwordNotKeptLabel->Object().SetActive(false);
    if (loginInfoMemorizeToggle->IsOn()) {
        StartRoutine(FillRememberedLogin());
        StartRoutine(ShowWhetherThePasswordCanBeKept());
    }

    versionLabel->text = "v" + App().version;
}

Routine VelmoLoginUIManager::FillRememberedLogin()
{
    emailInputField->text = Preferences().GetString(EmailPrefsKey);
    auto read = Credentials().Read();
    const std::string password = co_await read;
    // The keychain may have kept the user waiting, who then typed the password by hand.
    if (passwordInputField->text.empty())
        passwordInputField->text = password.empty() ? Preferences().GetString(passwordPrefsKey) : password;
}

Routine VelmoLoginUIManager::ShowWhetherThePasswordCanBeKept()
{
    auto check = Credentials().CanKeep();
    const bool canKeep = co_await check;
    // The toggle is read after the wait, because the user may have turned it off in the meantime.
    passwordNotKeptLabel->Object().SetActive(!canKeep && loginInfoMemorizeToggle->IsOn());
}

// Both strings are taken by value: the routine outlives the call that starts it, and the fields
// may change while it waits.
Routine VelmoLoginUIManager::RememberLogin(std::string email, std::string password)
{
    Preferences().SetString(EmailPrefsKey, email);
    // The old copy is emptied before the keychain answers, so it goes even when the write is
    // refused.
    Preferences().SetString(passwordPrefsKey, "");
    auto write = Credentials().Write(password);
    const bool kept = co_await write;
    // A keychain may say that it can keep a password and then refuse it, as a locked one does.
    if (!kept)
        passwordNotKeptLabel->Object().SetActive(loginInfoMemorizeToggle->IsOn());
}

void VelmoLoginUIManager::OnValueChangedLoginInfoMemorizeToggle(bool value)
{
    Preferences().SetInt(loginInfoMemorizeTogglePrefsKey, value ? 1 : 0);
    // Asked only now, since a locked keychain may ask the user to unlock it.
    if (value)
        StartRoutine(ShowWhetherThePasswordCanBeKept());
    else
        passwordNotKeptLabel->Object().SetActive(false);
}

void VelmoLoginUIManager::OnPasswordEditEnded()
{
    if (GetWorld().input.IsHeld(Key::Enter))
        TryLogin();
}

void VelmoLoginUIManager::TryLogin()
{
    const std::string& email = emailInputField->text;
    const std::string& password = passwordInputField->text;
    // Both marks are set before the check, so two empty fields are marked in one attempt. Filled
    // fields lose their marks here.
    emailRequireInputImage->Object().SetActive(email.empty());
    passwordRequireInputImage->Object().SetActive(password.empty());
    if (email.empty() || password.empty()) {
        log::Info("未入力の必須項目があるのでログイン試行をキャンセル");
        return;
    }

    // Stored data goes at the attempt, whatever its result. Switching the toggle off by itself
    // only saves that choice.
    if (!loginInfoMemorizeToggle->IsOn())
        ForgetLogin();
    LoginButtonLabel().text = LoginButtonStringTrying;
    VelmoGameManager::Instance()->TryLogin(email, password, {this, &VelmoLoginUIManager::OnResult});
}

void VelmoLoginUIManager::OnResult(LoginResultEnum result, const std::string& message)
{
    // A task, since a successful login hides the panel at once.
    if (ProvesTheCredentials(result) && loginInfoMemorizeToggle->IsOn())
        StartTask(RememberLogin(emailInputField->text, passwordInputField->text));
    // Otherwise whoever finds the device at the login after a visit could enter as this user.
    if (result == LoginResultEnum::Success && !loginInfoMemorizeToggle->IsOn())
        passwordInputField->text.clear();
    // Raised after the fields have been copied or cleared, so a listener that changes the panel
    // has no influence on what is remembered.
    OnLoginResulted.Raise(result, message);
    LoginButtonLabel().text = LoginButtonStringDefault;
}

void VelmoLoginUIManager::OnDebugGui(DebugGui& gui)
{
    VelmoConfig& config = VelmoGameManager::Instance()->Config();
    if (!config.IsDisplayDetailedDebugItems())
        return;
    const bool pressed = gui.Button({10, 10, 300, 30}, buttonText);
    // The first pass only brings the button text in line with the configured role, and a press in
    // it is ignored.
    const bool firstPass = std::exchange(init, false);
    if (pressed && !firstPass) {
        // The remainder leads from the last role back to value 0.
        const int next = (static_cast<int>(config.SimulateRole()) + 1) % static_cast<int>(RoleEnum::Count);
        config.SetSimulateRole(static_cast<RoleEnum>(next));
    }
    buttonText = RoleEnumToStringDic.at(static_cast<std::size_t>(config.SimulateRole()));
}

} // namespace velmo
