#pragma once

#include "Framework/Protocol/ModuleApp.h"

#include "plat/ModuleState.h"

#include <cstdint>
#include <string>

// The shape every export follows, one line per export in a module's Exports.cpp:
//
//   MODULE_EXPORT void HOST_CALL RUNSETCMD(uint32_t index, const char* name)
//   { CreateAndRunSetExport(index, name, &CCmdInstance::RunSet); }
//   MODULE_EXPORT void HOST_CALL CLSSETCMD(uint32_t index, const char* name)
//   { ActionExport(index, name, &CCmdInstance::CloseSet); }
//   MODULE_EXPORT void HOST_CALL VALSETCMD(uint32_t index, const char* name)
//   { ActionExport(index, name, &OnValueChanged); }  // a function (CCmdInstance&, const std::string&)
//   MODULE_EXPORT char* HOST_CALL CA0PIDCMD(uint32_t index, uint32_t item, int32_t value, int32_t flag)
//   { return DisplayExport(index, item, value, flag, &CCmdInstance::PidText); }

// For the whole of an export: the library's own module state, and its application object.
class ExportScope
{
public:
    ExportScope() : scope_(ThisModule()), app(ThisApp()) {}

private:
    plat::ModuleScope scope_;

public:
    CModuleApp* const app;
};

// The host's object name; a null pointer counts as the empty name.
inline std::string ObjectName(const char* name)
{
    return name ? std::string(name) : std::string();
}

// The instance of slot index when it is of the module's type; null for an index above 1023 or an
// empty slot.
template <class Instance>
Instance* ExportInstance(const ExportScope& scope, uint32_t index)
{
    if (!scope.app || index >= MAX_INSTANCES)
        return nullptr;
    return dynamic_cast<Instance*>(scope.app->InstanceAt(index));
}

// An action export: the instance's operation runs with the object name, as one step of the slot
// (ModuleApp.h); an index above 1023 or an empty slot does nothing.
template <class Instance>
void ActionExport(uint32_t index, const char* name, void (Instance::*operation)(const std::string&))
{
    ExportScope scope;
    Instance* inst = ExportInstance<Instance>(scope, index);
    if (!inst)
        return;
    StepScope step(*scope.app, index);
    (inst->*operation)(ObjectName(name));
}

// The same with a function of the module's, for an operation that needs more than the name:
//   static void BeginOrder(CPilInstance& inst, const std::string& name) { inst.BeginAction(name, 1); }
template <class Instance>
void ActionExport(uint32_t index, const char* name, void (*operation)(Instance&, const std::string&))
{
    ExportScope scope;
    Instance* inst = ExportInstance<Instance>(scope, index);
    if (!inst)
        return;
    StepScope step(*scope.app, index);
    operation(*inst, ObjectName(name));
}

// The same with the module's number for the export besides the name: the family of a change
// notification, the kind of a begin export.
//   ActionExport<CCmdInstance>(index, name, &CCmdInstance::ObjectChanged, WATCH_FLYWHEEL)
template <class Instance, class Base>
void ActionExport(uint32_t index, const char* name, void (Base::*operation)(const std::string&, int),
                  int number)
{
    ExportScope scope;
    Instance* inst = ExportInstance<Instance>(scope, index);
    if (!inst)
        return;
    StepScope step(*scope.app, index);
    (inst->*operation)(ObjectName(name), number);
}

// A begin export that creates its instance on demand (the modules without open export): an index
// above 1023 has no instance to begin on, and the action is ended at once like any failed creation.
template <class Instance>
void CreateAndBeginExport(uint32_t index, const char* name, void (Instance::*body)(const std::string&))
{
    ExportScope scope;
    if (!scope.app)
        return;
    StepScope step(*scope.app, index);
    scope.app->CreateAndRunSet(index, ObjectName(name),
                               [&](CModuleInstance& inst)
                               {
                                   if (auto* typed = dynamic_cast<Instance*>(&inst))
                                       (typed->*body)(ObjectName(name));
                               });
}

// The open export, which creates its instance on demand; an index above 1023 is ignored.
template <class Instance>
void CreateAndRunSetExport(uint32_t index, const char* name, void (Instance::*body)(const std::string&))
{
    if (index >= MAX_INSTANCES)
        return;
    CreateAndBeginExport(index, name, body);
}

// A zero-ended copy of text for the host, which frees it.
char* DisplayText(const std::string& text);
// The answer of a display export without an instance to ask: eight blanks.
inline constexpr const char* DISPLAY_BLANK = "        ";

// A display export of a module that keeps instances: eight blanks for an index above 1023 or an
// empty slot, else the instance's text.
template <class Instance>
char* DisplayExport(uint32_t index, uint32_t item, int32_t value, int32_t flag,
                    std::string (Instance::*format)(uint32_t item, int32_t value, int32_t flag))
{
    ExportScope scope;
    Instance* inst = ExportInstance<Instance>(scope, index);
    if (!inst)
        return DisplayText(DISPLAY_BLANK);
    return DisplayText((inst->*format)(item, value, flag));
}

// A display export whose text depends on the instance's state but not on the item:
//   DisplayExport<CCmdInstance>(index, item, value, flag, &IntakeDutyText)
template <class Instance>
char* DisplayExport(uint32_t index, uint32_t item, int32_t value, int32_t flag,
                    std::string (*format)(const Instance& inst, int32_t value, int32_t flag))
{
    (void)item;
    ExportScope scope;
    const Instance* inst = ExportInstance<Instance>(scope, index);
    return DisplayText(inst ? format(*inst, value, flag) : DISPLAY_BLANK);
}

// A display export without instance.
inline char* DisplayExport(int32_t value, int32_t flag, std::string (*format)(int32_t value, int32_t flag))
{
    ExportScope scope;
    return DisplayText(format(value, flag));
}
