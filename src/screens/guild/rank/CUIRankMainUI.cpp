/*
 * Fills a ranking menu with three icons, each paired with a static handler. The arena handler
 * opens CUIRank when the player meets the arena's condition, and otherwise shows a toast with the
 * value stored for that same feature; the other two handlers only show a toast.
 */
#include "screens/guild/rank/CUIRankMainUI.h"

#include "data/rules/CommonValue.h"
#include "screens/guild/rank/CUIRank.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum class Word { OpensAtLevel = 64, GuildRank = 55003, ArenaRank = 55004, TrainingRank = 55005, ComingSoon = 55002 };

} // namespace

CUIRankMainUI::CUIRankMainUI()
{
    settings().showInfoBar = true;
    settings().infoBarKind = 1;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

bool CUIRankMainUI::createUI()
{
    // Read before showView, after which a view exists in either case. A page that was already
    // built keeps its icons, and adding them again would show each one twice.
    const bool built = view() != nullptr;
    if (!showView())
        return false;
    if (!built) {
        addIcon({"UI_059_006_3.pkm", ToWordString(Word::GuildRank), gotoGuildRank});
        addIcon({"UI_052_008.pkm", ToWordString(Word::ArenaRank), gotoPVPRank});
        addIcon({"UI_052_012.pkm", ToWordString(Word::TrainingRank), gotoGuildTrainingGroundsRank});
    }
    return true;
}

void CUIRankMainUI::addIcon(const UIRankMainUI::IconData& entry)
{
    if (view())
        view()->addIcon(entry);
}

engine::Node* CUIRankMainUI::makeView()
{
    return engine::make<UIRankMainUI>();
}

void CUIRankMainUI::gotoGuildRank()
{
    showToast(Word::ComingSoon);
}

void CUIRankMainUI::gotoPVPRank()
{
    if (CheckCommonValueCondition(&GameObjs::player(), FeatureValue::Arena))
        CUIRank::getInstance()->openUI();
    else
        showToast(composeUIWord(Word::OpensAtLevel, GetCommonValueValueByTableID(FeatureValue::Arena)));
}

void CUIRankMainUI::gotoGuildTrainingGroundsRank()
{
    showToast(Word::ComingSoon);
}

} // namespace uicontroler
