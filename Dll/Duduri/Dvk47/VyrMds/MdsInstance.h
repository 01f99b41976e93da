#pragma once

#include "Framework/Strategy/StrategyInstance.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The supplementary modifications module's record for one Calibset document: its configuration
// (three 32-bit words: the size, the identifiers of the group table and of the caption object)
// names a 34-byte table of three modification groups, each active while its activation variable
// lies between two limits. Every check rewrites the caption object, one line per group; a title
// change of an activation variable (TIT) rewrites it too. The one action edits the groups.
class CMdsInstance : public CStrategyInstance
{
public:
    CMdsInstance(int32_t index, CModuleApp& app);

    // TIT: the title of `name` changed.
    void OnTitleChanged(const std::string& name) { ObjectChanged(name, WATCH_TITLE); }

    // The caption's lines, one per group of the table; with `record`, the activation variables
    // found become the keys of activationGroups.
    std::string BuildCaptionText(bool record);

    // Activation variable name -> group (0 to 2), as the last check found them.
    std::map<std::string, size_t> activationGroups;

protected:
    bool ReloadHostValues() override;
    bool ReadConfiguration(const std::string& name) override;
    void CheckHomogeneity() override;
    int RunEditDialog(const std::wstring& caption) override;
    void FreeTables() override;
    bool IsWatched(const std::string& name, int family) override;
    bool ReadObject(const std::string& name, int family) override;
    int32_t ActionCheckResult(int kind) const override;
    std::unique_ptr<CZorReportBase> NewReport(const std::wstring& caption, bool withSlots) override;

private:
    enum : int
    {
        WATCH_TITLE = WATCH_MODULE,
    };

    std::wstring TableFault();
    void CheckGroups();
    std::wstring GroupFault(size_t g);
    void WriteCaption(const std::string& text);

    std::string captionName_;
};
