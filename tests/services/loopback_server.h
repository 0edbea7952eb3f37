#pragma once
// A cpp-httplib server on 127.0.0.1 at a port the system picks, running on its own thread
// and stopped when the object goes away.
#include <httplib.h>

#include <string>
#include <thread>

namespace services_test {

class LoopbackServer {
 public:
  LoopbackServer() : port_(server_.bind_to_any_port("127.0.0.1")) {
    if (port_ > 0) thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return server_; }
  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  void Stop() {
    if (!thread_.joinable()) return;
    // stop() only acts once the accept loop runs; the socket already listens, so waiting
    // for it is short.
    while (!server_.is_running()) std::this_thread::yield();
    server_.stop();
    thread_.join();
  }

 private:
  httplib::Server server_;
  int port_;
  std::thread thread_;
};

// An address on which nothing listens: a port the system handed out and took back.
inline std::string UnreachableUrl(const std::string& path) {
  int port = 0;
  {
    LoopbackServer closed;
    port = closed.port();
  }
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace services_test
