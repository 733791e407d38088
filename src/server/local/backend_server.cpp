#include "server/local/backend_server.h"

#include "platform/base/format.h"

#include <httplib.h>

namespace velmo {

BackendServer::BackendServer(const Backend& backend)
    : server_(std::make_unique<httplib::Server>())
{
    server_->set_payload_max_length(Backend::LongestRequest);
    // An idle connection would hold one of the few threads, and delay the server's end.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    server_->Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("Velmo's local back-end\n", "text/plain");
    });
    server_->Post(".*", [this, &backend](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(oneCallAtATime_);
        const Backend::Answer answer = backend.Post(request.path, request.body);
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    });

    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    address_ = Format("http://127.0.0.1:{}", port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server_->is_running())
        std::this_thread::yield();
}

BackendServer::~BackendServer()
{
    server_->stop();
    thread_.join();
}

} // namespace velmo
