/*
 * Runs the settings screen and keeps the volumes and switches on the device. The constructor reads
 * the JSON file once and applies it, writing defaults if it finds no usable object. After that the
 * volumes live in AudioManager and the switches in flags_, and each setter changes that state
 * before saveFile copies it to disk. makeView gives the view a set of callbacks, so taps come back
 * here and lead to a saved setting, a request to the server or another dialog. Profile data goes
 * the other way, from the player model through profile() to UpdateInfo.
 */
#include "shell/settings/CUIGameSet.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "screens/missions/codes/CUIEnterEventCode.h"
#include "screens/social/rename/CUIRename.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"
#include "session/requests/PlayerRequests.h"
#include "shell/settings/CUISelectAccount.h"
#include "shell/settings/CUISelectLanguage.h"
#include "shell/settings/UIGameSet.h"
#include "ui/dialogs/CUISelectButtonList.h"
#include "ui/resources/AudioManager.h"

namespace uicontroler {
namespace {

constexpr int kReferralChapterValue = 511;
constexpr int kReferralStepValue = 512;

constexpr WordId kMailTitleWord = 44078;
// The label is a word id shown to the player through the word table, while the subject is fixed
// text that goes into the mail whatever the language.
constexpr struct {
    WordId label;
    const char* subject;
} kMailTopics[] = {{44079, "purchase problem"}, {44080, "Connection problem"}, {44081, "others"}, {44082, "feedback"}};

// A hero the player does not have counts as step 0, which is under the step 7 that
// HeadChoices::icons asks for, so its icon is not offered.
int stepOfHero(int heroId)
{
    const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(heroId);
    return hero ? hero->GetStepLv() : 0;
}

HeadChoices::Owner headOwner()
{
    const Player& player = GameObjs::player();
    // The flag lookup holds the player by reference and reads flags when it is called, so the
    // player object must outlive this Owner.
    return {player.GetHeadIcon(), player.GetHeadFramePicIndex(),
            [&player](int flag) { return player.GetGameFlag(flag); }, stepOfHero};
}

UIGameSet::Profile profile()
{
    Player& player = GameObjs::player();
    // The level may have no row in the table. expNeeded then falls back to the player's own exp,
    // so 1200 exp reads as 1200 of 1200.
    const auto* level = TABLES::Exp::find(player.GetLv());
    const GuildFullData& guild = player.guildFullData();
    return {.name = player.GetName(),
            .guild = guild.guildId != 0 ? std::string(guild.name) : "",
            .level = player.GetLv(),
            .exp = player.GetExp(),
            .expNeeded = level ? u32{level->playerExp} : player.GetExp(),
            .heroLevelCap = player.GetMaxHeroLv(),
            .accountNumber = player.GetGID(),
            .headIcon = player.GetHeadIcon(),
            .headFrame = player.GetHeadFramePicIndex(),
            .language = engine::Language{AuthManager::getInstance().getLanguageType()}};
}

// ---- The settings file.

constexpr const char* kMusicKey = "MusicVolume";
constexpr const char* kEffectKey = "EffectVolume";
constexpr int kDefaultPercent = 50;
constexpr float kFullPercent = 100;

std::string settingsPath()
{
    return AuthManager::getInstance().getAccountInfoDir() + "GameSetting.json";
}

std::string flagKey(int index)
{
    return "Flag" + std::to_string(index);
}

/// The volumes, then the flags in their order: as the file is first made.
std::vector<std::string> ownKeys()
{
    std::vector<std::string> keys{kMusicKey, kEffectKey};
    for (int index = 0; index < CUIGameSet::kFlagCount; ++index)
        keys.push_back(flagKey(index));
    return keys;
}

/// Compact, the screen's own keys first and in their order, then whatever else the file holds.
void writeSettings(const engine::Dictionary& settings)
{
    const std::vector<std::string> own = ownKeys();
    std::string text;
    // The empty text doubles as the "first entry" test: the first pair opens the brace and later
    // ones add a comma. The closing brace is added at the end, and with no pair at all "{}" is
    // written.
    const auto add = [&text](const std::string& key, const engine::Value& value) {
        text += text.empty() ? '{' : ',';
        text += engine::printJson(key) + ':' + engine::printJson(value);
    };
    for (const std::string& key : own)
        if (const auto found = settings.find(key); found != settings.end())
            add(key, found->second);
    for (const auto& [key, value] : settings)
        if (std::ranges::find(own, key) == own.end())
            add(key, value);
    engine::files::write(settingsPath(), text.empty() ? "{}" : text + '}');
}

// Returns what it has just written, so readFile can apply the defaults without reading the file a
// second time.
engine::Dictionary writeDefaults()
{
    engine::Dictionary defaults{{kMusicKey, kDefaultPercent}, {kEffectKey, kDefaultPercent}};
    for (int index = 0; index < CUIGameSet::kFlagCount; ++index)
        defaults[flagKey(index)] = true;
    writeSettings(defaults);
    return defaults;
}

// True if the value holds one of the listed kinds. readFile asks this before converting, so an
// entry of the wrong kind is passed over.
template <class... Kinds>
bool holds(const engine::Value& value)
{
    return (std::holds_alternative<Kinds>(value.content()) || ...);
}

/// As a float, 53 / 100 * 100 is a hair under 53, and would lose a percent at every save.
int wholePercent(float percent)
{
    // The cast truncates, and the small addition only lifts values that fall just short: 52.999996
    // becomes 53, while 53.7 still becomes 53.
    return static_cast<int>(percent + 0.001f);
}

} // namespace

CUIGameSet::CUIGameSet()
{
    // Must come before readFile, which leaves a switch untouched when the file has no boolean for
    // it. Such a switch therefore starts on.
    flags_.fill(true);
    setRedPointMask(RedPoint::Player);
    readFile();
}

void CUIGameSet::readFile()
{
    const std::optional<engine::Value> read = engine::readJson(settingsPath());
    // Valid JSON that is not an object, such as a list, is treated like an unreadable file and
    // replaced.
    const engine::Dictionary file = read && holds<engine::Dictionary>(*read) ? read->asDictionary() : writeDefaults();

    // The file holds percent and AudioManager takes fractions, so 50 is applied as 0.5. A volume
    // entry that is not a number leaves the current volume alone.
    AudioManager& audio = *AudioManager::getInstance();
    if (const engine::Value& music = engine::valueAt(file, kMusicKey); holds<std::int64_t, double>(music))
        audio.setMusicVolume(static_cast<float>(music.asInt()) / kFullPercent);
    if (const engine::Value& effect = engine::valueAt(file, kEffectKey); holds<std::int64_t, double>(effect))
        audio.setEffectVolume(static_cast<float>(effect.asInt()) / kFullPercent);
    for (int index = 0; index < kFlagCount; ++index)
        if (const engine::Value& flag = engine::valueAt(file, flagKey(index)); holds<bool>(flag))
            flags_[index] = flag.asBool();
}

void CUIGameSet::saveFile() const
{
    if (!engine::files::exists(settingsPath()))
        return;
    // Starts from what is on disk and overwrites just the two volumes and the flags, which is how
    // foreign keys survive. Building a new dictionary here would drop them.
    engine::Dictionary file = engine::readJson(settingsPath()).value_or(engine::Value()).asDictionary();
    file[kMusicKey] = wholePercent(getMusicVolume());
    file[kEffectKey] = wholePercent(getEffectVolume());
    for (int index = 0; index < kFlagCount; ++index)
        file[flagKey(index)] = flags_[index];
    writeSettings(file);
}

void CUIGameSet::SetSettingFlag(int index, bool on)
{
    // An index outside 0 to 9 changes nothing and causes no write.
    if (!isFlag(index))
        return;
    flags_[index] = on;
    saveFile();
}

float CUIGameSet::getMusicVolume() const
{
    return AudioManager::getInstance()->getMusicVolume() * kFullPercent;
}

float CUIGameSet::getEffectVolume() const
{
    return AudioManager::getInstance()->getEffectVolume() * kFullPercent;
}

void CUIGameSet::SetMusicVolume(float percent)
{
    // Has to precede saveFile, which asks AudioManager for the volume. In the other order the file
    // would keep the previous value.
    AudioManager::getInstance()->setMusicVolume(percent / kFullPercent);
    saveFile();
}

void CUIGameSet::SetEffectVolume(float percent)
{
    AudioManager::getInstance()->setEffectVolume(percent / kFullPercent);
    saveFile();
}

// ---- The screen.

void CUIGameSet::SetHeadIcon(int icon)
{
    // The model checks the choice first, so a refused icon costs no request.
    if (GameObjs::player().SetHeadIconCheck(static_cast<u16>(icon)) == HeadChoiceResult::Ok)
        SEND_COMMAND(RequestSetHeadIcon, icon);
}

void CUIGameSet::SetHeadFrame(int frameId)
{
    if (GameObjs::player().SetHeadFrameCheck(static_cast<u8>(frameId)) == HeadChoiceResult::Ok)
        SEND_COMMAND(RequestSetHeadFrame, frameId);
}

void CUIGameSet::onMailEvent()
{
    std::vector<UISelectButtonList::ButtonInfo> buttons;
    // The size is read before the push, so ids run from 1 to 4 in table order.
    // onMailButtonTouchEvent subtracts 1 to find the topic again, so id 2 sends "Connection
    // problem".
    for (const auto& topic : kMailTopics)
        buttons.push_back({static_cast<int>(buttons.size()) + 1, ToWordString(topic.label)});
    CUISelectButtonList::getInstance()->openUI(
        buttons, [this](int id) { onMailButtonTouchEvent(id); }, ToWordString(kMailTitleWord));
}

void CUIGameSet::onMailButtonTouchEvent(int id)
{
    if (id >= 1 && id <= std::ssize(kMailTopics))
        PlatformImpl::getInstance().sendEmail(kMailTopics[id - 1].subject);
}

bool CUIGameSet::openUI()
{
    if (!Screen::openUI())
        return false;
    CUIRename::getInstance()->openUnlessSeen();
    // Worked out again at each successful opening, so the button follows the player's progress
    // between visits.
    if (view())
        view()->setReferralCodeBtnEnable(
            CheckCommonValueWithLevelProgress(&GameObjs::player(), kReferralChapterValue, kReferralStepValue));
    return true;
}

engine::Node* CUIGameSet::makeView()
{
    using CodeType = CUIEnterEventCode::EEnterCodeType;
    setShowInfoBar(true);
    // The view gets functions rather than values for switches and volumes, so it reads the current
    // state whenever it asks. Those that capture this need the controller to outlive the view.
    return engine::make<UIGameSet>(UIGameSet::Handlers{
        .headOwner = headOwner,
        .chooseIcon = [this](int icon) { SetHeadIcon(icon); },
        .chooseFrame = [this](int frameId) { SetHeadFrame(frameId); },
        .rename = [] { CUIRename::getInstance()->openUI(); },
        .bindAccount =
            [] {
                // Once an account is bound, the tap does nothing.
                if (!PlatformImpl::getInstance().isHasBind())
                    CUISelectAccount::getInstance()->openUI(SA_Type::Bind);
            },
        .switchAccount = [] { CUISelectAccount::getInstance()->openUI(SA_Type::Switch); },
        .enterGiftCode = [] { CUIEnterEventCode::getInstance()->openUI(CodeType::Gift); },
        .enterReferralCode = [] { CUIEnterEventCode::getInstance()->openUI(CodeType::Referral); },
        .selectLanguage = [] { CUISelectLanguage::getInstance()->openUI(); },
        .writeMail = [this] { onMailEvent(); },
        .isOn = [this](int flag) { return GetSettingFlag(flag); },
        .turn = [this](int flag, bool on) { SetSettingFlag(flag, on); },
        .musicVolume = [this] { return getMusicVolume(); },
        .setMusicVolume = [this](float percent) { SetMusicVolume(percent); },
        .effectVolume = [this] { return getEffectVolume(); },
        .setEffectVolume = [this](float percent) { SetEffectVolume(percent); },
    });
}

// Needs an existing view. setRefresh tests for one before it calls this.
void CUIGameSet::reloadUIData()
{
    view()->UpdateInfo(profile());
}

void CUIGameSet::setRefresh()
{
    if (!view())
        return;
    // The profile is rebuilt only when player data has changed, but the words are set at every
    // refresh.
    if (takeChange(PlayerDataKind::Player))
        reloadUIData();
    view()->setWord();
}

} // namespace uicontroler
