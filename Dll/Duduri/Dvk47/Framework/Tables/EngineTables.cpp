#include "Framework/Tables/EngineTables.h"

bool EngineTable::IsLayout() const
{
    return words_.size() == ENGINE_TABLE_WORDS && words_[0] == ENGINE_TABLE_BYTES;
}

bool FlywheelTable::IsLayout() const
{
    return words_.size() == FLYWHEEL_WORDS && words_[0] == FLYWHEEL_BYTES;
}
