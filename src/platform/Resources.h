// The resources a module carries: string table, version strings, icons, bitmaps and dialog templates.
// A module with resources exports the function Tq6ResourceTable, which returns its table.
// Texts are written in UTF-8 in the tables and handed out in code page 932.
#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <cstdint>

struct ResourceString {
    UINT id;
    const char* text;
};

// A value of the version resource: string table ("041104b0"), key ("ProductName") and value.
struct ResourceVersionString {
    const char* table;
    const char* key;
    const char* value;
};

// An image, its rows top-down, each pixel in blue, green, red (and alpha at 32 bits per pixel) order.
struct ResourceImage {
    UINT id;
    int width;
    int height;
    int bitsPerPixel;
    const std::uint8_t* pixels;
};

// A control of a dialog template: its id, window class, text, style and place in dialog units.
struct DialogItemTemplate {
    int id;
    const char* className;
    const char* text;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
};

// A dialog template: a dialog's or form's style, caption, size in dialog units and controls.
struct DialogTemplate {
    UINT id;
    DWORD style;
    const char* caption;
    short cx;
    short cy;
    const DialogItemTemplate* items;
    std::size_t itemCount;
};

struct ResourceTable {
    const ResourceString* strings = nullptr;
    std::size_t stringCount = 0;
    const ResourceVersionString* versionStrings = nullptr;
    std::size_t versionStringCount = 0;
    const ResourceImage* icons = nullptr;
    std::size_t iconCount = 0;
    const ResourceImage* bitmaps = nullptr;
    std::size_t bitmapCount = 0;
    const DialogTemplate* dialogs = nullptr;
    std::size_t dialogCount = 0;
};

#define TQ6_RESOURCE_TABLE_SYMBOL "Tq6ResourceTable"
using ResourceTableFunction = const ResourceTable* (*)();

// Defines the exported Tq6ResourceTable of the module in which it is expanded.
#define TQ6_DEFINE_RESOURCE_TABLE(table)                                                                               \
    extern "C" __attribute__((visibility("default"))) const ResourceTable* Tq6ResourceTable() { return &(table); }
