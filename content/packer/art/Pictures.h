// Every picture of the content: what it is called, how it is drawn, and which sheet or file it ends up in.
#pragma once

#include "content/packer/Packer.h"
#include "content/packer/art/Drawing.h"
#include "content/packer/art/Recipe.h"
#include "content/packer/art/Texture.h"

#include <memory>

namespace pack {

struct Picture {
    std::string name; // with ".pkm"; a name with a folder is a file of its own, any other a frame of a sheet
    int width = 0;
    int height = 0;
    int border = 0; // how much of each edge to keep unstretched as a nine-slice; 0 when it is not made for that
    Place place;
    std::string sheets; // the sheet path without ".plist", with "%d" if the sheets are numbered; empty for a file
    std::string key;    // equal keys draw equal pictures
    std::function<Canvas()> draw;
};

class Pictures {
public:
    explicit Pictures(Packer& packer);
    Pictures(const Pictures&) = delete;

    Kit& kit() { return kit_; }
    const Drawings& drawings() const { return drawings_; }

    // Declares the lines of all ".pictures" files.
    void readSources();

    // The name may lack ".pkm" and may hold a range. Without `sheets` the picture joins the family that its name
    // belongs to, or else the shared sheets. Declaring a picture again with the same recipe does no harm.
    void declare(const Place& place, std::string_view name, std::string_view recipe, std::string_view sheets = {});

    const Picture* find(std::string_view name) const;
    const std::map<std::string, Picture>& all() const { return pictures_; }

    // The ".plist" that holds a frame, from the output's root; empty for a file of its own or an unknown name.
    // The first call arranges the sheets, so everything must have been declared by then.
    std::string sheetOf(std::string_view name);

    // Hands all sheets and files to the packer.
    void pack();

    // For fonts and skeletons, which keep their pictures to themselves.
    Picture fromRecipe(const Place& place, std::string name, std::string_view text) const;

    // Packs pictures into one texture and answers their cells, in the same order.
    std::vector<Cell> packTexture(const Place& place, const std::string& path, const std::vector<Picture>& pictures);

private:
    void add(const Line& line, std::string_view sheets);
    void arrange();
    void packSeries(const std::string& sheets, std::vector<Picture> pictures);
    void packSheet(const std::string& path, const std::vector<Picture>& pictures, const std::vector<Cell>& cells);
    void packPage(const Place& place, const std::string& path, const std::vector<Picture>& pictures,
                  const std::vector<Cell>& cells);

    Packer& packer_;
    std::string version_;
    Kit kit_;
    Drawings drawings_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, std::string> sheetOfFrame_;
    bool arranged_ = false;
};

} // namespace pack
