// ETC1 textures with their alpha half, and the arranging of many pictures on one.
#pragma once

#include "content/packer/art/Canvas.h"

namespace pack {

// How far a picture's edge is repeated around it on a sheet, so that stretching it never samples a neighbour.
inline constexpr int kMargin = 2;

// A picture's place on a page. Cells lie on the grid of ETC1 blocks, so each picture is compressed by itself, once,
// and a page is put together from ready blocks however its pictures move.
struct Cell {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Cell holding(int pictureWidth, int pictureHeight);
};

// Places the cells on as few pages as their order allows, and answers how many that is.
int arrangeCells(std::vector<Cell>& cells, int pageHeight);

// A picture's colour blocks, then its alpha blocks.
std::string compress(const Canvas& picture, int margin);

std::string pkmOfPicture(int width, int height, const std::string& blocks);
std::string pkmOfPage(const std::vector<Cell>& cells, const std::function<std::string(size_t)>& blocksOfCell);

} // namespace pack
