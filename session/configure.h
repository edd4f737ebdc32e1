#pragma once
// A new session set up from the options, before its shell starts: the scrollback limit, the
// encodings, the ambiguous width, the bell, the three switches and the page size.

#include <cstdint>

#include "config/options.h"
#include "session/tty.h"

namespace vorn {

// The output encoding taken from a set of encoding bits: Shift_JIS first, then EUC-JP, and
// UTF-8 when neither is in the set.
uint8_t outputEncodingOf(uint8_t encodings);

// Applies the options to a session that has not started: saveLines (a negative value as 0) on
// the primary screen, outputEncoding from multichar_encoding, inputEncodings that encoding
// together with multichar_mixdisp, cjkWidth and useBell, the modes of scrollTtyOutput,
// scrollTtyKeypress and bsAsDel on or off, and both screens to the geometry's columns and rows.
// Takes the session's lock.
void configureTty(Tty& tty, const Options& options);

} // namespace vorn
