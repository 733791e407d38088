/*
 * Reads, writes and deletes one password entry through QtKeychain jobs. A call that has an answer
 * starts a job, sets a timer beside it and returns a pending value at once. The job's end or the
 * timer settles that value, so a caller does not wait for a stuck keychain beyond the set
 * patience.
 */
#include "platform/system/qt/keychain.h"

#include "platform/base/log.h"

#include <QTimer>
#include <qt6keychain/keychain.h>

namespace velmo {

namespace {

/// The keychain runs one job at a time, so a job that never ends holds up every later one: each gives up alone.
template <class T>
void GiveUpInTime(const Pending<T>& answer, T fallback, const char* call)
{
    // The timer is not stopped when the job ends, so it fires for answered calls too and has to
    // check first.
    QTimer::singleShot(KeychainPatience, [answer, fallback, call] {
        if (answer.IsReady())
            return;
        log::Warning("The keychain did not answer {} within {} ms", call, KeychainPatience.count());
        answer.Resolve(fallback);
    });
}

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
        // The handler is connected before the start. It captures the job and the answer but not
        // the entry, so the entry may be destroyed while the job runs.
        QObject::connect(job, &QKeychain::Job::finished, [job, secret] {
            // A missing entry, an error and a timeout all give the same fallback text, so the
            // caller cannot tell them apart.
            secret.Resolve(job->error() == QKeychain::NoError ? job->textData().toStdString() : "");
        });
        job->start();
        GiveUpInTime(secret, std::string(), "a read");
        return secret;
    }

    Pending<bool> CanKeep() override
    {
        Pending<bool> canKeep;
        auto* job = MakeJob<QKeychain::ReadPasswordJob>();
        QObject::connect(job, &QKeychain::Job::finished, [job, canKeep] {
            // A missing entry counts as yes, because the keychain had to be reached to find that
            // out.
            canKeep.Resolve(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
        });
        job->start();
        GiveUpInTime(canKeep, false, "whether it can keep a password");
        return canKeep;
    }

    Pending<bool> Write(const std::string& secret) override
    {
        Pending<bool> kept;
        auto* job = MakeJob<QKeychain::WritePasswordJob>();
        job->setTextData(QString::fromStdString(secret));
        QObject::connect(job, &QKeychain::Job::finished, [job, kept] {
            if (job->error() != QKeychain::NoError)
                log::Warning("The password is not remembered: {}", job->errorString().toStdString());
            kept.Resolve(job->error() == QKeychain::NoError);
        });
        job->start();
        GiveUpInTime(kept, false, "a write");
        return kept;
    }

    // Nobody waits for this job and its result is not looked at.
    void Remove() override { MakeJob<QKeychain::DeletePasswordJob>()->start(); }

private:
    /// A job deletes itself when it has finished.
    template <class Job>
    Job* MakeJob() const
    {
        auto* job = new Job(service_);
        job->setKey(entry_);
        // With the fallback allowed, QtKeychain could store the password unencrypted where it
        // finds no keychain.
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
