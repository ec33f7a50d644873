/*
 * Sends searches and invitations by player id, and deals out the server's suggestions in batches
 * from a stored list. The pages of a reply are appended to that list, and a cursor remembers where
 * the next batch starts, so reopening the screen goes on from there without a new request. While
 * the newbie guide stands at the invite step, guide mode holds the stored suggestions back and
 * turns the next invitation into a lesson.
 */
#include "screens/social/friend/CUIFriendSearch.h"

#include "data/player/GuideIds.h"
#include "data/player/Player.h"
#include "screens/social/friend/UIFriendSearch.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/FriendRequests.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/PlayerRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/screen/Toast.h"

#include <algorithm>

namespace uicontroler {
namespace {

enum class Word { NoSuggestions = 257 };

constexpr int kInviteGuideStep = 67;

bool guideAtInvite()
{
    return guide().getNowNewbieGuideType() == kInviteGuideStep;
}

} // namespace

engine::Node* CUIFriendSearch::makeView()
{
    return engine::make<UIFriendSearch>(UIFriendSearch::Handlers{
        .ownId = GameObjs::player().GetGID(),
        .close = [this] { touchCloseBtnEvent(); },
        .search = [this](i64 id) { touchSearchBtnEvent(id); },
        .suggest = [this] { touchSuggestBtnEvent(); },
        .invite = [this](i64 id) { touchInviteBtnEvent(id); },
    });
}

bool CUIFriendSearch::createUI()
{
    SEND_COMMAND(RequestServerTime);
    if (guideAtInvite())
        guideMode_ = true;
    if (!showView())
        return false;
    // Once a page has come, the stored suggestions serve again. Before that the list must be empty
    // when asking, because setSuggesterInfo appends.
    if (loaded_) {
        reloadUIData();
    } else {
        suggestions_.clear();
        cursor_ = 0;
        BATCH_COMMAND(RequestGetFriendRand);
    }
    view()->setOnActive(false);
    return true;
}

void CUIFriendSearch::reloadUIData()
{
    SEND_COMMAND(RequestServerTime);
    if (!view())
        return;
    view()->cleanupVec();
    // Must come before the check below: in guide mode the emptied view is not refilled from the
    // stored list.
    if (guideAtInvite())
        guideMode_ = true;
    if (!guideMode_)
        touchSuggestBtnEvent();
    view()->setOnActive(false);
}

void CUIFriendSearch::closeUI()
{
    FullTopLayerCUI::closeUI();
    // Guide mode ends with the screen; the next opening looks at the guide's step anew.
    guideMode_ = false;
}

void CUIFriendSearch::touchCloseBtnEvent()
{
    closeUI();
}

void CUIFriendSearch::setOnActive()
{
    if (view())
        view()->setOnActive(false);
}

void CUIFriendSearch::touchSearchBtnEvent(i64 playerId)
{
    if (playerId > 0)
        SEND_COMMAND(RequestPlayerFriendData, playerId);
}

void CUIFriendSearch::touchSuggestBtnEvent()
{
    // Before the first page is in, a touch stays without effect instead of reporting that there
    // are no suggestions.
    if (loaded_ && !guideMode_)
        showNext(true);
}

std::vector<FriendInfoType> CUIFriendSearch::nextSuggestions()
{
    const int n = static_cast<int>(suggestions_.size());
    std::vector<FriendInfoType> taken;
    if (n == 0)
        return taken;
    // The batch wraps round the end of the list. With 25 entries and the cursor at 20 it takes 20
    // to 24, then 0 to 4, and the cursor moves to 5. With 7 entries all 7 are taken once and the
    // cursor stays, so no player appears twice in a batch.
    const int count = std::min(n, kShownAtOnce);
    for (int i = 0; i < count; ++i)
        taken.push_back(suggestions_[static_cast<std::size_t>((cursor_ + i) % n)]);
    if (n >= kShownAtOnce)
        cursor_ = (cursor_ + kShownAtOnce) % n;
    return taken;
}

void CUIFriendSearch::showNext(bool sayWhenEmpty)
{
    if (suggestions_.empty()) {
        if (sayWhenEmpty)
            showToast(Word::NoSuggestions);
        return;
    }
    const std::vector<FriendInfoType> taken = nextSuggestions();
    if (view())
        view()->addSuggester(taken);
}

void CUIFriendSearch::setSuggesterInfo(std::span<const FriendInfoType> page, bool last)
{
    loaded_ = true;
    for (const FriendInfoType& record : page)
        if (record.playerId > 0)
            suggestions_.push_back(record);
    // In guide mode the pages are stored but not shown. An empty reply passes without a toast,
    // since nobody touched the button for it.
    if (last && !guideMode_ && view())
        showNext(false);
}

void CUIFriendSearch::addSuggester(const FriendInfoType& record)
{
    if (view())
        view()->addSuggester({record});
}

void CUIFriendSearch::addSuggesterOnTop(const FriendInfoType& record)
{
    if (view())
        view()->addSuggesterOnTop(record);
}

void CUIFriendSearch::delSuggester(i64 playerId)
{
    if (view())
        view()->delSuggester(playerId);
    const auto found = std::ranges::find_if(
        suggestions_, [playerId](const FriendInfoType& entry) { return entry.playerId == playerId; });
    if (found == suggestions_.end())
        return;
    // Keeps the cursor on the same player: with the cursor at 10, erasing entry 3 moves it to 9.
    // If the erased entry was the last and the cursor stood on it, the cursor equals the new size,
    // which the modulo in nextSuggestions turns into 0.
    if (found - suggestions_.begin() < cursor_)
        --cursor_;
    suggestions_.erase(found);
}

void CUIFriendSearch::touchInviteBtnEvent(i64 playerId)
{
    // The lesson's invitation is not sent to the server: it sets the flag if still unset and
    // removes the row. Guide mode is then off, so the next touch invites for real.
    if (guideMode_) {
        guideMode_ = false;
        if (!GameObjs::player().GetGameFlag(GuideFlag::FriendLesson))
            SEND_COMMAND(RequestSetSpecFlag, GuideFlag::FriendLesson, true);
        delSuggester(playerId);
        return;
    }
    if (playerId > 0)
        SEND_COMMAND(RequestInviteFriend, playerId);
}

} // namespace uicontroler
