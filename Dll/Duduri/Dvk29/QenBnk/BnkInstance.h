#pragma once

#include "Framework/Protocol/ModuleInstance.h"
#include "Framework/Text/RuleText.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

inline constexpr uint32_t BANKS_LOADED = 0x1;
inline constexpr uint32_t BANKS_BUSY = 0x2;

// The cylinder bank module's record. Its configuration object (32-bit words: the size, the
// identifiers of the rule text, of the measurement-input, command and engine configuration
// tables, then pairs of a first-bank item and its second-bank twin) keeps each pair alike: a
// change of one item's map, titles or help texts is copied to its twin, and a first-bank item's
// state flag to the second. The rule text's records choose the horizontal scale input of some
// maps from the connected measurement inputs and the engine's banks. No save is ever refused.
class CBnkInstance : public CModuleInstance
{
public:
    CBnkInstance(int32_t index, CModuleApp& app);

    void RunSet(const std::string& name);
    void CloseSet(const std::string& name);
    // VAL, STA, TIT, HLP: a paired item changed.
    void OnItemMapChanged(const std::string& name);
    void OnItemStateChanged(const std::string& name);
    void OnItemTitlesChanged(const std::string& name);
    void OnItemHelpsChanged(const std::string& name);
    // SEN, CMD, ENG: a table the rules depend on changed.
    void OnSensorTableChanged(const std::string& name);
    void OnCommandTableChanged(const std::string& name);
    void OnEngineTableChanged(const std::string& name);

    uint32_t bankState = 0;
    std::string sensorTableName, commandTableName, engineTableName;
    std::vector<std::string> firstBankItems, secondBankItems;
    std::vector<uint32_t> mapEcho, titleEcho, helpEcho;
    std::vector<uint16_t> sensorTable, commandTable, engineTable;
    std::set<uint32_t> connectedInputs;
    RuleItems ruleItems;

private:
    enum class TextKind
    {
        Titles,
        Helps,
    };
    using Step = void (CBnkInstance::*)(const std::string&);

    // A step that arrives while another of the document is suspended runs once that one returns.
    bool Later(Step step, const std::string& name);
    bool LoadBankConfiguration(const std::string& name);
    bool LoadPairs(const std::vector<uint32_t>& config);
    bool Usable(const std::string& item);
    void ForgetPairs();
    std::optional<size_t> FindFirstBankItem(const std::string& name) const;
    std::optional<size_t> FindSecondBankItem(const std::string& name) const;
    // The pair of a changed item, second bank first, and whether the item is its second.
    std::optional<std::pair<size_t, bool>> FindPair(const std::string& name) const;
    static bool TakeEcho(std::vector<uint32_t>& echo, size_t pair);
    void MirrorAllItems();
    bool CopyItemMap(size_t pair, const std::string& from, const std::string& to);
    bool CopyItemTexts(TextKind kind, size_t pair, const std::string& from, const std::string& to);
    void OnItemTextsChanged(TextKind kind, const std::string& name);

    bool ReadSensorTable();
    bool ReadCommandTable();
    bool ReadEngineTable();
    void OnWatchedTableChanged(const std::string& name, const std::string& watched,
                               bool (CBnkInstance::*read)());
    void ApplyRuleItems();
    // The variable a record picks for its map's horizontal input; none for a record that sets nothing.
    std::optional<std::string> PickedInput(const CRuleItem& item) const;
    bool Connected(uint32_t id) const { return connectedInputs.count(id) != 0; }
};
