// GUI::CKOVApFormManager: creates the pages inside the host's frame, keeps their list and shows
// one of them as the frame's active view.
#pragma once

#include "gui/FormContext.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <cstdint>
#include <vector>

struct CRuntimeClass;
class CFrameWnd;

namespace GUI {

class CKOVApFormView;

// One registered page.
struct FormEntry {
    CKOVApFormView* view = nullptr;
    CString title;
    std::int32_t image = 0;
    std::int32_t selectedImage = 0;
    std::int32_t reserved = -1;
};

class CKOVApFormManager {
public:
    CKOVApFormManager() = default;
    CKOVApFormManager(const CKOVApFormManager&) = delete;
    CKOVApFormManager& operator=(const CKOVApFormManager&) = delete;
    virtual ~CKOVApFormManager(); // frees the entries without touching any window

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry at the index, null when the index is outside the list.
    const FormEntry* GetEntry(int index) const;
    // The view of the entry at the index, null when the index is outside the list.
    CKOVApFormView* GetForm(int index) const;
    int GetActiveIndex() const { return m_activeIndex; }
    void SetFrame(CFrameWnd* frame) { m_frame = frame; }

    // Creates a page from its runtime class as a hidden child of the frame and registers it; null
    // (and nothing registered) when the view or its window cannot be created.
    CKOVApFormView* CreateForm(const FormContext* context, const CString& title, const CRuntimeClass* runtimeClass,
        int image, int selectedImage);
    // Shows the page at the index as the frame's active view, the page it replaces told of its deactivation
    // before the new one's initial update; an index outside the list does nothing.
    void ActivateForm(int index);
    // Removes the first entry of the view; the active index stays.
    void RemoveForm(const CKOVApFormView* view);
    // Destroys every page window; each page leaves the list as its window goes.
    void DestroyAllForms();

private:
    std::vector<FormEntry> m_entries;
    int m_activeIndex = 0;
    CFrameWnd* m_frame = nullptr;
};

} // namespace GUI
