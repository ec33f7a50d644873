/*
 * Answers the game's HTTP fetches from a fixed table of pages and from one shared `site` object,
 * which holds the Update values, the packages and the failure to feign. A fetch runs through
 * serve() on one of the server's own threads, while the control handlers change `site` from
 * outside them. Both sides therefore take `site.mutex`; serverConfig() and versionFile() take no
 * lock and rely on serve() holding it. The Web object binds its port first, then copies the ports
 * into the request handler, and only then starts listening.
 */
#include "standin/core/Web.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "standin/core/Area.h"
#include "standin/core/World.h"

#include <httplib.h>
#include <zip.h>

#include <mutex>

namespace standin {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kThreadCount = 2;
constexpr int kUnavailable = 503;

struct Page {
    const char* path;
    const char* configKey; // under which the configuration gives its address
    const char* title;
    const char* text;
};
constexpr Page kPages[] = {
    {"/member/agreement.php", nullptr, "Terms of use", "This is a sample world. Play as you please."},
    {"/about/privacy_policy.php", nullptr, "Privacy", "Everything that you do here stays on your own computer."},
    {"/community", nullptr, "Community", "The other adventurers of this world are played by the computer."},
    {"/store", "Url", "Get the newest Vornhale", "You have it already."},
    {"/news", "NoticeContentUrl", "News", "Welcome to Vornhale! The gates of all seven chapters stand open."},
    {"/maintenance", "MaintainContentUrl", "Maintenance", "The smiths are at work. Please come back soon."},
    {"/new-version", "ContentUrl", "A new version", "A new version is out. Update whenever it suits you."},
    {"/needed-version", "CompelContentUrl", "Please update", "This version can no longer be played."},
};

/// What the controls change and the web threads read.
struct Site {
    std::mutex mutex;
    engine::Dictionary update{
        {"isMaintain", "0"}, {"VersionPrompt", "1.0.0"}, {"VersionCompel", "1.0.0"}, {"ShowNotice", "0"}};
    // The map's order makes the version file list the packages by ascending version.
    std::map<i64, std::string> packages; // zip files by version
    // Empty means that nothing fails, so serve() has to test for that first: every path begins
    // with an empty prefix.
    std::string failingPrefix;
    std::string failingPage; // the text that a failing fetch is answered with
} site;

std::string packageName(i64 version)
{
    return fmt::format("p{}", version);
}

std::string serverConfig(const Ports& ports)
{
    // This is a copy, so the page addresses added below never end up in the shared configuration.
    engine::Dictionary update = site.update;
    for (const Page& page : kPages) {
        // emplace() leaves an existing key alone, so an address set with the "config" control wins
        // over the built-in page.
        if (page.configKey)
            update.emplace(page.configKey, Web::addressOf(ports) + page.path);
    }
    const engine::Value login = engine::Dictionary{{"IP", kHost}, {"Port", std::to_string(ports.login)}};
    return engine::printJson(engine::Dictionary{{"Update", update}, {"LoginServer", engine::ValueList{login, login}}});
}

std::string versionFile(const Ports& ports)
{
    std::string text = fmt::format("{}/ {}\n", Web::addressOf(ports), site.packages.size());
    for (const auto& [version, zip] : site.packages)
        text += fmt::format("{} {}.zip\n", version, packageName(version));
    return text;
}

void serve(const Ports& ports, const std::string& path, httplib::Response& response)
{
    const std::scoped_lock lock(site.mutex);
    // Checked before anything else, so that a feigned failure can also hit the configuration, the
    // version file and the packages.
    if (!site.failingPrefix.empty() && path.starts_with(site.failingPrefix)) {
        response.status = kUnavailable;
        if (!site.failingPage.empty())
            response.set_content(site.failingPage, "text/plain");
        return;
    }
    if (path == "/appconf/4083715926/server_config")
        return response.set_content(serverConfig(ports), "application/json");
    if (path == "/android/VersionFile.txt")
        return response.set_content(versionFile(ports), "text/plain");
    for (const auto& [version, zip] : site.packages) {
        if (path == fmt::format("/{}.zip", packageName(version)))
            return response.set_content(zip, "application/zip");
    }
    for (const Page& page : kPages) {
        if (path == page.path)
            return response.set_content(
                fmt::format("<!doctype html><title>{0}</title><h1>{0}</h1><p>{1}</p>\n", page.title, page.text),
                "text/html; charset=utf-8");
    }
    response.status = 404;
}

// An entry is FILE or FILE=OTHER: the name in the package, and the content file that supplies the
// bytes. For version 3, "a.txt=b.txt" packs the content's b.txt as p3/a.txt. Without a '=', find()
// gives npos; substr(0, npos) is the whole entry, and npos + 1 wraps to 0, so the second substr()
// is the whole entry too.
void addToPackage(zip_t* package, i64 version, const std::string& entry)
{
    const std::size_t sign = entry.find('=');
    const std::string name = fmt::format("{}/{}", packageName(version), entry.substr(0, sign));
    const std::string source = fmt::format("{}/{}", World::current().settings().content, entry.substr(sign + 1));
    zip_source_t* file = zip_source_file(package, source.c_str(), 0, 0);
    if (!file || zip_file_add(package, name.c_str(), file, 0) < 0) {
        // The archive takes the source over only when zip_file_add() succeeds. After a failure it
        // is still ours to free, and freeing null does nothing.
        zip_source_free(file);
        Command::fail("cannot pack {}", source);
    }
}

void publishUpdate(Command& command)
{
    const i64 version = command.number();
    // The archive is built in a file beside the database, read back into memory and then removed.
    // Until it is closed, the deleter zip_discard drops it unwritten if a failure leaves this
    // function.
    const std::string path = World::current().settings().database + ".zip";
    std::unique_ptr<zip_t, void (*)(zip_t*)> package(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    if (!package)
        Command::fail("cannot write {}", path);
    do
        addToPackage(package.get(), version, command.word());
    while (!command.atEnd());
    // libzip reads the source files and writes the archive only here, so a file that cannot be
    // read may come to light this late.
    if (zip_close(package.get()) != 0)
        Command::fail("cannot pack the files: {}", zip_strerror(package.get()));
    // A successful zip_close() has freed the handle, so the deleter must not see it again. After a
    // failed one the handle still exists, for the message above and for zip_discard.
    std::ignore = package.release();

    // Locked only now, so that packing does not hold up the fetches. A package of the same version
    // is replaced.
    const std::scoped_lock lock(site.mutex);
    site.packages[version] = engine::files::readText(path).value_or("");
    engine::files::remove(path);
}

void configure(Command& command)
{
    const std::scoped_lock lock(site.mutex);
    const std::string key = command.word();
    site.update[key] = command.rest();
}

void breakWeb(Command& command)
{
    const std::scoped_lock lock(site.mutex);
    // The prefix must be taken before the second atEnd(), which then asks about the page.
    // "/android busy" fails the paths under /android with the text "busy"; no argument at all
    // fails every path, with an empty body.
    site.failingPrefix = command.atEnd() ? "/" : command.word();
    site.failingPage = command.atEnd() ? "" : command.rest();
}

void mendWeb(Command&)
{
    const std::scoped_lock lock(site.mutex);
    site.failingPrefix.clear();
    site.failingPage.clear();
}

const Area area =
    Area()
        .control("config", "KEY TEXT: sets a value of the configuration's Update object", configure)
        .control("update", "VERSION FILE[=OTHER]...: offers content files as a package", publishUpdate)
        .control("web down", "[PATH [PAGE]]: fails every fetch whose path begins so, with that page", breakWeb)
        .control("web up", ": ends that", mendWeb);

} // namespace

Web::Web(Ports& ports) : server_(std::make_unique<httplib::Server>())
{
    // The library's own choice would let two stand-ins share one port.
    server_->set_socket_options([](int socket) {
        // On Linux, SO_REUSEADDR lets a restart take a port whose old connections still linger,
        // but not one on which another socket listens.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // The server takes ownership of the pool. One request per connection, set below, keeps an idle
    // connection from occupying one of these few threads.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);

    if (ports.web == 0 || !server_->bind_to_port(kHost, ports.web)) {
        const int port = server_->bind_to_any_port(kHost);
        if (port <= 0)
            throw std::runtime_error("there is no free port");
        // Has to be written back before the handler below copies `ports`, or the configuration
        // would give addresses with the wrong port.
        ports.web = static_cast<u16>(port);
    }
    server_->Get(".*", [ports](const httplib::Request& request, httplib::Response& response) {
        serve(ports, request.path, response);
    });
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that is stopped before it runs would never end.
    while (!server_->is_running())
        std::this_thread::yield();
}

Web::~Web()
{
    // stop() makes listen_after_bind() return, which lets the join end. The thread uses `server_`,
    // so it must be gone before the members are destroyed.
    server_->stop();
    thread_.join();
}

} // namespace standin
