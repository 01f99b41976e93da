#pragma once

// The host's data set as the modules see it through their requests: named objects in the host's
// order, and the host-wide and per-document values the requests answer.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace host
{

enum class Kind : int32_t
{
    Scalar = 0,
    Table = 1,
    Map = 2,
};

using Bytes = std::vector<uint8_t>;

// An object's value; ACT_READ_VALUE answers in the same shape: an integer, a 16-bit or 32-bit
// word array (first word its byte size), a raw block, or a text.
using Value = std::variant<int32_t, std::vector<uint16_t>, std::vector<uint32_t>, Bytes, std::string>;

// A word array whose first word is its byte size, followed by body.
std::vector<uint16_t> Sized16(const std::vector<uint16_t>& body);
std::vector<uint32_t> Sized32(const std::vector<uint32_t>& body);

struct Object
{
    std::string name;
    int32_t id = 0;
    Kind kind = Kind::Scalar;
    Value value = int32_t{0};
    int32_t flags = 0;
    std::string text;      // descriptive text (ACT_GET_VARIABLE_TEXT, ACT_SET_VARIABLE_TEXT)
    std::string valueText; // ACT_GET_VALUE_TEXT
    std::map<int32_t, std::string> elementTexts; // keyed by a * 0x10000 + b
    int32_t attr10 = 0, attr12 = 1, attr25 = 0, attr27 = 0, attr28 = 0;
    int32_t categoryMask = 0;
    int32_t syncA = 1, syncB = 1;
    bool changed = false;
    bool active = false;
    int32_t state = 0;
    bool errorMark = false;
    std::optional<std::pair<int32_t, int32_t>> range; // minimum, maximum
    int32_t mapInputs = -1;                           // two 16-bit identifiers, first in the high half
    int32_t axis1 = -1, axis2 = -1;
    int32_t axis1Alt = -1, axis2Alt = -1;
    bool altFlag = false;
    int32_t verticalInput = -1, horizontalInput = -1;
    std::vector<uint16_t> altTable; // ACT_READ_ALT_TABLE
    std::vector<std::string> textsA, textsB, textsAll;
    std::vector<std::string> valueTexts; // the 16 error-state texts, empty when cleared
    int32_t transferError = 0;
    std::string transferErrorText;

    // An object with that value; an integer or a text makes a scalar, an array or block a table.
    static Object Of(std::string name, int32_t id, Value value);
};

// A SUP or FNC rule item: what the query answers and the enable state last sent (none yet).
struct RuleItem
{
    int32_t value = 0;
    std::optional<int32_t> enabled;
};

// What the host knows per document index.
struct Document
{
    int32_t instanceLevel = 4;
    std::string machineName = "MACHINE";
    int32_t accessLevel = 4;                 // the answer for a level not in accessLevels
    std::map<int32_t, int32_t> accessLevels; // level asked -> answer
    int32_t connection = -1;                 // -1: no machine connected
    uint32_t timeMs = 0;
    std::optional<int32_t> saveStatus; // last ACT_SET_SAVE_STATUS value
};

// What pelmora-sim demo and check do with a module beside opening it: call an action export with
// an object name, or ask a display export without instance for the text of a value.
struct ShowStep
{
    enum
    {
        Call,
        Display,
    } kind = Call;
    std::string exportName;
    std::string name;
    int32_t value = 0;
    int32_t flag = 0;
};

struct Calibset
{
    int32_t version = 0x50000;
    int32_t language = 1033;
    std::vector<Object> objects; // the host's order (ACT_GET_NAME_LIST)
    std::map<std::string, int32_t> userValues;
    std::map<std::string, RuleItem> supItems, fncItems;
    std::map<std::string, std::string> actionTargets, actionTitles;
    std::vector<int32_t> textSlots;
    int32_t currentTextSlot = 0;
    std::vector<std::string> registrations; // module names in registration order
    std::map<int32_t, Document> documents;
    // Module name -> the configuration object its open export is given.
    std::map<std::string, std::string> openNames;
    // Libraries outside the module catalogue: name -> handshake export and open suffix.
    std::map<std::string, std::pair<std::string, std::string>> libraries;
    // Module name -> the steps shown once its configuration is open (or, without open export, at once).
    std::map<std::string, std::vector<ShowStep>> shows;

    // Adds an object at the end of the list; throws std::invalid_argument for a name in use.
    Object& Add(Object object);
    Object* Find(const std::string& name);
    const Object* Find(const std::string& name) const;
    Object* FindById(int32_t id);
    // Throws std::out_of_range naming the object when it is not there.
    Object& At(const std::string& name);
    // The document of that index, made with the defaults on first use.
    Document& Doc(int32_t index);

private:
    // Positions in `objects` by name and by id, for the lookups every request makes: a large
    // Calibset holds thousands of objects. `objects` stays public and may change under it, so a
    // hit is checked against the object it names and a miss searches the list.
    struct Index
    {
        size_t size = 0;
        std::unordered_map<std::string, size_t> byName;
        std::unordered_map<int32_t, size_t> byId;
    };
    mutable Index index_;
    const Index& Indexed() const;
    template <typename Key, typename Matches>
    Object* Lookup(const std::unordered_map<Key, size_t>& positions, const Key& key, Matches matches);
};

} // namespace host
