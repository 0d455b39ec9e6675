// CWD5BlvSTM32HighMCU: the plug-in object of the STM32 high-performance series: what the host said
// at start-up, the chip list, the language library, the version strings, the form manager with the
// pages, and every operation of the host's function table but the plug-in information.
#pragma once

#include "frame/CKOVApApp.h"
#include "frame/CKOVApPluginBase.h"
#include "gui/CKOVApFormManager.h"
#include "stm32f7/description/ChipList.h"
#include "util/CTAVFileVersion.h"

#include <string>

class CWD5BlvSTM32HighMCU : public CKOVApCpuPlugin, public CKOVApApp {
public:
    ~CWD5BlvSTM32HighMCU() override;

    int Initialize(const HostInfo* host, const ChipIdentity* chip, const char* pluginFilePath) override;
    void Finish() override;
    int GetApiVersion() override;
    int GetIconResourceId() override;
    int GetBitmapResourceId() override;
    HICON LoadPluginIcon() override;
    HBITMAP LoadPluginBitmap() override;
    int OnHostMessage(unsigned int request, int index, void* data) override;
    void ReservedNotify(std::uint32_t word) override;
    int OpenProject(const char* path) override;
    int OpenProjectWithChip(const char* path) override;
    int NewProject(std::uint32_t word) override;
    int SaveProject(const char* path) override;
    int Generate(const char* outputDirectory) override;
    int GenerateExtra(std::uint32_t word) override;
    bool Validate() override;
    bool CheckExtra(std::uint32_t word) override;
    int ReservedQuery(std::uint32_t first, std::uint32_t second) override;

    // Registers the pages of the loaded chip with the form manager.
    virtual bool BuildPages();
    virtual const std::string& GetDisplayName() const;
    // Loads the chip description of the current chip; false when the chip is not listed or the load fails.
    virtual bool LoadChipDescription();
    // Reads the chip identity from the first CPU element of a project file; a file that cannot be read
    // leaves the texts as they are.
    virtual void ReadChipIdentity(
        const std::string& path, std::string& vendor, std::string& chipName, std::string& target);

    const std::string& GetVendor() const { return m_vendor; }
    const std::string& GetChipName() const { return m_chipName; }
    const std::string& GetTarget() const { return m_target; }
    const ChipList& GetChipList() const { return m_chipList; }
    GUI::CKOVApFormManager& GetFormManager() { return m_formManager; }

protected:
    // What becomes of a vendor, chip name or target that the project file does not give.
    enum class MissingIdentity { StaysEmpty, TakesDefaults };

    CWD5BlvSTM32HighMCU(); // creates the document and the plug-in description record

    // The display name from the chip identity: the chip name, and the target in parentheses unless it is "-".
    void FormDisplayName();
    // Points the kept plug-in information texts at the display name and the version strings.
    void KeepInfoTexts();
    int OpenProjectWithIdentity(const char* path, MissingIdentity missing);
    // The pages of the loaded chip, the USART pages of the given class.
    bool BuildPagesWith(const CRuntimeClass* uartPageClass);

    HINSTANCE m_languageLibrary = nullptr;
    GUI::CKOVApFormManager m_formManager;
    const char* m_infoTexts[5] = {}; // display name, product name, file version, file description, copyright
    CTAVFileVersion m_fileVersion;
    std::string m_vendor;
    std::string m_chipName;
    std::string m_target;
    std::string m_displayName;
    ChipList m_chipList;

private:
    void FreeLanguageLibrary();
    int SavePageToConfig();
};

// The initial project file of the current chip and target from the chip list; the text keeps its
// value when either is not listed. Always true.
bool GetInitProjectFile(std::string& initProject);
// The series' core text when the current chip is listed, else empty.
std::string GetChipCoreName();
// The number in the characters 6 to 8 of the current chip name (746 for STM32F746NG); 0 when none.
int GetCpuId();
