#pragma once

#include "common/error_type.h"
#include "core/web/api_records.h"
#include "core/web/velmo_slack_notify.h"
#include "platform/base/callback.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// The client of the operator's back-end. Each call answers exactly once, with no response when it failed.
class VelmoApiManager : public Component {
public:
    using NoticeCallback = Callback<const std::optional<CommonResponse>&>;

    /// The back-end's scheme and host, without a closing slash.
    std::string host;

    Handle<VelmoSlackNotify> SlackNotify() const { return Object().GetComponentInChildren<VelmoSlackNotify>(); }

    /// The error kind means something only when there is no response.
    Routine Login(LoginRequest request, Callback<const std::optional<LoginResponse>&, ErrorType> callback);

    Routine NotifyEnterRoomSucceeded(const NotifyEnterRoomSucceededRequest& request, NoticeCallback callback);
    Routine NotifyEnterRoomFailed(const NotifyEnterRoomFailedRequest& request, NoticeCallback callback);
    Routine NotifyLeaveRoom(const NotifyLeaveRoomRequest& request, NoticeCallback callback);
};

} // namespace velmo
