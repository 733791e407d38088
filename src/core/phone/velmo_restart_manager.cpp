/*
 * Compares the running version with the stored one, a second after the start and behind the cover,
 * and relaunches the application when they differ. The new version is stored before the relaunch,
 * so that the next run finds a match and uncovers the screen. A return from the background goes
 * straight to the relaunch, without the comparison.
 */
#include "core/phone/velmo_restart_manager.h"

#include "platform/phone/restarter.h"
#include "platform/system/app_info.h"
#include "platform/system/preference_store.h"

namespace velmo {

namespace {

constexpr double SecondsBeforeCheck = 1;
constexpr double SecondsBeforeRelaunch = 1;

} // namespace

void VelmoRestartManager::Start()
{
    restartCover->SetActive(true);
    StartRoutine(CallAfter(SecondsBeforeCheck, [this] { CheckVersion(); }));
}

void VelmoRestartManager::CheckVersion()
{
    // With nothing stored yet the version is compared with "Default", so a fresh installation
    // restarts once too.
    const std::string saved = Preferences().GetString(RestartKey, "Default");
    log::Info("current={} saved={}", App().version, saved);
    if (saved == App().version) {
        log::Warning("再起動は不要 カバーを非表示");
        restartCover->SetActive(false);
        return;
    }

    Preferences().SetString(RestartKey, App().version);
    if (!Preferences().IsSaved()) {
        // The next run would find the old version again, and so would every run after it.
        log::Warning("バージョンを保存できないので再起動しない");
        restartCover->SetActive(false);
        return;
    }
    log::Warning("起動時のアプリ再起動");
    Restart();
}

void VelmoRestartManager::Restart()
{
    log::Warning("アプリ再起動");
    // After CheckVersion this repeats the store; after OnPause it is the only one.
    Preferences().SetString(RestartKey, App().version);
    log::Info("saved={}", App().version);
    StartRoutine(CallAfter(SecondsBeforeRelaunch, [] { Restarter::Current().Relaunch(); }));
}

void VelmoRestartManager::OnPause(bool paused)
{
    if (paused)
        return;
    log::Warning("バックグラウンドから復帰時のアプリ再起動");
    Restart();
}

} // namespace velmo
