// The game's only way to its host: accounts, web pages, mail, offer walls, notifications and restarts.
#pragma once

#include "engine/base/Geometry.h"
#include "session/platform/PlatformHost.h"

#include <cstdint>
#include <string>

class PlatformImpl {
public:
    static PlatformImpl& getInstance();
    /// All state lives in the host, so there is nothing to free.
    static void destroyInstance() {}

    /// Three numbers separated by points.
    std::string getVersionName() { return host().versionName(); }

    // The account.
    /// The account id as decimal text.
    std::string getQevID() { return host().accountId(); }
    std::uint64_t accountId();
    std::string getAccessKey() { return host().accessKey(); }
    /// 1, 2 or 3; anything else that the host reports becomes 0.
    int getLoginType();
    bool isHasBind() { return host().isAccountBound(); }
    std::string getEmail() { return host().email(); }
    int getLocalRegisteredEmailsCount() { return host().deviceEmailCount(); }
    std::string getLocalRegisteredEmails(int index) { return host().deviceEmail(index); }

    // Work that is started here and then polled.
    void login() { host().login(); }
    bool isLoginFinish() { return host().isFinished(Task::Login); }
    bool isLoginSuccess() { return host().hasSucceeded(Task::Login); }
    void bindAccount(const std::string& kind) { host().bindAccount(kind); }
    bool isBindFinish() { return host().isFinished(Task::Bind); }
    bool isBindSuccess() { return host().hasSucceeded(Task::Bind); }
    void switchAccount(const std::string& kind) { host().switchAccount(kind); }
    bool isSwitchFinish() { return host().isFinished(Task::Switch); }
    bool isSwitchSuccess() { return host().hasSucceeded(Task::Switch); }

    // Addresses.
    std::string getForumURL() { return host().addressOf(Page::Forum); }
    std::string getLiveChatURL() { return host().addressOf(Page::LiveChat); }
    std::string getPaymentLiveChatURL() { return host().addressOf(Page::PaymentLiveChat); }
    std::string getServiceURL() { return host().addressOf(Page::Service); }
    std::string getMarketURL() { return host().addressOf(Page::Market); }
    std::string getFacebookURL() { return host().settings().fanPageURL; }
    std::string getTermsOfServiceURL() { return host().settings().termsOfServiceURL; }
    std::string getPrivacyPolicyURL() { return host().settings().privacyPolicyURL; }
    std::string getSupportMailAddress() { return host().settings().supportMailAddress; }

    // Pages. The first "{gid}" of an address becomes the account id and the first "{signed_key}" the access key.
    void openURL(const std::string& address);
    /// The area is in design points.
    void openWebView(const std::string& address, const engine::Rect& area);
    void webViewGoBack(bool close) { host().webViewGoBack(close); }
    void sendEmail(const std::string& subject) { host().sendEmail(subject); }
    void openTapjoyAdsWall() { host().openOfferWall(PlatformHost::OfferWall::Tapjoy); }
    void openMetapsAdsWall() { host().openOfferWall(PlatformHost::OfferWall::Metaps); }

    void showLocalNotification(const std::string& text, int delaySeconds, int id);
    void cancelLocalNotification(int id) { host().cancelLocalNotification(id); }

    void restart() { host().restart(); }
    void resetSession(bool confirmed);
    /// Only other platforms back their files up.
    void setURLExcludeBackup(const std::string& /*path*/) {}

    /// The body of an HTTP GET, or "" when the transfer fails. Blocks for at most five seconds.
    std::string getDataByCurl(const std::string& url);

private:
    using Task = PlatformHost::Task;
    using Page = PlatformHost::Page;

    static PlatformHost& host() { return PlatformHost::current(); }
    std::string fillPlaceholders(std::string address);
};
