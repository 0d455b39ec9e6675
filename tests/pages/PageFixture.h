// Helpers of the page tests: a document on a host that records the kernel-object messages, the
// pages made by a form manager inside a frame as the plug-in makes them, with the dialog templates
// of the bundled resource library, and the controls driven as a person would.
#pragma once

#include "gui/CKOVApFormManager.h"
#include "gui/CKOVApFormView.h"
#include "hostapi/HostRecords.h"
#include "hostapi/KernelObjectImage.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CFrameWnd.h"
#include "platform/CListCtrl.h"
#include "platform/Module.h"
#include "platform/ResourceModule.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline std::string PageData(const std::string& name) { return std::string(TQ6_TEST_DATA_DIR) + "/pages/" + name; }

inline std::string BundledChip(const std::string& chip)
{
    return std::string(TQ6_BIN_DIR) + "/cfg/STM32F7/" + chip + ".pavin";
}

// A kernel-object message as the host received it.
struct ObjectMessage {
    UINT message;
    WPARAM kind;
    LPARAM record; // valid only during the message
    std::string name; // the record's name, read in place as the host reads it
};

class PageHost final : public DocumentHost {
public:
    PageHost(std::string chip, std::vector<ObjectMessage>& messages, int cpuId = 746)
        : m_chip(std::move(chip))
        , m_messages(messages)
        , m_cpuId(cpuId)
    {
    }
    ProjectChip ChipIdentity() const override { return { "Maker", m_chip, "-" }; }
    std::string StyleSheet() const override { return {}; }
    WORD LanguageId() const override { return 1033; }
    std::string LoadResourceString(UINT) const override { return {}; }
    std::string PluginDirectory() const override { return {}; }
    std::string ExpandPath(const std::string& path) const override { return path; }
    int CpuId() const override { return m_cpuId; }
    std::string CoreName() const override { return "Cortex-M7"; }
    CKOVApApp* HostConnection() override { return nullptr; }
    LRESULT SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == HostMsgAddKernelObject || message == HostMsgRemoveKernelObject)
            m_messages.push_back({ message, wParam, lParam,
                Kernel::Image::ReadText(reinterpret_cast<const void*>(lParam), Kernel::Image::Base::kName) });
        // A parameter set: its value in record, its name in name.
        if (const auto* query = reinterpret_cast<const ParamQuery*>(lParam);
            message == HostMsgGetParam && query && query->operation == ParamOperationSet)
            m_messages.push_back({ message, wParam, static_cast<LPARAM>(query->value), query->name });
        return 0;
    }

private:
    std::string m_chip;
    std::vector<ObjectMessage>& m_messages;
    int m_cpuId;
};

class PageFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        m_library = AfxLoadLibrary(TQ6_BIN_DIR "/stm32f7.1033.so");
        ASSERT_NE(m_library, nullptr);
        m_kept = AfxGetResourceHandle();
        AfxSetResourceHandle(m_library);
        ASSERT_TRUE(m_frame.Create(nullptr, "frame", WS_VISIBLE, RECT { 0, 0, 800, 600 }, nullptr, 0));
        m_manager.SetFrame(&m_frame);
    }
    void TearDown() override
    {
        m_manager.DestroyAllForms();
        m_frame.DestroyWindow();
        AfxSetResourceHandle(m_kept);
        AfxFreeLibrary(m_library);
    }

    // The document of the chip's description; the chip name is what the description's chip element names.
    void Load(const std::string& description, const std::string& chip, int cpuId = 746)
    {
        m_document = std::make_unique<CStm32HighMcuDocument>(std::make_unique<PageHost>(chip, messages, cpuId));
        ASSERT_TRUE(m_document->LoadDescription(description)) << description;
    }
    CStm32HighMcuConfigs& Configs() { return m_document->Configs(); }
    CStm32HighMcuDocument& Document() { return *m_document; }

    // The page registered as the plug-in registers it: created, attached, set up once and hidden.
    template <typename Page> Page* Create(int instance = 0)
    {
        FormContext context { m_document.get(), instance };
        auto* view = dynamic_cast<Page*>(m_manager.CreateForm(&context, "page", RUNTIME_CLASS(Page), 0, 0));
        EXPECT_NE(view, nullptr);
        return view;
    }
    void Activate(int index) { m_manager.ActivateForm(index); }
    void DestroyPages() { m_manager.DestroyAllForms(); }

    // The control of the id anywhere below the window (a sheet's page too); null when none.
    static HWND Control(const CWnd* window, int id)
    {
        for (CWnd* child = window ? window->GetWindow(GW_CHILD) : nullptr; child;
             child = child->GetWindow(GW_HWNDNEXT)) {
            if (child->GetDlgCtrlID() == id)
                return child->GetSafeHwnd();
            if (HWND found = Control(child, id))
                return found;
        }
        return nullptr;
    }
    static std::string Text(HWND control)
    {
        CString text;
        CWnd::FromHandle(control)->GetWindowText(text);
        return text.Str();
    }
    static bool Enabled(HWND control) { return (GetWindowStyle(control) & WS_DISABLED) == 0; }
    static bool Checked(HWND control) { return SendMessage(control, BM_GETCHECK) == BST_CHECKED; }
    static int Selection(HWND combo) { return static_cast<int>(SendMessage(combo, CB_GETCURSEL)); }
    // Typing: the edit's text with EN_CHANGE.
    static void Type(HWND edit, const char* text) { SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
    static void Click(HWND button) { SendMessage(button, BM_CLICK); }
    // The user picking an item: the selection, then CBN_SELCHANGE.
    static void Pick(HWND combo, int index)
    {
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index));
        NotifyParent(combo, CBN_SELCHANGE);
    }

    std::vector<ObjectMessage> messages;

private:
    HINSTANCE m_library = nullptr;
    HINSTANCE m_kept = nullptr;
    CFrameWnd m_frame;
    GUI::CKOVApFormManager m_manager;
    std::unique_ptr<CStm32HighMcuDocument> m_document;
};
