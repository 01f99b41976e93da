#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat
{

// Kinds of control a dialog template can hold; the window model gives each its behaviour.
enum class ControlKind
{
    PushButton,
    DefPushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Static,
    Edit,
    ComboBox,
    ListBox,
    ListView,
    Trackbar,
    Spin,
    Tab,
    Progress,
    Picture,
    Link,
    Custom,
};

struct ControlTemplate
{
    int id = 0;
    ControlKind kind = ControlKind::Static;
    uint32_t style = 0; // the style bits the dialogs test (CBS_DROPDOWNLIST, ES_NUMBER, ...)
    std::wstring text{};
    bool hidden = false; // created hidden, shown later by the dialog
};

struct DialogTemplate
{
    uint32_t id = 0;
    std::wstring caption{};
    std::vector<ControlTemplate> controls{};
};

struct VersionInfo
{
    // The fixed information's product version, most and least significant words.
    std::optional<uint32_t> productVersionMS{};
    std::optional<uint32_t> productVersionLS{};
    // "\VarFileInfo\Translation": language id in the low half, code page in the high half.
    std::vector<uint32_t> translations{};
};

struct BinaryResource
{
    std::string type{}; // "IMAGE", ...
    uint32_t id = 0;
    std::vector<uint8_t> bytes{};
};

// What one library carries as resources: its string table, dialog templates, version
// information (absent when the library has none) and binary resources. Every member has a
// default, so a designated initialiser names only what the library has.
struct ResourceBundle
{
    using StringTable = std::vector<std::pair<uint32_t, std::wstring>>;

    StringTable strings{};
    // A library with hundreds of texts names the function that adds them here instead, so that
    // loading it costs nothing for texts it may never show: they are made at the first
    // FindString, after those of `strings`, and are fixed from then on.
    void (*makeStrings)(StringTable&) = nullptr;
    // A makeStrings made of a function that answers the whole table.
    template <StringTable (*make)()>
    static void TextsOf(StringTable& table)
    {
        table = make();
    }
    std::vector<DialogTemplate> dialogs{};
    // Likewise for the dialog templates and binary resources, which a library needs only when it
    // shows a dialog: made at the first FindDialog or FindBinary, after those listed here.
    void (*makeDialogs)(std::vector<DialogTemplate>&) = nullptr;
    std::optional<VersionInfo> version{};
    std::vector<BinaryResource> binaries{};
    void (*makeBinaries)(std::vector<BinaryResource>&) = nullptr;

    const std::wstring* FindString(uint32_t id) const;
    const DialogTemplate* FindDialog(uint32_t id) const;
    const BinaryResource* FindBinary(const std::string& type, uint32_t id) const;

    // FindString's index of `strings`, made on its first call: a module's table holds hundreds
    // of texts and its display exports load some on every call. Made again when the table has
    // grown or shrunk since.
    struct StringIndex
    {
        size_t tableSize = 0;
        std::unordered_map<uint32_t, size_t> positions; // id -> first entry with that id
    };
    mutable std::shared_ptr<const StringIndex> stringIndex{};
    mutable std::shared_ptr<const StringTable> madeStrings{};
    mutable std::shared_ptr<const std::vector<DialogTemplate>> madeDialogs{};
    mutable std::shared_ptr<const std::vector<BinaryResource>> madeBinaries{};
};

} // namespace plat

// Every module and resource library exports this; the platform finds it with dlsym. Declared
// visible here so that a definition in a library built with hidden symbols is exported.
extern "C" __attribute__((visibility("default"))) const plat::ResourceBundle* PlatResources();
