#pragma once

namespace fb {

// Layout of the shirt-number sheets "Number/haoma0" + sheet index (every number sits on sheet 0,
// so the resource is "Number/haoma00").
//
// The sheet is a square image of sheetPixels, cut into a grid of columns x rows cells of
// cellPixels each. Number n sits in column n % columns and row n / columns, rows counted from the
// top of the image; cells 54 and 55 and the last row stay empty. The shirt's number patch carries
// UVs spanning [0, cellUv] x [0, cellUv], so the texture offset alone picks the cell, with the
// usual uv * scale + offset and v growing upwards from the bottom of the image:
//   offset          = (column * cellUv, 1 - (row + 1) * cellUv)            (scale (1, 1))
//   mirrored offset = ((column + 1) * cellUv, same v)                      (scale (-1, 1))
// The NumberLocation table stores the mirrored x negated, because the player negates it again.
struct NumberSheet {
    static constexpr int numberCount = 54;
    static constexpr int columns = 8;
    static constexpr int rows = 8;
    static constexpr int cellPixels = 64;
    static constexpr int sheetPixels = columns * cellPixels;
    static constexpr float cellUv = 1.0f / columns;

    static constexpr int column(int number) { return number % columns; }
    static constexpr int row(int number) { return number / columns; }
    static constexpr float offsetX(int number) { return static_cast<float>(column(number)) * cellUv; }
    static constexpr float offsetY(int number) { return 1.0f - static_cast<float>(row(number) + 1) * cellUv; }
    // As stored in the table: the player applies its negation.
    static constexpr float mirrorOffsetX(int number) {
        return -static_cast<float>(column(number) + 1) * cellUv;
    }
    static constexpr float mirrorOffsetY(int number) { return offsetY(number); }
};

} // namespace fb
