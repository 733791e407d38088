/*
 * Turns calls to the back-end into JSON records, and its answers into structs. A request's
 * constructor fixes the script name and both base addresses, while the choice between the two
 * bases is made anew whenever the endpoint is asked for. ToRecord lists a request's own members by
 * hand, so a new member is not sent until it is added there.
 */
#include "core/web/api_records.h"

#include "core/game/velmo_game_manager.h"
#include "core/web/velmo_api_manager.h"

namespace velmo {

// The game manager and its API manager must exist before a request is built. The host is copied
// in, so a later change does not reach this request. For a host H, the login endpoint is
// H/api/login.php or H/test/api/login.php.
CommonRequest::CommonRequest(std::string apiPath)
    : BaseUrl_default(VelmoGameManager::Instance()->ApiManager()->host + "/api/")
    , BaseUrl_test(VelmoGameManager::Instance()->ApiManager()->host + "/test/api/")
    , ApiPath(std::move(apiPath))
{
}

bool CommonRequest::useTestEvn()
{
    return VelmoGameManager::Instance()->Config().ConnectToTestApiEndpoint();
}

// Inside the parentheses `id` and `pwd` mean the parameters, which hide the members and are empty
// shells after the move.
LoginRequest::LoginRequest(std::string id, std::string pwd)
    : CommonRequest("login.php")
    , id(std::move(id))
    , pwd(std::move(pwd))
{
}

JsonRecord LoginRequest::ToRecord() const
{
    // The quoted keys are what goes out; renaming a member must leave them alone.
    return {{"id", id}, {"pwd", pwd}};
}

NotifyEnterRoomSucceededRequest::NotifyEnterRoomSucceededRequest(std::string room_id, std::string nickname,
                                                                 std::string comment, std::string user_id)
    : CommonRequest("enter.php")
    , room_id(std::move(room_id))
    , nickname(std::move(nickname))
    , comment(std::move(comment))
    , user_id(std::move(user_id))
{
}

JsonRecord NotifyEnterRoomSucceededRequest::ToRecord() const
{
    return {{"room_id", room_id}, {"nickname", nickname}, {"comment", comment}, {"user_id", user_id}};
}

// The parameters are all strings, so a swapped pair still compiles. Here the user id comes last,
// in NotifyLeaveRoomRequest second.
NotifyEnterRoomFailedRequest::NotifyEnterRoomFailedRequest(std::string room_id, std::string reason, std::string user_id)
    : CommonRequest("waiting.php")
    , room_id(std::move(room_id))
    , reason(std::move(reason))
    , user_id(std::move(user_id))
{
}

JsonRecord NotifyEnterRoomFailedRequest::ToRecord() const
{
    return {{"room_id", room_id}, {"reason", reason}, {"user_id", user_id}};
}

NotifyLeaveRoomRequest::NotifyLeaveRoomRequest(std::string room_id, std::string user_id, std::string chat)
    : CommonRequest("exit.php")
    , room_id(std::move(room_id))
    , user_id(std::move(user_id))
    , chat(std::move(chat))
{
}

JsonRecord NotifyLeaveRoomRequest::ToRecord() const
{
    return {{"room_id", room_id}, {"user_id", user_id}, {"chat", chat}};
}

CommonResponse::CommonResponse(const JsonRecord& answer)
    : success(answer.Get<bool>("success"))
{
}

// The reason is read whether or not the login succeeded, and is empty when the answer names none.
LoginResponse::LoginResponse(const JsonRecord& answer)
    : CommonResponse(answer)
    , reserved_date(answer.Get<std::string>("reserved_date"))
    , room_id(answer.Get<std::string>("room_id"))
    , is_staff(answer.Get<bool>("is_staff"))
    , user_id(answer.Get<std::string>("user_id"))
    , failed_reason(answer.Get<std::string>("failed_reason"))
{
}

} // namespace velmo
