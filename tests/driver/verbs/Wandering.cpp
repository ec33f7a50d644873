// The verbs of random play: a player's hands at random, and the way back to the town from wherever they led.

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "session/GameLogic.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>
#include <functional>
#include <iterator>
#include <set>

namespace drive {
namespace {

using engine::input;
using engine::Node;
using engine::Vec2;
using GameConst::GameStage;

constexpr std::size_t kActionsRemembered = 40;
constexpr int kStepsHome = 60;        // each a second of game time at least
constexpr int kStepsOfFighting = 300; // a fight under way may take its time, which the steps home do not count
constexpr double kDragSeconds = 0.2;
constexpr double kSecondsAway = 1;
/// What the quiet town shows, the chat ticker included, and nothing else.
constexpr std::array kBattleStages = {GameStage::ArenaBattle, GameStage::CrusadeBattle, GameStage::CampaignBattle,
                                      GameStage::RaidBattle};
constexpr std::array<std::string_view, 4> kTownScreens = {"UIMainButton1", "UIMainUI", "UIInfoBar", "UITalkMessage"};
/// Where the back key does nothing, these close or leave what is in front: first those that say no, so that the way
/// home does not end the game, then those that say yes.
constexpr std::array<std::string_view, 2> kClosingPictures = {"Button_038", "PageBtn_003"}; // a cross, a way back
constexpr std::array<std::string_view, 4> kWordsOfNo = {"cancel", "close", "no", "back"};
constexpr std::array<std::string_view, 10> kWordsOfYes = {"ok",      "confirm", "done",     "leave",   "quit",
                                                          "retreat", "exit",    "continue", "take it", "skip"};

/// The actions of this process so far, as journey lines, the last few of them.
std::deque<std::string>& recentActions()
{
    static std::deque<std::string> actions;
    return actions;
}

void remember(std::string action, bool verbose)
{
    if (verbose)
        fmt::print(stderr, "  {}\n", action);
    std::deque<std::string>& actions = recentActions();
    actions.push_back(std::move(action));
    if (actions.size() > kActionsRemembered)
        actions.pop_front();
}

std::string point(Vec2 where)
{
    return fmt::format("{:.0f} {:.0f}", where.x, where.y);
}

bool isInQuietTown()
{
    if (GameLogic::Instance().GetGameStage() != GameStage::HomeTown || !Client::busyWith().empty())
        return false;
    return std::ranges::all_of(shownScreens(), [](const std::string& screen) {
        return std::ranges::find(kTownScreens, screen) != kTownScreens.end();
    });
}

template <std::size_t N>
bool says(const Node& node, const std::array<std::string_view, N>& words)
{
    std::string text(textOf(node));
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::find(words, text) != words.end();
}

/// A player's hands, led by dice.
class Hands {
public:
    Hands(Client& client, std::uint32_t seed) : client_(client), dice_(seed) {}

    /// A tap, mostly on something that listens, a drag, the back key or a visit to the background.
    void act()
    {
        const int choice = dice_.below(100);
        if (choice < 60)
            tap(anyListener(shownNodes()));
        else if (choice < 80)
            tap(anywhere());
        else if (choice < 92)
            drag(choice < 86 ? anyListener(shownNodes()) : anywhere(), anywhere());
        else if (choice < 99)
            back();
        else
            visitBackground();
        // A player's pause: mostly short, now and then a long look.
        const double pause = std::round(dice_.unit() * dice_.unit() * 1000) / 1000; // as the journey line says
        note(fmt::format("wait {}", pause));
        client_.advance(pause);
    }

    /// One step towards the town: out of the fly-over, or else the back key, a tap on what closes the front screen or
    /// a drag within it, whichever has last changed what is shown.
    void stepHome()
    {
        const GameStage stage = GameLogic::Instance().GetGameStage();
        const std::vector<std::string> before = shownScreens();
        if (stage == GameStage::TownFlyOver)
            tap(engine::viewport().visibleRect().centre());
        else if (!Client::busyWith().empty())
            ; // the client's own time-outs and resends are to end this
        else if (way_ == Way::Back)
            back();
        else if (way_ == Way::Closer)
            tap(closerOfFront());
        else
            drag(anyListener(frontNodes()), anyCentre(frontNodes()));
        note(fmt::format("wait {}", kSecondsAway));
        client_.advance(kSecondsAway);
        if (shownScreens() == before)
            way_ = Way((int(way_) + 1) % kWays);
    }

private:
    void note(std::string action) { remember(std::move(action), client_.setup().verbose); }

    Vec2 anywhere()
    {
        const engine::Rect screen = engine::viewport().visibleRect();
        return screen.origin + Vec2{dice_.unit(), dice_.unit()} * screen.size.asVec2();
    }

    /// Those in front are the likeliest to be chosen, as they are the likeliest to be within reach.
    Vec2 anyListener(std::vector<Node*> nodes)
    {
        const engine::Rect screen = engine::viewport().visibleRect();
        std::erase_if(nodes,
                      [&](Node* node) { return node->listeners().empty() || !screen.contains(centreOf(*node)); });
        if (nodes.empty())
            return anywhere();
        const float depth = dice_.unit() * dice_.unit();
        return centreOf(**(nodes.rbegin() + static_cast<int>(depth * float(nodes.size()))));
    }

    static bool isWithin(const Node* node, const Node* screen)
    {
        for (const Node* above = node; above; above = above->getParent())
            if (above == screen)
                return true;
        return false;
    }

    /// The nodes of the frontmost screen that is not the town's own, the chat ticker above all, and that takes a
    /// touch: a toast that lets touches through to the box below it is not what a player tries to close. All for none.
    static std::vector<Node*> frontNodes()
    {
        std::vector<Node*> shown = shownNodes();
        const auto takesTouches = [&](const Node* screen) {
            return std::ranges::any_of(shown, [screen](const Node* node) {
                const auto* widget = dynamic_cast<const engine::Widget*>(node);
                return widget && widget->isTouchEnabled() && widget->isListening() && isWithin(node, screen);
            });
        };
        const auto front = std::ranges::find_if(shown.rbegin(), shown.rend(), [&](Node* node) {
            return node->getParent() && classOf(*node->getParent()) == "UIGlobalBaseNode" &&
                   std::ranges::find(kTownScreens, classOf(*node)) == kTownScreens.end() && takesTouches(node);
        });
        if (front == shown.rend())
            return shown;
        // Held apart from the list, which the erasing below shifts under any iterator into it.
        const Node* screen = *front;
        std::erase_if(shown, [screen](const Node* node) { return !isWithin(node, screen); });
        return shown;
    }

    Vec2 anyCentre(const std::vector<Node*>& nodes)
    {
        return nodes.empty() ? anywhere() : centreOf(*nodes[dice_.below(int(nodes.size()))]);
    }

    /// What closes the frontmost screen, or else a button of it, or else anything of it that listens.
    Vec2 closerOfFront()
    {
        const std::vector<Node*> shown = frontNodes();
        for (const auto& isCloser :
             {std::function([](const Node& node) {
                  return says(node, kWordsOfNo) || std::ranges::any_of(kClosingPictures, [&](std::string_view picture) {
                             return node.getName() == picture || pictureOf(node).starts_with(picture);
                         });
              }),
              std::function([](const Node& node) { return says(node, kWordsOfYes); })}) {
            std::vector<Node*> closers = shown;
            // A button's word lies over it, so a word counts where a touch on it would reach something.
            std::erase_if(closers, [&](Node* node) {
                const std::string why = whyUntouchable(*node);
                return !isCloser(*node) || !(why.empty() || why.starts_with("is covered"));
            });
            if (!closers.empty())
                return centreOf(*closers[dice_.below(int(closers.size()))]);
        }
        // Else any button of it, all alike, which the words of a button lying over it do not hide.
        std::vector<Node*> buttons = shown;
        std::erase_if(buttons, [](Node* node) {
            const std::string why = whyUntouchable(*node);
            return !dynamic_cast<engine::Button*>(node) || !(why.empty() || why.starts_with("is covered by"));
        });
        return buttons.empty() ? anyListener(shown) : anyCentre(buttons);
    }

    void tap(Vec2 where)
    {
        note("tap at " + point(where));
        client_.tapAt(where);
    }

    void drag(Vec2 from, Vec2 to)
    {
        note(fmt::format("drag at {} to at {} {}", point(from), point(to), kDragSeconds));
        client_.drag(from, to, kDragSeconds);
    }

    void back()
    {
        note("back");
        // As on a phone, the first press closes the keyboard.
        engine::textInput().dismiss();
        // Timed like any other key, so that what it opens is not laid at the step before it.
        client_.lift([] { input().releaseKey(engine::Key::Back); });
        client_.frame();
    }

    void visitBackground()
    {
        note("background");
        client_.application().didEnterBackground();
        note(fmt::format("wait {}", kSecondsAway));
        client_.advance(kSecondsAway);
        note("foreground");
        client_.application().willEnterForeground();
    }

    Client& client_;
    engine::Random dice_;
    enum class Way { Back, Closer, Drag };
    static constexpr int kWays = 3;
    Way way_ = Way::Back;
};

std::uint32_t seedOf(std::uint32_t seed, std::uint32_t firstAction)
{
    return seed * 2654435761u + firstAction;
}

/// In a battle's scene, between its waves, or in a fight, running or paused. A command sent during the fight, and a
/// reconnection above all, takes the session out of the battle scene's state while the fight goes on, so the game's
/// stage tells too.
bool isFighting()
{
    if (GameLogic::Instance().GetState() == E_GameState::BattleScene)
        return true;
    return std::ranges::find(kBattleStages, GameLogic::Instance().GetGameStage()) != kBattleStages.end();
}

/// Back keys, closing taps and the client's own reconnection, for a bounded number of steps.
void returnToTown(Hands& hands)
{
    for (int step = 0, fighting = 0; step < kStepsHome && fighting < kStepsOfFighting;) {
        if (engine::director().isEnding() || isInQuietTown())
            return;
        ++(isFighting() ? fighting : step);
        hands.stepHome();
    }
    fail("the town was not reached again in {} steps, not counting those of a fight; the screens are {}", kStepsHome,
         fmt::join(shownScreens(), " "));
}

void wander(Client& client, Step& step)
{
    const auto seed = static_cast<std::uint32_t>(step.integer());
    const auto firstAction = static_cast<std::uint32_t>(step.integer());
    const int count = step.integer();
    Hands hands(client, seedOf(seed, firstAction));
    std::set<std::string> seen;
    int done = 0;
    try {
        for (; done < count && !engine::director().isEnding(); ++done) {
            hands.act();
            std::ranges::copy(shownScreens(), std::inserter(seen, seen.end()));
        }
        returnToTown(hands);
    } catch (const Failure& failure) {
        fail("{}\n  after these actions, from the last visit to the town:\n    {}", failure.what(),
             fmt::join(recentActions(), "\n    "));
    }
    recentActions().clear();
    client.reply = fmt::format("{} {}", done, fmt::join(seen, " "));
}

const Verbs kVerbs{
    {"wander", "SEED FIRST COUNT",
     "COUNT random actions of a player from action FIRST of a seed's series, and then back to the town; tells how "
     "many there were before the game was closed, and the screens seen",
     wander},
    {"back to town", "", "back keys and closing taps until the quiet town shows, in a bounded number of steps",
     [](Client& client, Step&) {
         Hands hands(client, 0);
         returnToTown(hands);
     }},
};

} // namespace
} // namespace drive
