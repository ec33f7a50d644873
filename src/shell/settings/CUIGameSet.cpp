#include "shell/settings/CUIGameSet.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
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

namespace uicontroler {
namespace {

constexpr int kReferralChapterValue = 511;
constexpr int kReferralStepValue = 512;

constexpr WordId kMailTitleWord = 44078;
constexpr struct {
    WordId label;
    const char* subject;
} kMailTopics[] = {{44079, "purchase problem"}, {44080, "Connection problem"}, {44081, "others"}, {44082, "feedback"}};

void onMailButtonTouchEvent(int id)
{
    if (id >= 1 && id <= std::ssize(kMailTopics))
        PlatformImpl::getInstance().sendEmail(kMailTopics[id - 1].subject);
}

void onMailEvent()
{
    std::vector<UISelectButtonList::ButtonInfo> buttons;
    for (const auto& topic : kMailTopics)
        buttons.push_back({static_cast<int>(buttons.size()) + 1, ToWordString(topic.label)});
    CUISelectButtonList::getInstance()->openUI(buttons, onMailButtonTouchEvent, ToWordString(kMailTitleWord));
}

void SetHeadIcon(int icon)
{
    if (GameObjs::player().SetHeadIconCheck(static_cast<u16>(icon)) == HeadChoiceResult::Ok)
        SEND_COMMAND(RequestSetHeadIcon, icon);
}

void SetHeadFrame(int frame)
{
    if (GameObjs::player().SetHeadFrameCheck(static_cast<u8>(frame)) == HeadChoiceResult::Ok)
        SEND_COMMAND(RequestSetHeadFrame, frame);
}

int stepOfHero(int heroId)
{
    const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(heroId);
    return hero ? hero->GetStepLv() : 0;
}

HeadChoices::Owner headOwner()
{
    const Player& player = GameObjs::player();
    return {player.GetHeadIcon(), player.GetHeadFramePicIndex(),
            [&player](int flag) { return player.GetGameFlag(flag); }, stepOfHero};
}

UIGameSet::Profile profile()
{
    Player& player = GameObjs::player();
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

} // namespace

bool CUIGameSet::openUI()
{
    if (!Screen::openUI())
        return false;
    CUIRename::getInstance()->openUnlessSeen();
    if (view())
        view()->setReferralCodeBtnEnable(
            CheckCommonValueWithLevelProgress(&GameObjs::player(), kReferralChapterValue, kReferralStepValue));
    return true;
}

engine::Node* CUIGameSet::makeView()
{
    using CodeType = CUIEnterEventCode::EEnterCodeType;
    setShowInfoBar(true);
    return engine::make<UIGameSet>(UIGameSet::Handlers{
        .headOwner = headOwner,
        .chooseIcon = SetHeadIcon,
        .chooseFrame = SetHeadFrame,
        .rename = [] { CUIRename::getInstance()->openUI(); },
        .bindAccount =
            [] {
                if (!PlatformImpl::getInstance().isHasBind())
                    CUISelectAccount::getInstance()->openUI(SA_Type::Bind);
            },
        .switchAccount = [] { CUISelectAccount::getInstance()->openUI(SA_Type::Switch); },
        .enterGiftCode = [] { CUIEnterEventCode::getInstance()->openUI(CodeType::Gift); },
        .enterReferralCode = [] { CUIEnterEventCode::getInstance()->openUI(CodeType::Referral); },
        .selectLanguage = [] { CUISelectLanguage::getInstance()->openUI(); },
        .writeMail = onMailEvent,
    });
}

void CUIGameSet::reloadUIData()
{
    view()->UpdateInfo(profile());
}

void CUIGameSet::setRefresh()
{
    if (!view())
        return;
    if (takeChange(PlayerDataKind::Player))
        reloadUIData();
    view()->setWord();
}

} // namespace uicontroler
