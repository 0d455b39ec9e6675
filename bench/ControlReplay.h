// ControlReplay: the floor of a page's work on its controls. It reads what a page's controls show (the
// texts of its edits and of its statics that have an id, the items and selection of its combos, the
// checks of its check boxes and radio buttons, the ranges and positions of its spins, the rows of its
// lists, and whether each of these is enabled), makes copies of those controls under a window of its own
// that does nothing with their notifications, and sets the same state on the copies through the
// platform's messages alone: the control updates, without the page's logic that computes them.
#pragma once

#include "platform/CWnd.h"

#include <optional>
#include <string>
#include <vector>

class ControlReplay {
public:
    // Reads the controls under the window, in z-order, through the pages of a property sheet; with
    // `only` not empty, only the controls of those ids.
    explicit ControlReplay(HWND window, const std::vector<int>& only = {});
    ControlReplay(const ControlReplay&) = delete;
    ControlReplay& operator=(const ControlReplay&) = delete;
    ~ControlReplay();

    // Sets the state read onto the copies.
    void Apply() const;
    // Destroys the copies; MakeCopies makes them anew, with nothing set, as a page makes its controls. With Apply
    // after it, MakeCopies is the least that making the page's controls and giving them their state could cost.
    void DestroyCopies();
    void MakeCopies();
    // Reads the copies as a page reads its controls' state: the texts of the edits and statics, the text of each
    // combo's selected item, the checks, the spins' positions and the lists' rows; the floor of a computation's
    // reading of its inputs.
    void Read() const;
    // The number of controls read.
    std::size_t Count() const { return m_controls.size(); }

private:
    enum class Kind { Edit, Static, Check, Combo, Spin, List };

    struct Control {
        Kind kind = Kind::Edit;
        std::string className;
        DWORD style = 0;
        int id = 0;
        bool enabled = true;
        std::string text;
        LRESULT check = 0;
        std::vector<std::string> items; // of a combo; a list's rows, row by row, each of `columns` cells
        LRESULT selection = -1;
        int lower = 0;
        int upper = 0;
        int position = 0;
        std::vector<std::string> headings; // of a list
        CWnd* copy = nullptr;
    };

    // The kind of the control as the replay treats it; none for a control that the pages do not set (a
    // push button, a group box, a static without an id, a property sheet's tabs).
    static std::optional<Kind> KindOf(const std::string& className, DWORD style, int id);
    void Read(HWND window, const std::vector<int>& only);
    void Copy(Control& control);

    CWnd m_parent;
    std::vector<Control> m_controls;
};
