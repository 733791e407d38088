#include "platform/phone/restarter.h"

#include <cerrno>
#include <filesystem>

#include <unistd.h>

namespace velmo {

void Restarter::Relaunch()
{
    World& world = World::Current();
    if (world.IsQuitting())
        return;
    relaunching_ = true;
    world.RequestQuit();
}

void RelaunchProcess(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // By its path rather than through /proc, or the process would be named "exe".
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv.data());
    throw std::system_error(errno, std::generic_category(), "cannot relaunch");
}

} // namespace velmo
