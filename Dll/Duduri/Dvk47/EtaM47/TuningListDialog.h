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

// The tuning data list: the maps, then the variables, that the host marks as tunable, each with
// its title and comment.
class CZorCalLstDialog : public plat::Dialog
{
public:
    CZorCalLstDialog(plat::Window* parent, CEtaInstance& instance, std::wstring caption);

    CEtaInstance& instance;
    std::wstring caption;
    std::vector<std::string> tuningNames;

protected:
    bool OnInitDialog() override;

private:
    void CollectTuningNames();
    bool IsTunable(const std::string& name);
    void FillList();
    // One pass over the tuning names: a row for each of that kind, typed with the text of typeId.
    void AddRowsOfKind(int32_t kind, uint32_t typeId, int& row);
    intptr_t OnListEndScroll(plat::Notification& n);

    plat::ListView& List();
};
