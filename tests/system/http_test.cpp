/*
 * Runs the network HTTP client against real httplib servers on loopback, and checks the rules for
 * web addresses without a network. A Serving listens on a thread of its own, while Await keeps
 * Qt's events going on the test's thread until the answer is there. Tests register their routes
 * before they start a Serving, and declare it after its server, so that listening has ended before
 * the server is destroyed.
 */
#include "platform/base/format.h"
#include "platform/system/qt/network_http_client.h"
#include "programs/program.h"

#include <QCoreApplication>
#include <gmock/gmock.h>
#include <httplib.h>

namespace velmo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Serves whatever routes the server was given, on a free loopback port.
class Serving {
public:
    // The port is bound before the thread starts, so it is known and accepts connections by the
    // time listening begins.
    explicit Serving(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1"))
        , server_(server)
        , thread_([&server] { server.listen_after_bind(); })
    {
        // Stopping works on a running server only; without this wait, an early destructor could
        // miss it and then wait for the thread forever.
        EXPECT_TRUE(test::WaitUntil([&] { return server.is_running(); }));
    }

    // This makes the listening call return, after which the destructor of the jthread joins it.
    ~Serving() { server_.stop(); }

    std::string Url(std::string_view path) const { return Format("http://127.0.0.1:{}{}", port, path); }

    const int port;

private:
    httplib::Server& server_;
    std::jthread thread_;
};

struct HttpTest : testing::Test {
    // QCoreApplication keeps a reference to this, so it is declared first and outlives the
    // application.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    httplib::Server server;
    std::shared_ptr<HttpClient> http = MakeNetworkHttpClient();

    // A connection closes after one answer, so a stopping server need not wait for an idle one.
    HttpTest() { server.set_keep_alive_max_count(1); }

    static HttpResponse Await(const Pending<HttpResponse>& request)
    {
        EXPECT_TRUE(test::WaitUntil([&] {
            QCoreApplication::processEvents();
            return request.IsReady();
        }));
        return request.Value();
    }

    HttpResponse Post(const std::string& url) const { return Await(http->Post(url, "秘密", "application/json")); }
};

TEST_F(HttpTest, PostsTheBodyAndTellsFailuresApart)
{
    // One byte more than 1 MiB. The same body fails as the answer to a POST but is accepted for a
    // GET.
    const auto large = [](auto&, auto& response) {
        response.set_content(std::string(1024 * 1024 + 1, ' '), "text/plain");
    };
    server.Post("/echo", [](auto& request, auto& response) {
        response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
    });
    server.Post("/broken", [](auto&, auto& response) { response.status = 500; });
    server.Post("/large", large).Get("/large", large);
    const Serving serving(server);

    EXPECT_EQ(Post(serving.Url("/echo")).body, "application/json秘密");
    EXPECT_THAT(Post(serving.Url("/broken")).error, HasSubstr("500"));
    EXPECT_THAT(Post(serving.Url("/large")).error, HasSubstr("1 MiB"));
    EXPECT_FALSE(Await(http->Get(serving.Url("/large"))).Failed());
    EXPECT_TRUE(Await(http->Get(serving.Url("/missing"))).Failed());
}

TEST_F(HttpTest, AnAnswerThatTricklesEndsByTheTimeOut)
{
    // A byte arrives about every 20 ms, so a limit on idle time alone would never strike; the 300
    // ms have to cover the whole answer.
    server.Post("/", [](auto&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(20ms);
            return sink.write(" ", 1);
        });
    });
    const Serving serving(server);
    http = MakeNetworkHttpClient(300ms);
    EXPECT_THAT(Post(serving.Url("/")).error, HasSubstr("timed out"));
}

TEST_F(HttpTest, ARedirectNeverCarriesTheBodyToAnotherOrigin)
{
    std::atomic<int> arrivals = 0;
    httplib::Server other;
    other.Post("/", [&](auto&, auto&) { ++arrivals; });
    const Serving otherServing(other);
    // Status 307 asks for the same method and body at the new address, and another port already
    // makes another origin.
    server.Post("/", [&](auto&, auto& response) { response.set_redirect(otherServing.Url("/"), 307); });
    const Serving serving(server);

    EXPECT_TRUE(Post(serving.Url("/")).Failed());
    EXPECT_EQ(arrivals, 0);
}

TEST_F(HttpTest, AnUnknownCertificateIsRefused)
{
    const test::TemporaryFolder folder;
    const Path key = folder / "key.pem";
    const Path certificate = folder / "certificate.pem";
    ASSERT_EQ(test::Program("openssl",
                            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                             "/CN=localhost", "-keyout", key, "-out", certificate})
                  .Wait(),
              0);
    std::atomic<int> arrivals = 0;
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    secure.Post("/", [&](auto&, auto&) { ++arrivals; });
    const Serving serving(secure);

    // The host name matches the certificate's, which leaves the unknown issuer as the reason for
    // the refusal.
    EXPECT_THAT(Post(Format("https://localhost:{}/", serving.port)).error, HasSubstr("self-signed"));
    EXPECT_EQ(arrivals, 0);
}

TEST(WebAddress, PlainHttpIsForThisMachineOnly)
{
    for (const char* url : {"https://example.com", "http://127.0.0.1:8000", "http://localhost/", "http://[::1]/"})
        EXPECT_TRUE(IsSafeWebAddress(url)) << url;
    // An address can merely look local: in the second the loopback address is the start of a
    // longer host name, and in the third "localhost" is a user name before the real host.
    for (const char* url : {"http://example.com", "http://127.0.0.1.example.com", "http://localhost@example.com",
                            "file:///etc/passwd", "example.com", ""})
        EXPECT_FALSE(IsSafeWebAddress(url)) << url;
}

TEST(WebAddress, ThisMachineIsLoopbackOnly)
{
    for (const char* url : {"http://127.0.0.1:8000", "https://127.3.4.5/", "http://localhost/", "http://[::1]:80/"})
        EXPECT_TRUE(IsLoopbackWebAddress(url)) << url;
    for (const char* url :
         {"https://backend.example.com", "http://127.0.0.1.example.com", "http://localhost@example.com",
          "http://10.0.0.1/", "http://[::ffff:10.0.0.1]/", "localhost", ""})
        EXPECT_FALSE(IsLoopbackWebAddress(url)) << url;
}

} // namespace
} // namespace velmo
