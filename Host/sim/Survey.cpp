#include "Survey.h"

#include "host/Host.h"
#include "host/Reports.h"

#include <cstdio>
#include <filesystem>

namespace sim
{

namespace
{

constexpr uint32_t kDocument = 8;

host::ModuleInfo InfoFor(const host::Calibset& calibset, const std::string& name)
{
    auto it = calibset.libraries.find(name);
    if (it != calibset.libraries.end())
        return {name, it->second.first, it->second.second};
    return host::FindModuleInfo(name);
}

std::vector<std::string> ModulesToSurvey(const host::Host& session, const std::optional<std::string>& only)
{
    if (only)
        return {*only};
    std::vector<std::string> names;
    for (const host::ModuleInfo& info : host::ModuleCatalogue())
        if (std::filesystem::exists(session.Bin() / (info.name + ".so")))
            names.push_back(info.name);
    return names;
}

std::string Hex(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(value));
    return text;
}

// A written value as the survey shows it: integers and texts in full, tables by their size.
std::string Written(const host::Block& payload)
{
    std::string described = host::Describe(payload);
    if (payload.IsInt() || described.rfind("text ", 0) == 0)
        return described;
    return "bytes[" + std::to_string(payload.bytes.size()) + "]";
}

// The values the module wrote since the log held `from` requests.
void PrintWrites(const host::Host& session, size_t from, std::ostream& out)
{
    const std::vector<host::Request>& all = session.log.All();
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].code == host::ACT_WRITE_VALUE && all[i].result == host::HOST_OK)
            out << "  wrote '" << all[i].name << "' " << Written(all[i].payload) << "\n";
}

// The Calibset's show steps for the module: action exports called, display texts asked.
void Show(host::Host& session, host::Module& module, const host::Calibset& calibset, std::ostream& out)
{
    auto steps = calibset.shows.find(module.Name());
    if (steps == calibset.shows.end())
        return;
    for (const host::ShowStep& step : steps->second)
    {
        const bool display = step.kind == host::ShowStep::Display;
        if (!module.Has(step.exportName, display ? host::ExportShape::Display : host::ExportShape::Action))
        {
            out << "  no " << (display ? "display" : "action") << " export " << step.exportName << "\n";
            continue;
        }
        if (display)
        {
            out << "  display " << step.exportName << "(" << Hex(step.value) << ", " << step.flag << ") -> \""
                << module.Display(step.exportName, step.value, step.flag) << "\"\n";
            continue;
        }
        const size_t from = session.log.All().size();
        module.Call(step.exportName, kDocument, step.name);
        out << "  called " << step.exportName << " '" << step.name << "'\n";
        PrintWrites(session, from, out);
    }
}

// Opens the module's configuration, shows its reports, writes and show steps, asks for the save;
// false when refused.
bool OpenAndSave(host::Host& session, host::Module& module, const host::Calibset& calibset, std::ostream& out)
{
    std::string openExport = module.OpenExport();
    if (openExport.empty() || !module.Has(openExport, host::ExportShape::Action))
    {
        out << "  no open export\n";
        Show(session, module, calibset, out);
        return true;
    }
    auto named = calibset.openNames.find(module.Name());
    if (named == calibset.openNames.end())
    {
        out << "  no configuration object named for " << module.Name() << " in the Calibset\n";
        return true;
    }
    const size_t from = session.log.All().size();
    module.Open(kDocument, named->second);
    out << "  opened '" << named->second << "'\n";
    PrintWrites(session, from, out);
    PrintReports(out, "  ");
    Show(session, module, calibset, out);
    bool accepted = true;
    if (module.Has("SAV" + module.Info().suffix, host::ExportShape::Action))
    {
        accepted = module.Save(kDocument, named->second);
        out << "  save: " << (accepted ? "accepted" : "refused") << "\n";
    }
    else
        out << "  save: no save export\n";
    if (module.Has("CLS" + module.Info().suffix, host::ExportShape::Action))
        module.Close(kDocument, named->second);
    return accepted;
}

} // namespace

void PrintReports(std::ostream& out, const std::string& indent)
{
    for (const host::ReportView& report : host::OpenReports())
    {
        out << indent << "report " << report.templateId << " \"" << host::Printable(report.caption) << "\" ("
            << (report.visible ? "shown" : "hidden") << ")\n";
        for (const std::wstring& row : report.rows)
            out << indent << "  | " << host::Printable(row) << "\n";
    }
}

int Survey(const host::Calibset& calibset, const std::optional<std::string>& onlyModule, std::ostream& out)
{
    host::Host session;
    session.calibset = calibset;
    session.trace = [&out](const std::string& line)
    {
        if (line.rfind("message box", 0) == 0 || line.rfind("dialog", 0) == 0 ||
            line.rfind("problem", 0) == 0)
            out << "  " << line << "\n";
    };
    std::vector<std::string> names = ModulesToSurvey(session, onlyModule);
    if (names.empty())
    {
        out << "no module library was found in " << session.Bin().string() << "\n";
        return 0;
    }
    int status = 0;
    for (const std::string& name : names)
    {
        host::Module* module = nullptr;
        try
        {
            module = &session.Load(InfoFor(calibset, name), session.Bin() / (name + ".so"));
        }
        catch (const std::exception& error)
        {
            out << name << ": " << error.what() << "\n";
            status = 2;
            continue;
        }
        if (!module->Has(module->Info().handshake, host::ExportShape::Handshake))
        {
            out << name << ": no handshake export " << module->Info().handshake << "\n";
            status = 2;
            session.Unload(name);
            continue;
        }
        host::HandshakeAnswer answer = module->Handshake();
        if (answer.size != 8 || (answer.version == 0 && answer.language == 0))
        {
            // The module refused the host (or answered nothing): the host does not use it.
            out << name << ": handshake failed (answer of size " << answer.size << ", version "
                << Hex(answer.version) << ")\n";
            status = 2;
            session.Unload(name);
            continue;
        }
        out << name << ": version " << Hex(answer.version) << " language " << answer.language << "\n";
        if (!OpenAndSave(session, *module, calibset, out) && status == 0)
            status = 1;
        session.Unload(name);
    }
    // The problems went to the transcript as they were found; a pipeline sees them in the status.
    const bool problems = !session.Finish().empty();
    return problems && status != 2 ? 3 : status;
}

} // namespace sim
