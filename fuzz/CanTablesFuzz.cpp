// Reads arbitrary words as a CAN configuration and as a frame table: every reader stays inside
// the words, and a table rebuilt from the frames cut out of one lays its frames where its own
// layout says.
#include "Framework/Can/CanFrames.h"
#include "Framework/Can/CanTables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint32_t> config(size / 4);
    if (!config.empty())
        std::memcpy(config.data(), data, config.size() * 4);
    if (const auto parsed = ParseCanConfiguration(config, 0xFF00))
        if (parsed->receptionIds.empty() || parsed->receptionIds.size() != parsed->valueIds.size())
            std::abort();

    std::vector<uint16_t> table(size / 2);
    if (!table.empty())
        std::memcpy(table.data(), data, table.size() * 2);
    const FrameTableLayout layout = LayoutOf(table);
    if (layout.complete && layout.firstFrame > table.size())
        std::abort();
    for (size_t j = 0; layout.complete && j < layout.receptions; ++j)
        ReceptionIdAt(table, layout, j);
    std::vector<CanFrame> frames = CutFrames(table, layout.complete ? layout.firstFrame : 0);
    for (CanFrame& frame : frames)
    {
        InsertSlot(frame, SlotCount(frame) / 2);
        SuppressSlot(frame, 0);
        ResizeSlots(frame, SlotCount(frame) + 1);
        if (frame.size() != FRAME_HEADER_WORDS + SLOT_WORDS * SlotCount(frame))
            std::abort();
    }
    const std::vector<uint16_t> rebuilt = BuildFrameTable(frames, layout.maskType, layout.busType);
    const FrameTableLayout again = LayoutOf(rebuilt);
    if (rebuilt.size() < 0x8000 &&
        (!again.complete || CutFrames(rebuilt, again.firstFrame).size() != frames.size()))
        std::abort();
    ReceptionNumber(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
