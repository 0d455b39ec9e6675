// A page's load and store over a project file, opened over a new project of the bundled STM32F746NG: the core
// page, the clock page and the GPIO pages of port A and of one more port (chosen by the input's length) are
// made on a frame window with the document, as the plug-in makes them, which loads each from the
// configuration, and then stored. Nothing may crash, leak or run into undefined behaviour, whether the file
// loaded or not. What the store leaves saves (or, with sections that the chip does not list, refuses to save
// after one box and leaves the file), and a second round over that save (open it over a new project, the
// pages' load and store, save) writes the same bytes: a page stores what it loaded.
#include "FuzzSupport.h"
#include "ProjectFiles.h"

#include "gui/CKOVApFormManager.h"
#include "pages/CClockView.h"
#include "pages/CCoreView.h"
#include "pages/CGpioView.h"
#include "platform/CFrameWnd.h"
#include "platform/Module.h"
#include "platform/ResourceModule.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"
#include "stm32f7/model/CGpioCtrl.h"

#include <filesystem>

namespace {

constexpr const char* kChip = "STM32F746NG";

// The plug-in object as far as the pages and a save ask it: the chip, English, and a host that takes the
// kernel-object messages without answering.
class FuzzHost final : public DocumentHost {
public:
    ProjectChip ChipIdentity() const override { return { "STMicroelectronics", kChip, "-" }; }
    std::string StyleSheet() const override { return {}; }
    WORD LanguageId() const override { return 1033; }
    std::string LoadResourceString(UINT) const override { return {}; }
    std::string PluginDirectory() const override { return {}; }
    std::string ExpandPath(const std::string& path) const override { return path; }
    int CpuId() const override { return 746; }
    std::string CoreName() const override { return "Cortex-M7"; }
    CKOVApApp* HostConnection() override { return nullptr; }
    LRESULT SendHostMessage(UINT, WPARAM, LPARAM) override { return 0; }
};

// The pages take their dialog templates from the English resource library of this build, which lies in the
// build's bin/ beside the fuzz/ directory of the targets; the frame window that the pages are made in.
struct PageWorld {
    PageWorld()
    {
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
        const std::string library = (self.parent_path().parent_path() / "bin" / "stm32f7.1033.so").string();
        resources = AfxLoadLibrary(library.c_str());
        FUZZ_CHECK(resources, "cannot load the resource library " + library);
        AfxSetResourceHandle(resources);
        FUZZ_CHECK(frame.Create(nullptr, "frame", WS_VISIBLE, RECT { 0, 0, 800, 600 }, nullptr, 0),
            "cannot make the frame window");
        document = std::make_unique<CStm32HighMcuDocument>(std::make_unique<FuzzHost>());
        const std::string description = std::string(TQ6_DATA_DIR) + "/cfg/STM32F7/" + kChip + ".pavin";
        BoxCounter boxes;
        FUZZ_CHECK(document->LoadDescription(description) && boxes.Count() == 0,
            "the bundled description does not load: " + boxes.Texts());
    }
    ~PageWorld()
    {
        document.reset();
        frame.DestroyWindow();
        AfxFreeLibrary(resources);
    }

    HINSTANCE resources = nullptr;
    CFrameWnd frame;
    std::unique_ptr<CStm32HighMcuDocument> document;
};

// The document's configuration made that of a new project of its description, as ProjectFiles.h makes one.
void ResetToNewProject(CStm32HighMcuDocument& document)
{
    document.Configs().SetProjectChip(kProjectChip);
    document.Configs().Reset();
    document.Configs().LoadDefaults(document.Settings());
}

// The pages made (which loads them) and stored, then destroyed.
void LoadAndStorePages(PageWorld& world, int otherPort)
{
    GUI::CKOVApFormManager manager;
    manager.SetFrame(&world.frame);
    const struct {
        const CRuntimeClass* page;
        int instance;
    } pages[] = {
        { RUNTIME_CLASS(CCoreView), 0 },
        { RUNTIME_CLASS(CClockView), 0 },
        { RUNTIME_CLASS(CGpioView), 0 },
        { RUNTIME_CLASS(CGpioView), otherPort },
    };
    for (const auto& page : pages) {
        FormContext context { world.document.get(), page.instance };
        FUZZ_CHECK(manager.CreateForm(&context, "page", page.page, 0, 0), "cannot make a page");
    }
    for (int index = 0; index < manager.GetCount(); ++index)
        manager.GetForm(index)->SaveToConfig();
    manager.DestroyAllForms();
    FUZZ_CHECK(manager.GetCount() == 0 && !world.frame.GetWindow(GW_CHILD), "a page outlives its window");
}

// What the document's save writes into a fresh project file at the path.
std::string DocumentSavedBytes(CStm32HighMcuDocument& document, const std::string& path)
{
    BoxCounter boxes;
    WriteFileBytes(path, kFreshProject);
    FUZZ_CHECK(document.SaveProjectNative(path) && boxes.Count() == 0,
        "a save into a fresh project file fails: " + boxes.Texts());
    return ReadFileBytes(path);
}

// Where two saves part, with a little of each from there, for a failure message.
std::string Difference(const std::string& one, const std::string& other)
{
    std::size_t at = 0;
    while (at < one.size() && at < other.size() && one[at] == other[at])
        ++at;
    const std::size_t from = at < 80 ? 0 : at - 80;
    return "byte " + std::to_string(at) + ":\n  " + Printable(one.substr(from, 160)) + "\n  "
        + Printable(other.substr(from, 160));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PageWorld world;
    static const std::string path = ScratchFile("project.qpx");
    static const std::string first = ScratchFile("first.qpx");
    static const std::string second = ScratchFile("second.qpx");
    CStm32HighMcuDocument& document = *world.document;
    const int otherPort = 1 + static_cast<int>(size % (CGpioCtrl::kPortCount - 1));
    WriteFileBytes(path, InputText(data, size));

    BoxCounter boxes; // a box of a refused file or of a page is answered, never waited on
    ResetToNewProject(document);
    document.LoadProject(path);
    LoadAndStorePages(world, otherPort);

    if (!document.Configs().UnwritableSections().empty()) {
        const std::size_t before = boxes.Count();
        WriteFileBytes(first, kFreshProject);
        FUZZ_CHECK(!document.SaveProjectNative(first) && boxes.Count() == before + 1,
            "a configuration with unwritable sections saves, or shows no box");
        FUZZ_CHECK(ReadFileBytes(first) == kFreshProject, "a refused save changed the file");
        return 0;
    }
    const std::string saved = DocumentSavedBytes(document, first);

    ResetToNewProject(document);
    {
        BoxCounter loadBoxes;
        FUZZ_CHECK(document.LoadProject(first) && loadBoxes.Count() == 0,
            "the saved project does not load: " + loadBoxes.Texts());
    }
    LoadAndStorePages(world, otherPort);
    const std::string again = DocumentSavedBytes(document, second);
    FUZZ_CHECK(again == saved,
        "the pages' load and store over a saved project change what it saves, from " + Difference(saved, again));
    return 0;
}
