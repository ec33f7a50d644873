// A contact sheet, for judging pictures by eye without starting the game.
#include "content/packer/Steps.h"
#include "content/packer/art/Pictures.h"

#include <algorithm>

namespace pack {

void writePreview(const Pictures& pictures, const std::string& pattern, const std::string& file)
{
    constexpr int kWidth = 1600;
    constexpr int kGap = 8;
    constexpr int kCaption = 16;

    const std::vector<std::string> wanted = split(pattern, ',');
    std::vector<std::pair<const Picture*, Box>> shown;
    Box row{kGap, kGap, 0, 0};
    for (const auto& [name, picture] : pictures.all()) {
        // A text may match the picture's name or its source file. An empty pattern splits into no
        // texts and so shows nothing.
        const std::string known = name + ' ' + picture.place.file;
        if (std::ranges::none_of(wanted, [&](const auto& part) { return known.find(part) != std::string::npos; }))
            continue;
        // Narrow pictures still get 90 pixels, to leave room for the caption.
        const double width = std::max(picture.width, 90);
        // The row's right edge is where the next picture starts: after one that is 100 wide it
        // moves from 8 to 116. The new row begins below the captions of the tallest picture so
        // far.
        if (row.right() + width > kWidth)
            row = {kGap, row.bottom() + kCaption + kGap, 0, 0};
        shown.emplace_back(&picture, Box{row.right(), row.y, width, double(picture.height)});
        row.w += width + kGap;
        row.h = std::max<double>(row.h, picture.height);
    }

    Canvas sheet(kWidth, static_cast<int>(row.bottom()) + kCaption + kGap);
    cairo_t* cr = sheet.cairo();
    sheet.rect({0, 0, kWidth, double(sheet.height())}).fill(Colour::hex(0x565c70));
    for (const auto& [picture, box] : shown) {
        cairo_set_source_surface(cr, picture->draw().surface(), box.x, box.y);
        cairo_paint(cr);
        // Without a slash `rfind` gives npos, and adding 1 wraps to 0, so the whole name is used.
        const size_t start = picture->name.rfind('/') + 1;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, box.x, box.bottom() + kCaption - 4);
        cairo_show_text(cr, picture->name.substr(start, picture->name.rfind('.') - start).c_str());
    }
    if (cairo_surface_write_to_png(sheet.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        fail({file}, "cannot be written");
}

} // namespace pack
