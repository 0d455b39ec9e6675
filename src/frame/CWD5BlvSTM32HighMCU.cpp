#include "frame/CWD5BlvSTM32HighMCU.h"

#include "description/CTAVXmlReader.h"
#include "frame/CKOVApModuleResource.h"
#include "frame/CWD5BlvCpuSTM32F7.h"
#include "frame/LogToHost.h"
#include "frame/PathMacros.h"
#include "frame/PluginModule.h"
#include "gui/CKOVApFormView.h"
#include "platform/CFrameWnd.h"
#include "platform/Images.h"
#include "platform/MessageBox.h"
#include "platform/Module.h"
#include "platform/ResourceModule.h"
#include "platform/TextBuffer.h"
#include "resources/ResourceIds.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"
#include "util/PathUtilities.h"

#include <sstream>

namespace {

constexpr int kApiVersion = 110;
constexpr WORD kJapanese = 1041;

std::string TextOrEmpty(const char* text) { return text ? text : ""; }

// The box of a file read at start-up that could not be read: the path and the reader's report.
void ShowFileError(const std::string& path, const std::string& error)
{
    CKOVApModuleResource resources;
    CString format;
    format.LoadString(IDS_DESCRIPTION_FILE_ERROR);
    CString message;
    message.Format(format, path.c_str(), error.c_str());
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

// The document's view of the plug-in object that owns it.
class PluginDocumentHost final : public DocumentHost {
public:
    explicit PluginDocumentHost(CWD5BlvSTM32HighMCU& plugin)
        : m_plugin(plugin)
    {
    }

    ProjectChip ChipIdentity() const override
    {
        return { m_plugin.GetVendor(), m_plugin.GetChipName(), m_plugin.GetTarget() };
    }
    std::string StyleSheet() const override
    {
        return m_plugin.GetPluginFile() ? m_plugin.GetPluginFile()->StyleSheet() : std::string();
    }
    WORD LanguageId() const override { return m_plugin.GetLanguageId(); }
    std::string LoadResourceString(UINT id) const override
    {
        CKOVApStaticModuleResource resources;
        CString text;
        text.LoadString(id);
        return text.Str();
    }
    std::string PluginDirectory() const override { return GetPluginDirectory(); }
    std::string ExpandPath(const std::string& path) const override
    {
        return ExpandPathMacros(path, { m_plugin.GetRootDirectory().Str(), m_plugin.GetConfigDirectory().Str() });
    }
    int CpuId() const override { return GetCpuId(); }
    std::string CoreName() const override { return GetChipCoreName(); }
    CKOVApApp* HostConnection() override { return &m_plugin; }
    LRESULT SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return m_plugin.SendHostMessage(message, wParam, lParam);
    }

private:
    CWD5BlvSTM32HighMCU& m_plugin;
};

} // namespace

CWD5BlvSTM32HighMCU::CWD5BlvSTM32HighMCU()
{
    m_document = std::make_unique<CStm32HighMcuDocument>(std::make_unique<PluginDocumentHost>(*this));
    m_pluginFile = std::make_unique<CKOVApPluginFileCpu>();
}

CWD5BlvSTM32HighMCU::~CWD5BlvSTM32HighMCU() = default;

int CWD5BlvSTM32HighMCU::Initialize(const HostInfo* host, const ChipIdentity* chip, const char* pluginFilePath)
{
    if (host) {
        m_hostMainFrame = host->mainFrame;
        m_languageId = host->languageId;
        m_rootDirectory = host->rootDirectory;
        m_configDirectory = host->configDirectory;
    }
    if (chip) {
        m_vendor = TextOrEmpty(chip->vendor);
        m_chipName = TextOrEmpty(chip->chipName);
        m_target = TextOrEmpty(chip->target);
    }
    FormDisplayName();

    if (m_languageId != kJapanese) {
        FreeLanguageLibrary();
        m_languageLibrary = LoadResourceDll(m_languageId);
        if (m_languageLibrary) {
            PluginExtensionModule().hModule = m_languageLibrary;
            PluginExtensionModule().hResource = m_languageLibrary;
        }
    }
    new CDynLinkLibrary(PluginExtensionModule()); // MFC's list owns it

    m_fileVersion = CTAVFileVersion::Read(GetPluginPath());
    KeepInfoTexts();

    m_pluginFile->SetMacroDirectories({ m_rootDirectory.Str(), m_configDirectory.Str() });
    std::string error;
    const bool pluginFileLoaded = m_pluginFile->Load(TextOrEmpty(pluginFilePath), error);
    if (!pluginFileLoaded)
        ShowFileError(TextOrEmpty(pluginFilePath), error);

    // Without the description file there is no chip file to read, and its box has said why.
    std::string chipListError;
    if (!LoadChipList(m_pluginFile->ChipFile(), m_chipList, chipListError) && pluginFileLoaded)
        ShowFileError(m_pluginFile->ChipFile(), chipListError);
    return 0;
}

void CWD5BlvSTM32HighMCU::Finish()
{
    m_formManager.DestroyAllForms();
    FreeLanguageLibrary();
    delete this;
}

void CWD5BlvSTM32HighMCU::FreeLanguageLibrary()
{
    if (!m_languageLibrary)
        return;
    // The extension module stops naming the library before it goes.
    AFX_EXTENSION_MODULE& module = PluginExtensionModule();
    if (module.hModule == m_languageLibrary || module.hResource == m_languageLibrary) {
        module.hModule = PluginModuleHandle();
        module.hResource = PluginModuleHandle();
    }
    if (AfxGetResourceHandle() == m_languageLibrary)
        AfxSetResourceHandle(PluginModuleHandle());
    AfxFreeLibrary(m_languageLibrary);
    m_languageLibrary = nullptr;
}

void CWD5BlvSTM32HighMCU::FormDisplayName()
{
    m_displayName = m_target == "-" ? m_chipName : m_chipName + "(" + m_target + ")";
    m_infoTexts[0] = m_displayName.c_str();
}

void CWD5BlvSTM32HighMCU::KeepInfoTexts()
{
    m_infoTexts[0] = m_displayName.c_str();
    m_infoTexts[1] = m_fileVersion.ProductName().c_str();
    m_infoTexts[2] = m_fileVersion.FileVersion().c_str();
    m_infoTexts[3] = m_fileVersion.FileDescription().c_str();
    m_infoTexts[4] = m_fileVersion.LegalCopyright().c_str();
}

int CWD5BlvSTM32HighMCU::GetApiVersion() { return kApiVersion; }

int CWD5BlvSTM32HighMCU::GetIconResourceId() { return IDI_PLUGIN; }

int CWD5BlvSTM32HighMCU::GetBitmapResourceId() { return IDB_PAGE_IMAGES; }

HICON CWD5BlvSTM32HighMCU::LoadPluginIcon()
{
    CKOVApStaticModuleResource resources;
    return static_cast<HICON>(LoadImage(PluginModuleHandle(), IDI_PLUGIN, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
}

HBITMAP CWD5BlvSTM32HighMCU::LoadPluginBitmap()
{
    CKOVApStaticModuleResource resources;
    return LoadBitmap(PluginModuleHandle(), IDB_PAGE_IMAGES);
}

int CWD5BlvSTM32HighMCU::OnHostMessage(unsigned int request, int index, void* data)
{
    switch (request) {
    case RequestGetParam: {
        auto* query = static_cast<ParamQuery*>(data);
        if (index != kParamRequestIndex || !query)
            return 0;
        return m_document->GetParam(
            query->name, query->valueType, query->index, query->operation, query->value, query->requester);
    }
    case RequestInitProjectPath: {
        std::string initProject;
        GetInitProjectFile(initProject);
        if (initProject.empty())
            return 0;
        if (index > 1) // index is the length of the host's buffer, of which the copy takes index - 1 bytes
            CopyCut(JoinRelativePath(GetPluginDirectory(), initProject), static_cast<char*>(data),
                static_cast<std::size_t>(index) - 1);
        return 1;
    }
    case RequestPeriph: {
        auto* query = static_cast<PeriphQuery*>(data);
        if (index != kParamRequestIndex || !query)
            return 0;
        return m_document->PeriphRequest(query);
    }
    case RequestPageCommand: {
        GUI::CKOVApFormView* view = m_formManager.GetForm(index);
        auto* command = static_cast<PageCommand*>(data);
        if (!view || !command)
            return 0;
        return view->OnCmdMsg(
            command->id, command->code, command->extra, static_cast<AFX_CMDHANDLERINFO*>(command->handlerInfo));
    }
    case RequestPageCount:
        if (!data)
            return 0;
        *static_cast<int*>(data) = m_formManager.GetCount();
        return 1;
    case RequestPageInfo: {
        const GUI::FormEntry* entry = m_formManager.GetEntry(index);
        auto* info = static_cast<PageInfo*>(data);
        if (!entry || !info)
            return 0;
        info->window = entry->view ? entry->view->GetSafeHwnd() : nullptr;
        CopyCut(entry->title.Str(), info->title, kPageTitleSize);
        info->image = entry->image;
        info->selectedImage = entry->selectedImage;
        info->reserved = entry->reserved;
        return 1;
    }
    case RequestActivatePage:
        m_formManager.ActivateForm(index);
        return 1;
    case RequestMemUsageCount: {
        auto* document = ChipDocument(m_document.get());
        if (!document || !data)
            return 0;
        document->UpdateMemUsage();
        *static_cast<int*>(data) = static_cast<int>(document->GetMemUsageList().size());
        return 1;
    }
    case RequestMemUsageItem: {
        auto* document = ChipDocument(m_document.get());
        auto* info = static_cast<MemUsageInfo*>(data);
        if (!document || !info || index < 0 || static_cast<std::size_t>(index) >= document->GetMemUsageList().size())
            return 0;
        const auto& item = document->GetMemUsageList()[static_cast<std::size_t>(index)];
        info->name = item.name.c_str();
        info->size = item.size;
        return 1;
    }
    case RequestSaveActivePage:
        return SavePageToConfig();
    default:
        return 0;
    }
}

int CWD5BlvSTM32HighMCU::SavePageToConfig()
{
    GUI::CKOVApFormView* view = m_formManager.GetForm(m_formManager.GetActiveIndex());
    if (!view || !view->GetSafeHwnd() || !view->IsWindowEnabled())
        return 0;
    view->SaveToConfig();
    return 1;
}

void CWD5BlvSTM32HighMCU::ReservedNotify(std::uint32_t) { }

int CWD5BlvSTM32HighMCU::OpenProject(const char* path)
{
    m_formManager.DestroyAllForms(); // the pages keep pointers into the description about to go
    m_document->Reset();
    LoadChipDescription();
    if (path)
        m_document->LoadProject(path);
    BuildPages();
    return 0;
}

int CWD5BlvSTM32HighMCU::OpenProjectWithChip(const char* path)
{
    return OpenProjectWithIdentity(path, MissingIdentity::StaysEmpty);
}

int CWD5BlvSTM32HighMCU::OpenProjectWithIdentity(const char* path, MissingIdentity missing)
{
    m_formManager.DestroyAllForms();
    m_document->Reset();
    ReadChipIdentity(TextOrEmpty(path), m_vendor, m_chipName, m_target);
    if (missing == MissingIdentity::TakesDefaults) {
        if (m_vendor.empty())
            m_vendor = "STMicroelectronics";
        if (m_chipName.empty())
            m_chipName = "STM32F707IG";
        if (m_target.empty())
            m_target = "-";
    }
    FormDisplayName();
    LoadChipDescription();
    m_document->LoadProject(TextOrEmpty(path));
    BuildPages();
    return 0;
}

int CWD5BlvSTM32HighMCU::NewProject(std::uint32_t)
{
    m_formManager.DestroyAllForms();
    m_document->Reset();
    LoadChipDescription();
    BuildPages();
    return 0;
}

int CWD5BlvSTM32HighMCU::SaveProject(const char* path) { return m_document->SaveProject(TextOrEmpty(path)) ? 1 : 0; }

int CWD5BlvSTM32HighMCU::Generate(const char* outputDirectory)
{
    m_document->Generate(TextOrEmpty(outputDirectory), LogToHost);
    return 0;
}

int CWD5BlvSTM32HighMCU::GenerateExtra(std::uint32_t word)
{
    m_document->GenerateExtra(word, LogToHost);
    return 0;
}

bool CWD5BlvSTM32HighMCU::Validate() { return m_document->Validate(LogToHost); }

bool CWD5BlvSTM32HighMCU::CheckExtra(std::uint32_t word) { return m_document->CheckExtra(word, LogToHost); }

int CWD5BlvSTM32HighMCU::ReservedQuery(std::uint32_t, std::uint32_t) { return 0; }

const std::string& CWD5BlvSTM32HighMCU::GetDisplayName() const { return m_displayName; }

bool CWD5BlvSTM32HighMCU::LoadChipDescription()
{
    const ChipEntry* chip = FindChipEntry(m_chipList, m_chipName);
    if (!chip)
        return false;
    return m_document->LoadDescription(JoinRelativePath(GetParentPath(m_pluginFile->ChipFile()), chip->pavinFile));
}

void CWD5BlvSTM32HighMCU::ReadChipIdentity(
    const std::string& path, std::string& vendor, std::string& chipName, std::string& target)
{
    CTAVXmlReader reader(path);
    std::string error;
    if (!reader.Read(error))
        return;
    // The tree's path lookup takes the first element of each name, so only the first CPU element counts.
    vendor = reader.Tree().get("Tq6Project.CPU.chip.<xmlattr>.vendor", std::string());
    chipName = reader.Tree().get("Tq6Project.CPU.chip.<xmlattr>.name", std::string());
    target = reader.Tree().get("Tq6Project.CPU.chip.<xmlattr>.target", std::string());
}

bool GetInitProjectFile(std::string& initProject)
{
    if (!thePlugin)
        return true;
    if (const ChipEntry* chip = FindChipEntry(thePlugin->GetChipList(), thePlugin->GetChipName())) {
        if (const ChipEntryTarget* target = FindChipEntryTarget(*chip, thePlugin->GetTarget()))
            initProject = target->initProject;
    }
    return true;
}

std::string GetChipCoreName()
{
    const ChipEntry* chip = thePlugin ? FindChipEntry(thePlugin->GetChipList(), thePlugin->GetChipName()) : nullptr;
    return chip && chip->owner ? chip->owner->core : std::string();
}

int GetCpuId()
{
    const std::string name = thePlugin ? thePlugin->GetChipName() : std::string();
    if (name.size() < 7)
        return 0;
    std::istringstream digits(name.substr(6, 3));
    int id = 0;
    return digits >> id ? id : 0;
}
