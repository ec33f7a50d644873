/*
 * Draws a hero's tall head from one layout, with portrait, emblem, grid and stars, and offers
 * several independent ways to darken it. The setters write straight to the widgets and only the
 * mask is remembered, so the owner must call them again whenever the hero changes. The star layout
 * is a free function because the leader's panel uses it with positions of its own.
 */
#include "battleview/hud/UISoldierCom.h"

#include "data/tables/Tables.h"
#include "engine/render/Program.h"
#include "ui/shaders/CustomShaders.h"

namespace {

std::string starName(int index)
{
    return fmt::format("UI_000_003_{}", index + 1);
}

} // namespace

void layOutStars(const Panel& panel, int count, const StarRows& rows, float y)
{
    // A count above five leaves the stars as they are; zero or less hides all five. Three stars
    // take their positions from rows[2].
    if (count > 5)
        return;
    for (int i = 0; i < 5; ++i) {
        engine::Widget* star = panel.find(starName(i));
        star->setVisible(i < count);
        if (i < count) {
            star->setPosition({rows[count - 1][i], y});
            setPicture(star, "UI_000_003_6.pkm");
        }
    }
}

UISoldierCom::UISoldierCom() : View("GUI/UI_GamePlay/Soldier.ExportJson")
{
    setContentSize({116, 221});
    blockTouches();
    // The HUD lays its own touch areas over the heads, so no part of one takes a touch.
    for (const char* part : {"hicon", "UI_002_024", "UI_002_101"})
        find(part)->setTouchEnabled(false);
    setPicture("UI_002_101", "UI_002_100_0.pkm");
    setHeadAndStepLv(0, 0);
}

void UISoldierCom::setProperty(int property)
{
    // Other values keep the emblem already shown.
    constexpr int kWithEmblem[] = {1, 2, 3, 6, 8};
    if (std::ranges::count(kWithEmblem, property) > 0)
        setPicture("UI_002_101", fmt::format("UI_002_100_{}.pkm", property));
}

void UISoldierCom::setStarCount(int count)
{
    constexpr StarRows kRows = {{57}, {49, 65}, {41, 57, 73}, {33, 49, 65, 81}, {24, 41, 57, 73, 89}};
    layOutStars(*this, count, kRows, 60);
}

void UISoldierCom::setHeadByHeroID(int heroId)
{
    if (const auto* hero = TABLES::Hero::find(heroId)) {
        setProperty(hero->majorResist);
        setHead(hero->headPicture);
    }
}

void UISoldierCom::setHeadAndStepLv(int picture, int stars)
{
    setHead(picture);
    setStarCount(stars);
}

void UISoldierCom::setHeadAndStepLvByHeroID(int heroId, int stars)
{
    // The head is first reset to picture 0, so an unknown hero ends up with that picture and no
    // stars instead of the previous hero's.
    setHeadAndStepLv(0, TABLES::Hero::find(heroId) ? stars : 0);
    setHeadByHeroID(heroId);
}

void UISoldierCom::setIsGray(bool grey)
{
    setGrey("hicon", grey);
    for (int i = 0; i < 5; ++i)
        setGrey(starName(i), grey);
}

void UISoldierCom::setGridShadow(bool shadowed)
{
    // The grid alone: what lies on it keeps its own program.
    find("UI_002_024")
        ->setProgram(shadowed ? engine::ProgramCache::instance().getGLProgram(CustomShaders::kGrayScale) : nullptr);
    setHeadColor(shadowed ? engine::Color{166, 166, 166} : engine::kWhite);
}

// Blackens the portrait alone; stars and emblem stay visible.
void UISoldierCom::setMask(bool masked)
{
    masked_ = masked;
    find("hicon")->setColor(masked ? engine::kBlack : engine::kWhite);
}
