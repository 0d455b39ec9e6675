// Icons and bitmaps of a module's resources, and the system metrics that size them.
#pragma once

#include "platform/Types.h"

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT LR_DEFAULTCOLOR = 0;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;

TQ6_PLATFORM_API int GetSystemMetrics(int index);
// An icon or bitmap of the module at the size asked (0 keeps the image's size); null when the
// module has no such image. The handle lives until the module is freed.
TQ6_PLATFORM_API void* LoadImage(HINSTANCE module, UINT id, UINT type, int width, int height, UINT flags);
TQ6_PLATFORM_API HBITMAP LoadBitmap(HINSTANCE module, UINT id);

struct ImageSize {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};
// Size of an image handle given out by LoadImage or LoadBitmap; zero when the handle is unknown.
TQ6_PLATFORM_API ImageSize GetImageSize(const void* image);
