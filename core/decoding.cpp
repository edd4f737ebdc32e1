/*
 * Wraps the four code tables in plain functions, so that callers need not know how the tables are
 * laid out.
 */
#include "core/decoding.h"

#include "core/codetables.h"

namespace vorn {

uint16_t sjisToUcs(uint16_t code) { return codetables::sjisToUcs.lookup(code); }
uint16_t eucToUcs(uint16_t code) { return codetables::eucToUcs.lookup(code); }
uint16_t ucsToSjis(uint16_t u) { return codetables::ucsToSjis.lookup(u); }
uint16_t ucsToEuc(uint16_t u) { return codetables::ucsToEuc.lookup(u); }

} // namespace vorn
