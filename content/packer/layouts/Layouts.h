// The packing step that turns the ".yaml" layout sources into ".ExportJson" files.
#pragma once

#include "content/packer/layouts/Draft.h"

namespace pack {

class Pictures;

class Layouts {
public:
    Layouts(Packer& packer, Pictures& pictures) : packer_(packer), pictures_(pictures) {}

    // Also declares the pictures whose recipes stand in the layouts.
    void readSources();

    // For a layout that another step works out from its own data, written as a source file would have it.
    void add(const Statement& layout);

    // Asks for the pictures' sheets, so every picture must have been declared.
    void pack();

private:
    void declarePicture(const LayoutDraft& layout, const WidgetDraft& widget);
    std::string write(LayoutDraft& layout);

    Packer& packer_;
    Pictures& pictures_;
    LayoutKit kit_;
    std::vector<LayoutDraft> drafts_;
};

} // namespace pack
