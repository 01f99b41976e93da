#pragma once

#include "Framework/Reports/Report.h"

#include <cstdint>
#include <string>
#include <vector>

class CSenInstance;

namespace vyrsen
{

// The template the three reports share, with its explanation and its list.
inline constexpr uint32_t REPORT_TEMPLATE = 1011;
inline constexpr int REPORT_GROUP = 1080;
inline constexpr int REPORT_LIST = 1081;

} // namespace vyrsen

// The faults of each measurement's configuration, under a general text that, once set, empties
// every measurement's text. Slots are titled with the measurements' host texts.
class CZorRepCnf : public CZorReport
{
public:
    CZorRepCnf(plat::Window* parent, CSenInstance& owner, std::wstring caption, uint32_t slotCount);
};

// The faults of each measurement's conversion map; a measurement without map has no title and
// takes no text.
class CZorRepCnv : public CZorReport
{
public:
    CZorRepCnv(plat::Window* parent, CSenInstance& owner, std::wstring caption, uint32_t slotCount);
};

// The faults of each measurement's average configuration, titled like the conversion report.
class CZorRepCnm : public CZorReport
{
public:
    CZorRepCnm(plat::Window* parent, CSenInstance& owner, std::wstring caption, uint32_t slotCount);
};
