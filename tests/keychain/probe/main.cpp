#include "platform/system/qt/keychain.h"

#include <iostream>

#include <QCoreApplication>
#include <QElapsedTimer>

// Prints what the keychain answers and how long its slowest call took. With --once it stops after the first write.

namespace {

qint64 slowest = 0;

template <class T>
T Wait(const velmo::Pending<T>& pending)
{
    QElapsedTimer timer;
    timer.start();
    while (!pending.IsReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    slowest = std::max(slowest, timer.elapsed());
    return pending.Value();
}

std::string Read(velmo::CredentialStore& store)
{
    return Wait(store.Read());
}

const char* YesOrNo(bool value)
{
    return value ? "yes" : "no";
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const bool once = argc > 1 && std::string_view(argv[1]) == "--once";
    const auto entry = velmo::MakeKeychainEntry("Velmo", "first");
    std::cout << "can keep [" << YesOrNo(Wait(entry->CanKeep())) << "] ";
    std::cout << "written [" << YesOrNo(Wait(entry->Write("correct horse"))) << "] kept [" << Read(*entry) << "]";
    if (!once) {
        std::cout << " other [" << Read(*velmo::MakeKeychainEntry("Velmo", "second")) << "]";
        entry->Remove();
        std::cout << " removed [" << Read(*entry) << "]";
        // Left in place, for the test to look for in the files.
        Wait(entry->Write("correct horse"));
    }
    std::cout << "\nslowest call [" << slowest << " ms]\n";
}
