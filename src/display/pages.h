// The page model: which page is drawn into, which one is shown, and the monitor's view of it.
#pragma once
#include <cstdint>

namespace vyrex {

class Machine;
struct VideoState;

void SetActivePage(VideoState& video, int16_t page);
void ShowPage(VideoState& video, Machine& machine, int16_t page);
// The monitor's side of the page flip: hands the visible page to the machine to show.
void PresentVisiblePage(const VideoState& video, Machine& machine);
void SelectWindowBank(VideoState& video, uint16_t bank);

}  // namespace vyrex
