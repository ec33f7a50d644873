/*
 * Controls the mail box: it lists goods and friendship mails, asks the server for their contents
 * and credits the player when the answers arrive. A take has two halves, a local check followed by
 * a request, and later a del... call that credits the item and drops the mail. The mails live in
 * the MailInfoMgr, and the view reads them through the handlers made in makeView. Answers can
 * arrive after the view is gone, so the crediting code works without one. Taking all goods runs
 * through a queue with one request at a time, while taking all friendship mails is a single
 * request.
 */
#include "screens/social/mail/CUIMail.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/social/mail/UIMail.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/HeroRequests.h"
#include "session/requests/MailRequests.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/dialogs/CUITeamLvUp.h"
#include "ui/screen/Toast.h"

using TABLES::ItemKind;
using Result = eTEST_ADD_ITEM_RESULT;

namespace uicontroler {
namespace {

enum class Word {
    SummonTitle = 629,
    SummonNow = 630,
    PowerFullInRun = 556,
    BagFullInRun = 557,
    BagFull = 736,
    MailGone = 737,
    BadItem = 738,
    PowerFull = 41101,
};

/// A friendship mail that is no longer held; the text is not a word.
constexpr const char* kFriendShipGone = "Mail Recv Item Error";

constexpr int kMailSeenFlag = 808;
constexpr u16 kMailSeenCourse = 17;

// Pairs each refusal with the word shown for it. BadCount shares the word of BadItem, and Ok has
// no entry.
constexpr Refusal kTakeRefusals[] = {
    {Result::BadItem, Word::BadItem},     {Result::BagFull, Word::BagFull},  {Result::MailGone, Word::MailGone},
    {Result::PowerFull, Word::PowerFull}, {Result::BadCount, Word::BadItem},
};
// A run over the whole box words the refusals of the local check in its own way.
constexpr Refusal kRunRefusals[] = {
    {Result::BadItem, Word::BadItem},
    {Result::BadCount, Word::BadItem},
    {Result::BagFull, Word::BagFullInRun},
    {Result::PowerFull, Word::PowerFullInRun},
};

MailInfoMgr& mails()
{
    return GameObjs::GetPlayerInfoMgr().mail();
}

// An id that the item table lacks gives None, so callers treat it as an ordinary item and not as a
// hero item.
ItemKind kindOf(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item ? item->kind : ItemKind::None;
}

} // namespace

// ---- Hints

void CUIMail::setGoodsHint(bool hint)
{
    goodsHint_ = hint;
    setNeedUpdate(hint);
}

void CUIMail::setFriendHint(bool hint)
{
    friendHint_ = hint;
    setNeedUpdate(hint);
}

// Copies the stored flags to the view. Without a view they stay in the members, and createUI
// applies them when the box is next opened.
void CUIMail::setAllHint()
{
    if (!view())
        return;
    view()->setGoodsHint(goodsHint_);
    view()->setFriendShipHint(friendHint_);
}

void CUIMail::closeAllHint()
{
    // The red point is cleared only when neither kind has a hint left, so one remaining hint keeps
    // it on after the box closes.
    setAllHint();
    if (!goodsHint_ && !friendHint_)
        setNeedUpdate(false);
}

// ---- Opening and closing

engine::Node* CUIMail::makeView()
{
    // The view works with two kinds of number: a position is a place in the list of shown mails
    // and shifts as mails are removed, while a mailIndex identifies one mail and is what the
    // requests carry.
    return engine::make<UIMail>(UIMail::Handlers{
        .goodsAt = [this](int position) { return getGoodsMailInfoByIndex(position); },
        .friendShipAt = [this](int position) { return getFriendShipInfoByIndex(position); },
        .goodsTotal = [this] { return totalGoodsMailCount(); },
        .friendShipTotal = [this] { return totalFriendShipCount(); },
        .goodsInBox = [this] { return nowGoodsMailCount(); },
        .friendShipInBox = [this] { return nowFriendShipCount(); },
        .takeGoods = [this](int mailIndex) { recvGoodsMail(mailIndex); },
        .takeFriendShip = [this](int mailIndex) { recvFriendShip(mailIndex); },
        .goodsHint = [this](bool hint) { setGoodsHint(hint); },
        .friendShipHint = [this](bool hint) { setFriendHint(hint); },
        .loadMore = [this](eMAILSEND_TYPE kind) { updateMailUI(kind); },
        .takeAllGoods = [this] { startRecvAllGoodsMail(); },
        .takeAllFriendShip = [this] { recvAllFriendShip(); },
    });
}

bool CUIMail::createUI()
{
    // The request goes out before the view exists, so the box opens with the mails already held.
    // If the view cannot be shown, the hints and the course log are skipped.
    getMailInfo();
    mails().OpenMailBox();
    if (view())
        reloadUIData();
    else if (!showView())
        return false;
    setAllHint();
    logCourse();
    return true;
}

void CUIMail::reloadUIData()
{
    if (!view())
        return;
    setAllHint();
    updateMailUI(eMAILSEND_TYPE::Goods);
    updateMailUI(eMAILSEND_TYPE::FriendShip);
    view()->checkMailUI();
    logCourse();
}

void CUIMail::closeUI()
{
    ReturnBaseCUI::closeUI();
    closeAllHint();
}

void CUIMail::logCourse()
{
    // Logs the course for as long as the player's flag is unset. The flag is only read here.
    if (!GameObjs::player().GetGameFlag(kMailSeenFlag))
        BATCH_COMMAND(RequestLogCourse, kMailSeenCourse);
}

void CUIMail::getMailInfo()
{
    SEND_COMMAND(RequestMailInfo);
}

void CUIMail::updateMailUI(eMAILSEND_TYPE kind)
{
    if (!view())
        return;
    if (kind == eMAILSEND_TYPE::Goods) {
        // The waiting mails must be moved first, because the view reads the box back through its
        // handlers while it updates.
        mails().LoadRemainGoodsMail();
        view()->updateGoodsMail();
    } else if (kind == eMAILSEND_TYPE::FriendShip) {
        mails().LoadRemainFriendShip();
        view()->updateFriendShip();
    }
    view()->checkMailUI();
}

// ---- The boxes

MailItemInfo CUIMail::getGoodsMailInfoByIndex(int position) const
{
    // A position without a mail gives a default record, so the view never handles a null pointer.
    // The result is a copy and stays valid when the mail is deleted.
    const MailItemInfo* mail = mails().GetMailInfoByIndex(position);
    return mail ? *mail : MailItemInfo{};
}

MailFriendShipInfo CUIMail::getFriendShipInfoByIndex(int position) const
{
    const MailFriendShipInfo* mail = mails().GetFriendShipInfoByIndex(position);
    return mail ? *mail : MailFriendShipInfo{};
}

int CUIMail::nowGoodsMailCount() const
{
    return static_cast<int>(mails().goodsBox().shown.size());
}

int CUIMail::nowFriendShipCount() const
{
    return static_cast<int>(mails().friendShipBox().shown.size());
}

int CUIMail::totalGoodsMailCount() const
{
    // Counts the mails not yet moved into the box as well: 20 shown and 35 waiting make 55.
    return nowGoodsMailCount() + mails().goodsBox().waitingCount();
}

int CUIMail::totalFriendShipCount() const
{
    return nowFriendShipCount() + mails().friendShipBox().waitingCount();
}

bool CUIMail::checkIsHeroItem(int itemId)
{
    const ItemKind kind = kindOf(itemId);
    return kind == ItemKind::HeroCard || kind == ItemKind::SummonTicket;
}

bool CUIMail::checkHaveHero(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    // The item's value is taken as a hero id, which matters for hero cards: checkItemSummonHero
    // uses the answer in that case alone.
    return item && GameObjs::GetPlayerInfoMgr().GetHero(item->value) != nullptr;
}

// ---- Taking one mail

void CUIMail::showErroeMessage(eTEST_ADD_ITEM_RESULT result)
{
    refused(result, kTakeRefusals);
}

bool CUIMail::credit(int itemId, int count)
{
    const Result added = GameObjs::player().mailRecvItemResult(itemId, count);
    // Called for Ok too, which kTakeRefusals does not list. Callers must keep the mail when this
    // method returns false.
    showErroeMessage(added);
    return added == Result::Ok;
}

CUIMail::Standing CUIMail::standing()
{
    Player& player = GameObjs::player();
    return {player.GetLv(), static_cast<int>(player.GetPower()), static_cast<int>(player.GetVipExp())};
}

// Compares a snapshot taken before the credit with the present state. VIP points going from 100 to
// 130 call showVipGain with 100 and 30. Both popups can come from one take, and an unchanged value
// opens none.
void CUIMail::showRises(const Standing& before)
{
    const Standing now = standing();
    if (now.level > before.level)
        CUITeamLvUp::getInstance()->openUI({before.level, now.level, before.power, now.power});
    if (now.vipPoints > before.vipPoints)
        ScreenRegistry::instance().hooks().showVipGain(before.vipPoints, now.vipPoints - before.vipPoints);
}

void CUIMail::recvGoodsMail(int mailIndex)
{
    MailItemInfo mail;
    const bool held = mails().GetMailInfoByMailIndex(mailIndex, mail);
    // When the mail is not held, its fields are not used, since askToTake returns before it reads
    // them. Nothing is credited here; that waits for delGoodsMailByIndex.
    askToTake(held, mail.itemId, mail.count, mailIndex);
}

void CUIMail::askToTake(bool held, int itemId, uint32_t count, int mailIndex)
{
    if (!held) {
        showToast(Word::BadItem);
        return;
    }
    // Checking locally first spares a request that the player's state already rules out, such as
    // one with a full bag. The mail stays in the box after a refusal.
    const Result check = GameObjs::player().mailRecvItemCheck(itemId, static_cast<int>(count));
    if (check != Result::Ok) {
        showErroeMessage(check);
        return;
    }
    SEND_COMMAND(RequestRecvMailItem, mailIndex);
}

void CUIMail::delGoodsMailByIndex(int mailIndex, eTEST_ADD_ITEM_RESULT result)
{
    // The server has granted the item whether or not the page is still there to show it.
    MailItemInfo mail;
    if (!mails().GetMailInfoByMailIndex(mailIndex, mail)) {
        if (view())
            showToast(Word::BadItem);
        return;
    }
    // The mail no longer exists on the server, so its row and the held copy are dropped and
    // nothing is credited.
    if (result == Result::MailGone) {
        if (view())
            view()->deleteGoodsMail(mailIndex);
        mails().DelMailInfo(mailIndex);
        showErroeMessage(result);
        return;
    }
    // Both values have to be read before credit changes the player. Read afterwards, the level
    // would show no rise and a hero just gained would count as already owned.
    const Standing before = standing();
    const bool hadHero = checkHaveHero(mail.itemId);
    if (!credit(mail.itemId, static_cast<int>(mail.count)))
        return;
    // Without a view the item is still credited and the mail dropped, but the hero screen and the
    // popups are left out.
    if (!view()) {
        mails().DelMailInfo(mailIndex);
        return;
    }
    checkItemSummonHero(mail.itemId, hadHero);
    view()->deleteGoodsMail(mailIndex);
    mails().DelMailInfo(mailIndex); // also when its row was never built
    showRises(before);
}

void CUIMail::checkItemSummonHero(int itemId, bool hadHero)
{
    const auto* item = TABLES::Item::find(itemId);
    if (!item)
        return;
    if (item->kind == ItemKind::HeroCard) {
        // The hero screen opens only if the hero is in both tables; the star row supplies the
        // initial star.
        if (const auto* star = TABLES::HeroStar::find(item->value); star && TABLES::Hero::find(item->value))
            CUILotteryGetHero::getInstance()->openUI(item->value, star->initialStar, hadHero, {}, true);
    } else if (item->kind == ItemKind::SummonTicket) {
        // A ticket brings no hero by itself, so the player is asked whether to use it now.
        // Declining sends nothing.
        cuimessage::CUIMessageBox::getInstance()->show(ToWordString(Word::SummonTitle),
                                                       composeUIWord(Word::SummonNow, ToWordString(item->nameWord)),
                                                       [this](bool yes) { darknessLightReelSummon(yes); });
    }
}

void CUIMail::darknessLightReelSummon(bool yes)
{
    if (yes)
        SEND_COMMAND(RequestHeroBox, EHeroBoxType::SummonTicket);
}

// Uses the same check and request as a goods mail; only the lookup differs, because the two kinds
// are held in separate boxes.
void CUIMail::recvFriendShip(int mailIndex)
{
    MailFriendShipInfo mail;
    const bool held = mails().GetFriendShipInfoByMailIndex(mailIndex, mail);
    askToTake(held, mail.itemId, mail.count, mailIndex);
}

// Follows the goods version without the hero and level popups. A refused credit leaves both the
// row and the mail in place.
void CUIMail::delFriendShipByIndex(int mailIndex, eTEST_ADD_ITEM_RESULT result)
{
    MailFriendShipInfo mail;
    if (!mails().GetFriendShipInfoByMailIndex(mailIndex, mail)) {
        if (view())
            showToast(kFriendShipGone);
        return;
    }
    if (result == Result::MailGone) {
        if (view())
            view()->deleteFriendShip(mailIndex);
        mails().DelFriendShipInfo(mailIndex);
        showErroeMessage(result);
        return;
    }
    if (!credit(mail.itemId, static_cast<int>(mail.count)))
        return;
    if (view())
        view()->deleteFriendShip(mailIndex);
    mails().DelFriendShipInfo(mailIndex); // also when its row was never built
}

// ---- Taking all goods mails, one request at a time

void CUIMail::startRecvAllGoodsMail()
{
    // Set before the first request, because the replies ask isRecvAllRunning to tell a run from a
    // single take.
    recvAllRunning_ = true;
    // Brings in the waiting mails too, so the run covers the whole box and not just what was
    // listed.
    mails().LoadRemainGoodsMail();
    const auto& box = mails().goodsBox().shown;
    // The queue is a copy, so deleting mails from the box during the run does not disturb it.
    recvAllQueue_.assign(box.begin(), box.end());
    recvAllStart_ = standing();
    continueRecvAllGoodsMail();
    // The run may already be over, when nothing in the queue could be requested.
    // doneRecvAllGoodsMail has then turned the circle off, and turning it on here would leave it
    // on.
    if (view() && recvAllRunning_)
        view()->setYellowCircleOnOff(true);
}

// Sends at most one request per call and has to be called again after each answer. With a hero
// card, a refused item and an acceptable one queued, the first call skips the card, words the
// refusal, sends the third and returns. The next call finds the queue empty and finishes the run.
void CUIMail::continueRecvAllGoodsMail()
{
    while (!checkDoneRecvAllGoodsMail()) {
        const MailItemInfo mail = recvAllQueue_.front();
        recvAllQueue_.pop_front();
        // Hero items stay for single takes, where the hero they bring can be shown.
        if (checkIsHeroItem(mail.itemId))
            continue;
        // The check uses the player's present state, so the previous answer must be credited
        // before the next call. Otherwise a bag that has just filled up would still pass.
        const Result check = GameObjs::player().mailRecvItemCheck(mail.itemId, static_cast<int>(mail.count));
        if (check == Result::Ok) {
            SEND_COMMAND(RequestRecvMailItem, mail.mailIndex);
            return;
        }
        // A refusal does not end the run. The mail has left the queue but stays in the box for a
        // later take.
        refused(check, kRunRefusals);
    }
    recvAllRunning_ = false;
    doneRecvAllGoodsMail();
}

void CUIMail::delGoodsMailForRecvAll(int mailIndex, eTEST_ADD_ITEM_RESULT result)
{
    MailItemInfo mail;
    if (!mails().GetMailInfoByMailIndex(mailIndex, mail)) {
        if (view())
            showToast(Word::BadItem);
        return;
    }
    // MailGone short-circuits the credit, and the mail is still deleted below. Any other result
    // must be credited first, and a failed credit keeps the mail. No row is touched here, since
    // the list is rebuilt when the run ends.
    if (result != Result::MailGone &&
        GameObjs::player().mailRecvItemResult(mail.itemId, static_cast<int>(mail.count)) != Result::Ok)
        return;
    mails().DelMailInfo(mailIndex);
}

void CUIMail::doneRecvAllGoodsMail()
{
    if (view()) {
        view()->setYellowCircleOnOff(false);
        view()->clearGoodsMailCom();
        view()->startCreateGoodsMailCom();
    }
    // Measured from the start of the run, so several rises make one popup: going from level 10 to
    // 11 and then 13 shows 10 to 13.
    showRises(recvAllStart_);
}

// ---- Taking all friendship mails in one request

void CUIMail::recvAllFriendShip()
{
    SEND_COMMAND(RequestGetAllMail, eMAILSEND_TYPE::FriendShip);
}

void CUIMail::delFriendShipForRecvAll(int mailIndex, eTEST_ADD_ITEM_RESULT)
{
    MailFriendShipInfo mail;
    if (!mails().GetFriendShipInfoByMailIndex(mailIndex, mail)) {
        if (view())
            showToast(kFriendShipGone);
        return;
    }
    // A refused credit shows its message and leaves the row on the page.
    if (!credit(mail.itemId, static_cast<int>(mail.count)))
        return;
    if (view())
        view()->deleteFriendShip(mailIndex);
}

} // namespace uicontroler

void registerMailScreens()
{
    using uicontroler::CUIMail;
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIMail>();
    // The opener looks the instance up whenever it is called instead of holding a pointer to it.
    registry.addOpener(UIIndex::Mail, [] { CUIMail::getInstance()->openUI(); });
}
