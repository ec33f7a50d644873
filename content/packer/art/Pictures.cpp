/*
 * Gathers named pictures, lays the frames among them out on sheets and gives the packer a plist
 * and a texture for each sheet, and a texture for each picture with a folder. Declarations fill
 * pictures_ first; then the first sheetOf or pack runs arrange, which closes the collection and
 * fills sheetOfFrame_ through packSeries and packSheet. Layout needs only the sizes, so drawing is
 * left to functions that the packer gets along with a key. Pictures from fromRecipe and
 * packTexture bypass both maps.
 */
#include "content/packer/art/Pictures.h"

#include "content/packer/art/Kit.h"

#include <algorithm>
#include <utility>

namespace pack {
namespace {

// A numbered series that outgrows this height goes on to another page. An unnumbered sheet and the
// textures of packTexture have no next page, so they may grow to kTallestPage instead.
constexpr int kPageHeight = 1024;
constexpr int kTallestPage = 2048;

// Where the picture manager looks for frames, by how their names begin.
constexpr std::pair<std::string_view, std::string_view> kFamilies[] = {
    {"hicon", "GUI/HeadPicBox/HeadPicBox%d"},
    {"UI_007_", "GUI/HeadGridPicBox/HeadGridPicBox%d"},
    {"UI_008_", "GUI/ItemGridPicBox/ItemGridPicBox%d"},
    {"iicon", "GUI/ItemPicBox/ItemPicBox%d"},
    {"sicon", "GUI/SkillPicBox/SkillPicBox%d"},
    {"UI_011_", "GUI/SkillGridPicBox/SkillGridPicBox%d"},
    {"Button_", "GUI/UI_Button/Btn%d"},
    {"picon", "GUI/UI_StagePoint/StagePoint%d"},
    {"UI_014_", "GUI/PuzzleGridPicBox/PuzzleGrid%d"},
    {"UI_003_", "GUI/DropItems/GetItems%d"},
    {"UI_001_", "GUI/UI_GameCount/GameCount%d"},
    {"UI_016_", "GUI/UI_HeroList/Hero%d"},
    {"Frame_", "GUI/Frame%d"},
    {"", "GUI/UI_Shared/Shared%d"},
};

std::string_view familyOf(std::string_view name)
{
    // The first matching prefix wins. The empty prefix matches every name, so the search cannot
    // run off the end, but that entry has to stay last or it would hide those after it.
    return std::ranges::find_if(kFamilies, [&](const auto& family) { return name.starts_with(family.first); })->second;
}

std::string withExtension(std::string_view name)
{
    return std::string(name) + (name.ends_with(".pkm") ? "" : ".pkm");
}

std::string_view folderOf(std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the folder is empty. Otherwise
    // the slash is kept: "GUI/a.pkm" gives "GUI/".
    return path.substr(0, path.rfind('/') + 1);
}

std::vector<Cell> cellsFor(const std::vector<Picture>& pictures)
{
    std::vector<Cell> cells;
    for (const Picture& picture : pictures)
        cells.push_back(Cell::holding(picture.width, picture.height));
    return cells;
}

} // namespace

Pictures::Pictures(Packer& packer) : packer_(packer), version_(packer.versionOf("art"))
{
    readKit(packer, kit_, drawings_);
}

// A "sheet PATH" line holds for the lines after it, up to the next such line or the end of the
// file. "sheet" alone goes back to choosing by name.
void Pictures::readSources()
{
    std::string file;
    std::string sheets;
    packer_.forEachLine(".pictures", [&](const Line& line) {
        if (line.place.file != file)
            sheets.clear();
        file = line.place.file;

        if (const std::vector<std::string> words = split(line.text); words[0] == "sheet")
            sheets = words.size() > 1 ? words[1] : "";
        else
            add(line, sheets);
    });
}

void Pictures::declare(const Place& place, std::string_view name, std::string_view recipe, std::string_view sheets)
{
    for (std::string& text : expandRanges(place, fmt::format("{} {}", name, recipe)))
        add({place, std::move(text)}, sheets);
}

// The recipe is parsed here, so most mistakes in it show up at once, while drawing waits for a
// call. Copies of the picture share the one parsed recipe, which lives as long as any of them.
Picture Pictures::fromRecipe(const Place& place, std::string name, std::string_view text) const
{
    const auto recipe = std::make_shared<const Recipe>(kit_, place, text);
    return {std::move(name), recipe->width(), recipe->height(), recipe->border(), place, {}, recipe->key(), [recipe] {
                return recipe->draw();
            }};
}

void Pictures::add(const Line& line, std::string_view sheets)
{
    // With no blank, find gives npos, and substr would throw on it; the minimum leaves an empty
    // recipe instead.
    const size_t blank = std::min(line.text.find(' '), line.text.size());
    Picture picture = fromRecipe(line.place, withExtension(line.text.substr(0, blank)), line.text.substr(blank));
    // Only a name without a folder becomes a frame. For the others `sheets` stays empty, which is
    // how arrange and pack tell the two apart, even below a "sheet" line.
    if (folderOf(picture.name).empty())
        picture.sheets = sheets.empty() ? familyOf(picture.name) : sheets;

    // This comes before the check of arranged_, so repeating a known recipe is fine even after the
    // sheets are laid out. The first declaration keeps its place and sheet.
    if (const Picture* first = find(picture.name)) {
        if (first->key != picture.key)
            fail(line.place, "{} already has another recipe at {}", picture.name, first->place.text());
        return;
    }
    if (arranged_)
        fail(line.place, "{} is declared after the sheets were arranged", picture.name);
    pictures_[picture.name] = picture;
}

const Picture* Pictures::find(std::string_view name) const
{
    const auto found = pictures_.find(withExtension(name));
    return found == pictures_.end() ? nullptr : &found->second;
}

std::string Pictures::sheetOf(std::string_view name)
{
    arrange();
    const auto found = sheetOfFrame_.find(withExtension(name));
    return found == sheetOfFrame_.end() ? "" : found->second;
}

void Pictures::pack()
{
    arrange();
    for (const auto& [name, picture] : pictures_)
        if (picture.sheets.empty())
            packer_.attempt([this, &file = picture] {
                // A leading "./" gives a name a folder, which makes it a file of its own, and is
                // dropped from the output path. The function holds a copy of the picture, and no
                // margin is drawn because a file has no neighbours.
                packer_.make(file.place, file.name.substr(file.name.starts_with("./") ? 2 : 0), version_ + file.key,
                             [file] { return pkmOfPicture(file.width, file.height, compress(file.draw(), 0)); });
            });
}

void Pictures::arrange()
{
    // The flag is set before the work starts, so a series that fails is not tried again, and add
    // refuses new pictures from here on.
    if (std::exchange(arranged_, true))
        return;
    std::map<std::string, std::vector<Picture>> series;
    for (const auto& [name, picture] : pictures_)
        if (!picture.sheets.empty())
            series[picture.sheets].push_back(picture);
    for (auto& entry : series)
        packer_.attempt([&] { packSeries(entry.first, std::move(entry.second)); });
}

void Pictures::packSeries(const std::string& sheets, std::vector<Picture> pictures)
{
    // An area's pictures stay together, so that one screen needs few sheets; tall ones go first, to leave few gaps.
    std::ranges::stable_sort(
        pictures, {}, [](const Picture& picture) { return std::pair(folderOf(picture.place.file), -picture.height); });
    const size_t number = sheets.find("%d");
    std::vector<Cell> cells = cellsFor(pictures);
    // Cells and pictures match by index, so the sorting above has to be finished before the cells
    // are made.
    const int pages = arrangeCells(cells, number == std::string::npos ? kTallestPage : kPageHeight);
    if (number == std::string::npos && pages > 1)
        fail(pictures.back().place, "the sheet {} is full: number it with %d", sheets);

    for (int page = 0; page < pages; ++page) {
        std::vector<Picture> onPage;
        std::vector<Cell> theirCells;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].page == page) {
                onPage.push_back(pictures[i]);
                theirCells.push_back(cells[i]);
            }
        // The 2 is the length of "%d": page 0 of "GUI/Frame%d" becomes "GUI/Frame0".
        packSheet(number == std::string::npos ? sheets : std::string(sheets).replace(number, 2, std::to_string(page)),
                  onPage, theirCells);
    }
}

void Pictures::packSheet(const std::string& path, const std::vector<Picture>& pictures, const std::vector<Cell>& cells)
{
    std::string plist = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                                    "<key>texture</key><string>{}.pkm</string>\n<key>frames</key><dict>\n",
                                    path.substr(folderOf(path).size()));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        // A cell includes the margin around its picture, so the frame starts kMargin further in on
        // both axes.
        plist += fmt::format("<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>{}</integer>"
                             "<key>width</key><integer>{}</integer><key>height</key><integer>{}</integer></dict>\n",
                             picture.name, cells[i].x + kMargin, cells[i].y + kMargin, picture.width, picture.height);
        sheetOfFrame_[picture.name] = path + ".plist";
    }
    packer_.write(pictures[0].place, path + ".plist", plist + "</dict>\n</dict></plist>\n");
    packPage(pictures[0].place, path + ".pkm", pictures, cells);
}

std::vector<Cell> Pictures::packTexture(const Place& place, const std::string& path,
                                        const std::vector<Picture>& pictures)
{
    std::vector<Cell> cells = cellsFor(pictures);
    if (arrangeCells(cells, kTallestPage) > 1)
        fail(place, "the pictures of {} do not fit one texture: draw them smaller and scale them up", path);
    packPage(place, path, pictures, cells);
    return cells;
}

void Pictures::packPage(const Place& place, const std::string& path, const std::vector<Picture>& pictures,
                        const std::vector<Cell>& cells)
{
    // Positions are part of the key, so a page gets a new one when a picture merely moves, not
    // just when its recipe changes.
    std::string key = version_;
    for (size_t i = 0; i < pictures.size(); ++i)
        key += fmt::format("{} {} {}\n", cells[i].x, cells[i].y, pictures[i].key);
    // Pictures and cells are copied into the function, but the packer is reached through `this`,
    // so this object has to outlive the call.
    packer_.make(place, path, key, [this, pictures, cells] {
        return pkmOfPage(cells, [&](size_t i) {
            // The picture's key leaves out its position, so the compressed result is the same
            // wherever the picture lands, and a changed page need not make its other pictures
            // anew.
            return packer_.remember(version_, pictures[i].key, [&] { return compress(pictures[i].draw(), kMargin); });
        });
    });
}

} // namespace pack
