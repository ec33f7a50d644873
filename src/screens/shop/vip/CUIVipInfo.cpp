/*
 * Plays VIP exp gains one at a time as a bar that fills in small steps, then makes one offer if
 * the gains raised the level. openUI shows a gain or queues it behind the one on screen, show
 * stores the pair that reloadUIData hands to the view, and closing takes the next gain from the
 * queue. The view counts exp and levels itself while it animates. The controller works out the
 * offer from the exp totals alone, so closing the popup before the bar has finished does not
 * change the offer.
 */
#include "screens/shop/vip/CUIVipInfo.h"

#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "engine/widgets/ScrollView.h"
#include "screens/missions/poster/CUIEventPoster.h"
#include "screens/shop/market/CUIMarketInfo.h"
#include "screens/shop/vip/VipLevels.h"
#include "ui/screen/View.h"

namespace {

// Exp is counted in 120ths during the animation, so each step adds a whole number and no rounding
// error builds up.
constexpr int kStepsPerExp = 120;
constexpr int kFirstLevelOffer = 101; // the market entry offered on reaching VIP 1
constexpr engine::Vec2 kTitleAt{13, 247};
constexpr engine::Vec2 kTextAt{13, 225};
constexpr float kTextWidth = 453;

} // namespace

/// The VIP level, a bar that runs through a gain in 120 frames, and the benefits of the level reached.
class UIVipInfo final : public View {
public:
    explicit UIVipInfo(std::function<void()> close) : View("GUI/UI_ShopMall/VIPInfo.ExportJson")
    {
        blockTouches();
        loadPictures({"UI_000_049", "Frame_100", "UI_000_047", "UI_000_048", "UI_000_094"});
        setPicture("Frame_101_1", "Frame_101.pkm");
        setPicture("Frame_101_2", "Frame_101.pkm");
        setPicture("UI_030_100", "UI_030_100.pkm");
        swallowTouches(image("Frame_100"));
        // Two widgets share the handler: the first gets a copy and only the last takes it by move,
        // so this order matters.
        onTap(image("UI_000_049"), close);
        onTap(button("Button_038"), std::move(close));
        vipText_ = engine::Text::create("VIP", "Cambria.ttf", 40);
        vipText_->setColor({209, 184, 115});
        vipText_->setPosition({322, 821});
        vipText_->setName("VipText");
        root()->addChild(vipText_, 5, 0);
        auto* benefits = find<engine::ScrollView>("ScrollView");
        benefits->setTouchEnabled(true);
        benefits->setClippingEnabled(true);
    }

    void setData(int before, int gained)
    {
        // Stopped before the level check, so a failed lookup does not leave the bar of an earlier
        // gain running.
        timers().cancel("bar");
        const auto level = vip::levelOf(before);
        if (!level)
            return;
        level_ = *level;
        // With 100 exp before and 50 gained, scaled_ starts at 12000 and left_ at 6000; 120 steps
        // of 50 end at 18000, which is 150 exp.
        scaled_ = std::int64_t{kStepsPerExp} * before;
        step_ = gained;
        left_ = std::int64_t{kStepsPerExp} * gained;
        setText("Word_1", fmt::format("VIP {}", level_));
        setNumber("Word_3", level_);
        // levelOf has just read this record, so it is not null here.
        const auto* record = TABLES::VIP::find(level_);
        // Decided from the final total, so the level-up look is there from the start of the
        // animation. Reaching the threshold exactly counts, as in levelOf, and the 64-bit sum
        // cannot overflow.
        setType(std::int64_t{before} + gained >= record->expToLeave);
        setText("Word_4", fmt::format("{}/{}", before, record->expToLeave.get()));
        bar()->setPercent(vip::progressPercent(before, record->expToLeave));
        // Level 0 shows the benefits of VIP 1.
        vip::layBenefits(find("ScrollView"), std::max(level_, 1), kTitleAt, kTextAt, kTextWidth);
        timers().every("bar", 0, [this] { stepBar(); });
    }

private:
    engine::LoadingBar* bar() const { return find<engine::LoadingBar>("Bar_017_01"); }

    void setType(bool levelUp)
    {
        vipText_->setVisible(!levelUp);
        setShown({"UI_030_100", "UI_000_094", "UI_000_047", "UI_000_048", "Word_2"}, levelUp);
        find("Word_1")->setPosition({levelUp ? 265.0f : 360.0f, 705});
        for (const char* name : {"Arrow", "Appear", "Loop"}) {
            if (engine::LayoutAnimation* played = animation(name)) {
                if (levelUp)
                    played->play();
                else
                    played->pause();
            }
        }
    }

    void stepBar()
    {
        // A gain of zero ends here on the first step, leaving the texts as setData wrote them.
        if (left_ <= 0) {
            timers().cancel("bar");
            return;
        }
        const auto* record = TABLES::VIP::find(level_);
        if (!record) {
            engine::log("Data Error: vip id({}) is wrong!", level_);
            return;
        }
        scaled_ += step_;
        left_ -= step_;
        // Thresholds are exp totals, so the count goes on after a level-up instead of restarting.
        // If the next threshold were 300, reaching 100 would leave the bar at 33 percent. One step
        // raises the level by one at most.
        if (scaled_ >= std::int64_t{kStepsPerExp} * record->expToLeave && level_ < vip::kTopLevel) {
            ++level_;
            vip::layBenefits(find("ScrollView"), level_, kTitleAt, kTextAt, kTextWidth);
            // Read again because the text and bar below need the threshold of the new level.
            if (!(record = TABLES::VIP::find(level_))) {
                engine::log("Data Error: vip id({}) is wrong!", level_);
                return;
            }
        }
        const std::int64_t exp = scaled_ / kStepsPerExp;
        setText("Word_2", fmt::format("VIP {}", level_));
        setNumber("Word_3", level_);
        setText("Word_4", fmt::format("{}/{}", exp, record->expToLeave.get()));
        bar()->setPercent(vip::progressPercent(exp, record->expToLeave));
    }

    engine::Text* vipText_;
    int level_ = 0;
    std::int64_t scaled_ = 0;
    std::int64_t step_ = 0;
    std::int64_t left_ = 0;
};

namespace uicontroler {

CUIVipInfo::CUIVipInfo()
{
    settings().enter = UIAnimation::None;
    settings().exit = UIAnimation::None;
}

bool CUIVipInfo::openUI(int expBefore, int expGained)
{
    // A reward list with two rows of VIP points shows each row's gain in turn.
    if (isOnTop()) {
        waiting_.push_back({expBefore, expGained});
        return true;
    }
    // A fresh opening starts a new run, so gains and an offer left from an earlier one are
    // dropped.
    waiting_.clear();
    offerLevel_.reset();
    return show({expBefore, expGained});
}

bool CUIVipInfo::show(Gain gain)
{
    // Set before the popup opens, because reloadUIData reads the gain from these fields.
    expBefore_ = gain.expBefore;
    expGained_ = gain.expGained;
    return TopLayerCUI::openUI();
}

engine::Node* CUIVipInfo::makeView()
{
    return engine::make<UIVipInfo>([this] { touchCloseBtnEvent(); });
}

void CUIVipInfo::reloadUIData()
{
    view()->setData(expBefore_, expGained_);
}

void CUIVipInfo::touchCloseBtnEvent()
{
    closeUI();
    // Worked out before show overwrites the two fields with the next gain.
    const auto before = vip::levelOf(expBefore_);
    const auto after = vip::levelOf(std::int64_t{expBefore_} + expGained_);
    if (before && after && *after - *before >= 1)
        offerLevel_ = std::max(offerLevel_.value_or(0), *after);
    // The next popup would close the offer, so the offer waits for the last gain.
    if (!waiting_.empty()) {
        const Gain next = waiting_.front();
        waiting_.pop_front();
        if (show(next))
            return;
        // If the next gain cannot be shown, the rest are dropped and the offer already earned is
        // still made.
        waiting_.clear();
    }
    // The exchange empties offerLevel_ before the offer opens, so one run of gains makes it only
    // once.
    if (const std::optional<int> level = std::exchange(offerLevel_, std::nullopt))
        makeOffer(*level);
}

void CUIVipInfo::makeOffer(int level)
{
    // Only the highest level counts: a run that goes from VIP 0 to VIP 2 leads to the poster and
    // skips the market entry.
    if (level == 1)
        CUIMarketInfo::getInstance()->openUI(kFirstLevelOffer);
    else
        CUIEventPoster::getInstance()->openUI(vip::kPoster, vip::kPosterEvent);
}

} // namespace uicontroler
