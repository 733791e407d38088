#include "platform/system/qt/keychain.h"

#include <iostream>

#include <QCoreApplication>

namespace {

std::string Read(velmo::CredentialStore& store)
{
    const velmo::Pending<std::string> secret = store.Read();
    while (!secret.IsReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return secret.Value();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const auto entry = velmo::MakeKeychainEntry("Velmo", "first");
    entry->Write("correct horse");
    std::cout << "kept [" << Read(*entry) << "] other [" << Read(*velmo::MakeKeychainEntry("Velmo", "second")) << "]";
    entry->Remove();
    std::cout << " removed [" << Read(*entry) << "]\n";

    // Left in place, for the test to look for in the files.
    entry->Write("correct horse");
    Read(*entry);
}
