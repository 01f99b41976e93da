#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vyremg
{

using Words = std::vector<uint16_t>;

// The offline data sets of older ECUs hold an engine table of 44 bytes and a flywheel table of
// 36 or 40 bytes; these build today's layouts from them.

// The 68-byte engine table from a 44-byte one; nothing for a table of another size. `named`
// tells whether an old scale identifier still names an object (else the pair becomes none).
std::optional<Words> UpgradeEngineWords(const Words& old, const std::function<bool(uint32_t id)>& named);

// The 34-byte flywheel table from a 36- or 40-byte one; nothing for a table of another size.
std::optional<Words> UpgradeFlywheelWords(const Words& old);

} // namespace vyremg
