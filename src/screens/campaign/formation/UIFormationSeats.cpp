// Heroes taking, leaving and changing seats, and what the view tells of the lineup.
#include "screens/campaign/formation/UIFormation.h"

#include "screens/campaign/formation/UIFriendlyBuffInfo.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

namespace {

enum class Word { BattlePower = 13 };

constexpr const char* kPowerTimer = "power";

} // namespace

int UIFormation::getTeamMemberCount() const
{
    return static_cast<int>(
        std::ranges::count_if(seats_, [](const auto& seat) { return seat.occupant().has_value(); }));
}

// A hero is known by page and index, not by hero id, so two cells bearing the same hero are told
// apart. An empty seat matches no cell.
int UIFormation::seatOf(Occupant cell) const
{
    const auto found = std::ranges::find_if(seats_, [cell](const auto& seat) { return seat.occupant() == cell; });
    return found != seats_.end() ? static_cast<int>(found - seats_.begin()) : kNoSeat;
}

// Looks no further than the battle's own seats and prefers the lowest number.
int UIFormation::firstFreeSeat() const
{
    for (int seat = 0; seat < seatCount_; ++seat)
        if (seats_[seat].isFree())
            return seat;
    return kNoSeat;
}

UIFormationHeroData UIFormation::heroDataOf(Occupant cell)
{
    // The guest must be caught here, because pageOf answers with the own page for anything but
    // Help.
    return cell.page == EHeroPageType::Guest ? guest_ : pageOf(cell.page).heroData(cell.index);
}

HeroPage::Look UIFormation::lookOf(Occupant cell) const
{
    const bool seated = checkHeroIsSelect(cell);
    // A crusade's helpers need no seats.
    const bool inReserve = type_ == EFormationType::Crusade && cell.page == EHeroPageType::Help;
    // A hero is masked when it has no seat and none is free. With every seat taken, an unseated
    // own hero is masked and a seated one is ticked instead.
    return {.ticked = seated, .masked = !seated && !inReserve && checkTeamMemberFull()};
}

// With animate the controller is asked first, and a refusal shakes the cell and leaves the seats
// untouched. Without it becomeMember is not called, so the caller must already have the hero in
// its lineup. False also comes back for an index or seat out of range.
bool UIFormation::setOneHeroIsTeamMember(EHeroPageType page, int index, int seat, bool animate)
{
    const bool isGuest = page == EHeroPageType::Guest;
    // The guest's page holds exactly one hero, so index 0 is the only one it accepts.
    if (index < 0 || index >= (isGuest ? 1 : pageOf(page).count()) || seat < 0 || seat >= seatCount_)
        return false;
    if (animate && !handlers_.becomeMember(page, index, seat)) {
        if (isGuest)
            guestCell_.shake();
        else
            pageOf(page).shake(index);
        return false;
    }

    // A saved lineup sits down before the cells are there, and does so without a flourish.
    const bool fromCell = isGuest || pageOf(page).hasCell(index);
    const UIFormationHeroData hero = heroDataOf({page, index});
    seats_[seat].seat({page, index}, hero.heroId, fromCell);
    seats_[seat].updateHeroHP(hero, type_ == EFormationType::Crusade);
    if (animate && fromCell)
        AudioManager::getInstance()->playEffsound_hero_click();
    // Comes after the seat is filled, as ticks and masks are worked out from the seats.
    onSeatsChanged();
    return true;
}

void UIFormation::setHeroKickOutTeam(int seat)
{
    if (!seats_[seat].occupant() || !seats_[seat].widget()->isVisible())
        return;
    // The controller hears of it while the hero still sits there; the seat is emptied afterwards.
    handlers_.removeMember(seat);
    seats_[seat].vacate();
    onSeatsChanged();
    AudioManager::getInstance()->playEffsound_ui_cancel();
}

// A swap brings nobody in and sends nobody away, so the cells need no refresh. The start glow
// does, since the leader's seat may have been one of the two.
void UIFormation::changeMemberData(int a, int b)
{
    handlers_.changeMembers(a, b);
    seats_[a].swapHeroes(seats_[b]);
    ShowBtnEffect();
}

void UIFormation::onSeatsChanged()
{
    ownPage_.refresh();
    helpPage_.refresh();
    // The guest's cell belongs to neither page, so their refresh does not reach it.
    const HeroPage::Look guest = lookOf({EHeroPageType::Guest, 0});
    guestCell_.setTicked(guest.ticked);
    guestCell_.head->setMask(guest.masked);
    ShowBtnEffect();
}

// The start button glows while the leader's seat is taken, whatever the other seats hold.
void UIFormation::ShowBtnEffect()
{
    if (seats_[kLeaderSeat].occupant())
        startGlow_->startSystem();
    else
        startGlow_->stopEmitting();
}

// Sets the goal only; the number on screen runs towards it on the timer.
void UIFormation::setHeroPower(int points)
{
    power_ = points;
    timers().every(kPowerTimer, 0, [this] { updateHeroPowerTimer(); });
}

void UIFormation::updateHeroPowerTimer()
{
    const int gap = power_ - shownPower_;
    // Moves a tenth of the gap, so it slows as it nears: a gap of 250 moves 25, one of 95 moves 9.
    // Below 10 the division gives 0, and the clamp moves 1 up or down so that the goal is still
    // reached.
    shownPower_ += gap / 10 != 0 ? gap / 10 : std::clamp(gap, -1, 1);
    showHeroPower();
    if (shownPower_ == power_)
        timers().cancel(kPowerTimer);
}

void UIFormation::showHeroPower()
{
    basic_.setText("Word_1", fmt::format("{} : {}", ToWordString(Word::BattlePower), shownPower_));
}

// Link 0 is the picture UI_038_021; in state One it shows UI_038_021_2.pkm, in other visible
// states UI_038_021_1.pkm. None hides it without changing the picture.
void UIFormation::setAuraState(int link, EAuraState state)
{
    if (link < 0 || link >= kAuraLinkCount)
        return;
    const std::string name = fmt::format("UI_038_02{}", link + 1);
    const Panel ring = panel(ring_.get());
    ring.setShown(name, state != EAuraState::None);
    if (state != EAuraState::None)
        ring.setPicture(name, fmt::format("{}_{}.pkm", name, state == EAuraState::One ? 2 : 1));
}

// The seat is not checked here, so it must be a valid index into the ring.
void UIFormation::setPropertyDelta(int seat, const std::vector<Buff_Ability>& changes, bool animate)
{
    seats_[seat].setPropertyDelta(changes, animate);
}

void UIFormation::clearAllPropertyDelta()
{
    // Goes over the whole ring, closed and empty seats included.
    std::ranges::for_each(seats_, &FormationSeat::clearPropertyDelta);
}

void UIFormation::playAllPropertyDeltaExitAnimation()
{
    std::ranges::for_each(seats_, &FormationSeat::playPropertyDeltaExit);
}

void UIFormation::addFriendlyBuff(const BuffMemberInfo& buff)
{
    friendlyBuffs_->addBuff(buff);
}

void UIFormation::delFriendlyBuff(const BuffMemberInfo& buff)
{
    friendlyBuffs_->delBuff(buff);
}

void UIFormation::clearAllFriendlyBuff()
{
    friendlyBuffs_->clearAllBuff();
}

void UIFormation::setFriendlyBuffTouchEnabled(bool enabled)
{
    friendlyBuffs_->setListTouchEnabled(enabled);
}
