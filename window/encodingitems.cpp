/*
 * Updates a set of encodings held as a bit mask.
 */
#include "window/encodingitems.h"

namespace vorn {

void applyInputItem(uint8_t encoding, uint8_t& outputEncoding, uint8_t& inputEncodings)
{
    if (encoding == outputEncoding)
        return;
    // With old encoding 1 and new encoding 4, a set of 1 becomes 4, while a set of 3 becomes 3 | 4
    // = 7.
    if (inputEncodings == outputEncoding)
        inputEncodings = encoding;
    else
        inputEncodings = static_cast<uint8_t>(inputEncodings | encoding);
    outputEncoding = encoding;
}

void applyOutputItem(uint8_t bit, uint8_t outputEncoding, uint8_t& inputEncodings)
{
    const uint8_t toggled = static_cast<uint8_t>(inputEncodings ^ bit);
    if (toggled == 0)
        return;
    if (bit == outputEncoding && (toggled & bit) == 0)
        return;
    inputEncodings = toggled;
}

} // namespace vorn
