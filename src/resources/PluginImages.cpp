#include "resources/PluginImages.h"

#include "resources/ResourceIds.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kSize = 16;
constexpr int kStripImages = 17;

// A chip: a dark package with pins on all four sides; the strip tints each image differently.
bool IsPackage(int x, int y) { return x >= 3 && x <= 12 && y >= 3 && y <= 12; }
bool IsPin(int x, int y)
{
    bool pinRow = (x >= 4 && x <= 11 && (x % 2 == 0));
    bool pinColumn = (y >= 4 && y <= 11 && (y % 2 == 0));
    return (pinRow && (y <= 2 || y >= 13)) || (pinColumn && (x <= 2 || x >= 13));
}
bool IsMark(int x, int y) { return x >= 4 && x <= 5 && y >= 4 && y <= 5; }

struct Colour {
    std::uint8_t blue, green, red;
};

Colour PixelOf(int x, int y, Colour tint)
{
    if (IsMark(x, y))
        return { 0xF0, 0xF0, 0xF0 };
    if (IsPackage(x, y))
        return tint;
    if (IsPin(x, y))
        return { 0xB0, 0xB0, 0xB0 };
    return { 0xFF, 0x00, 0xFF }; // magenta, the transparent colour of image lists
}

} // namespace

const ResourceImage& PluginIcon()
{
    static const std::array<std::uint8_t, kSize* kSize* 4> pixels = [] {
        std::array<std::uint8_t, kSize * kSize * 4> result {};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                bool opaque = IsPackage(x, y) || IsPin(x, y);
                Colour colour = PixelOf(x, y, { 0x60, 0x40, 0x20 });
                std::uint8_t* pixel = &result[static_cast<std::size_t>((y * kSize + x) * 4)];
                pixel[0] = colour.blue;
                pixel[1] = colour.green;
                pixel[2] = colour.red;
                pixel[3] = opaque ? 0xFF : 0x00;
            }
        }
        return result;
    }();
    static const ResourceImage icon { IDI_PLUGIN, kSize, kSize, 32, pixels.data() };
    return icon;
}

const ResourceImage& PluginBitmapStrip()
{
    constexpr int width = kSize * kStripImages;
    static const std::array<std::uint8_t, width* kSize* 3> pixels = [] {
        std::array<std::uint8_t, width * kSize * 3> result {};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < width; ++x) {
                int image = x / kSize;
                Colour tint { static_cast<std::uint8_t>(0x40 + image * 8), static_cast<std::uint8_t>(0x30 + image * 5),
                    static_cast<std::uint8_t>(0x20 + image * 3) };
                Colour colour = PixelOf(x % kSize, y, tint);
                std::uint8_t* pixel = &result[static_cast<std::size_t>((y * width + x) * 3)];
                pixel[0] = colour.blue;
                pixel[1] = colour.green;
                pixel[2] = colour.red;
            }
        }
        return result;
    }();
    static const ResourceImage strip { IDB_PAGE_IMAGES, width, kSize, 24, pixels.data() };
    return strip;
}
