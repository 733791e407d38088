#pragma once

#include "platform/base/services.h"
#include "platform/system/files.h"

namespace velmo {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, Ios };

constexpr std::string_view ToString(RuntimePlatform platform)
{
    constexpr std::array names{"Linux", "Windows", "macOS", "Android", "iOS"};
    return names.at(static_cast<std::size_t>(platform));
}

/// Who the application is and where it runs.
struct AppInfo {
    std::string productName;
    std::string version;
    RuntimePlatform platform = RuntimePlatform::Linux;
    /// Holds the preferences and the user's files. It exists.
    Path dataFolder;
};

/// The current world's.
inline const AppInfo& App()
{
    return Services::Current().Get<AppInfo>();
}

} // namespace velmo
