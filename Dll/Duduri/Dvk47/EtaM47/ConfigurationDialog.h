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

    // A table of the Calibset read for a topic: it must exist and hold exactly `bytes` bytes;
    // false leaves the topic (or its part that needs the table) out.
    bool ReadExactTable(const std::string& name, size_t bytes, std::vector<uint16_t>& table);

    void AddEngineRows();

    plat::ListView& List();
};
