// Characters of width 0 joined to the cell before them, and the Screen's table of clusters.

#include "core/screen.h"

namespace vorn {

size_t clusterOf(const Screen& screen, const Cell& cell, char32_t* out)
{
    if (cell.ch < kClusterBase || cell.ch - kClusterBase >= screen.clusters.size()) {
        out[0] = cell.ch < kClusterBase ? char32_t(cell.ch) : char32_t(0xFFFD);
        return 1;
    }
    size_t n;
    const char32_t* cps = screen.clusters.at(cell.ch - kClusterBase, n);
    std::copy(cps, cps + n, out);
    return n;
}

uint32_t baseChar(const Screen& screen, const Cell& cell)
{
    char32_t cps[kMaxClusterLength];
    clusterOf(screen, cell, cps);
    return cps[0];
}

void cellText(const Screen& screen, const Cell& cell, std::u16string& out)
{
    if (cell.ch < 0x10000) {
        out.push_back(char16_t(cell.ch));
        return;
    }
    char32_t cps[kMaxClusterLength];
    const size_t n = clusterOf(screen, cell, cps);
    for (size_t i = 0; i < n; ++i)
        appendUtf16(out, cps[i]);
}

uint32_t Screen::withJoined(uint32_t ch, uint32_t cp)
{
    Join& join = joins_[(ch * 31u + cp) & 63u];
    if (join.ch == ch && join.cp == cp)
        return join.joined;
    char32_t cps[kMaxClusterLength];
    const size_t n = clusterOf(*this, Cell{ch, 0, 0, 0}, cps);
    if (n >= kMaxClusterLength)
        return ch;
    cps[n] = char32_t(cp);
    const uint32_t before = clusters.size();
    uint32_t index = clusters.intern(cps, n + 1);
    if (index == kNoCluster && clustersAdded_ >= kMaxClusters / 4) {
        // Most clusters written are soon overwritten or scrolled away; a compaction at most once
        // per quarter table of additions keeps its cost in proportion to the output. The cell
        // that holds ch is renumbered with the rest; cps already holds its code points.
        compactClusters();
        index = clusters.intern(cps, n + 1);
        return index == kNoCluster ? ch : kClusterBase + index; // ch is stale now: not kept
    }
    if (index == kNoCluster)
        return ch;
    if (clusters.size() > before)
        ++clustersAdded_;
    join = Join{ch, cp, kClusterBase + index};
    return kClusterBase + index;
}

void Screen::joinMark(uint32_t cp)
{
    uint32_t x;
    if (wrapPending)
        x = curX;
    else if (curX == 0)
        return; // nothing before it on this row
    else
        x = curX - 1;
    if (x >= curLine->cells.size())
        fitLine(curLine, pageW);
    Cell* cells = curLine->cells.data();
    if ((cells[x].attr & ATTR_WIDE_RIGHT) && x > 0 && (cells[x - 1].attr & ATTR_WIDE))
        --x;
    const uint32_t old = cells[x].ch;
    const uint32_t ch = withJoined(old, cp);
    if (ch == old)
        return; // dropped (a compaction may have renumbered the cell, which is then as it was)
    cells[x].ch = ch;
    uint32_t last = x;
    if ((cells[x].attr & ATTR_WIDE) && x + 1 < curLine->cells.size() && (cells[x + 1].attr & ATTR_WIDE_RIGHT)) {
        cells[x + 1].ch = ch;
        last = x + 1;
    }
    markRow(curY);
    if (sel_topLine)
        touchSelection(curLine, x, last);
}

void Screen::compactClusters()
{
    clustersAdded_ = 0;
    for (Join& join : joins_)
        join = Join{};
    std::vector<uint8_t> live(clusters.size(), 0);
    for (const Line* line = lines.first; line; line = line->next)
        for (const Cell& cell : line->cells)
            if (cell.ch >= kClusterBase && cell.ch - kClusterBase < live.size())
                live[cell.ch - kClusterBase] = 1;
    std::vector<uint32_t> renumber;
    clusters.compact(live, renumber);
    for (Line* line = lines.first; line; line = line->next)
        for (Cell& cell : line->cells)
            if (cell.ch >= kClusterBase && cell.ch - kClusterBase < renumber.size())
                cell.ch = kClusterBase + renumber[cell.ch - kClusterBase];
}

} // namespace vorn
