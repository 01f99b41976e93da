#pragma once

#include "Framework/Protocol/ConfigInstance.h"

#include <cstdint>
#include <string>
#include <vector>

// The test module's record. Its configuration is a 16-bit table: word 1 is its verdict (0 valid,
// 0xFFFF unknown format, 0xFFFE not received, anything else faults), word 2 non-zero makes an
// accepted edit want a machine reset. Each check marks the table's error flag, so the request log
// counts the checks. The check and the final verdict keep a reference to the stored table across
// a request, as module code does, so a table freed while a request's message box is open shows.
class CFixInstance : public CConfigInstance
{
public:
    CFixInstance(int32_t index, CModuleApp& app);

    // Runs one request helper named by the command ("ReadValueInt NAME", ...) and keeps its
    // outcome for PRBDISFIX.
    void Probe(const std::string& command);
    std::string DisplayValue(uint32_t item, int32_t value, int32_t flag);

    static std::string lastProbe;

protected:
    void ReadUserValues() override;
    bool LoadConfiguration() override;
    void Check() override;
    bool FinalVerdict() override;
    void FreeTables() override;
    bool IsWatched(const std::string& name, int family) override;
    bool TakeEcho(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    ActionOutcome RunAction(int kind) override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    std::vector<uint16_t> table_;
    int32_t userValue_ = 0;
    bool echo_ = false;
};
