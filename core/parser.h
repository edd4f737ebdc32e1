#pragma once
// The escape-sequence parser: applies the decoded shell output queued in a Terminal's
// decodedQueue to its current screen, its modes and its title, and queues the replies to the
// shell's queries in writeQueue.
//
// Every dispatcher below works on the code units of decodedQueue from a position, which it
// advances past the item it read. When the queue ends inside the item it reports incomplete
// and changes nothing at all, so that the item can be read again from its start once more
// output has arrived. The caller holds the session's lock.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/terminal.h"

namespace vorn {

enum class ParseResult : uint8_t { complete, incomplete };

// An unfinished item longer than this many code units is not kept waiting in the queue: it is
// consumed and the rest of it is skipped as it arrives, without effect (see feedParser).
constexpr size_t kMaxPendingItem = 4096;

// Parses decodedQueue as far as complete items go and removes what it read; an unfinished item
// stays at the front. Sets notifyBits for this batch (NOTIFY_REDRAW when anything was read).
void feedParser(Terminal& t);

// One item from pos: a printable character, a C0 control or an escape sequence.
ParseResult dispatchItem(Terminal& t, size_t& pos);

// After ESC (pos is past the ESC), in ANSI and in VT52 mode.
ParseResult dispatchEsc(Terminal& t, size_t& pos);
ParseResult dispatchVt52(Terminal& t, size_t& pos);

// After ESC [.
ParseResult dispatchCsi(Terminal& t, size_t& pos);
// A control sequence with plain parameters (digits and ";" only) already read: SGR or, by final
// code unit, a control function without marker.
void dispatchPlainCsi(Terminal& t, char16_t final, const int32_t* params, size_t count);
// The control functions of a control sequence without marker, by final code unit.
void dispatchCsiFinal(Terminal& t, char16_t final, const std::vector<int32_t>& params);
// joined, when given, marks the ":" groups of params (Terminal::csiJoined), one flag per parameter.
void applySgr(Screen& screen, const int32_t* params, size_t count, const uint8_t* joined);
void applySgr(Screen& screen, const std::vector<int32_t>& params, const std::vector<uint8_t>* joined = nullptr);
// ESC [ n SP q.
void setCursorShape(Terminal& t, const std::vector<int32_t>& params);
void applyDecModes(Terminal& t, char16_t final, const std::vector<int32_t>& params);
// DECRQM: the state of a DEC private (dec) or ANSI mode as reported, 0 not recognised, 1 set,
// 2 reset, 3 permanently set, 4 permanently reset; reportMode answers ESC [ ? Ps $ p and
// ESC [ Ps $ p.
uint8_t decModeState(const Terminal& t, int32_t mode);
uint8_t ansiModeState(const Terminal& t, int32_t mode);
void reportMode(Terminal& t, bool dec, const std::vector<int32_t>& params);
// ESC [ > u, ESC [ < u, ESC [ = u and ESC [ ? u (marker) of the progressive keyboard protocol.
void keyboardProtocol(Terminal& t, char16_t marker, const std::vector<int32_t>& params);
void windowOp(Terminal& t, const std::vector<int32_t>& params);

// Strings: readString collects the string at pos up to and including its terminator; endedByBel,
// when given, tells whether that was BEL (else ST, ESC backslash or another control).
ParseResult readString(Terminal& t, size_t& pos, std::u16string& text, bool* endedByBel = nullptr);
ParseResult dispatchOsc(Terminal& t, size_t& pos); // after ESC ]
ParseResult dispatchDcs(Terminal& t, size_t& pos); // after ESC P
// Consumes a string whose content has no effect (DCS, SOS, PM, APC), as readString would read it.
ParseResult skipString(Terminal& t, size_t& pos);

// ESC ] 8 ; params ; URI: the cells written from here on are the link URI (none for an empty
// URI); the id= parameter joins pieces written apart. A URI over LinkTable::kMaxUri bytes ends the
// link in force instead.
void hyperlinkCommand(Terminal& t, const std::u16string& text);

// OSC 52: decoded text beyond this many bytes is ignored whole.
constexpr size_t kMaxClipboardBytes = size_t(1) << 20;
// The selection parameter Pc of OSC 52 ; Pc ; Pd is at most this long.
constexpr size_t kMaxClipboardTarget = 16;
// ESC ] 52 ; text (text = Pc ; Pd) read whole.
void clipboardCommand(Terminal& t, const std::u16string& text);
// An OSC 52 data string ended (clipboardDecoder has all of it): sets clipboardText when it is valid.
void finishClipboardData(Terminal& t);
// The answer to a clipboard read: ESC ] 52 ; Pc ; base64 of text in outputEncoding ESC \, a
// reply like the others (dropped while earlier replies wait).
void queueClipboardAnswer(Terminal& t, const std::u16string& text);

// Skips the rest of an item that grew too long (Terminal::discard) from pos; true when its end
// was found, false when the queue ended first.
bool skipDiscarded(Terminal& t, size_t& pos);

// A reply is dropped while at least this many bytes of earlier replies are still queued for the
// shell (not yet taken by the reader thread).
constexpr size_t kReplyBacklog = 256;

// printf-style reply to the shell, at most 254 characters, each queued in outputEncoding; dropped
// as a whole while kReplyBacklog reply bytes or more wait in writeQueue.
void queueReply(Terminal& t, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A reply of any text, each code unit queued in outputEncoding; dropped as queueReply's are.
void queueReplyText(Terminal& t, const char16_t* text, size_t length);

} // namespace vorn
