#pragma once
// The system's calls for a resolution of the window's own, looked up by name: systems before
// per-monitor resolutions lack them, and the calls of the one system resolution serve there.

#include <windows.h>

namespace vorn {

// The resolution window hwnd is drawn at; 0 when the system cannot tell (the caller keeps the one
// it assumed).
unsigned dpiForWindow(HWND hwnd);
// AdjustWindowRectEx (without a menu) for the frame's metrics at dpi.
void adjustWindowRectForDpi(RECT* rect, DWORD style, DWORD exStyle, unsigned dpi);
// GetSystemMetrics at dpi.
int systemMetricForDpi(int index, unsigned dpi);

} // namespace vorn
