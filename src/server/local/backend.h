#pragma once

#include "platform/system/json_record.h"
#include "platform/system/wall_clock.h"
#include "server/local/account.h"

#include <functional>

namespace velmo {

/// A stand-in for the operator's back-end: the login and the three notices, under both bases.
class Backend {
public:
    /// Takes a notice's members and its `path`, and tells whether it could keep them.
    using NoticeSink = std::function<bool(const JsonRecord&)>;

    /// In bytes. A longer body is refused with HTTP 413 before it is read.
    static constexpr std::size_t LongestRequest = 16 * 1024 * 1024;

    struct Answer {
        int status = 200;
        std::string body;
    };

    Backend(std::vector<Account> accounts, const WallClock& clock, NoticeSink keepNotice);

    Answer Post(const std::string& path, std::string_view body) const;

private:
    JsonRecord Login(const JsonRecord& request) const;

    std::vector<Account> accounts_;
    const WallClock& clock_;
    NoticeSink keepNotice_;
};

} // namespace velmo
