/*
 * Gathers the buffs of the player's enrolled heroes for one battle, sorts them and hands them to
 * the view.
 */
#include "screens/campaign/formation/CUIBuffInfo.h"

#include "data/player/Player.h"
#include "screens/campaign/formation/UIBuffInfo.h"
#include "session/GameObjs.h"

#include <algorithm>

// Buffs with fewer members still lacking come first: 2 of 3 qualified leaves one lacking and goes
// before 1 of 3, which leaves two.
bool SortFriendlyInfo(const BuffMemberInfo& a, const BuffMemberInfo& b)
{
    const auto lacking = [](const BuffMemberInfo& buff) {
        return std::ssize(buff.members) - std::ranges::count(buff.members, EBuffState::Qualified);
    };
    return lacking(a) < lacking(b);
}

namespace uicontroler {

void CUIBuffInfo::openUI(EBuffUIType type, int battleId)
{
    using enum UIBuffInfo::EPageState;
    // Stored before the screen opens, since reloadUIData reads it.
    battleId_ = battleId;
    Screen::openUI();
    if (view())
        view()->setPageState(type == EBuffUIType::Progress ? Progress : Catalogue);
}

void CUIBuffInfo::reloadUIData()
{
    std::vector<BuffMemberInfo> buffs = getBuffInfo(GameObjs::player().enrollHeroes(), battleId_);
    // Stable, so buffs that lack equally many members keep their order.
    std::ranges::stable_sort(buffs, SortFriendlyInfo);
    view()->setBuffInfo(std::move(buffs));
}

engine::Node* CUIBuffInfo::makeView()
{
    return engine::make<UIBuffInfo>([this] { onExitBtn(); });
}

} // namespace uicontroler
