/* libvterm's side of the whole-process replay comparison: vterm_replay FILE feeds the file to a
 * libvterm screen of 80x24 in 4096-byte reads, as vorn-screen --replay does, and exits. */

#include <stdio.h>

#include <vterm.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: vterm_replay FILE\n");
        return 2;
    }
    FILE* f = fopen(argv[1], "rb");
    if (!f) {
        fprintf(stderr, "vterm_replay: cannot read %s\n", argv[1]);
        return 1;
    }
    VTerm* vt = vterm_new(24, 80);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    char batch[4096];
    size_t n;
    while ((n = fread(batch, 1, sizeof batch, f)) > 0)
        vterm_input_write(vt, batch, n);
    vterm_screen_flush_damage(screen);
    int failed = ferror(f);
    fclose(f);
    vterm_free(vt);
    return failed ? 1 : 0;
}
