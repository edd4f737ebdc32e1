#pragma once
// The OLE drop target of a terminal window: file lists go to the window's dropFiles, text to its
// pasteText. One per window, registered at creation and revoked at destruction, after which OLE
// drops its reference and the object deletes itself. Used on the GUI thread only.

#include <windows.h>
#include <ole2.h>
#include <shobjidl.h>

#include <cstdint>

namespace vorn {
class WinBase;
}

class vornDropTarget : public IDropTarget {
public:
    explicit vornDropTarget(vorn::WinBase* owner);
    vornDropTarget(const vornDropTarget&) = delete;
    vornDropTarget& operator=(const vornDropTarget&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD grfKeyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD grfKeyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD grfKeyState, POINTL point, DWORD* effect) override;
    // After the interface's entries in the virtual table; Release is the only caller.
    virtual ~vornDropTarget();

    int32_t refCount = 0;
    uint32_t keyState = 0;
    uint32_t dropEffect = 0;
    vorn::WinBase* window;
    IDropTargetHelper* dropHelper = nullptr;
};

namespace vorn {

// Creates the drop target of a window whose HWND has just been made and registers it with OLE.
// Failure is ignored: the window then takes no drops.
void registerDropTarget(WinBase& window);

} // namespace vorn
