#include "EngineStateTexts.h"

#include "StringIds.h"

#include "Framework/Text/TextLoad.h"

namespace m47disp
{

namespace
{

constexpr uint32_t ENGINE_STOPPED = 0x8000;
constexpr uint32_t ENGINE_STARTING = 0x4000;
constexpr uint32_t SYNC_LOST = 0x0800;
constexpr uint32_t SYNC_COMPLETED = 0x1000;
constexpr uint32_t SYNC_SEARCHED = 0x2000;
constexpr uint32_t USAGE_READY = 0x0002;
constexpr uint32_t PHASED = 0x0004;
constexpr int PHASE_COUNT = 4;

// The bits of phase k (0 main, 1 to 3 auxiliary).
struct PhaseBits
{
    uint32_t used, lost, seen, found;
};

PhaseBits PhaseOf(int k)
{
    const int shift = 4 * k;
    return {0x0040u >> k, 0x10000u << shift, 0x40000u << shift, 0x20000u << shift};
}

std::string Line(uint32_t labelId, uint32_t wordId)
{
    return LoadTextA(labelId) + "\t" + LoadTextA(wordId);
}

std::string EngineLine(uint32_t state)
{
    if (state & ENGINE_STOPPED)
        return Line(IDS_LABEL_ENGINE, IDS_ENGINE_STOPPED);
    return Line(IDS_LABEL_ENGINE, state & ENGINE_STARTING ? IDS_ENGINE_STARTING : IDS_ENGINE_RUNNING);
}

std::string SynchronisationLine(uint32_t state)
{
    if (state & SYNC_LOST)
        return Line(IDS_LABEL_SYNCHRONISATION, IDS_SYNC_LOST);
    if (state & SYNC_COMPLETED)
        return Line(IDS_LABEL_SYNCHRONISATION, IDS_SYNC_COMPLETED);
    if (state & SYNC_SEARCHED)
        return Line(IDS_LABEL_SYNCHRONISATION, IDS_SYNC_SEARCHED);
    return Line(IDS_LABEL_FLYWHEEL, state & ENGINE_STOPPED ? IDS_TEETH_NOT_SEEN : IDS_TEETH_SEEN);
}

std::string PhaseLine(uint32_t state, int k)
{
    const PhaseBits bits = PhaseOf(k);
    const uint32_t teeth = IDS_LABEL_MAIN_PHASE_TEETH + 100 * static_cast<uint32_t>(k);
    const uint32_t mark = teeth + 1;
    if (!(state & bits.used))
        return Line(mark, IDS_PHASE_NOT_USED);
    if (state & bits.lost)
        return Line(mark, IDS_PHASE_LOST);
    if (state & ENGINE_STOPPED)
        return Line(teeth, IDS_PHASE_NOT_FETCHED);
    if (!(state & bits.seen))
        return Line(teeth, IDS_PHASE_NOT_SEEN);
    return Line(mark, state & bits.found ? IDS_PHASE_FOUND : IDS_PHASE_NOT_FOUND);
}

} // namespace

uint32_t CombinedState(int32_t rpmFlags, int32_t phaseFlags)
{
    return (static_cast<uint32_t>(phaseFlags) << 16) + static_cast<uint32_t>(rpmFlags);
}

std::string RegimeText(uint32_t state)
{
    std::string text = EngineLine(state) + "\n" + SynchronisationLine(state);
    if (state & PHASED)
        for (int k = 0; k < PHASE_COUNT; ++k)
            text += "\n" + PhaseLine(state, k);
    return text;
}

std::string EngineText(uint32_t state)
{
    if (!(state & USAGE_READY))
        return Line(IDS_LABEL_ENGINE, IDS_USAGE_NOT_READY);
    return Line(IDS_LABEL_ENGINE, state & PHASED ? IDS_PHASED : IDS_NOT_PHASED);
}

} // namespace m47disp
