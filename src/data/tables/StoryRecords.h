// Records of the tables that describe story dialogue, battle talk and the newbie guide.
#pragma once

#include "data/tables/RecordParts.h"

#include <array>

namespace TABLES {

struct TStoryScheduleType {
    Le16 id{};
    Unused<2> unused2{};
    std::array<Le16, 75> steps{}; // Story ids (StoryWord ids for a chapter's text); 0 ends the list
};

/// How a speaker's picture stands.
struct CardPose {
    Le16 scale{}; // thousandths of a card 512 points wide
    Le16 x{};     // the offset plus 200
    Le16 y{};     // the offset plus 500

    int offsetX() const { return x - 200; }
    int offsetY() const { return y - 500; }
};

struct StoryCard {
    u8 load{};       // 1 = load the speaker's card, otherwise keep the one shown
    LeI32 speaker{}; // 0 hides the card
    CardPose pose{};
    u8 shake{}; // 0 none, 1 horizontal, others vertical
    u8 shakeRepeats{};
    u8 entrance{}; // 1 fade in, 2 fade out at the end of the step
    u8 light{};    // animation "light_1" or "light_2"
    Unused<2> unused15{};
};

/// A reply that the player can choose, and the answer to it.
struct StoryOption {
    Le16 labelText{}; // 0 in the first option = the step has none
    Le16 answerText{};
    Unused<4> unused4{};
    u8 loadCard{};
    u8 unused9{};
    LeI32 speaker{};
    CardPose pose{};
    Le16 nameText{}; // 0 = the speaker's own name
};

/// One step of a story.
struct TStoryType {
    Le16 id{};
    Le16 battle{};    // whose ground is shown behind the story
    u8 maskOpacity{}; // percent
    u8 unused5{};
    u8 textBySex{};  // 1 = a player of sex 0 gets the next text id
    Le16 text{};     // 0 = none
    u8 textColour{}; // 0 grey, 1 blue
    u8 fontSize{};
    u8 paged{};      // 1 = laid out by the text manager
    LeI32 speaker{}; // whose name is shown; 0 = nobody's
    Le16 nameText{}; // 0 = the speaker's own name
    u8 lit{};        // 0 both cards, 1 the left, 2 the right, 3 neither
    StoryCard left{};
    StoryCard right{};
    u8 soulEffect{}; // 1 play and fade, 2 play and stay, 3 glow
    u8 unused54{};
    std::array<StoryOption, 2> options{};
    Le16 messageText{}; // shown in a message box; 0 = none
    Unused<8> unused101{};
};

struct TBattleTalkType {
    Le16 id{};
    LeI32 speaker{}; // a hero id; 0 nobody, -1 the player, -2 the counterpart, -3 a narrator
    u8 showsPortrait{};
    u8 unused7{};
    Le16 nameText{}; // 0 = the speaker's own name
    CardPose pose{};
    u8 textBySex{}; // non-zero = a player of sex 0 gets a second form
    Le16 text{};
    u8 textColour{};
    u8 fontSize{};
    u8 richText{};
    u8 shakeCount{};
};

/// A chapter's hidden text in the story book; keyed by chapter id, without gaps.
struct TAMTType {
    Le16 id{};
    Unused<4> unused2{};
    Le16 schedule{};
    Le16 stepNeeded{};
};

struct TNewbieGuideType {
    Le16 id{};
    u8 focus{};            // non-zero = the mask swallows every touch
    u8 maskOpacity{};      // percent
    u8 fingerKind{};       // 1 a tap on the first target, 2 a swipe
    Le16 fingerRotation{}; // degrees
    LeI32 fingerX{};
    LeI32 fingerY{};
    u8 dialogueKind{};   // 1 a notice panel, 2 a speech bubble
    u8 dialogueAnchor{}; // 1 top, 2 bottom, others the middle
    LeI32 dialogueX{};
    LeI32 dialogueY{};
    Le16 text{};
    Unused<12> unused27{};
};

/// Keyed by course id.
struct TNewbieGuideRetainedType {
    Le16 id{};
    Le16 flag{}; // the game flag set once the course is logged
    Unused<152> unused4{};
};

} // namespace TABLES
