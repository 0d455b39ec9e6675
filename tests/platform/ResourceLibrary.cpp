// A library with a string table, version strings and dialog templates, loaded by the module and
// dialog tests.
#include "platform/Resources.h"

#include <iterator>

namespace {

const ResourceString kStrings[] = { { 7, "from the resource library" } };

const ResourceVersionString kVersionStrings[] = {
    { "041104b0", "ProductName", "Resource library" },
    { "041104b0", "FileVersion", "2.0.0.0" },
};

constexpr DWORD kShown = 0x10000000; // WS_VISIBLE; the library sees only the resource format

const DialogItemTemplate kDialogItems[] = {
    { -1, "STATIC", "番号", kShown, 7, 7, 40, 8 },
    { 1001, "EDIT", "12", kShown | 0x2000, 50, 7, 40, 14 }, // ES_NUMBER
    { 1002, "msctls_updown32", "", kShown | 0x0010, 90, 7, 10, 14 }, // UDS_AUTOBUDDY
    { 1, "BUTTON", "OK", kShown | 0x0001, 7, 30, 50, 14 }, // BS_DEFPUSHBUTTON
    { 2, "BUTTON", "キャンセル", kShown, 60, 30, 50, 14 },
};

const DialogItemTemplate kPageItems[] = { { 1010, "EDIT", "", kShown, 7, 7, 40, 14 } };

const DialogTemplate kDialogs[] = {
    { 50, 0x80C80080, "ダイアログ", 120, 50, kDialogItems, std::size(kDialogItems) }, // popup, caption, system menu
    { 51, 0x48C00000, "First", 100, 60, kPageItems, std::size(kPageItems) }, // child, caption, disabled
    { 52, 0x48C00000, "Second", 100, 60, kPageItems, std::size(kPageItems) },
};

const ResourceTable kResources { kStrings, 1, kVersionStrings, 2, nullptr, 0, nullptr, 0, kDialogs,
    std::size(kDialogs) };

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(kResources)
