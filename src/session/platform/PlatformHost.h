// The port to the program that hosts the game: accounts, web pages, mail, offer walls, notifications and restarts.
#pragma once

#include <string>

/// Addresses that belong to a deployment rather than to the game.
struct PlatformSettings {
    /// The servers that hand out the server configuration, as "http://host:port"; the path is the game's.
    std::string configServerURL;
    std::string mirrorConfigServerURL;
    std::string updateServerURL;
    std::string fanPageURL;
    std::string termsOfServiceURL;
    std::string privacyPolicyURL;
    std::string supportMailAddress;
    /// The event page's address ends in a slash; the product identifier goes into its query.
    std::string eventPageURL;
    std::string eventProductId = "4083715926";
    std::string videoPageURL;
};

/// A phone implements it in Java and the desktop in its own program. What a host cannot do answers as this base class
/// does: with an empty text, 0, false or nothing.
class PlatformHost {
public:
    /// Work that the host does in its own time while the game polls it.
    enum class Task { Login, Bind, Switch };
    enum class Page { Forum, LiveChat, PaymentLiveChat, Service, Market };
    enum class OfferWall { Tapjoy, Metaps };

    /// Screen pixels, from the lower left corner.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Area&) const = default;
    };

    static PlatformHost& current();
    /// The host must outlive its binding; null unbinds it.
    static void bind(PlatformHost* host);

    virtual ~PlatformHost() = default;

    virtual PlatformSettings settings() { return {}; }
    virtual std::string versionName() { return {}; }

    virtual std::string accountId() { return {}; }
    /// A secret: it goes to the login server and into web addresses, and is never logged or drawn.
    virtual std::string accessKey() { return {}; }
    virtual int loginType() { return 0; }
    virtual bool isAccountBound() { return false; }
    virtual std::string email() { return {}; }
    virtual int deviceEmailCount() { return 0; }
    virtual std::string deviceEmail(int /*index*/) { return {}; }

    virtual void login() {}
    virtual void bindAccount(const std::string& /*kind*/) {}
    virtual void switchAccount(const std::string& /*kind*/) {}
    virtual bool isFinished(Task) { return false; }
    virtual bool hasSucceeded(Task) { return false; }

    virtual std::string addressOf(Page) { return {}; }
    virtual void openURL(const std::string&) {}
    virtual void openWebView(const std::string&, Area) {}
    virtual void webViewGoBack(bool /*close*/) {}
    virtual void sendEmail(const std::string& /*subject*/) {}
    virtual void openOfferWall(OfferWall) {}

    virtual void showLocalNotification(const std::string& /*text*/, int /*delaySeconds*/, int /*id*/) {}
    virtual void cancelLocalNotification(int /*id*/) {}

    virtual void restart() {}
    virtual void resetSession() {}
};
