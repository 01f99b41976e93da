#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <string>
#include <vector>

// The turbo packs module's record for one Calibset document: one or more packs, each a table of
// the scale inputs of five maps, with its own check result, report slot and kept table (the last
// 64-byte table seen, for the offline repair). The frame's map list holds the maps of every pack,
// map j of pack p at 5p + j; its one action chooses the inputs of one of them.
class CTurInstance : public CStrategyInstance
{
public:
    CTurInstance(int32_t index, CModuleApp& app);

    // RST: the cancel of the action; the checks it owes are those of the action's pack.
    void CancelPackAction(const std::string& name);
    void WriteEditedTable(const std::vector<uint16_t>& edited) override;

protected:
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    int RunMapDialog(size_t map, const std::wstring& caption) override;
    bool FinalVerdict() override { return AllPacksValid(); }
    void FreeTables() override;
    bool IsWatched(const std::string& name, int family) override;
    bool TakeEcho(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    bool CheckHeld() const override;
    bool FindActionTarget(int kind) override;
    std::wstring RefusalTitle(int kind, uint32_t refusal) override;
    std::wstring TransmissionTitle(const std::string& name) override { return TitleOf(name); }
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    bool ReadPacks(const std::vector<uint32_t>& words);
    void CheckPack(size_t p);
    int FormatStep(size_t p, std::vector<std::wstring>& lines);
    int InputsStep(size_t p, std::vector<std::wstring>& lines);
    void RepairPackTable(size_t p);
    void WritePackTable(size_t p, const std::vector<uint16_t>& words);
    void PushMapScales(size_t p);
    bool AllPacksValid() const;
    int FindPack(const std::string& name) const;
    std::string GetMapName(size_t k) const;

    std::vector<int> packResults_;
    std::vector<std::vector<uint16_t>> packTables_;
    std::vector<std::vector<uint16_t>> keptTables_;
    std::vector<std::string> packTableNames_;
    int actionPack_ = 0;
    // The pack whose changes wait for the cancel while its dialog is open, -1 for none.
    int deferredPack_ = -1;
    // The pack whose next change notification is the module's own write, -1 for none.
    int echoPack_ = -1;
    // The pack the next check is for, -1 for every pack.
    int checkPack_ = -1;
};
