#pragma once

namespace LevelInfo {

/// Opens and closes the airdrop and the hunt by the device's clock, and counts their minutes down.
void updateEventWindows();
/// Marks the open window of an `eventLevel` as won, which closes it.
void claimEventWindow(int eventLevel);

} // namespace LevelInfo
