/*
 * Sends HTTP requests through Qt and gives each answer as a pending value. `Get` and `Post` refuse
 * an address that is neither https nor on this machine, then hand the reply to a `Transfer`, which
 * gathers the body, checks redirects and watches the time. An answer carries either an error text
 * or, for `Post`, the body. Both the reply and its `Transfer` are deleted after the reply has
 * finished.
 */
#include "platform/system/qt/network_http_client.h"

#include "platform/base/format.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace velmo {

namespace {

constexpr std::size_t MaxAnswerSize = 1024 * 1024;
constexpr const char* UnsafeAddressError = "only https, or http to this machine, is allowed";

bool IsLoopback(const QUrl& url)
{
    // `QHostAddress` only understands numeric addresses and looks nothing up, so localhost is
    // compared by name. Other names that lead to this machine do not count.
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool IsSafe(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url));
}

/// Follows one reply to its end. It lives as the reply's child.
class Transfer final : public QObject {
public:
    Transfer(QNetworkReply* reply, bool keepsBody, std::chrono::milliseconds timeout)
        : QObject(reply)
        , reply_(reply)
        , keepsBody_(keepsBody)
    {
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::Read);
        connect(reply, &QNetworkReply::redirected, this, &Transfer::CheckRedirect);
        connect(reply, &QNetworkReply::finished, this, &Transfer::Finish);
        // With `this` as context, the timer dies with the transfer and cannot fire after the reply
        // is gone.
        QTimer::singleShot(timeout, this, [this] { Abort("the request timed out"); });
    }

    Pending<HttpResponse> response;

private:
    void Read()
    {
        // The data is taken out even when the body is not kept, so that it does not pile up in the
        // reply.
        const QByteArray chunk = reply_->readAll();
        if (!keepsBody_)
            return;
        body_.append(chunk.constData(), chunk.size());
        // Checked after each chunk: 1048576 bytes still pass, one more ends the request.
        if (body_.size() > MaxAnswerSize)
            Abort("the answer is larger than 1 MiB");
    }

    void CheckRedirect(const QUrl& target)
    {
        // Under the policy that `Get` sets, Qt follows a redirect only after this signal, so a
        // chain of redirects is checked hop by hop.
        if (IsSafe(target))
            Q_EMIT reply_->redirectAllowed();
        else
            Abort(UnsafeAddressError);
    }

    void Abort(const char* reason)
    {
        response.Resolve({reason, {}});
        // `abort` emits `finished` on the spot, and this may be running inside another signal of
        // the same reply, so it is queued.
        QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
    }

    void Finish()
    {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The status is 0 when no HTTP answer arrived, as with a refused connection, and then Qt's
        // error text is used. A 404 is also an error to Qt, so the status is tested first to give
        // "HTTP status 404".
        if (status != 0 && status / 100 != 2)
            response.Resolve({Format("HTTP status {}", status), {}});
        else if (reply_->error() != QNetworkReply::NoError)
            response.Resolve({reply_->errorString().toStdString(), {}});
        else
            response.Resolve({{}, std::move(body_)});
        // This deletes the transfer too, as the reply's child. It has to wait for the event loop
        // because the reply is still emitting its signal.
        reply_->deleteLater();
    }

    QNetworkReply* reply_;
    bool keepsBody_;
    std::string body_;
};

class NetworkHttpClient final : public HttpClient {
public:
    explicit NetworkHttpClient(std::chrono::milliseconds timeout)
        : timeout_(timeout)
    {
    }

    Pending<HttpResponse> Get(const std::string& url) override
    {
        if (!IsSafeWebAddress(url))
            return Pending<HttpResponse>::Resolved({UnsafeAddressError, {}});
        // The body of a `Get` is dropped, so its answer tells only success or the error.
        return Follow(Network().get(MakeRequest(url, QNetworkRequest::UserVerifiedRedirectPolicy)), false);
    }

    Pending<HttpResponse> Post(const std::string& url, const std::string& body, const std::string& contentType) override
    {
        if (!IsSafeWebAddress(url))
            return Pending<HttpResponse>::Resolved({UnsafeAddressError, {}});
        // The posted body must not follow a redirect to another host, scheme or port.
        QNetworkRequest request = MakeRequest(url, QNetworkRequest::SameOriginRedirectPolicy);
        request.setRawHeader("Content-Type", QByteArray::fromStdString(contentType));
        return Follow(Network().post(request, QByteArray::fromStdString(body)), true);
    }

private:
    static QNetworkRequest MakeRequest(const std::string& url, QNetworkRequest::RedirectPolicy redirects)
    {
        QNetworkRequest request{QUrl(QString::fromStdString(url))};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
        return request;
    }

    Pending<HttpResponse> Follow(QNetworkReply* reply, bool keepsBody) const
    {
        return (new Transfer(reply, keepsBody, timeout_))->response;
    }

    /// Made on first use, because it loads the TLS library and would delay the first frame.
    QNetworkAccessManager& Network()
    {
        if (!network_)
            network_.emplace();
        return *network_;
    }

    std::chrono::milliseconds timeout_;
    std::optional<QNetworkAccessManager> network_;
};

} // namespace

bool IsSafeWebAddress(const std::string& url)
{
    // Strict parsing refuses a malformed address where the default mode would try to repair it.
    return IsSafe(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

bool IsLoopbackWebAddress(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    return parsed.isValid() && !parsed.host().isEmpty() && IsLoopback(parsed);
}

std::shared_ptr<HttpClient> MakeNetworkHttpClient(std::chrono::milliseconds timeout)
{
    return std::make_shared<NetworkHttpClient>(timeout);
}

} // namespace velmo
