#include "platform/system/qt/keychain.h"

#include "platform/base/log.h"

#include <qt6keychain/keychain.h>

namespace velmo {

namespace {

class KeychainEntry final : public CredentialStore {
public:
    KeychainEntry(const std::string& service, const std::string& entry)
        : service_(QString::fromStdString(service))
        , entry_(QString::fromStdString(entry))
    {
    }

    Pending<std::string> Read() override
    {
        Pending<std::string> secret;
        auto* job = MakeJob<QKeychain::ReadPasswordJob>();
        QObject::connect(job, &QKeychain::Job::finished, [job, secret] {
            secret.Resolve(job->error() == QKeychain::NoError ? job->textData().toStdString() : "");
        });
        job->start();
        return secret;
    }

    Pending<bool> CanKeep() override
    {
        Pending<bool> canKeep;
        auto* job = MakeJob<QKeychain::ReadPasswordJob>();
        QObject::connect(job, &QKeychain::Job::finished, [job, canKeep] {
            canKeep.Resolve(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
        });
        job->start();
        return canKeep;
    }

    void Write(const std::string& secret) override
    {
        auto* job = MakeJob<QKeychain::WritePasswordJob>();
        job->setTextData(QString::fromStdString(secret));
        QObject::connect(job, &QKeychain::Job::finished, [job] {
            if (job->error() != QKeychain::NoError)
                log::Warning("The password is not remembered: {}", job->errorString().toStdString());
        });
        job->start();
    }

    void Remove() override { MakeJob<QKeychain::DeletePasswordJob>()->start(); }

private:
    /// A job deletes itself when it has finished.
    template <class Job>
    Job* MakeJob() const
    {
        auto* job = new Job(service_);
        job->setKey(entry_);
        job->setInsecureFallback(false);
        return job;
    }

    QString service_;
    QString entry_;
};

} // namespace

std::shared_ptr<CredentialStore> MakeKeychainEntry(const std::string& service, const std::string& entry)
{
    return std::make_shared<KeychainEntry>(service, entry);
}

} // namespace velmo
