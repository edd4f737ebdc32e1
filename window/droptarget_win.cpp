#include "window/droptarget_win.h"

#include <shlguid.h>

#include <string>

#include "window/clipboard.h"
#include "window/winbase.h"

namespace {

// The medium every format is asked for in: global memory, the whole content.
FORMATETC formatOf(CLIPFORMAT format) { return FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

// Whether the data object renders format; the rendering is let go at once.
bool offers(IDataObject* data, CLIPFORMAT format)
{
    FORMATETC f = formatOf(format);
    STGMEDIUM medium = {};
    if (FAILED(data->GetData(&f, &medium)))
        return false;
    ReleaseStgMedium(&medium);
    return true;
}

} // namespace

vornDropTarget::vornDropTarget(vorn::WinBase* owner) : window(owner)
{
    if (FAILED(CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDropTargetHelper,
                                reinterpret_cast<void**>(&dropHelper))))
        dropHelper = nullptr;
}

vornDropTarget::~vornDropTarget()
{
    if (dropHelper)
        dropHelper->Release();
}

HRESULT STDMETHODCALLTYPE vornDropTarget::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        AddRef();
        *out = static_cast<IDropTarget*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE vornDropTarget::AddRef() { return static_cast<ULONG>(++refCount); }

ULONG STDMETHODCALLTYPE vornDropTarget::Release()
{
    const int32_t left = --refCount;
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE vornDropTarget::DragEnter(IDataObject* data, DWORD grfKeyState, POINTL point, DWORD* effect)
{
    // Text offered only as CF_UNICODETEXT (as every X program's is under Wine) is what Drop
    // pastes, so it is taken as well as CF_TEXT.
    if (!data || (!offers(data, CF_HDROP) && !offers(data, CF_UNICODETEXT) && !offers(data, CF_TEXT)))
        *effect = DROPEFFECT_NONE;
    keyState = grfKeyState;
    dropEffect = *effect;
    if (dropHelper) {
        POINT p = {point.x, point.y};
        dropHelper->DragEnter(window->hwnd, data, &p, dropEffect);
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE vornDropTarget::DragOver(DWORD grfKeyState, POINTL point, DWORD* effect)
{
    keyState = grfKeyState;
    *effect = dropEffect;
    if (dropHelper) {
        POINT p = {point.x, point.y};
        dropHelper->DragOver(&p, dropEffect);
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE vornDropTarget::DragLeave()
{
    if (dropHelper)
        dropHelper->DragLeave();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE vornDropTarget::Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect)
{
    *effect = dropEffect;
    if (dropHelper) {
        POINT p = {point.x, point.y};
        dropHelper->Drop(data, &p, dropEffect);
    }
    if (!data)
        return S_OK;
    FORMATETC files = formatOf(CF_HDROP);
    FORMATETC text = formatOf(CF_UNICODETEXT);
    STGMEDIUM medium = {};
    if (SUCCEEDED(data->GetData(&files, &medium))) {
        // The buttons are up by now: the right one counts as it was during the drag.
        if (medium.tymed == TYMED_HGLOBAL && GlobalLock(medium.hGlobal)) {
            window->dropFiles(static_cast<HDROP>(medium.hGlobal), (keyState & MK_RBUTTON) != 0);
            GlobalUnlock(medium.hGlobal);
        }
        ReleaseStgMedium(&medium);
    } else if (SUCCEEDED(data->GetData(&text, &medium))) {
        const auto* chars =
            medium.tymed == TYMED_HGLOBAL ? static_cast<const WCHAR*>(GlobalLock(medium.hGlobal)) : nullptr;
        if (chars) {
            // A source may leave out the terminating NUL: the text ends with its memory.
            const std::u16string pasted = vorn::boundedClipboardText(chars, GlobalSize(medium.hGlobal));
            GlobalUnlock(medium.hGlobal);
            window->pasteText(reinterpret_cast<const WCHAR*>(pasted.c_str()));
        }
        ReleaseStgMedium(&medium);
    }
    return S_OK;
}
