// The platform side that journeys run on: it logs in at once and notes every call.
#pragma once

#include "session/platform/PlatformHost.h"
#include "tests/driver/Client.h"

namespace drive {

// Answers from the client's setup with fixed or derived values, and writes the calls that would
// act on the device into the shared list of happenings. Those calls have no other effect here,
// except that binding an account changes what later questions about it return. Nothing waits or
// fails: a task counts as finished and successful whenever it is asked about.
class Phone final : public PlatformHost {
public:
    // Both arguments are kept by reference and must outlive this object. A later change to the
    // setup shows in the next answer.
    Phone(const ClientSetup& setup, Happenings& calls) : setup_(setup), calls_(calls) {}

    PlatformSettings settings() override
    {
        const std::string& site = setup_.servers.configUrl;
        // The values are matched by position, so their order must follow the fields of
        // PlatformSettings.
        return {site,
                site,
                setup_.servers.updateUrl,
                site + "/fans",
                site + "/terms",
                site + "/privacy",
                "help@example.org",
                site + "/",
                "4083715926",
                site + "/video"};
    }
    std::string versionName() override { return "1.0.0"; }
    std::string accountId() override { return setup_.account; }
    // Derived from the account, so the account "veteran" has the key "key-of-veteran".
    std::string accessKey() override { return "key-of-" + setup_.account; }
    bool isAccountBound() override { return bound_; }
    // Once bound, the account has the first of the device's addresses; index 0 carries the number
    // 1.
    std::string email() override { return bound_ ? deviceEmail(0) : ""; }
    int deviceEmailCount() override { return 2; }
    std::string deviceEmail(int index) override { return fmt::format("player{}@example.org", index + 1); }

    void login() override { calls_.add("login"); }
    void bindAccount(const std::string& kind) override
    {
        // Nothing in this class clears it again, neither switchAccount nor resetSession.
        bound_ = true;
        calls_.add("bindAccount " + kind);
    }
    void switchAccount(const std::string& kind) override { calls_.add("switchAccount " + kind); }
    bool isFinished(Task) override { return true; }
    bool hasSucceeded(Task) override { return true; }

    std::string addressOf(Page page) override { return fmt::format("{}/page/{}", setup_.servers.configUrl, int(page)); }
    void openURL(const std::string& address) override { calls_.add("openURL " + address); }
    void openWebView(const std::string& address, Area area) override
    {
        calls_.add(fmt::format("openWebView {} in {},{} {}x{}", address, area.x, area.y, area.width, area.height));
    }
    void webViewGoBack(bool close) override { calls_.add(fmt::format("webViewGoBack {}", close)); }
    void sendEmail(const std::string& subject) override { calls_.add("sendEmail " + subject); }
    void openOfferWall(OfferWall wall) override { calls_.add(fmt::format("openOfferWall {}", int(wall))); }

    void showLocalNotification(const std::string& text, int delaySeconds, int id) override
    {
        // The note puts the id and the delay before the text, unlike the parameters: id 7 after 60
        // seconds gives "showLocalNotification 7 60 TEXT".
        calls_.add(fmt::format("showLocalNotification {} {} {}", id, delaySeconds, text));
    }
    void cancelLocalNotification(int id) override { calls_.add(fmt::format("cancelLocalNotification {}", id)); }
    void restart() override { calls_.add("restart"); }
    void resetSession() override { calls_.add("resetSession"); }

private:
    const ClientSetup& setup_;
    Happenings& calls_;
    bool bound_ = false;
};

} // namespace drive
