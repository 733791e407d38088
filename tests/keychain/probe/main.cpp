#include "platform/system/qt/keychain.h"

#include <iostream>

#include <QCoreApplication>

namespace {

template <class T>
T Wait(const velmo::Pending<T>& pending)
{
    while (!pending.IsReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return pending.Value();
}

std::string Read(velmo::CredentialStore& store)
{
    return Wait(store.Read());
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const auto entry = velmo::MakeKeychainEntry("Velmo", "first");
    std::cout << "can keep [" << (Wait(entry->CanKeep()) ? "yes" : "no") << "] ";
    entry->Write("correct horse");
    std::cout << "kept [" << Read(*entry) << "] other [" << Read(*velmo::MakeKeychainEntry("Velmo", "second")) << "]";
    entry->Remove();
    std::cout << " removed [" << Read(*entry) << "]\n";

    // Left in place, for the test to look for in the files.
    entry->Write("correct horse");
    Read(*entry);
}
