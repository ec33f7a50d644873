// The HTTP side: the server configuration, the version file with its packages, and the pages that the game opens.
#pragma once

#include "standin/core/Link.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace standin {

/// It has threads of its own, because the client stands still while it fetches.
class Web {
public:
    /// Listens on the web port, or on a free one if it must, and notes which in `ports`.
    explicit Web(Ports& ports);
    ~Web();

    static std::string addressOf(const Ports& ports) { return fmt::format("http://127.0.0.1:{}", ports.web); }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

} // namespace standin
