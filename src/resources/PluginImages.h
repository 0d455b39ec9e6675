// The plug-in's icon and its strip of page images, drawn in code.
#pragma once

#include "platform/Resources.h"

// Icon IDI_PLUGIN: 16 by 16 pixels, 32 bits per pixel.
const ResourceImage& PluginIcon();
// Bitmap IDB_PAGE_IMAGES: seventeen 16-by-16 images side by side, 272 by 16 pixels, 24 bits per pixel.
const ResourceImage& PluginBitmapStrip();
