#pragma once

#include "plat/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CEtaInstance;

namespace plat
{
class ListView;
}

// The machine configuration display: a two-column list, one row per configuration fact, filled
// topic by topic from the Calibset when the dialog opens.
class CZorCalEtaDialog : public plat::Dialog
{
public:
    CZorCalEtaDialog(plat::Window* parent, CEtaInstance& instance, std::wstring caption);

    CEtaInstance& instance;
    std::wstring caption;
    // The rows put into the list so far.
    int rowCount = 0;

protected:
    bool OnInitDialog() override;

private:
    void FillList();

    // The rows: a label alone, a label with its value (an empty label for a value alone), and a
    // blank row that closes a topic.
    void AddRow(const std::wstring& label);
    void AddRow(const std::wstring& label, const std::wstring& value);
    void AddBlankRow();

    // A table of the Calibset read for a topic: it must exist (and, with classOne, be of class 1)
    // and hold exactly `bytes` bytes; false leaves the topic, or its part that needs the table, out.
    bool ReadExactTable(const std::string& name, size_t bytes, std::vector<uint16_t>& table,
                        bool classOne = false);
    // The descriptive text of an object; empty when it cannot be read.
    std::wstring Title(const std::string& name);
    // The text of element (0, 0) of a variable without its surrounding white space.
    bool ReferenceText(const std::string& name, std::wstring& text);

    // The topics, in the order of the list.
    void AddEngineRows();
    void AddFlywheelRows();
    void AddPhaseRows(const std::vector<uint16_t>& flywheel);
    void AddSensorRows();
    bool AddSensorRow(const std::string& table);
    void AddIgnitionRows();
    void AddInjectionRows();
    void AddLoadRows();
    void AddTurboRows(uint32_t turbos);
    void AddLimiterRows();
    bool AddLimiterTableRows();
    void AddGearboxRows();
    void AddFuelRows();
    void AddRevCounterRows();
    void AddCommandRows();

    plat::ListView& List();
};
