#include "WindowSystem.h"
#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/Edit.h"
#include "plat/ListView.h"
#include "plat/Progress.h"
#include "plat/Spin.h"
#include "plat/Static.h"
#include "plat/TabControl.h"
#include "plat/Trackbar.h"

namespace plat::detail
{

std::unique_ptr<Window> CreateControl(const ControlTemplate& t)
{
    switch (t.kind)
    {
    case ControlKind::PushButton:
        return std::make_unique<Button>(t.id, t.style, t.text, WindowKind::PushButton);
    case ControlKind::DefPushButton:
        return std::make_unique<Button>(t.id, t.style, t.text, WindowKind::DefPushButton);
    case ControlKind::CheckBox:
        return std::make_unique<Button>(t.id, t.style, t.text, WindowKind::CheckBox);
    case ControlKind::RadioButton:
        return std::make_unique<Button>(t.id, t.style, t.text, WindowKind::RadioButton);
    case ControlKind::GroupBox:
        return std::make_unique<Button>(t.id, t.style, t.text, WindowKind::GroupBox);
    case ControlKind::Static:
        return std::make_unique<Static>(t.id, t.style, t.text, WindowKind::Static);
    case ControlKind::Picture:
        return std::make_unique<Static>(t.id, t.style, t.text, WindowKind::Picture);
    case ControlKind::Link:
        return std::make_unique<Static>(t.id, t.style, t.text, WindowKind::Link);
    case ControlKind::Edit:
        return std::make_unique<Edit>(t.id, t.style, t.text);
    case ControlKind::ComboBox:
        return std::make_unique<ComboBox>(t.id, t.style, t.text);
    case ControlKind::ListView:
        return std::make_unique<ListView>(t.id, t.style, t.text);
    case ControlKind::Trackbar:
        return std::make_unique<Trackbar>(t.id, t.style, t.text);
    case ControlKind::Spin:
        return std::make_unique<Spin>(t.id, t.style, t.text);
    case ControlKind::Tab:
        return std::make_unique<TabControl>(t.id, t.style, t.text);
    case ControlKind::Progress:
        return std::make_unique<Progress>(t.id, t.style, t.text);
    case ControlKind::ListBox:
        return std::make_unique<Window>(WindowKind::ListBox, t.id, t.style, t.text);
    case ControlKind::Custom:
        break;
    }
    return std::make_unique<Window>(WindowKind::Custom, t.id, t.style, t.text);
}

} // namespace plat::detail
