// Preloaded into a program, this loses every datagram that it sends, as a firewall would, and says so once.

#include <atomic>
#include <cstdio>

#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" ssize_t sendto(int socket, const void* data, size_t size, int flags, const sockaddr* to, socklen_t toSize)
{
    if (!to || (to->sa_family != AF_INET && to->sa_family != AF_INET6))
        return syscall(SYS_sendto, socket, data, size, flags, to, toSize);
    static std::atomic_flag told;
    if (!told.test_and_set())
        std::fputs("datagrams are being lost\n", stderr);
    return static_cast<ssize_t>(size);
}
