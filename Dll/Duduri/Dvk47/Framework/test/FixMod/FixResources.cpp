#include "FixResources.h"

#include "Framework/Reports/ReportResources.h"

plat::ResourceBundle FixBundle(std::vector<std::pair<uint32_t, std::wstring>> strings,
                               std::optional<plat::VersionInfo> version)
{
    plat::ResourceBundle bundle;
    bundle.strings = std::move(strings);
    bundle.dialogs.push_back(plat::DialogTemplate{2000,
                                                  L"Fixture edit",
                                                  {
                                                      {1, plat::ControlKind::DefPushButton, 0, L"OK"},
                                                      {2, plat::ControlKind::PushButton, 0, L"Cancel"},
                                                  }});
    bundle.dialogs.push_back(ReportTemplate(1010, 1000, 1001));
    bundle.version = std::move(version);
    return bundle;
}
