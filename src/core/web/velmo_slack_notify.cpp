/*
 * Builds a text report in two parts, the visit and the device, and posts it as JSON to the
 * webhook. NotifyError and PostText only start PostReport as a routine, and its outcome goes to
 * the log, not to the caller. The visit is described before the wait for the device, so that the
 * report shows the user, the room and the time from before that wait.
 */
#include "core/web/velmo_slack_notify.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/app_info.h"
#include "platform/system/device.h"
#include "platform/system/http.h"
#include "platform/system/wall_clock.h"

namespace velmo {

namespace {

struct SlackNotifyPostData {
    std::string text;
    // Tells the kinds of report apart: a failure carries the product's name here, a trial a fixed
    // one.
    std::string username;

    JsonRecord ToRecord() const { return {{"text", text}, {"username", username}}; }
};

// Gives one line of the report. The unit brings its own space: a value of 4096 with " MB" becomes
// "System Memory Size: 4096 MB".
template <class Value>
std::string Line(std::string_view label, const Value& value, std::string_view unit = {})
{
    return Format("{}: {}{}\n", label, value, unit);
}

std::string DescribeVisit(const std::string& reasonStr, const std::string& matchList)
{
    // A report may be due before there is a game or a room. The missing values are then blank, and
    // their labels stay, so the report keeps its lines.
    const Handle<VelmoGameManager> game = VelmoGameManager::Instance();
    const Handle<RoomController> room = game ? game->RoomManager() : nullptr;
    std::string text = Line("DateTime", Clock().FormatInLocale(Clock().Now()));
    text += Line("UserId", game ? game->UserId() : "");
    text += Line("RoomId", game ? game->RoomId() : "");
    text += Line("NickName", room ? room->MyNickName() : "");
    text += Line("ErrorReason", reasonStr);
    text += Line("MatchList", matchList);
    text += Line("App Name", App().productName);
    text += Line("App Version", App().version);
    return text;
}

std::string DescribeDevice(const DeviceDescription& device)
{
    std::string text = Line("Device Model", device.model);
    text += Line("Device Name", device.name);
    text += Line("Device Type", device.type);
    text += Line("Device Unique Identifier", device.uniqueIdentifier);
    text += Line("Operating System", device.operatingSystem);
    text += Line("Processor Count", device.processorCount);
    text += Line("Processor Type", device.processorType);
    text += Line("System Memory Size", device.memoryMegabytes, " MB");
    text += Line("Graphics Device Name", device.graphics.name);
    text += Line("Graphics Memory Size", device.graphics.memoryMegabytes, " MB");
    // An unknown address shows as a question mark, not as a blank.
    text += Line("Local IP", device.localAddress.empty() ? "?" : device.localAddress);
    text += Line("Battery Level", device.batteryLevel);
    text += Line("Battery Status", device.batteryStatus);
    text += Line("Operating System Family", device.operatingSystemFamily);
    text += Line("Supported Render Texture Count", device.graphics.renderTargetCount);
    text += Line("System Language", device.language);
    return text;
}

} // namespace

void VelmoSlackNotify::NotifyError(std::string reasonStr, std::string matchList)
{
    // The texts are moved into the routine's own parameters, since it goes on after this call's
    // arguments are gone.
    StartRoutine(PostReport("入室失敗通知 " + App().productName, std::move(reasonStr), std::move(matchList)));
}

void VelmoSlackNotify::PostText()
{
    StartRoutine(PostReport("てすと名前", "", ""));
}

Routine VelmoSlackNotify::PostReport(std::string username, std::string reasonStr, std::string matchList) const
{
    SlackNotifyPostData message{DescribeVisit(reasonStr, matchList), std::move(username)};
    const auto device = Device().Describe();
    co_await device;
    // The description may be read only after the await above.
    message.text += DescribeDevice(device.Value());

    // The address is read after the wait, so a change made meanwhile counts.
    const auto post = Http().Post(url, message.ToRecord().ToJson(), "application/json; charset=UTF-8");
    co_await post;
    // Nothing is retried, and neither the report nor the cause of a failure is logged.
    log::Info("{}", post.Value().Failed() ? "Post Failure" : "Post Success");
}

} // namespace velmo
