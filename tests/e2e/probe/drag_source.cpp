// A Win32 drag source in a process of its own, as a Windows file manager or editor is: a window at
// the top left corner of the screen (200 x 200 pixels, caption "vorn drag source") that starts an
// OLE drag when a mouse button goes down in it and drops when that button comes up.
//
//   drag_source.exe files NAME...   (CF_HDROP with the Windows names)
//   drag_source.exe ansi TEXT       (the text as CF_TEXT only)
//
// Prints "dropped" with the effect, or "cancelled", when the drag ends, and exits 0; exits 1 when
// no drag started within a minute.

#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// main fills the format and its bytes before any window exists, and Data serves every request from
// them; nothing changes them during a drag.
CLIPFORMAT offeredFormat = 0;
std::string offeredBytes;
// The MK_ flag of the button that began the drag. drag sets it before DoDragDrop, since Source
// reads it to tell when that button comes up.
UINT dragButton = 0;

// Lives on drag's stack, so Release only counts and never deletes. The count starts at 1 for the
// stack object itself.
class Source : public IDropSource {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource)) {
            *out = static_cast<IDropSource*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
    ULONG STDMETHODCALLTYPE Release() override { return --count_; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override
    {
        // Escape is tested first, so it cancels even when the button comes up at the same moment.
        if (escape)
            return DRAGDROP_S_CANCEL;
        // Other keys and buttons don't matter: in a right-button drag MK_RBUTTON | MK_CONTROL goes
        // on, while MK_CONTROL alone drops.
        return (keys & dragButton) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    ULONG count_ = 1;
};

// Offers the single global format as global memory. Like Source it is a stack object whose Release
// never deletes.
class Data : public IDataObject {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
            *out = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
    ULONG STDMETHODCALLTYPE Release() override { return --count_; }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* f, STGMEDIUM* medium) override
    {
        // GetData uses the same test as QueryGetData, so the two can't disagree about what is on
        // offer.
        if (QueryGetData(f) != S_OK)
            return DV_E_FORMATETC;
        // Each call needs a block of its own: with a null pUnkForRelease the receiver's
        // ReleaseStgMedium frees the memory, so a shared block would be gone after the first
        // request.
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, offeredBytes.size());
        std::memcpy(GlobalLock(memory), offeredBytes.data(), offeredBytes.size());
        GlobalUnlock(memory);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = memory;
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* f) override
    {
        // tymed is a set of bits, so a caller that accepts TYMED_HGLOBAL among other media is
        // served too.
        return f->cfFormat == offeredFormat && (f->tymed & TYMED_HGLOBAL) && f->dwAspect == DVASPECT_CONTENT
                   ? S_OK
                   : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override
    {
        // COM wants ptd null even when the call is not implemented, so that the caller doesn't
        // take a stray pointer for a device to free.
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override
    {
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        FORMATETC f = {offeredFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return SHCreateStdEnumFmtEtc(1, &f, out);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    ULONG count_ = 1;
};

// The length of -1 makes both calls count the NUL: "ab" gives n = 3, and the last resize leaves 2.
// Input that can't be converted gives n = 0, a one-unit buffer and so an empty string.
std::u16string wide(const char* utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::u16string out(n > 0 ? static_cast<size_t>(n) : 1, u'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, reinterpret_cast<WCHAR*>(&out[0]), n);
    out.resize(out.size() - 1);
    return out;
}

void drag(HWND window, UINT button)
{
    dragButton = button;
    Data data;
    Source source;
    DWORD effect = DROPEFFECT_NONE;
    // Blocks in OLE's own loop until QueryContinueDrag ends the drag, which is why data and source
    // can live on the stack.
    const HRESULT result = DoDragDrop(&data, &source, DROPEFFECT_COPY, &effect);
    if (result == DRAGDROP_S_DROP)
        std::printf("dropped %lu\n", static_cast<unsigned long>(effect));
    else
        std::printf("cancelled 0x%lx\n", static_cast<unsigned long>(result));
    std::fflush(stdout);
    // Leads to WM_DESTROY, whose PostQuitMessage(0) ends main's loop with status 0, for a
    // cancelled drag as for a drop.
    DestroyWindow(window);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        drag(hwnd, MK_LBUTTON);
        return 0;
    case WM_RBUTTONDOWN:
        drag(hwnd, MK_RBUTTON);
        return 0;
    case WM_TIMER:
        std::printf("no drag started\n");
        std::fflush(stdout);
        // The 1 comes back to main as the wParam of WM_QUIT. The window is not destroyed here, so
        // WM_DESTROY can't put its 0 in place of it.
        PostQuitMessage(1);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: drag_source.exe files NAME... | ansi TEXT\n");
        return 1;
    }
    if (std::strcmp(argv[1], "files") == 0) {
        DROPFILES header = {};
        // The byte offset from the header to the names, which follow it directly; fWide marks them
        // as 16-bit.
        header.pFiles = sizeof header;
        header.fWide = TRUE;
        offeredBytes.assign(reinterpret_cast<const char*>(&header), sizeof header);
        for (int i = 2; i < argc; ++i) {
            const std::u16string name = wide(argv[i]);
            // The added 1 takes in the NUL that ends each name: "ab" appends 6 bytes.
            offeredBytes.append(reinterpret_cast<const char*>(name.c_str()), (name.size() + 1) * sizeof(char16_t));
        }
        // One more wide NUL, an empty name, ends the list.
        offeredBytes.append(2, '\0');
        offeredFormat = CF_HDROP;
    } else if (std::strcmp(argv[1], "ansi") == 0) {
        // The bytes go out as they came on the command line, with their NUL; arguments after the
        // first text are ignored.
        offeredBytes.assign(argv[2], std::strlen(argv[2]) + 1);
        offeredFormat = CF_TEXT;
    } else {
        std::fprintf(stderr, "drag_source.exe: unknown kind %s\n", argv[1]);
        return 1;
    }
    // DoDragDrop works only on a thread where OLE has been initialized.
    if (FAILED(OleInitialize(nullptr)))
        return 1;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = L"vornDragSource";
    RegisterClassW(&wc);
    // Without a border the whole 200 x 200 pixels are client area, so a press anywhere in them
    // arrives as WM_LBUTTONDOWN or WM_RBUTTONDOWN; being topmost keeps other ordinary windows from
    // covering it.
    HWND window = CreateWindowExW(WS_EX_TOPMOST, L"vornDragSource", L"vorn drag source", WS_POPUP | WS_VISIBLE, 0, 0,
                                  200, 200, nullptr, nullptr, wc.hInstance, nullptr);
    if (!window)
        return 1;
    SetTimer(window, 1, 60000, nullptr);
    MSG msg;
    int status = 0;
    // GetMessageW returns 0 for WM_QUIT and -1 for an error; testing for > 0 ends the loop on
    // both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    status = static_cast<int>(msg.wParam);
    OleUninitialize();
    return status;
}
