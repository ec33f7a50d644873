/*
 * Shows one gained hero on a card and lights its stars in turn, then passes control on. openUI
 * keeps the hero, the star count and a callback, and reloadUIData gives them to the view, which
 * starts the timed sparks. On confirm a new hero goes on to CUIHeroList_Summon and the callback
 * runs after that; otherwise it runs as soon as the card has closed.
 */
#include "screens/hero/summon/CUILotteryGetHero.h"

#include "screens/hero/list/CUIHeroList_Summon.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/screen/View.h"
#include "ui/widgets/UIHeroCard.h"

#include "engine/actions/Actions.h"

namespace {

enum class Word { Confirm = 1, OwnedAlready = 607, TurnedToStones = 608 };

constexpr int kFirstSparks = 1, kSecondSparks = 2;
// There is one ready-made row for each star count, Star_1 to Star_3, and just the row that equals
// the hero's stars is shown. A count outside 1 to 3 shows no row.
constexpr int kStarRows = 3;
constexpr float kFirstStarDelay = 0.5f, kNextStarDelay = 0.2f;

} // namespace

/// The card, its star row and, for a hero owned already, the two lines that say it came as soul stones.
class UILotteryGetHero final : public View {
public:
    explicit UILotteryGetHero(std::function<void()> confirmed)
        : View("GUI/UI_HeroSummon/HeroSummon_Anime_Page4.ExportJson")
    {
        blockTouches();
        loadPictures({"Page_Bg/UI_000_049", "Page_Bg/UI_000_048", "Page_Bg/UI_000_047", "Page_Bg/UI_026_026"});
        onTap(button("Page_4/FrameBtn_054"), std::move(confirmed));
        setCaptions({{"Page_4/Word_1", Word::OwnedAlready},
                     {"Page_4/Word_2", Word::TurnedToStones},
                     {"Page_4/Word_3", Word::Confirm}});
        auto* holder = find<engine::Layout>("Page_4/Card");
        holder->setClippingEnabled(true);
        holder->addChild(card_);
        card_->setPosition({0, -90});
        card_->setBackGroundOpacity(0);
        card_->setVisible(false);

        // Row n holds n stars. The single star of row 1 has no number in its node names, while
        // rows 2 and 3 use _1, _2 and so on, so the suffix is empty for row 1 only.
        for (int row = 1; row <= kStarRows; ++row) {
            Panel stars = panel(fmt::format("Star_{}", row));
            for (int n = 1; n <= row; ++n) {
                const std::string suffix = row == 1 ? "" : fmt::format("_{}", n);
                stars.loadPictures({"UI_001_015" + suffix});
                pairs_[row - 1].push_back(
                    {sparks(stars, "PT_01" + suffix, kFirstSparks), sparks(stars, "PT_02" + suffix, kSecondSparks)});
            }
        }
        animation("Get_Page_Bg_Loop")->setLoop(true);
    }

    void setHeroByID(int heroId, int star, bool owned)
    {
        card_->resetHeroID(heroId);
        card_->setVisible(true);
        setShown({"Page_4/Word_1", "Page_4/Word_2"}, owned);
        for (int row = 1; row <= kStarRows; ++row) {
            engine::Node* stars = find(fmt::format("Star_{}", row));
            // Stops a sequence left from an earlier hero, which could otherwise light stars in a
            // row that is now hidden or run twice in the same one.
            stars->stopAllActions();
            stars->setVisible(row == star);
            if (row != star)
                continue;
            // Builds one timeline for the row: a wait of 0.5 s, then a pair of sparks for each
            // star with 0.2 s between them. Three stars light at 0.5, 0.7 and 0.9 s.
            std::vector<engine::Action*> steps{engine::act::delay(kFirstStarDelay)};
            for (std::size_t n = 0; n < pairs_[row - 1].size(); ++n) {
                if (n > 0)
                    steps.push_back(engine::act::delay(kNextStarDelay));
                // The pair is copied into the action as weak references, so a particle system that
                // is gone by then is skipped.
                steps.push_back(engine::act::call([pair = pairs_[row - 1][n]] {
                    for (const engine::Weak<MyParticleSystem>& system : pair)
                        if (system)
                            system->startSystem();
                }));
            }
            stars->runAction(engine::act::sequence(steps));
        }
        playAnimation("Get_Page_Bg_Loop");
        playAnimation("Get_Page_4");
    }

    void stopAnimation()
    {
        for (const auto& row : pairs_)
            for (const auto& pair : row)
                for (const engine::Weak<MyParticleSystem>& system : pair)
                    if (system)
                        system->stopEmitting();
        animation("Get_Page_Bg_Loop")->stop();
        animation("Get_Page_4")->stop();
    }

private:
    using Pair = std::array<engine::Weak<MyParticleSystem>, 2>;

    static engine::Weak<MyParticleSystem> sparks(const Panel& row, const std::string& holder, int number)
    {
        // If no effect can be created, the result is an empty reference, which the loops that
        // start and stop the sparks pass over.
        MyParticleSystem* system = MyParticleSystem::create(number);
        if (!system)
            return {};
        system->stopEmitting();
        row.find(holder)->addChild(system);
        return system;
    }

    // Created by its initializer, so it exists before the constructor body puts it into the
    // holder.
    UIHeroCard* card_ = UIHeroCard::create(1);
    std::array<std::vector<Pair>, kStarRows> pairs_;
};

namespace uicontroler {

CUILotteryGetHero::CUILotteryGetHero()
{
    settings().showSecondButtonBar = false; // the ritual and its card cover the whole screen
    setRedPointMask(RedPoint::Player);
}

// All values are stored before the base class opens the screen, since reloadUIData reads them. A
// second call replaces the callback of the first.
bool CUILotteryGetHero::openUI(int heroId, int star, bool owned, std::function<void()> done, bool noPresentation)
{
    heroId_ = heroId;
    star_ = star;
    owned_ = owned;
    done_ = std::move(done);
    noPresentation_ = noPresentation;
    return Screen::openUI();
}

engine::Node* CUILotteryGetHero::makeView()
{
    return engine::make<UILotteryGetHero>([this] { touchHeroCardConfirmBtnEvent(); });
}

void CUILotteryGetHero::reloadUIData()
{
    view()->setHeroByID(heroId_, star_, owned_);
}

void CUILotteryGetHero::closeUI()
{
    if (view())
        view()->stopAnimation();
    Screen::closeUI();
}

void CUILotteryGetHero::touchHeroCardConfirmBtnEvent()
{
    if (!view())
        return;
    // A hero owned already came as soul stones, and has nothing new to present.
    if (heroId_ != 0 && !owned_ && !noPresentation_) {
        // The callback is not run here: the presentation gets touchHeroSpineConfirmBtnEvent and
        // calls it when the player is through.
        CUIHeroList_Summon::getInstance()->openUI(heroId_, [this] { touchHeroSpineConfirmBtnEvent(); });
        return closeUI();
    }
    // Closes before the callback runs, because the callback may go straight on to the next hero
    // and open this same card again.
    closeUI();
    touchHeroSpineConfirmBtnEvent();
}

void CUILotteryGetHero::touchHeroSpineConfirmBtnEvent()
{
    if (done_) {
        const std::function<void()> done = done_; // the callback may open this card again
        done();
    }
}

} // namespace uicontroler
