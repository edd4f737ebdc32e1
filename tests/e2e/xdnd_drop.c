/* A drag source speaking the XDND protocol, as an X file manager or editor does: it drags files
 * (text/uri-list) or UTF-8 text onto a window and drops them at a point of the screen.
 *
 *   xdnd_drop WINDOW X Y files PATH...
 *   xdnd_drop WINDOW X Y text FILE      (the text is FILE's contents)
 *   xdnd_drop WINDOW X Y image FILE     (FILE's contents as image/png)
 *
 * WINDOW is the X window to drop on (or one inside it), X and Y the drop point in root
 * coordinates. Prints "accepted" or "refused" after the target's status reply, then "finished"
 * when the target has taken the drop. Exit status: 0 dropped, 2 refused, 1 any other failure. */

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/time.h>

static Display* dpy;
static Window source;
static Atom aAware, aEnter, aPosition, aStatus, aLeave, aDrop, aFinished, aSelection, aTypeList, aCopy;
static Atom aTargets, aUriList, aUtf8Text, aUtf8String, aPlainText;
static Atom types[3];
static int typeCount;
static char* payload;
static size_t payloadSize;

static Atom atom(const char* name) { return XInternAtom(dpy, name, False); }

/* The window that carries XdndAware: the given one or one of its ancestors. */
static Window awareWindow(Window w, long* version)
{
    while (w) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = NULL;
        if (XGetWindowProperty(dpy, w, aAware, 0, 1, False, XA_ATOM, &type, &format, &count, &after, &data) == Success
            && data && count == 1) {
            *version = *(long*)data;
            XFree(data);
            return w;
        }
        if (data)
            XFree(data);
        Window root, parent, *children = NULL;
        unsigned int n;
        if (!XQueryTree(dpy, w, &root, &parent, &children, &n))
            break;
        if (children)
            XFree(children);
        if (parent == root)
            break;
        w = parent;
    }
    return 0;
}

static void sendMessage(Window target, Atom type, long l1, long l2, long l3, long l4)
{
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.display = dpy;
    ev.xclient.window = target;
    ev.xclient.message_type = type;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)source;
    ev.xclient.data.l[1] = l1;
    ev.xclient.data.l[2] = l2;
    ev.xclient.data.l[3] = l3;
    ev.xclient.data.l[4] = l4;
    XSendEvent(dpy, target, False, NoEventMask, &ev);
    XFlush(dpy);
}

/* Hands the dragged data to whoever asks for it (the target asks as soon as the drag enters). */
static void answerRequest(const XSelectionRequestEvent* req)
{
    XEvent reply;
    memset(&reply, 0, sizeof reply);
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = dpy;
    reply.xselection.requestor = req->requestor;
    reply.xselection.selection = req->selection;
    reply.xselection.target = req->target;
    reply.xselection.time = req->time;
    reply.xselection.property = None;
    Atom property = req->property != None ? req->property : req->target;
    int known = 0;
    for (int i = 0; i < typeCount; ++i)
        if (req->target == types[i])
            known = 1;
    if (req->target == aTargets) {
        Atom list[4] = {aTargets, types[0], types[1], types[2]};
        XChangeProperty(dpy, req->requestor, property, XA_ATOM, 32, PropModeReplace, (unsigned char*)list,
                        typeCount + 1);
        reply.xselection.property = property;
    } else if (known) {
        XChangeProperty(dpy, req->requestor, property, req->target, 8, PropModeReplace, (unsigned char*)payload,
                        (int)payloadSize);
        reply.xselection.property = property;
    }
    fprintf(stderr, "xdnd_drop: request for %s %s\n", XGetAtomName(dpy, req->target),
            reply.xselection.property != None ? "answered" : "refused");
    XSendEvent(dpy, req->requestor, False, NoEventMask, &reply);
    XFlush(dpy);
}

/* Waits up to the milliseconds for a client message of the given type, answering selection
 * requests meanwhile; fills ev and returns 1 when it came. */
static int waitFor(Atom type, int milliseconds, XEvent* ev)
{
    struct timeval end, now;
    gettimeofday(&end, NULL);
    end.tv_sec += milliseconds / 1000;
    end.tv_usec += (milliseconds % 1000) * 1000;
    if (end.tv_usec >= 1000000) {
        end.tv_sec++;
        end.tv_usec -= 1000000;
    }
    for (;;) {
        while (XPending(dpy)) {
            XNextEvent(dpy, ev);
            if (ev->type == SelectionRequest)
                answerRequest(&ev->xselectionrequest);
            else if (ev->type == ClientMessage && ev->xclient.message_type == type)
                return 1;
        }
        gettimeofday(&now, NULL);
        long left = (end.tv_sec - now.tv_sec) * 1000 + (end.tv_usec - now.tv_usec) / 1000;
        if (left <= 0)
            return 0;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(dpy), &fds);
        struct timeval wait = {left / 1000, (left % 1000) * 1000};
        select(ConnectionNumber(dpy) + 1, &fds, NULL, NULL, &wait);
    }
}

/* file:// URI of an absolute path, with every byte outside the unreserved set percent-encoded. */
static void appendUri(const char* path)
{
    size_t n = strlen(path);
    payload = realloc(payload, payloadSize + 7 + 3 * n + 3);
    payloadSize += (size_t)sprintf(payload + payloadSize, "file://");
    for (const unsigned char* p = (const unsigned char*)path; *p; ++p) {
        if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || strchr("/-._~", *p))
            payload[payloadSize++] = (char)*p;
        else
            payloadSize += (size_t)sprintf(payload + payloadSize, "%%%02X", *p);
    }
    payload[payloadSize++] = '\r';
    payload[payloadSize++] = '\n';
}

static int readFile(const char* name)
{
    FILE* f = fopen(name, "rb");
    if (!f)
        return 0;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        payload = realloc(payload, payloadSize + n);
        memcpy(payload + payloadSize, buf, n);
        payloadSize += n;
    }
    fclose(f);
    return 1;
}

int main(int argc, char** argv)
{
    if (argc < 6) {
        fprintf(stderr, "usage: xdnd_drop WINDOW X Y files PATH... | text FILE | image FILE\n");
        return 1;
    }
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xdnd_drop: no display\n");
        return 1;
    }
    Window given = (Window)strtoul(argv[1], NULL, 0);
    long x = strtol(argv[2], NULL, 0), y = strtol(argv[3], NULL, 0);
    aAware = atom("XdndAware");
    aEnter = atom("XdndEnter");
    aPosition = atom("XdndPosition");
    aStatus = atom("XdndStatus");
    aLeave = atom("XdndLeave");
    aDrop = atom("XdndDrop");
    aFinished = atom("XdndFinished");
    aSelection = atom("XdndSelection");
    aTypeList = atom("XdndTypeList");
    aCopy = atom("XdndActionCopy");
    aTargets = atom("TARGETS");
    aUriList = atom("text/uri-list");
    aUtf8Text = atom("text/plain;charset=utf-8");
    aUtf8String = atom("UTF8_STRING");
    aPlainText = atom("text/plain");

    if (strcmp(argv[4], "files") == 0) {
        for (int i = 5; i < argc; ++i)
            appendUri(argv[i]);
        types[typeCount++] = aUriList;
    } else if (strcmp(argv[4], "text") == 0) {
        if (!readFile(argv[5])) {
            fprintf(stderr, "xdnd_drop: cannot read %s\n", argv[5]);
            return 1;
        }
        types[typeCount++] = aUtf8Text;
        types[typeCount++] = aUtf8String;
        types[typeCount++] = aPlainText;
    } else if (strcmp(argv[4], "image") == 0) {
        if (!readFile(argv[5])) {
            fprintf(stderr, "xdnd_drop: cannot read %s\n", argv[5]);
            return 1;
        }
        types[typeCount++] = atom("image/png");
    } else {
        fprintf(stderr, "xdnd_drop: unknown kind %s\n", argv[4]);
        return 1;
    }

    long version = 0;
    Window target = awareWindow(given, &version);
    if (!target) {
        fprintf(stderr, "xdnd_drop: no XdndAware window at 0x%lx\n", (unsigned long)given);
        return 1;
    }
    if (version > 5)
        version = 5;

    source = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    XChangeProperty(dpy, source, aTypeList, XA_ATOM, 32, PropModeReplace, (unsigned char*)types, typeCount);
    XSetSelectionOwner(dpy, aSelection, source, CurrentTime);
    if (XGetSelectionOwner(dpy, aSelection) != source) {
        fprintf(stderr, "xdnd_drop: cannot own XdndSelection\n");
        return 1;
    }

    XEvent ev;
    sendMessage(target, aEnter, version << 24, (long)types[0], typeCount > 1 ? (long)types[1] : 0,
                typeCount > 2 ? (long)types[2] : 0);
    /* A few positions, as a moving pointer gives; the target answers each with its status. */
    int accepted = 0, answered = 0;
    for (int i = 0; i < 3; ++i) {
        sendMessage(target, aPosition, 0, ((x + i) << 16) | (y & 0xFFFF), CurrentTime, (long)aCopy);
        if (waitFor(aStatus, 10000, &ev)) {
            answered = 1;
            accepted = (ev.xclient.data.l[1] & 1) != 0;
        }
    }
    if (!answered) {
        fprintf(stderr, "xdnd_drop: no status reply\n");
        sendMessage(target, aLeave, 0, 0, 0, 0);
        return 1;
    }
    if (!accepted) {
        printf("refused\n");
        fflush(stdout);
        sendMessage(target, aLeave, 0, 0, 0, 0);
        return 2;
    }
    printf("accepted\n");
    fflush(stdout);
    sendMessage(target, aDrop, 0, CurrentTime, 0, 0);
    if (!waitFor(aFinished, 20000, &ev)) {
        fprintf(stderr, "xdnd_drop: no XdndFinished\n");
        return 1;
    }
    printf("finished\n");
    fflush(stdout);
    XCloseDisplay(dpy);
    return 0;
}
