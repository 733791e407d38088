#pragma once

#include "common/error_type.h"
#include "platform/base/callback.h"
#include "platform/base/routine.h"
#include "platform/system/json_record.h"

namespace velmo {

/// The record as the log may show it: without the password, and without what the user said or is called.
std::string ForTheLog(JsonRecord record);

/// Probes the connection, posts the request as JSON and runs exactly one of the callbacks. An answer that is not a
/// JSON object is an error; what the object says is the caller's business.
Routine PostRequest(std::string url, JsonRecord request, Callback<const JsonRecord&> onSuccess,
                    Callback<ErrorType, const std::string&> onError);

} // namespace velmo
