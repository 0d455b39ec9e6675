// The plug-in's icon and its strip of page images, drawn in code.
#pragma once

#include "platform/Resources.h"

// Icon 102: 16 by 16 pixels, 32 bits per pixel.
const ResourceImage& PluginIcon();
// Bitmap 101: seventeen 16-by-16 images side by side, 272 by 16 pixels, 24 bits per pixel.
const ResourceImage& PluginBitmapStrip();
