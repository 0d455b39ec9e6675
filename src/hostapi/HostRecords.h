// The records that cross the boundary between the host and the plug-in by address, the function
// table and the numbers of the host's requests and of the plug-in's messages. In the host's 32-bit
// process every field has the offset the host expects; the static_asserts below hold them there.
#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <cstdint>

class CFrameWnd;
class CKOVApApp;

struct HostInfo {
    CFrameWnd* mainFrame;
    std::uint16_t languageId;
    std::uint16_t reserved;
    const char* rootDirectory;
    const char* configDirectory;
};

struct ChipIdentity {
    const char* vendor;
    const char* chipName;
    const char* target; // "-" when the chip has no target
};

struct PluginInfo {
    const char* displayName;
    const char* productName;
    const char* fileVersion;
    const char* fileDescription;
    const char* legalCopyright;
    const char* guid;
};

// The least size of the host's page title buffer: the plug-in copies at most 254 characters and a zero into it.
constexpr std::size_t kPageTitleSize = 255;

struct PageInfo {
    HWND window;
    char* title; // the host's buffer of at least kPageTitleSize bytes
    std::int32_t image;
    std::int32_t selectedImage;
    std::int32_t reserved;
};

struct MemUsageInfo {
    const char* name;
    std::int32_t size;
};

enum LogKind : std::int32_t {
    LogInformation = 1,
    LogError = 3,
};

struct LogRecord {
    std::int32_t kind;
    std::int32_t reserved;
    std::int32_t length;
    const char* text; // valid only during the call that carries the record
};

using LogCallback = void (*)(const LogRecord* record);

// The word that carries a query's answer address or a set's new value; a pointer in the host's process.
using ParamWord = std::uintptr_t;

// The value type of a parameter query: what its value word points to.
enum ParamValueType : std::int32_t {
    ParamValueInteger = 0, // a 32-bit integer
    ParamValueText = 1, // a text buffer of kParamTextLimit bytes
};

// The operation of a parameter or peripheral query.
enum ParamOperation : std::int32_t {
    ParamOperationQuery = 0, // the value word is the address of the answer
    ParamOperationSet = 1, // the value word is the new value itself
};

struct ParamQuery {
    const char* name;
    std::int32_t valueType; // a ParamValueType
    std::int32_t index;
    std::int32_t operation; // a ParamOperation
    ParamWord value;
    CKOVApApp* requester;
};

struct PeriphQuery {
    const char* name;
    std::int32_t valueType;
    std::int32_t index;
    std::int32_t operation;
    ParamWord value;
    CKOVApApp* requester;
    const void* subject;
};

// The subject of a "CFG_CPU_ZORB4" peripheral request: a name and the factor that goes with it.
struct NetStackSubject {
    char name[36]; // zero-terminated
    std::int32_t factor;
};

// Text answers are copied into the query's buffer with this limit, terminator included.
constexpr std::size_t kParamTextLimit = 255;

struct PluginApiTable {
    int (*getApiVersion)();
    void (*getPluginInfo)(PluginInfo* info);
    int (*getIconResourceId)();
    int (*getBitmapResourceId)();
    HICON (*loadPluginIcon)();
    HBITMAP (*loadPluginBitmap)();
    int (*onHostMessage)(unsigned int request, int index, void* data);
    void (*reservedNotify)(std::uint32_t word);
    int (*openProject)(const char* path);
    int (*openProjectWithChip)(const char* path);
    int (*newProject)(std::uint32_t word);
    int (*saveProject)(const char* path);
    int (*generate)(const char* outputDirectory);
    int (*generateExtra)(std::uint32_t word);
    bool (*validate)();
    bool (*checkExtra)(std::uint32_t word);
    int (*reservedQuery)(std::uint32_t first, std::uint32_t second);
};

// Requests of the host, answered by the plug-in's dispatcher.
enum HostRequest : unsigned int {
    RequestGetParam = 0x800C,
    RequestInitProjectPath = 0x800D,
    RequestPeriph = 0x800E,
    RequestPageCommand = 0x8101,
    RequestPageCount = 0x8102,
    RequestPageInfo = 0x8103,
    RequestActivatePage = 0x8104,
    RequestMemUsageCount = 0x8105,
    RequestMemUsageItem = 0x8106,
    RequestSaveActivePage = 0x8107,
};

// Messages the plug-in sends to the host's main frame window.
enum HostMessage : UINT {
    HostMsgLog = 0x8001,
    HostMsgAddKernelObject = 0x8003,
    HostMsgRemoveKernelObject = 0x8004,
    HostMsgGetParam = 0x8006,
    HostMsgPeriphRequest = 0x8008,
};

// The index that comes with RequestGetParam and RequestPeriph; the plug-in refuses any other.
constexpr int kParamRequestIndex = 2;

// The wParam of HostMsgGetParam: who on the host's side answers the query.
enum ParamTarget : WPARAM {
    ParamTargetKernel = 1,
    ParamTargetNetStack = 4,
};

// The wParam of HostMsgPeriphRequest.
constexpr WPARAM kPeriphRequestTarget = 1;

// The four words of a page command request.
struct PageCommand {
    std::uint32_t id;
    std::int32_t code;
    void* extra;
    void* handlerInfo;
};

using GetPluginApiFunction = PluginApiTable* (*)();
using StartPluginFunction = int (*)(HostInfo* host, ChipIdentity* chip, const char* pluginFilePath);
using FinishPluginFunction = void (*)();

#if defined(__i386__)
static_assert(sizeof(HostInfo) == 16);
static_assert(offsetof(HostInfo, mainFrame) == 0);
static_assert(offsetof(HostInfo, languageId) == 4);
static_assert(offsetof(HostInfo, reserved) == 6);
static_assert(offsetof(HostInfo, rootDirectory) == 8);
static_assert(offsetof(HostInfo, configDirectory) == 12);
static_assert(sizeof(ChipIdentity) == 12);
static_assert(offsetof(ChipIdentity, vendor) == 0);
static_assert(offsetof(ChipIdentity, chipName) == 4);
static_assert(offsetof(ChipIdentity, target) == 8);
static_assert(sizeof(PluginInfo) == 24);
static_assert(offsetof(PluginInfo, displayName) == 0);
static_assert(offsetof(PluginInfo, productName) == 4);
static_assert(offsetof(PluginInfo, fileVersion) == 8);
static_assert(offsetof(PluginInfo, fileDescription) == 12);
static_assert(offsetof(PluginInfo, legalCopyright) == 16);
static_assert(offsetof(PluginInfo, guid) == 20);
static_assert(sizeof(PageInfo) == 20);
static_assert(offsetof(PageInfo, window) == 0);
static_assert(offsetof(PageInfo, title) == 4);
static_assert(offsetof(PageInfo, image) == 8);
static_assert(offsetof(PageInfo, selectedImage) == 12);
static_assert(offsetof(PageInfo, reserved) == 16);
static_assert(sizeof(MemUsageInfo) == 8);
static_assert(offsetof(MemUsageInfo, name) == 0);
static_assert(offsetof(MemUsageInfo, size) == 4);
static_assert(sizeof(LogRecord) == 16);
static_assert(offsetof(LogRecord, kind) == 0);
static_assert(offsetof(LogRecord, reserved) == 4);
static_assert(offsetof(LogRecord, length) == 8);
static_assert(offsetof(LogRecord, text) == 12);
static_assert(sizeof(ParamQuery) == 24);
static_assert(offsetof(ParamQuery, name) == 0);
static_assert(offsetof(ParamQuery, valueType) == 4);
static_assert(offsetof(ParamQuery, index) == 8);
static_assert(offsetof(ParamQuery, operation) == 12);
static_assert(offsetof(ParamQuery, value) == 16);
static_assert(offsetof(ParamQuery, requester) == 20);
static_assert(sizeof(PeriphQuery) == 28);
static_assert(offsetof(PeriphQuery, name) == 0);
static_assert(offsetof(PeriphQuery, valueType) == 4);
static_assert(offsetof(PeriphQuery, index) == 8);
static_assert(offsetof(PeriphQuery, operation) == 12);
static_assert(offsetof(PeriphQuery, value) == 16);
static_assert(offsetof(PeriphQuery, requester) == 20);
static_assert(offsetof(PeriphQuery, subject) == 24);
static_assert(sizeof(NetStackSubject) == 40);
static_assert(offsetof(NetStackSubject, name) == 0);
static_assert(offsetof(NetStackSubject, factor) == 36);
static_assert(sizeof(PageCommand) == 16);
static_assert(sizeof(PluginApiTable) == 17 * 4);
static_assert(offsetof(PluginApiTable, onHostMessage) == 6 * 4);
static_assert(offsetof(PluginApiTable, validate) == 14 * 4);
static_assert(offsetof(PluginApiTable, reservedQuery) == 16 * 4);
#endif
