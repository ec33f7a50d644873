// The desktop's side of the platform bridge: a local account that logs in at once, the browser, and restarts.
#pragma once

#include "engine/base/Counted.h"
#include "engine/scene/Node.h"
#include "session/platform/PlatformHost.h"

#include <functional>
#include <map>
#include <string>

/// Notifications do not exist on a desktop, and are left to the base class.
class DesktopPlatform : public PlatformHost {
public:
    struct Setup {
        PlatformSettings settings;
        std::string versionName;
        /// Where the account is kept between runs.
        std::string accountFile;
        /// Makes this id the current account; when empty, the stored one is used or a new one made.
        std::string accountId;
        /// Is given http and https addresses only.
        std::function<void(const std::string& address)> openBrowser;
        /// Is given "mailto:" addresses only.
        std::function<void(const std::string& address)> openMail;
    };

    /// Binds itself as the game's host for as long as it lives.
    explicit DesktopPlatform(Setup setup);
    ~DesktopPlatform() override;

    /// The game has ended in order to be started again.
    bool wantsRestart() const { return wantsRestart_; }

    PlatformSettings settings() override { return setup_.settings; }
    std::string versionName() override { return setup_.versionName; }

    std::string accountId() override { return id_; }
    std::string accessKey() override { return key_; }
    int loginType() override;
    bool isAccountBound() override { return !email().empty(); }
    std::string email() override;
    int deviceEmailCount() override;
    std::string deviceEmail(int index) override;

    void bindAccount(const std::string& address) override;
    void switchAccount(const std::string& address) override;
    bool isFinished(Task) override { return true; }
    bool hasSucceeded(Task task) override { return task == Task::Login || lastTaskSucceeded_; }

    std::string addressOf(Page) override { return setup_.settings.fanPageURL; }
    void openURL(const std::string& address) override;
    /// Opens the desktop's mail program on a new letter to the support address.
    void sendEmail(const std::string& subject) override;
    void openWebView(const std::string& address, Area area) override;
    void webViewGoBack(bool close) override;
    /// A desktop has no advertisers' walls: a panel stands where one would, until a tap.
    void openOfferWall(OfferWall wall) override;

    void restart() override;
    void resetSession() override;

private:
    void save() const;
    std::string withoutKey(std::string address) const;

    Setup setup_;
    std::string id_;
    std::string key_;
    std::map<std::string, std::string> idByEmail_;
    bool lastTaskSucceeded_ = false;
    bool wantsRestart_ = false;
    engine::Weak<engine::Node> webView_;
    engine::Weak<engine::Node> offerWall_;
};
