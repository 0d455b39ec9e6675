#include "gui/CKOVApDialog.h"

#include <gtest/gtest.h>

namespace {

class TestDialog : public GUI::CKOVApDialog {
public:
    TestDialog()
        : CKOVApDialog(9001)
    {
    }
};

} // namespace

TEST(CKOVApDialog, EnterAndEscapeInAnEditDoNotCloseIt)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(9001));
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, RECT {}, &dialog, 1000));
    for (WPARAM key : { VK_RETURN, VK_ESCAPE }) {
        MSG message { edit.GetSafeHwnd(), WM_KEYDOWN, key, 0 };
        DispatchInputMessage(message);
        EXPECT_EQ(dialog.ModalResult(), 0);
    }
}

TEST(CKOVApDialog, APlainDialogClosesOnEnter)
{
    CDialogEx dialog(9001);
    ASSERT_TRUE(dialog.Create(9001));
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, RECT {}, &dialog, 1000));
    MSG message { edit.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0 };
    DispatchInputMessage(message);
    EXPECT_EQ(dialog.ModalResult(), IDOK);
}
