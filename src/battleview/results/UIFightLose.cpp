/*
 * Drives the two defeat screens. The arena's goes straight from its animations to the shared loot
 * sequence, while the other draws two different hints at random and shows each in a panel of its
 * own. A tap on a hint reaches the link handler with its page number, counted from 1.
 */
#include "battleview/results/UIFightLose.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

namespace {

// Each hint's text is the word after its title.
constexpr int kHintTitles[UIGameLose_com::kPages] = {48201, 48203, 48205, 48207, 48211, 48209};

void loadLights(const Panel& screen)
{
    screen.setPicture("PicLight_1", "UI_000_048.pkm");
    screen.setPicture("PicLight_2", "UI_000_090.pkm");
}

} // namespace

UIFightLose_PVP::UIFightLose_PVP() : ResultView("GUI/UI_GameCount/GameLose_2.ExportJson")
{
    loadLights(*this);
}

void UIFightLose_PVP::playStartAction()
{
    playAnimation("Appear1");
    playAnimation("Loop");
    revealLoot();
}

UIGameLose_com::UIGameLose_com() : View("GUI/UI_GameCount/GameLose_com.ExportJson")
{
    root()->setTouchEnabled(true);
    loadPictures({"Frame_100", "Frame_101"});
    setPicture("Page_4/UI_001_004_4", "UI_001_004_4.pkm");
    for (int index = 0; index < kPages; ++index) {
        const Panel page = panel(fmt::format("Page_{}", index + 1));
        page.root()->setVisible(false);
        page.setText("Word_1", getPageTitle(index));
        page.setText("Word_2", getPageContent(index));
    }
}

std::string UIGameLose_com::getPageTitle(int index)
{
    return index >= 0 && index < kPages ? ToWordString(kHintTitles[index]) : std::string();
}

std::string UIGameLose_com::getPageContent(int index)
{
    return index >= 0 && index < kPages ? ToWordString(kHintTitles[index] + 1) : std::string();
}

void UIGameLose_com::setPage(int page)
{
    if (page < 1 || page > kPages)
        return;
    engine::Widget* shown = onTap(fmt::format("Page_{}", page), [this, page] {
        // The link is read at the tap, so it may be set after the page is shown, and copied, so it
        // outlives a handler that closes the panel.
        if (const Link link = link_)
            link(page);
    });
    shown->setVisible(true);
}

UIFightLose::UIFightLose() : ResultButtons("GUI/UI_GameCount/GameLose.ExportJson")
{
    loadLights(*this);
    // The hint panels come from the member's initialiser, so they exist before this body runs.
    find("Frame1")->addChild(hints_[0]);
    find("Frame2")->addChild(hints_[1]);
}

void UIFightLose::playStartAction()
{
    constexpr int kPages = UIGameLose_com::kPages;
    engine::Random& dice = engine::random();
    dice.seed(static_cast<std::uint32_t>(engine::clock::seconds()));
    const int first = dice.below(kPages);
    int second = first;
    // Draws again until the two differ, which needs more than one page to end.
    while (second == first)
        second = dice.below(kPages);

    // Draws count from 0 and pages from 1: a draw of 2 shows Page_3, with title word 48205 and
    // text word 48206.
    hints_[0]->setPage(first + 1);
    hints_[1]->setPage(second + 1);
    playAnimation("Appear");
    playAnimation("Loop");
}

void UIFightLose::setLinkEvent(const UIGameLose_com::Link& link)
{
    for (UIGameLose_com* hint : hints_)
        hint->setTouchCom(link);
}
