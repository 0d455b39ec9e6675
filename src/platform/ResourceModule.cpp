#include "platform/ResourceModule.h"

#include "platform/CSpinButtonCtrl.h"
#include "platform/CodePage.h"
#include "platform/ModuleRegistry.h"
#include "platform/Resources.h"

#include <algorithm>

using namespace ModuleRegistry;

HINSTANCE AfxGetResourceHandle() { return Instance().resourceHandle; }

void AfxSetResourceHandle(HINSTANCE module) { Instance().resourceHandle = module; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (!module)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state)
{
    auto& libraries = Instance().extensionLibraries;
    libraries.erase(
        std::remove_if(libraries.begin(), libraries.end(),
            [&state](const std::unique_ptr<CDynLinkLibrary>& library) { return library->ExtensionModule() == &state; }),
        libraries.end());
    state = AFX_EXTENSION_MODULE {};
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_state(&state)
    , m_resource(state.hResource)
{
    // The newest library is searched first, as MFC adds each one at the head of its list.
    auto& libraries = Instance().extensionLibraries;
    libraries.emplace(libraries.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() = default;

namespace {

// The text of the id in one module only; null when that module has none.
const std::string* FindModuleString(HINSTANCE handle, UINT id)
{
    Module* module = Find(handle);
    if (!module || !module->resources)
        return nullptr;
    auto cached = module->strings.find(id);
    if (cached != module->strings.end())
        return &cached->second;
    const ResourceTable& table = *module->resources;
    for (std::size_t i = 0; i < table.stringCount; ++i) {
        if (table.strings[i].id == id)
            return &module->strings.emplace(id, Utf8ToCp932(table.strings[i].text)).first->second;
    }
    return nullptr;
}

} // namespace

const std::string* AfxFindString(UINT id)
{
    if (const std::string* text = FindModuleString(AfxGetResourceHandle(), id))
        return text;
    for (auto& library : Instance().extensionLibraries) {
        if (const std::string* text = FindModuleString(library->ResourceModule(), id))
            return text;
    }
    return nullptr;
}

namespace {

const DialogTemplate* FindModuleDialog(HINSTANCE handle, UINT id)
{
    Module* module = Find(handle);
    if (!module || !module->resources)
        return nullptr;
    const ResourceTable& table = *module->resources;
    for (std::size_t i = 0; i < table.dialogCount; ++i) {
        if (table.dialogs[i].id == id)
            return &table.dialogs[i];
    }
    return nullptr;
}

} // namespace

const DialogTemplate* AfxFindDialogTemplate(UINT id)
{
    if (const DialogTemplate* dialog = FindModuleDialog(AfxGetResourceHandle(), id))
        return dialog;
    for (auto& library : Instance().extensionLibraries) {
        if (const DialogTemplate* dialog = FindModuleDialog(library->ResourceModule(), id))
            return dialog;
    }
    return nullptr;
}

void CreateTemplateControls(HWND parent, const DialogTemplate& dialog)
{
    HWND previous = nullptr;
    for (std::size_t i = 0; i < dialog.itemCount; ++i) {
        const DialogItemTemplate& item = dialog.items[i];
        RECT rect { item.x, item.y, item.x + item.cx, item.y + item.cy };
        const std::string text = Utf8ToCp932(item.text ? item.text : "");
        HWND control = CreateWindowEx(0, item.className, text.c_str(), item.style | WS_CHILD, rect, parent, item.id);
        if (std::string(item.className) == "msctls_updown32" && (item.style & UDS_AUTOBUDDY) && previous)
            SendMessage(control, UDM_SETBUDDY, reinterpret_cast<WPARAM>(previous));
        previous = control;
    }
}
