// What the operators publish about the service: maintenance, versions, notices and the login servers.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Value;
}

/// Every value is a text, and a flag is set when it reads "1".
struct ServerConfig {
    struct LoginServer {
        std::string host;
        std::string port;
    };

    std::string isMaintain;
    std::string startTime; // "2024-05-01 10:00:00", five hours behind UTC
    std::string endTime;
    std::string maintainContentUrl;
    std::string version;
    std::string versionPrompt; // a client below it is offered an update
    std::string versionCompel; // a client below it must update
    std::string url;           // where to update
    std::string size;
    std::string contentUrl;
    std::string compelContentUrl;
    std::string loadLog;
    std::string cashShowFlag;
    std::string rateShowFlag;
    std::string offerShowFlag;
    std::string showNotice;
    std::string noticeContentUrl;
    std::vector<LoginServer> loginServers;

    /// Takes over what the document gives; whatever it lacks, or gives in the wrong form, keeps its value.
    void merge(const engine::Value& document);
};
