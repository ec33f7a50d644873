/*
 * Offers a box with an account id and a play button that connects with the number in it. The box
 * starts with the id from the account file, or with a new one that is stored on the spot. What the
 * player types is used for the connection but not written back here.
 */
#include "shell/flow/PlayerLogin.h"

#include "data/text/PlayerCode.h"
#include "engine/base/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/Menu.h"
#include "session/GameLogic.h"
#include "session/account/AuthManager.h"
#include "ui/resources/AudioManager.h"

#include <charconv>

using namespace engine;

namespace {

// As long as the largest unsigned 64-bit number, 18446744073709551615.
constexpr int kMaxIdDigits = 20;

// Reads the digits at the start and ignores what follows: "12ab" gives 12. Empty text, text that
// starts with no digit, and a number too large, such as twenty nines, give nothing.
std::optional<std::uint64_t> parseId(std::string_view text)
{
    std::uint64_t id = 0;
    const bool parsed = std::from_chars(text.data(), text.data() + text.size(), id).ec == std::errc();
    return parsed ? std::optional(id) : std::nullopt;
}

} // namespace

Scene* PlayerLogin::createScene()
{
    // Building the scene already fills the id box, so GetMyGUID runs before GameLogic's Init.
    Scene* scene = sceneWith(make<PlayerLogin>(), SceneTag::DeveloperLogin);
    GameLogic::Instance().Init();
    return scene;
}

std::uint64_t PlayerLogin::GetMyGUID()
{
    AuthManager& auth = AuthManager::getInstance();
    auth.InitAccountInfoDir();
    // An unreadable file becomes an empty Value instead of an error, and a "guid" that does not
    // parse leads to a new id below.
    const Value file = readJson(auth.getAccountInfoDir() + "account.json").value_or(Value());
    if (const auto stored = parseId(file["guid"].asString()))
        return *stored;
    const auto fresh = static_cast<std::uint64_t>(GenGUID());
    auth.setMyGUID(fresh);
    return fresh;
}

PlayerLogin::PlayerLogin()
{
    if (Sprite* backdrop = Sprite::create("testlogin.pkm")) {
        backdrop->setTextureRect({{0, 0}, {577, 1024}});
        backdrop->setPosition(viewport().visibleRect().centre());
        addChild(backdrop, 0);
    }
    addIdBox();
    addPlayButton();
}

void PlayerLogin::addIdBox()
{
    const Rect visible = viewport().visibleRect();
    idBox_ = EditBox::create({visible.size.width - 100, 60}, "green_edit.pkm", PictureSource::File);
    // Centred across and three quarters of the way up: in a visible area of 640 by 1136, at (320,
    // 852) from its origin.
    idBox_->setPosition(visible.origin + visible.size.asVec2() * Vec2(0.5f, 0.75f));
    idBox_->setFont("Paint Boy", 25);
    idBox_->setFontColor({255, 0, 0});
    idBox_->setPlaceholder("ID Input Here:");
    idBox_->setPlaceholderFontColor(kBlack);
    idBox_->setMaxLength(kMaxIdDigits);
    idBox_->setReturnType(EditBox::ReturnType::Done);
    idBox_->setInputMode(EditBox::InputMode::Numeric);
    // Building the box can therefore write to the account file, before the player does anything.
    idBox_->setText(std::to_string(GetMyGUID()));
    addChild(idBox_);
}

void PlayerLogin::addPlayButton()
{
    auto* menu = Menu::create();
    menu->addChild(MenuItem::create(Sprite::create("btn-play-normal.pkm"), Sprite::create("btn-play-selected.pkm"),
                                    [this] { Login(); }));
    menu->setPosition(viewport().designSize().centre());
    addChild(menu);
}

void PlayerLogin::onEnter()
{
    GameLogic::Instance().SetGameState(E_GameState::DeveloperLogin);
}

void PlayerLogin::Login()
{
    // Text without a usable number connects with id 0.
    GameLogic::Instance().ConnectLoginSrv(parseId(idBox_->getText()).value_or(0), Connection::Game);
    AudioManager::getInstance()->playEffsound_startgame();
}
