#include "gui/CKOVApFormManager.h"

#include "gui/CKOVApFormView.h"
#include "platform/CFrameWnd.h"

#include <algorithm>
#include <memory>

namespace GUI {

CKOVApFormManager::~CKOVApFormManager() = default;

const FormEntry* CKOVApFormManager::GetEntry(int index) const
{
    return index >= 0 && index < GetCount() ? &m_entries[static_cast<std::size_t>(index)] : nullptr;
}

CKOVApFormView* CKOVApFormManager::GetForm(int index) const
{
    const FormEntry* entry = GetEntry(index);
    return entry ? entry->view : nullptr;
}

CKOVApFormView* CKOVApFormManager::CreateForm(
    const FormContext* context, const CString& title, const CRuntimeClass* runtimeClass, int image, int selectedImage)
{
    if (!runtimeClass)
        return nullptr;
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    auto* view = DYNAMIC_DOWNCAST(CKOVApFormView, object.get());
    if (!view)
        return nullptr;
    CCreateContext creation;
    creation.m_pNewViewClass = runtimeClass;
    creation.m_pCurrentFrame = m_frame;
    if (!view->Create(
            nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT {}, m_frame, AFX_IDW_PANE_FIRST, &creation))
        return nullptr;
    object.release(); // from here on the view deletes itself when its window goes
    if ((view->GetExStyle() & WS_EX_CLIENTEDGE) && m_frame) {
        m_frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
        m_frame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    view->SetFormManager(this);
    try {
        view->Attach(context);
        view->OnInitialUpdate();
        view->ShowWindow(SW_HIDE);
        m_entries.push_back(FormEntry { view, title, image, selectedImage, -1 });
    } catch (...) {
        // A view that did not make the list must not outlive it inside the frame.
        view->DestroyWindow();
        throw;
    }
    view->SetDlgCtrlID(static_cast<int>(AFX_IDW_PANE_FIRST) + GetCount());
    return view;
}

void CKOVApFormManager::ActivateForm(int index)
{
    CKOVApFormView* view = GetForm(index);
    if (!view)
        return;
    if (CView* active = m_frame ? m_frame->GetActiveView() : nullptr) {
        active->SetDlgCtrlID(static_cast<int>(AFX_IDW_PANE_FIRST) + 1 + m_activeIndex);
        active->ShowWindow(SW_HIDE);
    }
    view->SetDlgCtrlID(static_cast<int>(AFX_IDW_PANE_FIRST));
    view->ShowWindow(SW_SHOW);
    // The page left hears of it before this one loads, so that this one reads what the left one leaves.
    if (m_frame)
        m_frame->SetActiveView(view, TRUE);
    view->OnInitialUpdate();
    if (m_frame)
        m_frame->RecalcLayout();
    m_activeIndex = index;
}

void CKOVApFormManager::RemoveForm(const CKOVApFormView* view)
{
    auto found = std::find_if(
        m_entries.begin(), m_entries.end(), [view](const FormEntry& entry) { return entry.view == view; });
    if (found != m_entries.end())
        m_entries.erase(found);
}

void CKOVApFormManager::DestroyAllForms()
{
    while (!m_entries.empty()) {
        CKOVApFormView* first = m_entries.front().view;
        if (first && first->GetSafeHwnd())
            first->DestroyWindow();
        if (!m_entries.empty() && m_entries.front().view == first)
            m_entries.erase(m_entries.begin()); // a view without a window never leaves by itself
    }
}

} // namespace GUI
