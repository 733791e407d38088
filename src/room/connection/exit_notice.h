#pragma once

#include "core/web/api_records.h"
#include "platform/base/routine.h"

namespace velmo {

/// Sends the exit notice until the back-end takes it: again after each failure, with a longer pause each time, for
/// as long as the application runs. Only memory holds it meanwhile. When `tellUser` is set, the user learns of the
/// first failure, and then of the arrival.
Routine DeliverExitNotice(NotifyLeaveRoomRequest request, bool tellUser);

} // namespace velmo
