#include "host/DesktopPlatform.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <random>

namespace {

constexpr int kGuestLogin = 1;
constexpr int kEmailLogin = 2;

/// A desktop has no mail accounts to ask for, so these two let an account be bound and switched back to.
constexpr const char* kDeviceEmails[] = {"first@desktop.invalid", "second@desktop.invalid"};

constexpr engine::Color kPaper = engine::Color::hex(0xF4F1EA);
constexpr engine::Color kInk = engine::Color::hex(0x33302A);
constexpr float kPanelMargin = 16;
constexpr float kAddressSize = 20;
constexpr float kSmallestAddressSize = 12;
constexpr float kAddressSizeStep = 0.5f;

std::string newAccountId()
{
    std::random_device chance;
    return std::to_string(std::uniform_int_distribution(100'000'000, 999'999'999)(chance));
}

std::string newAccessKey()
{
    std::random_device chance;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
}

engine::Node* createPanel(const std::string& text, PlatformHost::Area area)
{
    const float scale = engine::viewport().scale();
    const engine::Size size(area.width / scale, area.height / scale);
    auto* panel = engine::ColorLayer::create(kPaper, size);
    panel->setPosition(engine::viewport().visibleOrigin() + engine::Vec2(area.x, area.y) / scale);

    // An address reads as one line, as in a browser's bar: one too long for the panel is set smaller until it fits,
    // and wraps only below the smallest size that stays readable.
    auto* label = engine::Label::create(text, {}, kAddressSize);
    const float room = std::max(size.width - 2 * kPanelMargin, 1.0f);
    while (label->getContentSize().width > room && label->fontSize() > kSmallestAddressSize)
        label->setFontSize(std::max(kSmallestAddressSize, label->fontSize() - kAddressSizeStep));
    label->setArea({room, 0});
    label->setAlignment(engine::TextAlign::Centre);
    label->setColor(kInk);
    label->setPosition(size.centre());
    panel->addChild(label);
    return panel;
}

} // namespace

// The key lasts for one run and is never stored.
DesktopPlatform::DesktopPlatform(Setup setup) : setup_(std::move(setup)), key_(newAccessKey())
{
    const engine::Value stored = engine::readJson(setup_.accountFile).value_or(engine::Value());
    for (const auto& [address, id] : stored["bound"].asDictionary())
        idByEmail_[address] = id.asString();
    id_ = setup_.accountId.empty() ? stored["id"].asString() : setup_.accountId;
    if (id_.empty())
        id_ = newAccountId();
    save();
    bind(this);
}

DesktopPlatform::~DesktopPlatform()
{
    bind(nullptr);
}

void DesktopPlatform::save() const
{
    const engine::Dictionary bound(idByEmail_.begin(), idByEmail_.end());
    engine::files::write(setup_.accountFile, engine::printJson(engine::Dictionary{{"id", id_}, {"bound", bound}}));
}

int DesktopPlatform::loginType()
{
    return isAccountBound() ? kEmailLogin : kGuestLogin;
}

std::string DesktopPlatform::email()
{
    const auto found = std::ranges::find_if(idByEmail_, [this](const auto& entry) { return entry.second == id_; });
    return found == idByEmail_.end() ? std::string() : found->first;
}

int DesktopPlatform::deviceEmailCount()
{
    return std::size(kDeviceEmails);
}

std::string DesktopPlatform::deviceEmail(int index)
{
    return index >= 0 && index < deviceEmailCount() ? kDeviceEmails[index] : "";
}

void DesktopPlatform::bindAccount(const std::string& address)
{
    lastTaskSucceeded_ = !isAccountBound() && idByEmail_.emplace(address, id_).second;
    save();
}

void DesktopPlatform::switchAccount(const std::string& address)
{
    // An address that nothing is bound to gets a new account.
    id_ = idByEmail_.emplace(address, newAccountId()).first->second;
    lastTaskSucceeded_ = true;
    save();
}

void DesktopPlatform::openURL(const std::string& address)
{
    // Addresses come from a document that anybody on the way can change, and other schemes start other programs.
    if (setup_.openBrowser && (address.starts_with("http://") || address.starts_with("https://")))
        setup_.openBrowser(address);
}

void DesktopPlatform::sendEmail(const std::string& subject)
{
    // The address is given on the command line and the subject is the game's; both are escaped all the same, so
    // neither can add a header or a second recipient.
    const auto escaped = [](std::string_view text, std::string_view kept) {
        std::string out;
        for (const unsigned char c : text) {
            if (std::isalnum(c) || kept.find(static_cast<char>(c)) != std::string_view::npos)
                out += static_cast<char>(c);
            else
                out += fmt::format("%{:02X}", c);
        }
        return out;
    };
    if (setup_.openMail)
        setup_.openMail("mailto:" + escaped(setup_.settings.supportMailAddress, "-._~@") +
                        "?subject=" + escaped(subject, "-._~"));
}

void DesktopPlatform::openWebView(const std::string& address, Area area)
{
    webViewGoBack(true);
    engine::Node* top = engine::director().notificationNode();
    if (!top)
        return;
    engine::Node* panel = createPanel(withoutKey(address), area);
    top->addChild(panel, std::numeric_limits<int>::max());
    webView_ = panel;
}

void DesktopPlatform::webViewGoBack(bool)
{
    // The panel has no history, so going back closes it as well.
    if (webView_)
        webView_->removeFromParent();
    webView_.reset();
}

void DesktopPlatform::openOfferWall(OfferWall wall)
{
    // A phone gives the whole screen to the wall, and the player comes back from it into the game.
    constexpr const char* kNames[] = {"offer wall", "second offer wall"};
    if (offerWall_)
        offerWall_->removeFromParent();
    engine::Node* top = engine::director().notificationNode();
    if (!top)
        return;
    const engine::Vec2 pixels = engine::viewport().visibleSize().asVec2() * engine::viewport().scale();
    const std::string text =
        fmt::format("On a phone the {} opens here.\n\nTap to go back to the game.", kNames[static_cast<int>(wall)]);
    engine::Node* panel =
        createPanel(text, {0, 0, static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y))});
    engine::Listener* listener = panel->addListener();
    listener->swallowsTouches = true;
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    listener->onTouchEnded = [panel](const engine::Touch&) { panel->removeFromParent(); };
    // The wall takes the keys too: its back key leads back to the game, and nothing of the game beneath hears it.
    listener->swallowsKeys = true;
    listener->onKeyReleased = [panel](engine::Key key) {
        if (key == engine::Key::Back)
            panel->removeFromParent();
    };
    top->addChild(panel, std::numeric_limits<int>::max());
    offerWall_ = panel;
}

std::string DesktopPlatform::withoutKey(std::string address) const
{
    for (std::size_t position; (position = address.find(key_)) != std::string::npos;)
        address.replace(position, key_.size(), "***");
    return address;
}

void DesktopPlatform::restart()
{
    wantsRestart_ = true;
    engine::director().end();
}

void DesktopPlatform::resetSession()
{
    restart(); // A new run has a new key.
}
