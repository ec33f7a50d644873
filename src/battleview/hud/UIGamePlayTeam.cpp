// UIGamePlay: the heads and bars of the leader and the members, and the glow of their skills.

#include "battleview/hud/UIGamePlay.h"

#include "battleview/hud/UISoldierCom.h"
#include "data/tables/Tables.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"

#include <array>

using engine::LoadingBar;
using engine::TouchPhase;

namespace {

// From this much finger travel on, a touch on a head is no longer a tap.
constexpr float kLongestTap = 140;
constexpr const char* kLeaderHead = "Leader/hicon";

} // namespace

// drawLeader comes last because it switches the glows and bar particles that are created here. The
// leader's travel is measured on its own widget, while a member's is taken from the wheel.
void UIGamePlay::initLeader()
{
    engine::Widget* head = wheelPanel_.find("Leader");
    const auto travel = [head] { return engine::length(head->getTouchMovePosition() - head->getTouchBeganPosition()); };
    bindHeadTap(head, {}, travel, [this] { raise(leaderTapped_); });

    leader_.effects = {
        TMemberEffectData(wheelPanel_.find("Effect_019"), "GUI/UI_GamePlay/Effect_019.ExportJson", {40, 39, 38}),
        TMemberEffectData(wheelPanel_.find("Effect_019_2"), "GUI/UI_GamePlay/Effect_019_2.ExportJson", {43, 42, 41})};
    wheelPanel_.setShown({"UI_002_101", "Effect_019_2_Bar"}, true);
    leader_.barParticles = addStoppedParticles(wheelPanel_.find("Effect_019_2_Bar/PT_49"), 49);
    updateLeaderStarLv(0);
    drawLeader();
}

// Each member has two copies in the layout, numbered member + 1 and member + 1 + kMembers, and
// whatever changes one must change the other. With six members, member 2 owns the widgets ending
// in 3 and 9.
void UIGamePlay::initMember(int member)
{
    for (int index = 0; index < 2; ++index) {
        const auto path = [n = member + 1 + index * kMembers](const char* stem) {
            return fmt::format("ScrollView/{}{}", stem, n);
        };
        engine::Node* glow = wheelPanel_.find(path("Effect_018_"));
        glow->setLocalZOrder(3);

        HeadCopy& copy = members_[member].copies[index];
        copy = {wheelPanel_.find(path("HeadGrid_")), UISoldierCom::create(),
                wheelPanel_.find<LoadingBar>(path("Bar_001_01_")), wheelPanel_.find<LoadingBar>(path("Bar_001_02_")),
                TMemberEffectData(glow, "GUI/UI_GamePlay/Effect_018.ExportJson", {46, 45, 44})};
        copy.effect.layout()->setPosition({58, 110});
        copy.slot->addChild(copy.head, -1);

        // The touch area lies above both the live head at -1 and the flattened one at 1, so taps
        // arrive whichever of the two is visible.
        engine::Widget* area = addAt(copy.slot, engine::Layout::create(copy.head->getContentSize()), {0, 0}, 6);
        area->setTag(member);
        bindHeadTap(
            area, member, [this] { return wheel_.fingerTravel(); },
            [this, member] {
                // Asked when the tap is complete, not when the area is made, since the wheel may
                // have turned in between.
                if (wheel_.isInFront(member))
                    raise(memberTapped_, member);
            });
    }
    drawMember(member);
}

// Turns touch phases into a tap by way of headPressed_, which all heads share. A cue on the
// touched member is looked at first, so it can be taken even while the fight is inactive or
// scripted. In every other case an inactive fight, a script or a turning wheel clears the press,
// and lifting the finger then does nothing. The leader passes no member and so takes no cue.
void UIGamePlay::bindHeadTap(engine::Widget* area, std::optional<int> member, std::function<float()> travel,
                             Event tapped)
{
    onTouchPhase(area, [this, member, travel = std::move(travel), tapped = std::move(tapped)](TouchPhase phase) {
        if (member && member == cuedMember_ && phase == TouchPhase::Ended)
            takeCue();
        else if (!active_ || isScripted() || wheel_.isTurning())
            headPressed_ = false;
        else if (phase == TouchPhase::Began)
            headPressed_ = true;
        else if (phase == TouchPhase::Moved)
            headPressed_ = headPressed_ && travel() < kLongestTap;
        else if (std::exchange(headPressed_, false))
            tapped();
    });
}

void UIGamePlay::update(float seconds)
{
    if (!active_)
        return;
    // The answers are added up rather than joined with ||, which would stop at the first gauge
    // that moved and leave the others standing still for that frame.
    const auto advanceAll = [seconds](auto&... gauges) { return (int{gauges.advance(seconds)} + ...) > 0; };
    if (advanceAll(leader_.hp, leader_.skills[0], leader_.skills[1]))
        drawLeader();
    for (int member = 0; member < kMembers; ++member)
        if (advanceAll(members_[member].hp, members_[member].skill))
            drawMember(member);
}

void UIGamePlay::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld)
{
    // The heads are flattened when they are drawn, not while the scene waits behind a fade.
    if (headsStale_ && !wheel_.isTurning() && !renderer.isUploadingAhead())
        flattenHeads();
    Node::visit(renderer, parentToWorld);
}

// Twelve heads of a few pictures each would break the HUD's batch at every one; as cells of one picture they are drawn
// together, and only again when one of them changes.
void UIGamePlay::flattenHeads()
{
    // Cleared before anything can fail: without a texture or a context the live heads stay up, and
    // the next try waits until a head changes again.
    headsStale_ = false;
    const engine::Size cell = members_[0].copies[0].slot->getContentSize();
    if (!heads_)
        heads_ = engine::RenderTexture::create({cell.width * kMembers, cell.height * 2});
    if (!heads_ || !engine::gl::requireContext())
        return showLiveHeads(true);

    heads_->clear();
    std::array<engine::Node*, kMembers * 2> heads{};
    for (int member = 0; member < kMembers; ++member)
        for (int index = 0; index < 2; ++index) {
            UISoldierCom* head = members_[member].copies[index].head;
            // The last flattening left the live heads hidden, and hidden nodes would not be drawn
            // into the picture.
            head->setVisible(true);
            // Each member gets a column and each copy a row, so member 2's second copy is drawn at
            // twice the cell's width and one cell's height. The heads go back to the origin of
            // their slots after rendering, since the wheel shows them live when it turns.
            head->setPosition({member * cell.width, index * cell.height});
            heads[member * 2 + index] = head;
        }
    heads_->render(heads);
    for (engine::Node* head : heads)
        head->setPosition({0, 0});
    const engine::Handle<engine::Texture> picture = engine::Texture::fromImage(heads_->readPixels());

    for (int member = 0; member < kMembers; ++member)
        for (int index = 0; index < 2; ++index) {
            HeadCopy& copy = members_[member].copies[index];
            // The picture's rows run from its top, where the second copies were drawn.
            const engine::SpriteFrame frame{picture,
                                            {member * cell.width, (1 - index) * cell.height, cell.width, cell.height}};
            // The sprite is made once and centred in its slot; later passes only give it the new
            // picture.
            if (!copy.flat) {
                copy.flat = engine::Sprite::createWithFrame(frame);
                copy.slot->addChild(copy.flat, 1);
                const engine::Size slot = copy.slot->getContentSize();
                copy.flat->setPosition({slot.width / 2, slot.height / 2});
            } else {
                copy.flat->setFrame(frame);
            }
        }
    showLiveHeads(false);
}

// Shows either the live heads or their flattened pictures, never both. Before the first flattening
// there is no picture to hide.
void UIGamePlay::showLiveHeads(bool live)
{
    for (Member& member : members_)
        for (HeadCopy& copy : member.copies) {
            copy.head->setVisible(live);
            if (copy.flat)
                copy.flat->setVisible(!live);
        }
}

// Redraws everything about the leader from the gauges. The order matters: the icon and the
// particles are decided by comparing with the greater glow's old state, so both must come before
// the setOn calls at the end.
void UIGamePlay::drawLeader()
{
    const bool stands = leader_.hp.shown() > 0;
    wheelPanel_.setGrey(kLeaderHead, !stands);
    wheelPanel_.find<LoadingBar>("Bar_001_01")->setPercent(leader_.hp.percent());
    wheelPanel_.find<LoadingBar>("Bar_001_02")->setPercent(leader_.skills[0].percent());
    wheelPanel_.find<LoadingBar>("Bar_001_03")->setPercent(leader_.skills[1].percent());

    // A leader's skill stays ready while its bar still shows full, also as it runs down after the skill is used.
    const bool first = stands && effectsAllowed_ && leader_.skills[0].showsFull();
    const bool second = stands && effectsAllowed_ && leader_.skills[1].showsFull();
    // The lesser is looked at before the greater: while the greater glows on, the lesser's icon keeps what it showed,
    // but both filling at one redraw light the lesser's icon before the greater's glow takes its place.
    if (!first || !second || !leader_.effects[1].isOn())
        wheelPanel_.setPicture("UI_002_015_1", first ? "UI_002_016.pkm" : "UI_002_015.pkm");
    wheelPanel_.setPicture("UI_002_015_2", second ? "UI_002_017.pkm" : "UI_002_015.pkm");
    // Entered only when the greater glow is about to change, so a redraw during a steady glow does
    // not start the flash again.
    if (second != leader_.effects[1].isOn()) {
        setEmitting(leader_.barParticles, second);
        if (engine::LayoutAnimation* flash = wheelPanel_.playAnimation("BarEF"); flash && !second)
            flash->stop();
    }
    // The greater skill's glow takes the place of the lesser's.
    const bool firstLit = leader_.effects[0].setOn(first && !second);
    if (leader_.effects[1].setOn(second) || firstLit)
        AudioManager::getInstance()->playEffsound_fury_full();
}

// Brings both copies of a member in line with its gauges. The glow needs a standing member in a
// front seat with a full bar, which is why onSettled calls this for each member after a turn.
void UIGamePlay::drawMember(int index)
{
    Member& member = members_[index];
    const bool stands = member.hp.shown() > 0;
    // A member's glow changes when its bar has come to rest, except that a bar heading below full puts it out at once.
    const bool full =
        member.skill.isMoving() ? member.copies[0].effect.isOn() && member.skill.isFull() : member.skill.isFull();
    const bool ready = stands && effectsAllowed_ && full && wheel_.isInFront(index);
    // True only when the look of the head disagrees with the member's state. Greying makes the
    // flattened picture stale, so it is done on the change and not at every redraw.
    if (member.greyed == stands) {
        member.greyed = !stands;
        for (HeadCopy& copy : member.copies)
            copy.head->setIsGray(!stands);
        headsChanged();
    }
    bool lit = false;
    for (HeadCopy& copy : member.copies) {
        copy.hpBar->setPercent(member.hp.percent());
        // This goes by hp.current(), while the grey look goes by hp.shown(): a member whose health
        // has been set to 0 loses the skill bar without waiting for the health bar to run down.
        copy.skillBar->setPercent(member.hp.current() > 0 ? member.skill.percent() : 0);
        // Both copies are switched alike, so the answer of the last one stands for the pair and
        // the sound is played once.
        lit = copy.effect.setOn(ready);
    }
    if (lit)
        AudioManager::getInstance()->playEffsound_fury_full();
}

void UIGamePlay::setSkillEffectVisible(bool visible)
{
    effectsAllowed_ = visible;
    drawLeader();
    if (!visible) // the members' glows come back as their bars fill or the wheel settles
        for (int member = 0; member < kMembers; ++member)
            drawMember(member);
}

// Puts out all glows but changes neither the gauges nor effectsAllowed_, so a later redraw lights
// them again where a skill is still ready. animation() is used here because playAnimation() would
// start the flash.
void UIGamePlay::pauseSkillAction()
{
    for (TMemberEffectData& effect : leader_.effects)
        effect.setOn(false);
    setEmitting(leader_.barParticles, false);
    if (engine::LayoutAnimation* flash = wheelPanel_.animation("BarEF"))
        flash->stop();
    for (Member& member : members_)
        for (HeadCopy& copy : member.copies)
            copy.effect.setOn(false);
}

// An unknown hero leaves the old head in place. A resist outside 1 to 8 changes the head but keeps
// the emblem that was there.
void UIGamePlay::updateLeaderHead(int heroId)
{
    const auto* hero = heroId > 0 ? TABLES::Hero::find(heroId) : nullptr;
    if (!hero)
        return;
    wheelPanel_.setPicture(kLeaderHead, manager::EPicType::HeroHead, hero->headPicture);
    if (hero->majorResist >= 1 && hero->majorResist <= 8)
        wheelPanel_.setPicture("UI_002_101", fmt::format("UI_002_100_{}.pkm", hero->majorResist));
}

void UIGamePlay::updateLeaderStarLv(int stars)
{
    // One row for each number of stars, holding their x positions: two stars stand at 45 and 60.
    constexpr StarRows kRows = {{53}, {45, 60}, {38, 53, 67}, {31, 45, 60, 75}, {24, 38, 53, 67, 82}};
    layOutStars(wheelPanel_, stars, kRows, 248);
}

// Only the maximum is stored. The bar follows at its next redraw, so set the maximum before the
// value that should be drawn with it.
void UIGamePlay::updateLeaderMaxSKP(int bar, float value, bool)
{
    if ((bar == 0 || bar == 1) && value >= 0)
        leader_.skills[bar].maximum = value;
}

// A repeated value is dropped before it reaches the gauge. The leader is redrawn here only if
// set() answers true; a bar that moves over time is redrawn from update().
void UIGamePlay::updateLeaderNowHP(float value, bool atOnce)
{
    if (value != leader_.hp.current() && leader_.hp.set(value, atOnce))
        drawLeader();
}

void UIGamePlay::updateLeaderNowSKP(int bar, float value, bool atOnce)
{
    if ((bar == 0 || bar == 1) && value != leader_.skills[bar].current() && leader_.skills[bar].set(value, atOnce))
        drawLeader();
}

// The heads are part of the flattened picture, so a change to one has to mark the picture stale or
// the old head would stay on screen.
void UIGamePlay::updateMemberHead(int member, int heroId)
{
    if (memberAt(member) && heroId > 0) {
        for (const HeadCopy& copy : members_[member].copies)
            copy.head->setHeadByHeroID(heroId);
        headsChanged();
    }
}

void UIGamePlay::updateMemberHeadGird(int member, int step)
{
    if (!memberAt(member))
        return;
    members_[member].step = step;
    if (step > 0)
        headsChanged();
}

void UIGamePlay::updateMemberStarLv(int member, int stars)
{
    if (memberAt(member)) {
        for (const HeadCopy& copy : members_[member].copies)
            copy.head->setStarCount(stars);
        headsChanged();
    }
}

// Only the maximum is kept, and a negative one is ignored; memberAt guards the index here and in
// the methods around it.
void UIGamePlay::updateMemberMaxHP(int member, float value, bool)
{
    if (memberAt(member) && value >= 0)
        members_[member].hp.maximum = value;
}

void UIGamePlay::updateMemberMaxSKP(int member, float value, bool)
{
    if (memberAt(member) && value >= 0)
        members_[member].skill.maximum = value;
}

// Unlike the leader's version this passes repeated values on to the gauge and leaves it to set()
// to say whether a redraw is due.
void UIGamePlay::updateMemberNowHP(int member, float value, bool atOnce)
{
    if (memberAt(member) && members_[member].hp.set(value, atOnce))
        drawMember(member);
}

void UIGamePlay::updateMemberNowSKP(int member, float value, bool atOnce)
{
    if (memberAt(member) && members_[member].skill.set(value, atOnce))
        drawMember(member);
}
