#pragma once

#include "platform/system/json_record.h"

#include <string>

namespace velmo {

/// What every request to the back-end has besides its members; none of it is sent.
struct CommonRequest {
    /// Takes the base addresses from the current world's web API client.
    explicit CommonRequest(std::string apiPath);

    std::string BaseUrl_default;
    std::string BaseUrl_test;
    std::string ApiPath;

    static bool useTestEvn();
    const std::string& BaseUrl() const { return useTestEvn() ? BaseUrl_test : BaseUrl_default; }
    std::string Endpoint() const { return BaseUrl() + ApiPath; }
};

struct LoginRequest : CommonRequest {
    LoginRequest(std::string id, std::string pwd);
    JsonRecord ToRecord() const;

    /// The user's e-mail address.
    std::string id;
    std::string pwd;
};

struct NotifyEnterRoomSucceededRequest : CommonRequest {
    NotifyEnterRoomSucceededRequest(std::string room_id, std::string nickname, std::string comment,
                                    std::string user_id);
    JsonRecord ToRecord() const;

    std::string room_id;
    std::string nickname;
    std::string comment;
    std::string user_id;
};

struct NotifyEnterRoomFailedRequest : CommonRequest {
    NotifyEnterRoomFailedRequest(std::string room_id, std::string reason, std::string user_id);
    JsonRecord ToRecord() const;

    std::string room_id;
    std::string reason;
    std::string user_id;
};

struct NotifyLeaveRoomRequest : CommonRequest {
    NotifyLeaveRoomRequest(std::string room_id, std::string user_id, std::string chat);
    JsonRecord ToRecord() const;

    std::string room_id;
    std::string user_id;
    /// The chat log from the counselor, and empty from a client.
    std::string chat;
};

/// A member that the answer lacks, or gives with another type, is false or empty.
struct CommonResponse {
    explicit CommonResponse(const JsonRecord& answer);

    bool success;
};

struct LoginResponse : CommonResponse {
    static constexpr std::string_view FailedReason_Login_Failed = "Login_Failed";
    static constexpr std::string_view FailedReason_Unknown = "Unknown";

    explicit LoginResponse(const JsonRecord& answer);

    std::string reserved_date;
    std::string room_id;
    bool is_staff;
    std::string user_id;
    std::string failed_reason;
};

using NotifyEnterRoomSucceededResponse = CommonResponse;
using NotifyEnterRoomFailedResponse = CommonResponse;
using NotifyLeaveRoomResponse = CommonResponse;

} // namespace velmo
