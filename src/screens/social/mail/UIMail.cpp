#include "screens/social/mail/UIMail.h"

#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>
#include <fmt/format.h>

using TABLES::ItemKind;

namespace {

enum class Word {
    Total = 553,
    ClaimAll = 558,
    GoodsTab = 552,
    FriendShipTab = 560,
    MailGone = 737,
    NoGoods = 33962,
    NoFriendShip = 33963
};

constexpr int kRowsPerLoad = 15;
constexpr float kGoodsPitch = 180;
constexpr float kFriendShipPitch = 160;
constexpr float kLeastInnerHeight = 525;
constexpr float kBuildInterval = 0.01f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kMaskAfterRemoval = 0.7f;
constexpr engine::Vec2 kWaitingPlace{0, -500};
constexpr engine::Vec2 kGoodsDotPlace{295, 965};
constexpr engine::Vec2 kFriendShipDotPlace{590, 965};
constexpr engine::Vec2 kBusyPlace{320, 350};
constexpr int kMaskZ = 1000;
constexpr int kDotZ = 10;
constexpr float kTabLabelSize = 22;
constexpr int kBusyZ = 100;

constexpr const char* kTabOn = "PageBtn_001_2.pkm";
constexpr const char* kTabOff = "PageBtn_001_1.pkm";
constexpr const char* kGoodsTabButton = "PageBtn_001_2";
constexpr const char* kFriendShipTabButton = "PageBtn_001_3";
constexpr const char* kClaimButton = "Button_052";
constexpr const char* kClaimLabel = "Word_4";
constexpr const char* kEmptyNote = "Word_9";

const char* builderOf(eMAILSEND_TYPE kind)
{
    return kind == eMAILSEND_TYPE::Goods ? "buildGoods" : "buildFriendShip";
}

/// The selected tab shows its lit picture until it is disabled; the other lights up only while pressed.
void setButtonDown(engine::Button* tab, bool selected)
{
    const engine::PictureSource sheet = engine::PictureSource::Sheet;
    if (selected)
        tab->loadTextures(kTabOn, kTabOn, kTabOff, sheet);
    else
        tab->loadTextures(kTabOff, kTabOn, kTabOn, sheet);
}

MailInfoMgr& mails()
{
    return GameObjs::GetPlayerInfoMgr().mail();
}

} // namespace

UIMailCom::MailComType UIMail::getMailItemType(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    const ItemKind kind = item ? item->kind : ItemKind::None;
    return kind == ItemKind::SummonTicket ? UIMailCom::MailComType::SummonScroll
           : kind == ItemKind::HeroCard   ? UIMailCom::MailComType::HeroCard
                                          : UIMailCom::MailComType::Item;
}

/// On a screen shorter than the design the tabs come down with the top bar, the count and the claim button come up
/// with the button bar, and the lists give way between them.
void UIMail::standBetweenTheBars()
{
    using uicommon::EFixUIPosition;
    for (const char* part :
         {"PageBtn_001_2", "Word_2", "PageBtn_001_3", "Word_3", "Frame_071", "Frame_010_2", "Frame_010_3"})
        fit(part, EFixUIPosition::Top);
    for (const char* part : {"Frame_010_1", "Word_1", kClaimButton, kClaimLabel})
        fit(part, EFixUIPosition::Bottom);
    for (const char* part : {"UI_000_049", "ScrollView_2", "ScrollView_3"})
        uicommon::shortenBetweenTheBars(find(part));
}

UIMail::UIMail(Handlers handlers)
    : View("GUI/UI_Mail/Mail.ExportJson"),
      handlers_(std::move(handlers)), goods_{.kind = eMAILSEND_TYPE::Goods,
                                             .list = find<engine::ScrollView>("ScrollView_2"),
                                             .rowPitch = kGoodsPitch},
      friendShip_{.kind = eMAILSEND_TYPE::FriendShip,
                  .list = find<engine::ScrollView>("ScrollView_3"),
                  .rowPitch = kFriendShipPitch},
      mask_(engine::make<engine::Layout>()), goodsDot_(hidden(makeImage("UI_000_045.pkm"))),
      friendShipDot_(hidden(makeImage("UI_000_045.pkm"))), busy_(load("GUI/UI_Loading/Loading_5.ExportJson", this))
{
    blockTouches();
    standBetweenTheBars();
    const std::pair<const char*, Word> tabs[] = {{"Word_2", Word::GoodsTab}, {"Word_3", Word::FriendShipTab}};
    for (const auto& [label, word] : tabs) {
        text(label)->setFontSize(kTabLabelSize);
        setWord(label, word);
    }
    for (MailList* list : {&goods_, &friendShip_}) {
        list->list->setClippingEnabled(true);
        list->list->addEventListener(
            [this, list](engine::ScrollView*, engine::ScrollView::Event event) { onScrolled(*list, event); });
    }
    goods_.list->setBounceEnabled(true);
    friendShip_.list->setVisible(false);

    onTap(find<engine::Button>(kGoodsTabButton), [this] { touchGoodsBoxBtn(); });
    onTap(find<engine::Button>(kFriendShipTabButton), [this] { touchFriendShipBoxBtn(); });
    setButtonDown(find<engine::Button>(kGoodsTabButton), true);
    setButtonDown(find<engine::Button>(kFriendShipTabButton), false);
    text("Word_2")->setColor(kChosenTabText);
    text("Word_3")->setColor(kDimTabText);

    setPicture(kClaimButton, "FrameBtn_052.pkm");
    onTap(kClaimButton, [this] { touchClaimBtn(); });
    setWord(kClaimLabel, Word::ClaimAll);
    setClaimBtn(false);
    loadPictures({"UI_000_049", "Frame_071"});
    for (const char* strip : {"Frame_010_1", "Frame_010_2", "Frame_010_3"})
        setPicture(strip, "Frame_010.pkm");

    // Keeps the fingers off the list while rows are built or slide.
    mask_->setContentSize(goods_.list->getContentSize());
    mask_->setPosition(goods_.list->getPosition());
    mask_->setName("TouchMask");
    onTap(mask_, {});
    root()->addChild(mask_, kMaskZ);
    setMask(false);
    goodsDot_->setName("GoodsDot");
    friendShipDot_->setName("FriendShipDot");
    addAt(this, goodsDot_, kGoodsDotPlace, kDotZ);
    addAt(this, friendShipDot_, kFriendShipDotPlace, kDotZ);
    for (engine::Node* dot : {goodsDot_, friendShipDot_})
        uicommon::fitToScreen(dot, uicommon::EFixUIPosition::Top); // they mark the tabs
    busy_.root()->setAnchorPoint({0.5f, 0.5f});
    busy_.root()->setPosition(kBusyPlace);
    busy_.root()->setLocalZOrder(kBusyZ);
    busy_.root()->setVisible(false);
    busy_.playAnimation("Animation");

    startCreateGoodsMailCom();
    startCreateFriendShipCom();
    checkMailUI();
}

// ---- Tabs and the claim-all button

void UIMail::chooseTab(int tab)
{
    const bool goods = tab == kGoodsTab;
    setButtonDown(find<engine::Button>(kGoodsTabButton), goods);
    setButtonDown(find<engine::Button>(kFriendShipTabButton), !goods);
    goods_.list->setVisible(goods);
    friendShip_.list->setVisible(!goods);
    setShown(kClaimLabel, !goods);
    text("Word_2")->setColor(goods ? kChosenTabText : kDimTabText);
    text("Word_3")->setColor(goods ? kDimTabText : kChosenTabText);
    tab_ = tab;
    setHint(listOf(tab), false);
    setClaimBtn(checkClaimBtnOn());
    updateTotalCount();
}

bool UIMail::checkClaimBtnOn() const
{
    return tab_ == kGoodsTab ? !goods_.rows.empty() : !friendShip_.rows.empty();
}

void UIMail::setClaimBtn(bool shown)
{
    setShown({kClaimButton, kClaimLabel}, shown);
}

void UIMail::touchClaimBtn()
{
    if (tab_ == kFriendShipTab && !friendShip_.rows.empty())
        handlers_.takeAllFriendShip();
    else if (tab_ == kGoodsTab && !goods_.rows.empty())
        handlers_.takeAllGoods();
}

void UIMail::updateTotalCount()
{
    const int total = totalOf(listOf(tab_));
    setText("Word_1", composeUIWord(Word::Total, total));
    setClaimBtn(checkClaimBtnOn());
    // A page with no mail says what would come to it.
    setWord(kEmptyNote, tab_ == kGoodsTab ? Word::NoGoods : Word::NoFriendShip);
    setShown(kEmptyNote, total == 0);
}

void UIMail::checkMailUI()
{
    setHint(listOf(tab_), false);
    setClaimBtn(checkClaimBtnOn());
    if (!timers().isScheduled("expiry"))
        timers().every("expiry", 1, [this] { checkMailDelTime(); });
}

int UIMail::totalOf(const MailList& list) const
{
    return list.kind == eMAILSEND_TYPE::Goods ? handlers_.goodsTotal() : handlers_.friendShipTotal();
}

int UIMail::inBoxOf(const MailList& list) const
{
    return list.kind == eMAILSEND_TYPE::Goods ? handlers_.goodsInBox() : handlers_.friendShipInBox();
}

void UIMail::setHint(const MailList& list, bool hint)
{
    // Only the controller's flag: a tab's dot keeps what the page last showed until the next opening or closing.
    (list.kind == eMAILSEND_TYPE::Goods ? handlers_.goodsHint : handlers_.friendShipHint)(hint);
}

void UIMail::setMask(bool on)
{
    // While a claim-all runs, only its end lifts the mask.
    on = on || claimingAll_;
    mask_->setVisible(on);
    mask_->setTouchEnabled(on);
}

void UIMail::setYellowCircleOnOff(bool on)
{
    claimingAll_ = on;
    busy_.root()->setVisible(on);
    setMask(on);
}

// ---- Rows, fifteen more at a time

void UIMail::startCreateGoodsMailCom()
{
    goods_.built = 0;
    goods_.nextY = goods_.innerHeight = goods_.removedHeight = 0;
    goods_.list->setInnerContainerSize({goods_.list->getContentSize().width, kLeastInnerHeight});
    goods_.list->jumpToTop();
    updateGoodsMail();
}

void UIMail::startCreateFriendShipCom()
{
    friendShip_.built = 0;
    friendShip_.nextY = friendShip_.innerHeight = friendShip_.removedHeight = 0;
    updateFriendShip();
}

void UIMail::clearGoodsMailCom()
{
    for (const auto& row : goods_.rows) {
        row->stopAllActions();
        static_cast<UIMailCom*>(row.get())->deleteCom();
    }
    goods_.rows.clear();
    goods_.built = 0;
}

void UIMail::loadRows(MailList& list)
{
    list.built = static_cast<int>(list.rows.size());
    const int inBox = inBoxOf(list);
    if (list.built < inBox) {
        list.target = std::min(list.built + kRowsPerLoad, inBox);
        list.nextY = static_cast<float>(list.target) * list.rowPitch;
        list.list->stopAllActions();
        busy_.root()->setVisible(true);
        list.list->setInertiaEnabled(false);
        setMask(true);
        if (!timers().isScheduled(builderOf(list.kind)))
            timers().every(builderOf(list.kind), kBuildInterval, [this, &list] { createMailCom(list); });
    }
    updateTotalCount();
}

void UIMail::createMailCom(MailList& list)
{
    if (list.built < list.target) {
        addRow(list);
        return;
    }
    list.innerHeight = 0;
    for (const auto& row : list.rows)
        list.innerHeight += rowOf(row)->getComHeight();
    setComPositoin(list, false);
    busy_.root()->setVisible(claimingAll_);
    list.list->setInertiaEnabled(true);
    setMask(false);
    timers().cancel(builderOf(list.kind));
}

void UIMail::addRow(MailList& list)
{
    const int position = list.built;
    engine::Node* row;
    if (list.kind == eMAILSEND_TYPE::Goods) {
        const MailItemInfo mail = handlers_.goodsAt(position);
        const auto* item = TABLES::Item::find(mail.itemId);
        auto* goods = engine::make<UIMailCom>(list.list);
        goods->setInfo(std::string(mail.text.view()), item ? ToWordString(item->nameWord) : std::string(), mail.itemId,
                       static_cast<int>(mail.count), mail.expiry);
        goods->setMailType(getMailItemType(mail.itemId));
        goods->setTouchComEvent([this](int mailIndex, int itemId,
                                       UIMailCom::MailComType type) { touchRecvGoodsBtn(mailIndex, itemId, type); },
                                mail.mailIndex);
        goods->setTag(mail.mailIndex);
        goods->setPosition(kWaitingPlace);
        row = goods;
    } else {
        const MailFriendShipInfo mail = handlers_.friendShipAt(position);
        auto* friendShip = engine::make<UIFriendMailCom>(list.list);
        friendShip->setInfo(std::string(mail.senderText.view()), std::string(mail.text.view()),
                            static_cast<int>(mail.count), mail.expiry);
        friendShip->setTouchComEvent([this](int mailIndex) { touchRecvFriendShipBtn(mailIndex); }, mail.mailIndex);
        friendShip->setTag(mail.mailIndex);
        row = friendShip;
    }
    row->setName(fmt::format("MailRow{}", row->getTag()));
    list.rows.emplace_back(row);
    list.nextY -= rowOf(list.rows.back())->getComHeight();
    if (list.kind == eMAILSEND_TYPE::FriendShip)
        row->setPosition({0, list.nextY});
    ++list.built;
}

void UIMail::touchRecvGoodsBtn(int mailIndex, int itemId, UIMailCom::MailComType)
{
    // Every kind of mail is taken alike; the kind only names the button.
    if (TABLES::Item::find(itemId))
        handlers_.takeGoods(mailIndex);
}

void UIMail::touchRecvFriendShipBtn(int mailIndex)
{
    handlers_.takeFriendShip(mailIndex);
}

void UIMail::setComPositoin(MailList& list, bool sliding)
{
    const float inner = std::max(list.innerHeight, kLeastInnerHeight);
    list.list->setInnerContainerSize({list.list->getContentSize().width, inner});
    float y = list.list->getInnerContainerSize().height;
    for (const auto& row : list.rows) {
        y -= rowOf(row)->getComHeight();
        if (sliding)
            row->runAction(engine::act::moveTo(kSlideSeconds, {0, y}));
        else
            row->setPosition({0, y});
    }
}

void UIMail::onScrolled(MailList& list, engine::ScrollView::Event event)
{
    if (event == engine::ScrollView::Event::ReachedBottom && loadMore_ && list.built < totalOf(list))
        handlers_.loadMore(list.kind);
}

// ---- Removing a row

void UIMail::deleteRow(MailList& list, int mailIndex)
{
    const auto found =
        std::ranges::find_if(list.rows, [mailIndex](const auto& row) { return row->getTag() == mailIndex; });
    if (found != list.rows.end()) {
        engine::Handle<engine::Node> row = *found;
        list.removedHeight = rowOf(row)->getComHeight();
        row->stopAllActions();
        if (auto* goods = dynamic_cast<UIMailCom*>(row.get()))
            goods->deleteCom();
        else
            row->runAction(engine::act::removeSelf());
        list.rows.erase(found);
        if (list.kind == eMAILSEND_TYPE::Goods)
            mails().DelMailInfo(mailIndex);
        else
            mails().DelFriendShipInfo(mailIndex);
    } else {
        list.removedHeight = 0;
    }

    list.built = static_cast<int>(list.rows.size());
    if (totalOf(list) < 1) {
        setHint(list, false);
        setShown(list.kind == eMAILSEND_TYPE::Goods ? goodsDot_ : friendShipDot_, false);
    }
    setClaimBtn(checkClaimBtnOn());
    setMask(true);
    loadMore_ = false;

    // The list closes up over the gap without jumping away from what the player was looking at.
    engine::ScrollView* scroll = list.list;
    engine::Node* inner = scroll->getInnerContainer();
    inner->stopAllActions();
    const float contentHeight = scroll->getInnerContainerSize().height;
    const engine::Vec2 was = scroll->getInnerContainerPosition();
    const float removed = list.removedHeight;
    const float shown = scroll->getContentSize().height;
    list.innerHeight = std::max(0.0f, list.innerHeight - removed);
    scroll->setInnerContainerSize({scroll->getContentSize().width, std::max(list.innerHeight, kLeastInnerHeight)});
    if (contentHeight - removed <= shown) {
        inner->runAction(engine::act::moveTo(kSlideSeconds, {0, 0}));
    } else if (contentHeight + was.y - removed <= shown) {
        scroll->setInnerContainerPosition(was);
        inner->runAction(engine::act::moveTo(kSlideSeconds, {0, was.y + removed}));
    } else {
        scroll->setInnerContainerPosition(was);
    }

    setComPositoin(list, true);
    updateTotalCount();
    timers().once("closeMask", kMaskAfterRemoval, [this] { closeMaskLayout(); });
}

void UIMail::closeMaskLayout()
{
    MailList& list = listOf(tab_);
    if (list.innerHeight <= list.list->getContentSize().height && list.built < totalOf(list)) {
        handlers_.loadMore(list.kind);
        if (timers().isScheduled(builderOf(list.kind)))
            return;
    }
    // Nothing came to build, so nothing will lift the mask later.
    loadMore_ = true;
    setMask(false);
}

// ---- Expiry

bool UIMail::expire(MailList& list)
{
    bool lastRemoved = false;
    for (std::size_t i = 0; i < list.rows.size();) {
        MailRow* row = rowOf(list.rows[i]);
        const long long remaining = row->getDeleteTime();
        if (remaining > 0) {
            row->setDeleteTime(remaining);
            lastRemoved = false;
            ++i;
            continue;
        }
        deleteRow(list, list.rows[i]->getTag());
        lastRemoved = true;
        i = 0;
    }
    return lastRemoved;
}

void UIMail::checkMailDelTime()
{
    for (MailList* list : {&goods_, &friendShip_})
        if (expire(*list))
            showToast(Word::MailGone);
    updateTotalCount();
}
