#pragma once
// The help page: the keys, the mouse and what the picture's colours and lines
// mean, on a dark panel over the picture (keys h, F1 and ?). It stays until
// the next key, which only closes it; the picture then comes back exactly as
// it was.

#include <vector>

#include "views/TextPanel.h"

inline constexpr int32_t HelpPageLargestFontSize = 12;

std::vector<TPanelLine> HelpPageLines();
// Where the page stands: the picture below the shown date and time, less a
// margin on every side.
TPanelBox HelpPageBox();

bool HelpPageShown();
// Keeps the pixels the page covers and draws it.
void ShowHelpPage();
// Puts the kept pixels back.
void CloseHelpPage();
// Forgets a page without touching the picture (program start, tests).
void ResetHelpPage();
