// Drives the drop target of terminal windows under Wine with data objects made here: its COM
// behaviour (reference counts, the interfaces it answers, the drag-image helper), the formats
// DragEnter takes and Drop uses, the key state Drop goes by, that each medium is released exactly
// once, registration at creation and revocation at destruction, and what dropFiles types for a
// real HDROP in both path forms (Wine's drive mapping for the POSIX one).
// Usage: drop_probe.exe UNIXDIR (an existing directory with an ASCII name, without a trailing /).
// Prints one line per failed check and exits with the number of failures.

#include <ole2.h>
#include <shlguid.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "check.h"
#include "app/app.h"
#include "core/decoding.h"
#include "core/terminal.h"
#include "session/tty.h"
#include "window/droptarget_win.h"
#include "window/winbase.h"

namespace {

// Set by the window as it is destroyed, after which the object is gone.
bool revokedAtNcDestroy = false;

using probe::check;
using probe::failures;

// One UTF-16 unit takes at most 3 bytes in UTF-8 (a surrogate pair takes 4 for its two units), so
// the buffer can't be too small. The length is passed explicitly, so no NUL is counted; an empty
// string makes the call return 0 and gives an empty result.
std::string utf8(const std::u16string& s)
{
    std::string out(s.size() * 3 + 1, '\0');
    const int n = WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<const WCHAR*>(s.c_str()), static_cast<int>(s.size()),
                                      &out[0], static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

// A drop target whose deletion shows.
class WatchedTarget : public vornDropTarget {
public:
    // The flag must outlive the object, because the destructor writes through the pointer.
    explicit WatchedTarget(vorn::WinBase* owner, bool* deleted) : vornDropTarget(owner), deleted_(deleted) {}
    ~WatchedTarget() override { *deleted_ = true; }

private:
    bool* deleted_;
};

// Media handed out and media released; a medium released twice counts as a fault.
struct MediumLedger {
    // The books balance when handedOut equals released and releasedTwice is 0. A surplus release
    // counts only in releasedTwice, so it can't make up for a medium that was never released.
    int handedOut = 0;
    int released = 0;
    int releasedTwice = 0;
};

// Owns one medium's memory: ReleaseStgMedium releases this instead of freeing the memory.
class MediumOwner : public IUnknown {
public:
    // Starts with the one reference that goes out with the medium. The ledger is held by reference
    // and must outlive every release.
    MediumOwner(HGLOBAL memory, MediumLedger& ledger) : memory_(memory), ledger_(ledger) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown)) {
            AddRef();
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // A release past zero is counted here instead of wrapping the unsigned count. This works
        // only because the object does not delete itself at zero, so a late call still finds it.
        if (count_ == 0) {
            ++ledger_.releasedTwice;
            return 0;
        }
        if (--count_ == 0) {
            ++ledger_.released;
            // Whoever holds pUnkForRelease owns the memory, so it is freed here, at the last
            // release, and by no one else.
            GlobalFree(memory_);
            memory_ = nullptr;
        }
        return count_;
    }

private:
    ULONG count_ = 1;
    HGLOBAL memory_;
    MediumLedger& ledger_;
};

// A data object offering fixed formats, each rendered into fresh global memory on every GetData.
// The owners are kept (leaked on purpose) so that a second release of a medium is seen.
class ProbeData : public IDataObject {
public:
    // formats_ and contents_ run in parallel, one entry each per offer. The bytes are copied with
    // their exact size and no NUL is added, so a caller can offer text that has no terminator.
    void offer(CLIPFORMAT format, const void* bytes, size_t size)
    {
        formats_.push_back(format);
        contents_.emplace_back(static_cast<const char*>(bytes), size);
    }
    MediumLedger ledger;
    // The formats GetData was asked for, in order, refused requests included. QueryGetData leaves
    // no trace here.
    std::vector<CLIPFORMAT> asked;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
            AddRef();
            *out = static_cast<IDataObject*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The tests keep these objects on the stack, so Release only counts.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
    ULONG STDMETHODCALLTYPE Release() override { return --count_; }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* f, STGMEDIUM* medium) override
    {
        asked.push_back(f->cfFormat);
        // A request must be well formed as well as name an offered format: no target device, the
        // content aspect, lindex -1 for the whole data, and global memory among the accepted
        // media. A target that fills in its FORMATETC wrongly gets nothing and fails the later
        // checks.
        if (f->ptd || f->dwAspect != DVASPECT_CONTENT || f->lindex != -1 || !(f->tymed & TYMED_HGLOBAL))
            return DV_E_FORMATETC;
        for (size_t i = 0; i < formats_.size(); ++i) {
            if (formats_[i] != f->cfFormat)
                continue;
            HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, contents_[i].size());
            std::memcpy(GlobalLock(memory), contents_[i].data(), contents_[i].size());
            GlobalUnlock(memory);
            medium->tymed = TYMED_HGLOBAL;
            medium->hGlobal = memory;
            // From here the owner, not the receiver, frees the memory, and the ledger sees when
            // that happens.
            medium->pUnkForRelease = new MediumOwner(memory, ledger);
            ++ledger.handedOut;
            return S_OK;
        }
        return DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* f) override
    {
        // Looks at the format alone; the other fields of the request are tested only by GetData.
        for (CLIPFORMAT format : formats_)
            if (format == f->cfFormat)
                return S_OK;
        return DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override
    {
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    ULONG count_ = 1;
    std::vector<CLIPFORMAT> formats_;
    std::vector<std::string> contents_;
};

// The bytes of a CF_HDROP: a DROPFILES header and the wide names, each NUL-terminated, then a NUL.
std::string hdropBytes(const std::vector<std::u16string>& names)
{
    // For one name Z:\a the result has 32 bytes: 20 of header, 10 for four characters and their
    // NUL, and 2 for the NUL that ends the list.
    DROPFILES header = {};
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const std::u16string& name : names)
        bytes.append(reinterpret_cast<const char*>(name.c_str()), (name.size() + 1) * sizeof(char16_t));
    bytes.append(2, '\0');
    return bytes;
}

// An HDROP is a handle to global memory with this layout. The caller owns it and frees it with
// GlobalFree.
HDROP makeHdrop(const std::vector<std::u16string>& names)
{
    const std::string bytes = hdropBytes(names);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// Records what the drop target hands the window; dropFiles and pasteText do their real work only
// when passThrough is set.
class ProbeWindow : public vorn::WinBase {
public:
    using WinBase::WinBase;

    void dropFiles(HDROP drop, bool swap) override
    {
        ++fileDrops;
        lastSwap = swap;
        // Each drop replaces the names of the one before, while fileDrops keeps counting until a
        // test resets it.
        droppedNames.clear();
        // The index 0xFFFFFFFF asks for the number of names instead of a name.
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            WCHAR name[300] = {};
            DragQueryFileW(drop, i, name, 300);
            droppedNames.push_back(reinterpret_cast<const char16_t*>(name));
        }
        if (passThrough)
            WinBase::dropFiles(drop, swap);
    }
    void pasteText(const WCHAR* text) override
    {
        ++textDrops;
        // Reads up to the first NUL, so the target must have terminated the text itself, even when
        // the medium held no terminator.
        pasted = reinterpret_cast<const char16_t*>(text);
        if (passThrough)
            WinBase::pasteText(text);
    }
    // The base deletes the object; the window itself lasts until this returns.
    void onNcDestroy() override
    {
        // Copied first, because no member may be touched once the base call has deleted this
        // object. For the same reason the outcome goes into a variable outside the class.
        const HWND window = hwnd;
        WinBase::onNcDestroy();
        // Once the window's own target is revoked, another may be registered.
        IDropTarget* other = new vornDropTarget(nullptr);
        // A new target has no references. Without this one, the revoke below would drop the last
        // reference and delete the object before the Release that follows.
        other->AddRef();
        // OLE allows one target per window and answers DRAGDROP_E_ALREADYREGISTERED while another
        // is there, so S_OK proves that the window's own target has gone.
        revokedAtNcDestroy = RegisterDragDrop(window, other) == S_OK;
        RevokeDragDrop(window);
        other->Release();
    }

    bool passThrough = false;
    int fileDrops = 0;
    int textDrops = 0;
    bool lastSwap = false;
    std::vector<std::u16string> droppedNames;
    std::u16string pasted;
};

// Makes an 80 x 24 UTF-8 session and starts no shell for it, so what the window types stays in
// writeQueue for takeTyped to read. The session is set up under its lock before the app's list
// gets it.
vorn::Tty* makeSession(vorn::App& app)
{
    auto* tty = new vorn::Tty();
    {
        vorn::LockGuard guard(tty->lock);
        tty->outputEncoding = vorn::ENC_UTF8;
        tty->resizeScreens(80, 24);
    }
    app.ttys.push_back(tty);
    return tty;
}

// Takes the bytes queued for the shell so far.
std::string takeTyped(vorn::Tty* tty)
{
    // Copying and clearing under one lock means that no byte queued in between is lost. Each call
    // returns what was typed since the last one, so a test that skips it leaves its bytes to the
    // next.
    vorn::LockGuard guard(tty->lock);
    std::string out(reinterpret_cast<const char*>(tty->writeQueue.data()), tty->writeQueue.size());
    tty->writeQueue.clear();
    return out;
}

// Follows one target's count from 0 up to 3 and back to its deletion, then lets OLE hold a second
// one. The checks depend on each other's order, as each expects the count the one before left.
void comBehaviour(ProbeWindow* window)
{
    bool deleted = false;
    auto* target = new WatchedTarget(window, &deleted);
    check(target->refCount == 0 && target->keyState == 0 && target->dropEffect == 0 && target->window == window,
          "a new target starts with no references, no key state and no effect");
    // The probe asks the system for the helper itself and compares the answers, so the check holds
    // both where a helper exists and where it doesn't.
    IDropTargetHelper* helper = nullptr;
    const bool systemHelper = SUCCEEDED(CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER,
                                                         IID_IDropTargetHelper, reinterpret_cast<void**>(&helper)));
    if (helper)
        helper->Release();
    check((target->dropHelper != nullptr) == systemHelper, "the drag-image helper is taken when the system has one");

    check(target->AddRef() == 1, "AddRef returns the new count");
    void* out = nullptr;
    check(target->QueryInterface(IID_IUnknown, &out) == S_OK && out == static_cast<IDropTarget*>(target)
              && target->refCount == 2,
          "QueryInterface answers IUnknown with the object and a reference");
    out = nullptr;
    check(target->QueryInterface(IID_IDropTarget, &out) == S_OK && out == static_cast<IDropTarget*>(target)
              && target->refCount == 3,
          "QueryInterface answers IDropTarget with the object and a reference");
    for (REFIID other : {IID_IDataObject, IID_IDropSource, IID_IMarshal, IID_IClassFactory}) {
        // Set to a non-null value before each call, so that a null afterwards shows that
        // QueryInterface wrote it.
        out = target;
        check(target->QueryInterface(other, &out) == E_NOINTERFACE && out == nullptr && target->refCount == 3,
              "QueryInterface refuses any other interface, with a null pointer and no reference");
    }
    // && evaluates from left to right, so the count goes from 3 to 2 and then to 1 in this order.
    check(target->Release() == 2 && target->Release() == 1 && !deleted, "Release returns the new count");
    // Only the flag may be read after this call; target points at a deleted object.
    check(target->Release() == 0 && deleted, "the last Release deletes the object and returns 0");

    // OLE's registration holds the object; revoking lets it go.
    HWND plain = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    deleted = false;
    target = new WatchedTarget(window, &deleted);
    // The probe's own reference keeps the object alive until RegisterDragDrop has taken its own.
    // Once it is released below, only the registration holds the object.
    target->AddRef();
    check(RegisterDragDrop(plain, target) == S_OK, "a target registers");
    target->Release();
    // How many references OLE takes is its own affair, so the check asks only for more than none.
    check(!deleted && target->refCount > 0, "registration keeps the object");
    RevokeDragDrop(plain);
    check(deleted, "revoking the registration deletes the object");
    DestroyWindow(plain);
}

// One set of formats to drag over the window, and whether DragEnter should accept it.
struct EnterCase {
    const char* label;
    std::vector<CLIPFORMAT> offered;
    bool taken;
};

void dragFeedback(ProbeWindow* window)
{
    const char16_t text[] = u"t";
    // One name is enough here, since dragging only has to find the format; the names themselves
    // are checked in drops.
    const std::string files = hdropBytes({u"Z:\\a"});
    // "files and text" offers the text first, so that asking for CF_HDROP first can only be the
    // target's own preference and not the order of the offer.
    const EnterCase cases[] = {
        {"files", {CF_HDROP}, true},
        {"text as CF_UNICODETEXT only", {CF_UNICODETEXT}, true},
        {"text as CF_TEXT only", {CF_TEXT}, true},
        {"files and text", {CF_TEXT, CF_HDROP}, true},
        {"a bitmap only", {CF_DIB}, false},
        {"nothing", {}, false},
    };
    for (const EnterCase& c : cases) {
        auto* target = new vornDropTarget(window);
        // The probe's reference, given back at the end of the case, where it deletes the target.
        // Each case starts with a fresh target, so no effect or key state carries over.
        target->AddRef();
        ProbeData data;
        for (CLIPFORMAT f : c.offered) {
            if (f == CF_HDROP)
                data.offer(f, files.data(), files.size());
            else
                data.offer(f, f == CF_UNICODETEXT ? static_cast<const void*>(text) : "t", f == CF_UNICODETEXT ? 4 : 2);
        }
        // Two bits, so that keeping the caller's effect can be told from always answering
        // DROPEFFECT_COPY.
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        const std::string label = std::string("drag of ") + c.label + ": ";
        check(target->DragEnter(&data, MK_LBUTTON, POINTL{5, 5}, &effect) == S_OK, label + "DragEnter returns S_OK");
        const DWORD expected = c.taken ? DROPEFFECT_COPY | DROPEFFECT_MOVE : DROPEFFECT_NONE;
        check(effect == expected && target->dropEffect == expected,
              label + (c.taken ? "the caller's effect is kept" : "the effect is none"));
        check(target->keyState == MK_LBUTTON, label + "DragEnter keeps the key state");
        // DROPEFFECT_LINK is in neither expected value, so the check passes only if DragOver
        // writes its answer. The button changes as well, to show that the newer key state replaces
        // the older.
        effect = DROPEFFECT_LINK;
        check(target->DragOver(MK_RBUTTON, POINTL{6, 6}, &effect) == S_OK && effect == expected
                  && target->keyState == MK_RBUTTON,
              label + "DragOver answers the effect DragEnter decided and keeps the key state");
        check(target->DragLeave() == S_OK, label + "DragLeave returns S_OK");
        check(data.ledger.handedOut == data.ledger.released && data.ledger.releasedTwice == 0,
              label + "every medium DragEnter took is released once");
        // Holds for the empty offer too: the target must try GetData for files before it gives up.
        check(!data.asked.empty() && data.asked[0] == CF_HDROP, label + "files are asked for first");
        // The counters are never reset in this function, so it has to run before drops.
        check(window->fileDrops == 0 && window->textDrops == 0, label + "nothing is dropped while dragging");
        target->Release();
    }
}

struct DropCase {
    const char* label;
    std::vector<CLIPFORMAT> offered;
    DWORD dragKeys; // the key state of the last DragOver
    DWORD dropKeys; // the key state Drop itself gets
    // How often dropFiles and pasteText should be called, 0 or 1 each.
    int fileDrops;
    int textDrops;
    // Compared only in cases that expect a file drop.
    bool swap;
};

void drops(ProbeWindow* window)
{
    // No terminating NUL: the text ends with its memory.
    const char16_t unterminated[] = {u'a', u'\r', u'\n', u'b'};
    const std::string files = hdropBytes({u"Z:\\one", u"Z:\\two"});
    // In the third case the right button shows up only in Drop's own key state and must not cause
    // a swap, because Drop goes by the last DragOver. In the last case DragEnter accepts CF_TEXT,
    // yet Drop hands the window nothing: both counts stay 0 while the effect is still
    // DROPEFFECT_COPY.
    const DropCase cases[] = {
        {"files with the left button", {CF_HDROP}, MK_LBUTTON, 0, 1, 0, false},
        {"files with the right button", {CF_HDROP}, MK_RBUTTON, 0, 1, 0, true},
        {"files, the right button only at the drop", {CF_HDROP}, MK_LBUTTON, MK_RBUTTON, 1, 0, false},
        {"files and text", {CF_UNICODETEXT, CF_HDROP}, MK_LBUTTON, 0, 1, 0, false},
        {"text as CF_UNICODETEXT", {CF_UNICODETEXT}, MK_LBUTTON, 0, 0, 1, false},
        {"text as CF_TEXT only", {CF_TEXT}, MK_LBUTTON, 0, 0, 0, false},
    };
    for (const DropCase& c : cases) {
        auto* target = new vornDropTarget(window);
        target->AddRef();
        ProbeData data;
        for (CLIPFORMAT f : c.offered) {
            if (f == CF_HDROP)
                data.offer(f, files.data(), files.size());
            else if (f == CF_UNICODETEXT)
                data.offer(f, unterminated, sizeof unterminated);
            else
                data.offer(f, "a\r\nb", 5);
        }
        // The window is shared by all cases, so its counters and text start afresh for each.
        window->fileDrops = window->textDrops = 0;
        window->pasted.clear();
        const std::string label = std::string("drop of ") + c.label + ": ";
        DWORD effect = DROPEFFECT_COPY;
        target->DragEnter(&data, c.dragKeys, POINTL{5, 5}, &effect);
        target->DragOver(c.dragKeys, POINTL{6, 6}, &effect);
        // Differs from the DROPEFFECT_COPY that DragEnter saw, so Drop has to write the remembered
        // effect back for the check to pass.
        effect = DROPEFFECT_MOVE;
        check(target->Drop(&data, c.dropKeys, POINTL{6, 6}, &effect) == S_OK && effect == DROPEFFECT_COPY,
              label + "Drop returns S_OK and the effect DragEnter decided");
        check(window->fileDrops == c.fileDrops && window->textDrops == c.textDrops,
              label + "the right window operation is called");
        // lastSwap and droppedNames keep the values of an earlier case when no files are dropped,
        // so they are looked at only when files were expected.
        if (c.fileDrops)
            check(window->lastSwap == c.swap
                      && window->droppedNames == std::vector<std::u16string>{u"Z:\\one", u"Z:\\two"},
                  label + "dropFiles gets the list and the swap of the drag's right button");
        // The text was offered as 8 bytes without a NUL; a target that read past them would hand
        // over more than these four characters.
        if (c.textDrops)
            check(window->pasted == u"a\r\nb", label + "pasteText gets the text");
        // Covers the media of DragEnter and Drop together, since both draw on the same data
        // object.
        check(data.ledger.handedOut == data.ledger.released && data.ledger.releasedTwice == 0,
              label + "every medium is released once");
        target->Release();
    }
}

// What dropFiles types for a real HDROP. dir is a Unix directory; Z: is Wine's drive for /.
void typedNames(vorn::App& app, ProbeWindow* window, vorn::Tty* tty, const std::string& dir)
{
    // Turns /tmp/x into Z:\tmp\x. Each byte is widened by itself, which is right only for an ASCII
    // directory name.
    std::u16string z = u"Z:";
    for (char c : dir)
        z.push_back(c == '/' ? u'\\' : static_cast<char16_t>(c));
    const std::u16string spaced = z + u"\\drop dir\\a b.txt";
    // Characters a shell would act on, among them a single quote, which can't stand inside single
    // quotes and so is expected as '\''.
    const std::u16string hostile = z + u"\\x$(touch pwned)'`id`;q.txt";
    const std::u16string japanese = z + u"\\日本語.txt";
    // One unit too many: if z has 10, the backslash and 250 letters make 261. longest is the same
    // name cut to 260, with 249 letters. The directory must leave room for this, as 260 - z.size()
    // is unsigned.
    const std::u16string tooLong = z + u"\\" + std::u16string(260 - z.size(), u'l');
    const std::u16string longest = tooLong.substr(0, 260);
    // The name that is too long stands in the middle, so the names after it show that it alone is
    // skipped and the list goes on.
    const HDROP drop = makeHdrop({spaced, hostile, tooLong, japanese, longest});

    struct FormCase {
        const char* label;
        bool swap;
        uint8_t option;
        bool posix;
    };
    // The POSIX form is expected when exactly one of swap and option is set: the right button
    // inverts whatever the option chose.
    const FormCase forms[] = {
        {"left button", false, 0, false},
        {"right button", true, 0, true},
        {"left button with swapDropPath", false, 1, true},
        {"right button with swapDropPath", true, 1, false},
    };
    const std::string windows = utf8(z);
    // The POSIX form of longest: with z at 10 units both have 249 letters, 259 - 10.
    const std::string longPosix = dir + "/" + std::string(259 - z.size(), 'l');
    for (const FormCase& f : forms) {
        app.options.swapDropPath = f.option;
        // The qualified call passes by ProbeWindow's recording override and runs the real
        // dropFiles.
        window->WinBase::dropFiles(drop, f.swap);
        // Each name is followed by a space. In the POSIX form only the names with a space or shell
        // characters are quoted; in the Windows form all are, since each contains backslashes.
        // tooLong appears in neither.
        std::string expected;
        if (f.posix)
            expected = "'" + dir + "/drop dir/a b.txt' '" + dir + "/x$(touch pwned)'\\''`id`;q.txt' " + dir
                       + "/日本語.txt " + longPosix + " ";
        else
            expected = "'" + windows + "\\drop dir\\a b.txt' '" + windows + "\\x$(touch pwned)'\\''`id`;q.txt' '"
                       + windows + "\\日本語.txt' '" + utf8(longest) + "' ";
        // Also empties the queue, so that the next form is compared with its own output alone.
        const std::string typed = takeTyped(tty);
        check(typed == expected,
              std::string("dropFiles, ") + f.label + ": typed [" + typed + "], not [" + expected + "]");
    }
    // Back to Windows paths for a plain drop, which the prefix check further down counts on.
    app.options.swapDropPath = 0;

    // Dropped text goes out with CR for LF and without the CR of CR LF.
    window->WinBase::pasteText(L"one\r\ntwo\nthree");
    check(takeTyped(tty) == "one\rtwo\rthree", "pasteText sends LF as CR and drops CR");

    // A program that asked for bracketed paste gets dropped text bracketed, without its ESC;
    // dropped names are still typed plainly.
    {
        vorn::LockGuard guard(tty->lock);
        tty->setMode('h', vorn::MODE_BRACKETED_PASTE);
    }
    // The text carries the sequence that ends a bracketed paste. Without its ESC it is plain text,
    // so the program sees the end only where pasteText puts it.
    window->WinBase::pasteText(L"one\r\ntwo\x1b[201~");
    check(takeTyped(tty) == "\x1b[200~one\rtwo[201~\x1b[201~", "dropped text is a bracketed paste when asked for");
    window->WinBase::dropFiles(drop, false);
    // rfind with position 0 tests for a prefix: the first name must open the output, where a
    // bracketed paste would begin with ESC[200~.
    check(takeTyped(tty).rfind("'" + windows + "\\drop dir\\a b.txt' ", 0) == 0,
          "dropped names are typed, not bracketed");
    {
        vorn::LockGuard guard(tty->lock);
        tty->setMode('l', vorn::MODE_BRACKETED_PASTE);
    }

    // Without a session the drop is ignored.
    vorn::Tty* shown = window->tty;
    // Taken away only for the two calls below and put back after them, since main later detaches
    // the session from this same window.
    window->tty = nullptr;
    window->WinBase::dropFiles(drop, false);
    window->WinBase::pasteText(L"x");
    window->tty = shown;
    check(takeTyped(tty).empty(), "a window without a session ignores drops");
    // The same list served every dropFiles call above, so it may be freed only now.
    GlobalFree(drop);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: drop_probe.exe UNIXDIR\n");
        // A value of its own, so that wrong usage isn't taken for a small number of failed checks.
        return 100;
    }
    // Comes before any window or target is made, because registering a drop target needs OLE on
    // this thread.
    check(SUCCEEDED(OleInitialize(nullptr)), "OLE starts");
    auto* app = new vorn::App();
    check(vorn::registerWindowClass(app->options.background), "the window class registers");
    vorn::makeFontSet(app->fontSets[0], nullptr, app->options.fontSize[0]);
    app->rootWindow = CreateWindowExW(0, vorn::kWindowClassName, L"vornRootWindow", WS_POPUP | WS_DISABLED, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), app);
    vorn::Tty* tty = makeSession(*app);
    // Made with new and never deleted here, because the window's destruction deletes it.
    auto* window = new ProbeWindow(app);
    if (!window->createWindowFor(tty, 0, 0, 0, true)) {
        check(false, "a window is made");
        return failures;
    }
    app->windows.push_back(window);

    IDropTarget* other = new vornDropTarget(window);
    other->AddRef();
    // A refusal is the wanted answer: it shows that a target is already in place without looking
    // inside the window.
    check(RegisterDragDrop(window->hwnd, other) == DRAGDROP_E_ALREADYREGISTERED,
          "the window registered its drop target when it was made");
    other->Release();

    // dragFeedback expects drop counters that are still 0, so it must come before drops, which
    // raises them.
    comBehaviour(window);
    dragFeedback(window);
    drops(window);
    typedNames(*app, window, tty, argv[1]);

    // Has to follow every other test: it is expected to destroy the window and its object, so
    // window must not be used afterwards. The check below reads only the variable that onNcDestroy
    // left behind.
    window->attachTty(nullptr);
    check(revokedAtNcDestroy, "the window revokes its drop target when it is destroyed");

    app->shutdown();
    delete app;
    OleUninitialize();
    std::printf("%s\n", failures ? "drop probe: failures" : "drop probe: all checks hold");
    return failures;
}
