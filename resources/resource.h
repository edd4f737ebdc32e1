#pragma once
// Resource ids shared by vorn.rc and the code.
#define IDI_APP 101
#define IDR_SKIN_PNG 102
#define IDR_SKIN_TEXT 103
#define IDD_ABOUT 104
#define IDI_ABOUT 105
#define IDC_ABOUT_ICON 10001
#define IDC_ABOUT_VERSION 10002
#define IDC_ABOUT_LICENCE 10003
