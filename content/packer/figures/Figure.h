// A hero or monster: the common rig, shaped by its variants and dressed from the wardrobe of drawings.
#pragma once

#include "content/packer/figures/Skeleton.h"

namespace pack {

// The lines of the ".rig" files. The first variant has no names and holds for every figure.
struct Rig {
    struct Variant {
        std::vector<std::string> names;
        std::vector<Line> lines;
    };
    std::vector<Variant> variants;

    static Rig read(const Packer& packer);
};

class Figure {
public:
    // "NAME NUMBER WORD... [| SKIN WORD...]", where a word is a style, "ROLE=COLOUR", "size=" or "card=".
    Figure(const Line& line, const Rig& rig, const Drawings& wardrobe, const std::string& version);

    const std::string& name() const { return name_; }
    int number() const { return number_; }
    const std::string& cardBackdrop() const { return cardBackdrop_; }
    const std::string& key() const { return key_; }
    bool hasPose(const std::string& pose) const { return skeleton_.hasPose(pose); }

    void drawStanding(Canvas& canvas, Box box, const std::string& pose) const;
    void drawPortrait(Canvas& canvas, Box box) const;
    Colour mainColour() const;

    void pack(Packer& packer, Pictures& pictures) const;

private:
    struct Part {
        std::string slot;
        std::string bone;
        std::string kind;
        bool shaded;
    };
    struct Look {
        std::string skin;
        std::vector<std::string> styles;
        Drawing::Roles colours;
    };

    void readWords(const std::vector<std::string>& words, size_t first, Look& look);
    void applyRig(const Rig& rig);
    void checkStyles(const Rig& rig) const;
    const Drawing* drawingOf(const Part& part, const Look& look) const;
    void draw(Canvas& canvas, const std::string& pose) const;
    void dress(Skeleton& skeleton, const Part& part, const Look& look) const;

    Place place_;
    const Drawings& wardrobe_;
    std::string version_;
    std::string name_;
    int number_ = 0;
    double size_ = 1;
    std::string cardBackdrop_;
    std::vector<Look> looks_;
    std::vector<Part> parts_;
    Skeleton skeleton_;
    std::string key_;
};

} // namespace pack
