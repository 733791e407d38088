#pragma once

#include "common/login_result_enum.h"
#include "core/web/api_records.h"

namespace velmo {

struct LoginVerdict {
    LoginResultEnum result = LoginResultEnum::Success;
    /// The reservation time when it is too early, the back-end's reason when it refused, and otherwise empty.
    std::string message;
};

/// The back-end writes the word null for an id that it does not have.
bool IsMissingId(std::string_view id);

/// Applies the reservation rules to the back-end's answer, at the current world's time.
LoginVerdict JudgeLogin(const LoginResponse& response);

} // namespace velmo
