/*
 * Checks a Screen without changing it, recording each broken rule as a part and a text. The test
 * for a circle comes first and ends the check, because the later walks follow next until it is
 * null and would never stop. After that the tests carry on past a fault, so one broken rule seldom
 * hides another. They share one collector, whose flag becomes the result. dumpScreen picks the
 * recorded faults out by part, while faultText joins them all into one line.
 */
#include "core/screen_check.h"

namespace vorn {

namespace {

class Faults {
public:
    explicit Faults(std::vector<ScreenFault>* out) : out_(out) {}

    // The verdict is kept apart from the list, so a caller that passes no vector still gets the
    // right answer.
    void add(ScreenFaultPart part, std::string text)
    {
        ok_ = false;
        if (out_)
            out_->push_back({part, std::move(text)});
    }
    bool ok() const { return ok_; }

private:
    std::vector<ScreenFault>* out_;
    bool ok_ = true;
};

// Whether following next from the first Line ever comes back to a Line already passed.
bool hasCycle(const LineList& lines)
{
    const Line* slow = lines.first;
    const Line* fast = lines.first;
    // Inside a circle fast gains one Line on slow each round, so the two must meet; a Line linked
    // to itself is caught in the first round. On a straight or empty list fast runs out instead.
    while (fast && fast->next) {
        slow = slow->next;
        fast = fast->next->next;
        if (slow == fast)
            return true;
    }
    return false;
}

} // namespace

bool checkScreen(const Screen& s, std::vector<ScreenFault>* faults)
{
    Faults f(faults);
    const auto other = ScreenFaultPart::other;

    // The list: no circle, links both ways, the count.
    if (hasCycle(s.lines)) {
        f.add(other, "the list's links run in a circle");
        return false;
    }
    uint32_t linked = 0;
    const Line* prev = nullptr;
    bool prevBroken = false;
    for (const Line* l = s.lines.first; l; l = l->next, ++linked) {
        // Only the first broken link is reported, so badly damaged links don't flood the list.
        if (l->prev != prev && !prevBroken) {
            f.add(other, "broken prev link at index " + std::to_string(linked));
            prevBroken = true;
        }
        prev = l;
    }
    // For an empty list prev is still null, so last must be null too.
    if (prev != s.lines.last)
        f.add(other, "last is not the end of the list");
    if (linked != s.lines.count)
        f.add(other, "count " + std::to_string(s.lines.count) + " but " + std::to_string(linked) + " Lines linked");

    // The page and the view.
    if (s.pageW < 1 || s.pageH < 1)
        f.add(other, "empty page " + std::to_string(s.pageW) + "x" + std::to_string(s.pageH));
    // The unsigned subtraction below is reached only when nbLines is at least pageH, so it can't
    // wrap. With 100 Lines and a page of 24, pageTop may be at most 76.
    if (s.nbLines() < s.pageH)
        f.add(other, "nbLines < pageH");
    else if (s.pageTop > s.nbLines() - s.pageH)
        f.add(other, "pageTop " + std::to_string(s.pageTop) + " past the page");
    // Added in 64 bits, so a huge saveLines can't wrap the limit round to a small number.
    if (uint64_t(s.nbLines()) > uint64_t(s.pageH) + s.saveLines)
        f.add(other, "nbLines " + std::to_string(s.nbLines()) + " beyond pageH + saveLines");

    // The cursor, as dumpScreen reports it.
    if (s.curX >= s.pageW)
        f.add(ScreenFaultPart::cursor, "curX >= pageW");
    if (s.curY >= s.pageH)
        f.add(ScreenFaultPart::cursor, "curY >= pageH");
    int64_t curIndex = s.indexOf(s.curLine);
    if (curIndex < 0)
        f.add(ScreenFaultPart::curLine, "curLine == NULL");
    // The page is the last pageH Lines: with 100 Lines, a page of 24 and curY 3, curLine must have
    // index 79. A negative curIndex fails here as well once the list holds a full page, giving two
    // faults.
    if (curIndex != int64_t(s.lines.count) + s.curY - s.pageH)
        f.add(ScreenFaultPart::curLine, "curLine != curY");

    // The region.
    if (s.hasRegion()) {
        if (s.region_top >= s.pageH)
            f.add(ScreenFaultPart::region, "region_top >= pageH");
        if (s.region_btm >= s.pageH)
            f.add(ScreenFaultPart::region, "region_btm >= pageH");
        if (s.region_top >= s.region_btm)
            f.add(ScreenFaultPart::region, "region_top >= region_btm");
        // On a page of 24 rows, 0 to 23 must be held as no region at all.
        if (s.region_top == 0 && s.region_btm == s.pageH - 1)
            f.add(other, "whole page stored as a region");
    }

    // The selection.
    if (s.sel_topLine || s.sel_btmLine) {
        int64_t top = s.indexOf(s.sel_topLine);
        int64_t btm = s.indexOf(s.sel_btmLine);
        if (top < 0)
            f.add(ScreenFaultPart::selection, "sel_topLine == NULL");
        if (btm < 0)
            f.add(ScreenFaultPart::selection, "sel_btmLine == NULL");
        if (top >= 0 && btm >= 0 && top > btm)
            f.add(ScreenFaultPart::selection, "sel_topLine > sel_btmLine");
        // A column equal to pageW is allowed, since an end may lie just past the last cell.
        if (s.sel_topX > s.pageW)
            f.add(ScreenFaultPart::selection, "sel_topX > pageW");
        if (s.sel_btmX > s.pageW)
            f.add(ScreenFaultPart::selection, "sel_btmX > pageW");
        // On one Line, columns 5 to 6 pass and 5 to 5 is a fault.
        if (s.sel_topLine == s.sel_btmLine && s.sel_topX >= s.sel_btmX)
            f.add(other, "empty one-line selection");
    } else if (s.sel_topX != 0 || s.sel_btmX != 0) {
        f.add(other, "no selection but columns set");
    }

    // The Lines: the page's are pageW cells long, and no stored cell has a bit beyond the eight
    // attributes.
    uint32_t pageStart = linked >= s.pageH ? linked - s.pageH : 0;
    uint32_t index = 0;
    for (const Line* l = s.lines.first; l; l = l->next, ++index) {
        // Lines before pageStart are scrollback and may have another length. pageStart comes from
        // the Lines walked, not from the stored count, which may itself be wrong.
        if (index >= pageStart && lineLength(*l) != s.pageW)
            f.add(other, "page Line " + std::to_string(index) + " has " + std::to_string(lineLength(*l)) + " cells");
        for (const Cell& c : l->cells) {
            if (c.attr & ~uint32_t(kPenAttrBits | ATTR_WIDE | ATTR_WIDE_RIGHT)) {
                f.add(other, "stored cell with attribute " + std::to_string(c.attr));
                break;
            }
            // With ATTR_EXT the two colour fields together form a style index: fg 1 and bg 2 give
            // 258, which needs at least 259 styles.
            if ((c.attr & ATTR_EXT) && (uint32_t(c.fg) << 8 | c.bg) >= s.styles.size()) {
                f.add(other, "stored cell with style " + std::to_string(uint32_t(c.fg) << 8 | c.bg) + " of "
                                 + std::to_string(s.styles.size()));
                break;
            }
        }
        // A loop of its own, so that a break in the one above doesn't hide a bad cluster on the
        // same Line.
        for (const Cell& c : l->cells)
            if (c.ch >= kClusterBase && c.ch - kClusterBase >= s.clusters.size()) {
                f.add(other, "cell names cluster " + std::to_string(c.ch - kClusterBase) + " of "
                                 + std::to_string(s.clusters.size()));
                break;
            }
    }
    for (uint32_t i = 0; i < s.clusters.size(); ++i) {
        size_t n;
        s.clusters.at(i, n);
        // withJoined always adds a code point to at least one other, hence the minimum of 2.
        // clusterOf copies a whole cluster into buffers of kMaxClusterLength, so a longer one
        // would overrun them.
        if (n < 2 || n > kMaxClusterLength) {
            f.add(other, "cluster " + std::to_string(i) + " of " + std::to_string(n) + " code points");
            break;
        }
    }
    // The wide bits belong to cells only: writePrintable adds them to the pen's attributes for
    // each half.
    if (s.curAttr & ~uint32_t(kPenAttrBits))
        f.add(other, "curAttr " + std::to_string(s.curAttr) + " beyond the pen's attribute bits");
    if ((s.curAttr & ATTR_EXT) && (uint32_t(s.curFg) << 8 | s.curBg) >= s.styles.size())
        f.add(other, "pen style beyond the style table");
    return f.ok();
}

// An empty list gives an empty string.
std::string faultText(const std::vector<ScreenFault>& faults)
{
    std::string text;
    for (const ScreenFault& fault : faults) {
        if (!text.empty())
            text += "; ";
        text += fault.text;
    }
    return text;
}

} // namespace vorn
