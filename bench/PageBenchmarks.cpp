// Activating a page of a new project, as the host does when the user clicks it, and one keystroke in the
// clock page's M edit, each against the same control updates done directly (ControlReplay).
#include "BenchSuite.h"
#include "ControlReplay.h"

#include "platform/CEdit.h"
#include "resources/ResourceIds.h"

#include <chrono>
#include <cstdint>

namespace {

const char* const kChip = "STM32F746NG";

struct PageKind {
    const char* label;
    const char* view; // the page's view class
    const char* before; // the view of the page shown before the click
};

// The GPIO figure is of the first port's page, the first page of its view class.
constexpr PageKind kPages[] = {
    { "core", "CCoreView", "CClockView" },
    { "clock", "CClockView", "CCoreView" },
    { "GPIOA", "CGpioView", "CCoreView" },
};

// The texts the live computation writes: PLL48CK, SYSCLK, HCLK, PCLK1 and PCLK2.
constexpr int kFrequencyTexts[] = { IDC_ST_PLL48CK, IDC_ST_SYSCLK, IDC_ST_HCLK, IDC_ST_PCLK1, IDC_ST_PCLK2 };
// The controls it reads: the HSE, M and N edits, the P, Q, AHB, APB1 and APB2 combos, the PLL source's and the
// system clock switch's radio buttons.
constexpr int kClockInputs[] = { IDC_EDIT_HSE, IDC_EDIT_PLLM, IDC_EDIT_PLLN, IDC_CMB_PLLP, IDC_CMB_PLLQ, IDC_CMB_HPRE,
    IDC_CMB_PPRE1, IDC_CMB_PPRE2, IDC_RD_PLLSRC_HSI, IDC_RD_PLLSRC_HSE, IDC_RD_SW_HSI, IDC_RD_SW_PLL, IDC_RD_SW_HSE };
// The M edit's texts of the keystroke figure, in turn, so that every keystroke changes the frequencies.
const char* const kMTexts[] = { "24", "25" };

// The index of the first page whose view is of the class; -1 when none is.
int FindPage(PluginHost& host, const std::string& viewClass)
{
    for (int page = 0, count = host.PageCount(); page < count; ++page) {
        CWnd* view = CWnd::FromHandle(host.PageWindow(page));
        if (view && viewClass == view->GetRuntimeClass()->m_lpszClassName)
            return page;
    }
    return -1;
}

void Activate(PluginHost& host, int page) { host.Table().onHostMessage(RequestActivatePage, page, nullptr); }

// The control of the id under the window, depth first; null when none.
HWND FindControl(HWND window, int id)
{
    CWnd* parent = CWnd::FromHandle(window);
    for (CWnd* child = parent ? parent->GetWindow(GW_CHILD) : nullptr; child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child->GetDlgCtrlID() == id)
            return child->GetSafeHwnd();
        if (HWND found = FindControl(child->GetSafeHwnd(), id))
            return found;
    }
    return nullptr;
}

std::string TextOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text.Str();
}

// Starts a new project of the chip and activates its first page of the view class; the page, or -1 with
// the benchmark skipped.
int StartOnPage(benchmark::State& state, PluginHost& host, const char* view)
{
    if (!StartWithProject(state, host, kChip, std::string()))
        return -1;
    const int page = FindPage(host, view);
    if (!Require(state, page >= 0, std::string("no page of ") + view))
        return -1;
    Activate(host, page);
    return page;
}

// The M edit of the clock page, usable as a person would use it; null with the benchmark skipped.
HWND MEdit(benchmark::State& state, PluginHost& host, int page)
{
    HWND edit = FindControl(host.PageWindow(page), IDC_EDIT_PLLM);
    const bool usable = edit && (GetWindowStyle(edit) & (WS_DISABLED | WS_VISIBLE)) == WS_VISIBLE;
    return Require(state, usable, "the clock page's M edit cannot be used") ? edit : nullptr;
}

bool Quiet(benchmark::State& state, PluginHost& host, int boxes)
{
    return Require(state, BoxCount() == boxes && host.frame.errors == 0, "the page showed a box or logged an error");
}

} // namespace

void AddPageBenchmarks(BenchSuite& suite)
{
    PluginHost& host = suite.host;
    for (const PageKind& kind : kPages) {
        const std::string name = std::string("activate/") + kind.label + "/" + kChip;
        // Each iteration first shows another page, as the user's click comes from one.
        suite.registry.AddTimedByBody(name, [&host, kind](benchmark::State& state) {
            const int page = StartOnPage(state, host, kind.view);
            const int before = page < 0 ? -1 : FindPage(host, kind.before);
            if (page < 0 || !Require(state, before >= 0, std::string("no page of ") + kind.before))
                return;
            const int boxes = BoxCount();
            for (auto _ : state) {
                Activate(host, before);
                const auto start = std::chrono::steady_clock::now();
                Activate(host, page);
                state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            Quiet(state, host, boxes);
        });
        // The state the activation leaves on the page's controls, set on copies of them.
        suite.registry.Add(name + "/floor", [&host, kind](benchmark::State& state) {
            const int page = StartOnPage(state, host, kind.view);
            if (page < 0)
                return;
            ControlReplay replay(host.PageWindow(page));
            state.counters["controls"] = static_cast<double>(replay.Count());
            for (auto _ : state)
                replay.Apply();
        });
        suite.registry.AddFigure(name, name + "/floor");
    }

    // As tq6host's set: the edit has the focus and its text is set, which the page hears as EN_CHANGE.
    const std::string name = std::string("keystroke/clock-M/") + kChip;
    suite.registry.Add(name, [&host](benchmark::State& state) {
        const int page = StartOnPage(state, host, "CClockView");
        HWND edit = page < 0 ? nullptr : MEdit(state, host, page);
        if (!edit)
            return;
        HWND sysclk = FindControl(host.PageWindow(page), kFrequencyTexts[1]);
        SetFocus(edit);
        SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kMTexts[1]));
        const std::string first = TextOf(sysclk);
        SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kMTexts[0]));
        if (!Require(state, TextOf(sysclk) != first, "a new M does not change SYSCLK"))
            return;
        const int boxes = BoxCount();
        std::size_t next = 1;
        for (auto _ : state) {
            SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kMTexts[next]));
            next ^= 1;
        }
        SetFocus(nullptr);
        Quiet(state, host, boxes);
    });
    // The computation's inputs read from copies of their controls and the HSI's range from the description, then
    // the edit's new text and the five frequency texts set on copies of those controls.
    const CStm32HighMcuSettings& description = suite.documents.at(kChip)->Document().Settings();
    suite.registry.Add(name + "/floor", [&host, &description](benchmark::State& state) {
        const int page = StartOnPage(state, host, "CClockView");
        HWND edit = page < 0 ? nullptr : MEdit(state, host, page);
        if (!edit)
            return;
        SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kMTexts[0]));
        const std::vector<int> inputIds(std::begin(kClockInputs), std::end(kClockInputs));
        ControlReplay inputs(host.PageWindow(page), inputIds);
        std::vector<int> outputIds(std::begin(kFrequencyTexts), std::end(kFrequencyTexts));
        outputIds.push_back(IDC_EDIT_PLLM);
        ControlReplay outputs(host.PageWindow(page), outputIds);
        if (!Require(state, inputs.Count() == inputIds.size() && outputs.Count() == outputIds.size(),
                "the clock page lacks one of the computation's controls"))
            return;
        inputs.Apply();
        for (auto _ : state) {
            std::int32_t lower = 0;
            std::int32_t upper = 0;
            benchmark::DoNotOptimize(description.GetClockRange("CFG_STM32F_CLOCK_HSI", lower, upper));
            inputs.Read();
            outputs.Apply();
        }
    });
    suite.registry.AddFigure(name, name + "/floor");
}
