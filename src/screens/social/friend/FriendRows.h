// The widgets of one row of the friend screens' lists, made in code at the places that the friend pages share.
#pragma once

#include "session/frames/FriendFrames.h"
#include "ui/widgets/UIHeadCom.h"

#include <string>

/// A text of the rows: its font, size, colour and anchor.
struct RowTextLook {
    const char* font;
    float size;
    engine::Color colour;
    engine::Vec2 anchor{0, 0.5f};
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Centre;
};

inline constexpr const char* kRowNameFont = "DroidSans";
inline constexpr const char* kRowTextFont = "Cambria.ttf";
inline constexpr const char* kRowLabelFont = "BernardMTCondensed.ttf";
inline constexpr RowTextLook kRowName{kRowNameFont, 24, engine::kBlack};
/// A row's level, last log-in, time or entries: aligned to the top of its line, under the centred name.
inline constexpr RowTextLook kRowSmall{kRowTextFont, 20, engine::kWhite, {0, 0.5f}, engine::VerticalAlign::Top};
/// The size of a row's button on its right, beside the name plate.
inline constexpr engine::Size kRowButtonSize{104, 72};

/// A player's row: background, frame, head, name, level and last log-in. Pages add their buttons.
class PlayerRow : public engine::Node {
public:
    struct Places {
        engine::Vec2 frame{298, 112};
        engine::Vec2 head{25, 15};
        float headScale = 0.9f;
        engine::Vec2 name{170, 110};
        engine::Vec2 level{170, 65};
        engine::Vec2 login{170, 35};
    };
    /// The z of each part within the row; the background stands at 0.
    struct Layers {
        int frame = 1;
        int head = 4;
        int name = 6;
        int level = 7;
        int login = 8;
    };

    PlayerRow();
    explicit PlayerRow(const Places& places);
    PlayerRow(const Places& places, const Layers& layers);

    /// Head, name, level and last log-in.
    void showPlayer(const FriendInfoType& player);
    /// The name, cut short with "..." where it would run past the name plate.
    void showName(std::string_view text);
    /// Cuts the name again after the plate has moved or changed its width.
    void fitName();

    engine::Text* addText(const char* name, const RowTextLook& look, engine::Vec2 place, int z);
    engine::Button* addButton(const char* name, std::string_view picture, engine::Vec2 place, int z, float scale = 1);
    /// A button stretched to a size of its own, for a picture whose natural size would not leave the name plate free.
    engine::Button* addButton(const char* name, std::string_view picture, engine::Vec2 place, int z, engine::Size size);
    engine::ImageView* addPicture(const char* name, std::string_view picture, engine::Vec2 place, int z);

    engine::ImageView* background;
    engine::ImageView* frame;
    UIHeadComEX* head;
    engine::Text* name;
    engine::Text* level;
    engine::Text* login;

private:
    std::string fullName_;
};
