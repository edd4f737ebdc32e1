#pragma once
// Prompt marks: the shell tells with OSC 133 where its prompt (A), the command line (B), the
// command's output (C) and the command's end (D, with its exit status) start. The marks sit on the
// cursor's Line (LineMarks) and so travel with it through scrolling, resizing and the scrollback
// limit. The window moves the view from prompt to prompt and selects a command's output with them.

#include <cstdint>
#include <string_view>

#include "core/screen.h"

namespace vorn {

// OSC 133's text: "A", "B", "C", or "D" optionally followed by ";" and the exit status; further
// parameters after a ";" are ignored, and so is any other letter.
void markPrompt(Screen& s, std::u16string_view text);

// Drops every mark (a full reset).
void clearMarks(Screen& s);

// Whether any Line carries a prompt mark.
bool hasPromptMarks(const Screen& s);

// The list index of the nearest prompt Line before index, or after it; -1 for none.
int64_t promptBefore(const Screen& s, uint32_t index);
int64_t promptAfter(const Screen& s, uint32_t index);

// The output of the command whose prompt is the Line at index prompt: from its C mark (or, without
// one, the start of the row after the prompt) to its D mark, the next prompt, or the cursor when the
// command is still running. False when it is empty.
bool outputOf(const Screen& s, uint32_t prompt, TextRange& range);

// The window's commands. viewPreviousPrompt puts the nearest prompt above the view's top on the
// top row (false when there is none); viewNextPrompt the nearest below it, or shows the page after
// the last; selectOutput selects the output of the command whose prompt is at or nearest above the
// view's top (false, the selection unchanged, when there is none or it is empty).
bool viewPreviousPrompt(Screen& s);
bool viewNextPrompt(Screen& s);
bool selectOutput(Screen& s);

} // namespace vorn
