#include "host/Host.h"

#include <cstring>

namespace host
{

namespace
{

// A record of whole 32-bit words, exactly count of them.
bool ReadRecord(const Block& payload, size_t count, int32_t* words)
{
    if (payload.null || payload.size != static_cast<int32_t>(count * 4))
        return false;
    std::memcpy(words, payload.bytes.data(), count * 4);
    return true;
}

// ACT_EDIT_MAP's 64-bit number: the first identifier sign-extended plus the second shifted up.
void SplitPair(const int32_t words[2], int32_t& first, int32_t& second)
{
    uint64_t number =
        static_cast<uint32_t>(words[0]) | (static_cast<uint64_t>(static_cast<uint32_t>(words[1])) << 32);
    first = static_cast<int32_t>(static_cast<uint32_t>(number));
    second = static_cast<int32_t>((number - static_cast<uint64_t>(static_cast<int64_t>(first))) >> 32);
}

Block ValueBlock(const Value& value)
{
    struct Visitor
    {
        Block operator()(int32_t v) const { return Block::Int(v); }
        Block operator()(const std::vector<uint16_t>& words) const { return Block::Words16(words); }
        Block operator()(const std::vector<uint32_t>& words) const { return Block::Words32(words); }
        Block operator()(const Bytes& bytes) const { return Block::Raw(bytes); }
        Block operator()(const std::string& text) const { return Block::Text(text); }
    };
    return std::visit(Visitor{}, value);
}

// The new value a write payload gives, in the shape the object holds; false for a payload of
// another shape (a table whose first word is not its byte size included).
bool ValueFrom(const Block& payload, const Value& current, Value& written)
{
    if (std::holds_alternative<int32_t>(current))
    {
        if (!payload.IsInt())
            return false;
        written = payload.integer;
        return true;
    }
    if (payload.null || payload.size <= 0)
        return false;
    if (std::holds_alternative<std::string>(current))
    {
        if (!payload.IsText())
            return false;
        written = payload.AsText();
        return true;
    }
    if (std::holds_alternative<std::vector<uint16_t>>(current))
    {
        std::vector<uint16_t> words = payload.AsWords16();
        if (payload.size % 2 || words.empty() || words[0] != payload.size)
            return false;
        written = std::move(words);
        return true;
    }
    if (std::holds_alternative<std::vector<uint32_t>>(current))
    {
        std::vector<uint32_t> words = payload.AsWords32();
        if (payload.size % 4 || words.empty() || words[0] != static_cast<uint32_t>(payload.size))
            return false;
        written = std::move(words);
        return true;
    }
    written = payload.bytes;
    return true;
}

} // namespace

Host::Reply Host::Answer(const Request& request)
{
    bool known = true;
    Reply reply = AnswerHost(request, known);
    if (known)
        return reply;
    if (RequestName(request.code).rfind("ACT_", 0) != 0)
        return {HOST_ERR_ACTION, {}};
    Object* object = calibset.Find(request.name);
    if (!object)
        return {HOST_ERR_TARGET, {}};
    return AnswerObject(request, *object);
}

Host::Reply Host::AnswerHost(const Request& request, bool& known)
{
    const Block& payload = request.payload;
    Document& doc = calibset.Doc(request.index);
    auto item = [&](std::map<std::string, RuleItem>& items, bool enable) -> Reply
    {
        auto it = items.find(request.name);
        if (it == items.end())
            return {HOST_ERR_TARGET, {}};
        if (!enable)
            return {HOST_OK, Block::Int(it->second.value)};
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        it->second.enabled = payload.integer;
        return {HOST_OK, {}};
    };
    auto lookup = [&](const std::map<std::string, std::string>& texts) -> Reply
    {
        auto it = texts.find(request.name);
        if (it == texts.end())
            return {HOST_ERR_TARGET, {}};
        return {HOST_OK, Block::Text(it->second)};
    };
    switch (request.code)
    {
    case ACT_GET_HOST_VERSION:
        return {HOST_OK, Block::Int(calibset.version)};
    case ACT_GET_HOST_LANGUAGE:
        return {HOST_OK, Block::Int(calibset.language)};
    case ACT_GET_INSTANCE_LEVEL:
        return {HOST_OK, Block::Int(doc.instanceLevel)};
    case ACT_GET_ACCESS_LEVEL:
    {
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        auto it = doc.accessLevels.find(payload.integer);
        return {HOST_OK, Block::Int(it == doc.accessLevels.end() ? doc.accessLevel : it->second)};
    }
    case ACT_GET_CONNECTION_STATE:
        return {HOST_OK, Block::Int(doc.connection)};
    case ACT_GET_MACHINE_NAME:
        return {HOST_OK, Block::Text(doc.machineName)};
    case ACT_GET_TIME_MS:
        return {HOST_OK, Block::Int(static_cast<int32_t>(doc.timeMs))};
    case ACT_REGISTER_MODULE:
        if (!payload.IsInt() || request.name.empty())
            return {HOST_ERR_DATA, {}};
        calibset.registrations.push_back(request.name);
        return {HOST_OK, {}};
    case ACT_SET_SAVE_STATUS:
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        doc.saveStatus = payload.integer;
        return {HOST_OK, {}};
    case ACT_GET_CURRENT_TEXT_SLOT:
        return {HOST_OK, Block::Int(calibset.currentTextSlot)};
    case ACT_GET_TEXT_SLOTS:
    {
        std::vector<uint32_t> words(calibset.textSlots.begin(), calibset.textSlots.end());
        return {HOST_OK, Block::Words32(words)};
    }
    case ACT_GET_NAME_LIST:
    {
        std::vector<std::string> names;
        for (const Object& object : calibset.objects)
            names.push_back(object.name);
        return {HOST_OK, Block::List(names)};
    }
    case ACT_READ_USER_VALUE:
    {
        auto it = calibset.userValues.find(request.name);
        if (it == calibset.userValues.end())
            return {HOST_ERR_TARGET, {}};
        return {HOST_OK, Block::Int(it->second)};
    }
    case ACT_QUERY_SUP_ITEM:
        return item(calibset.supItems, false);
    case ACT_ENABLE_SUP_ITEM:
        return item(calibset.supItems, true);
    case ACT_QUERY_FNC_ITEM:
        return item(calibset.fncItems, false);
    case ACT_ENABLE_FNC_ITEM:
        return item(calibset.fncItems, true);
    case ACT_END_ACTION:
        return EndAction(request);
    case ACT_GET_ACTION_TITLE:
        return lookup(calibset.actionTitles);
    case ACT_GET_ACTION_TARGET:
        return lookup(calibset.actionTargets);
    case ACT_GET_VARIABLE_NAME:
    {
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        const Object* object = calibset.FindById(payload.integer);
        if (!object)
            return {HOST_ERR_TARGET, {}};
        return {HOST_OK, Block::Text(object->name)};
    }
    }
    known = false;
    return {HOST_ERR_ACTION, {}};
}

Host::Reply Host::AnswerObject(const Request& request, Object& object)
{
    const Block& payload = request.payload;
    auto setInt = [&](int32_t& field) -> Reply
    {
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        field = payload.integer;
        return {HOST_OK, {}};
    };
    auto setFlag = [&](bool& field) -> Reply
    {
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        field = payload.integer != 0;
        return {HOST_OK, {}};
    };
    // A list of no texts has no bytes.
    auto setTexts = [&](std::vector<std::string>& field) -> Reply
    {
        if (payload.size == 0)
        {
            field.clear();
            return {HOST_OK, {}};
        }
        if (!payload.IsText())
            return {HOST_ERR_DATA, {}};
        field = payload.AsList();
        return {HOST_OK, {}};
    };
    auto integer = [](int32_t value) -> Reply { return {HOST_OK, Block::Int(value)}; };
    switch (request.code)
    {
    case ACT_GET_VARIABLE_ID:
        return integer(object.id);
    case ACT_GET_VARIABLE_KIND:
        return integer(static_cast<int32_t>(object.kind));
    case ACT_GET_VARIABLE_FLAGS:
        return integer(object.flags);
    case ACT_SET_ERROR_MARK:
        return setFlag(object.errorMark);
    case ACT_GET_VAR_ATTR_10:
        return integer(object.attr10);
    case ACT_GET_VAR_ATTR_12:
        return integer(object.attr12);
    case ACT_GET_VAR_ATTR_25:
        return integer(object.attr25);
    case ACT_GET_VAR_ATTR_27:
        return integer(object.attr27);
    case ACT_GET_VAR_ATTR_28:
        return integer(object.attr28);
    case ACT_GET_ACTIVE_FLAG:
        return integer(object.active);
    case ACT_SET_ACTIVE_FLAG:
        return setFlag(object.active);
    case ACT_GET_CHANGED_FLAG:
        return integer(object.changed);
    case ACT_GET_SYNC_FLAG_A:
        return integer(object.syncA);
    case ACT_GET_SYNC_FLAG_B:
        return integer(object.syncB);
    case ACT_GET_VALUE_RANGE:
    {
        if (!object.range)
            return {HOST_ERR_DATA, {}};
        std::vector<uint32_t> words{static_cast<uint32_t>(object.range->first),
                                    static_cast<uint32_t>(object.range->second)};
        return {HOST_OK, Block::Words32(words)};
    }
    case ACT_READ_VALUE:
        return {HOST_OK, ValueBlock(object.value)};
    case ACT_GET_ELEMENT_TEXT:
    {
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        auto it = object.elementTexts.find(payload.integer);
        if (it == object.elementTexts.end())
            return {HOST_ERR_DATA, {}};
        return {HOST_OK, Block::Text(it->second)};
    }
    case ACT_WRITE_VALUE:
        return Write(request, object);
    case ACT_GET_TRANSFER_ERROR_TEXT:
        return {HOST_OK, Block::Text(object.transferErrorText)};
    case ACT_GET_TRANSFER_ERROR:
        return integer(object.transferError);
    case ACT_SET_STATE_FLAG:
        return setInt(object.state);
    case ACT_GET_STATE_FLAG:
        return integer(object.state);
    case ACT_FORMAT_VALUE:
    {
        int32_t words[3];
        if (!ReadRecord(payload, 2, words) && !ReadRecord(payload, 3, words))
            return {HOST_ERR_DATA, {}};
        return {HOST_OK, Block::Text(std::to_string(words[1]))};
    }
    case ACT_REFRESH_ITEM:
    case ACT_REFRESH_VALUE:
        return {HOST_OK, {}};
    case ACT_GET_VARIABLE_TEXT:
        return {HOST_OK, Block::Text(object.text)};
    case ACT_GET_VALUE_TEXT:
        return {HOST_OK, Block::Text(object.valueText)};
    case ACT_SET_VARIABLE_TEXT:
        if (!payload.IsText())
            return {HOST_ERR_DATA, {}};
        object.text = payload.AsText();
        return {HOST_OK, {}};
    case ACT_GET_MAP_INPUTS:
        return integer(object.mapInputs);
    case ACT_GET_CATEGORY_MASK:
        return integer(object.categoryMask);
    case ACT_TRANSMIT:
        return Transmit(request, object);
    case ACT_EDIT_MAP:
        return EditMap(request, object);
    case ACT_GET_MAP_AXIS1_VAR:
        return integer(object.axis1);
    case ACT_GET_MAP_AXIS2_VAR:
        return integer(object.axis2);
    case ACT_GET_MAP_AXIS1_VAR_ALT:
        return integer(object.axis1Alt);
    case ACT_GET_MAP_AXIS2_VAR_ALT:
        return integer(object.axis2Alt);
    case ACT_GET_MAP_ALT_FLAG:
        return integer(object.altFlag);
    case ACT_SET_MAP_VERTICAL_INPUT:
        return setInt(object.verticalInput);
    case ACT_SET_MAP_HORIZONTAL_INPUT:
        return setInt(object.horizontalInput);
    case ACT_READ_ALT_TABLE:
        return {HOST_OK, Block::Words16(object.altTable)};
    case ACT_GET_TEXTS_A:
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        return {HOST_OK, Block::List(payload.integer == -1 ? object.textsAll : object.textsA)};
    case ACT_GET_TEXTS_B:
        if (!payload.IsInt())
            return {HOST_ERR_DATA, {}};
        return {HOST_OK, Block::List(object.textsB)};
    case ACT_SET_TEXTS_A:
        return setTexts(object.textsA);
    case ACT_SET_TEXTS_B:
        return setTexts(object.textsB);
    case ACT_SET_TEXTS_ALL:
        return setTexts(object.textsAll);
    case ACT_SET_VALUE_TEXTS:
        return setTexts(object.valueTexts);
    case ACT_CLEAR_VALUE_TEXTS:
        object.valueTexts.clear();
        return {HOST_OK, {}};
    }
    return {HOST_ERR_ACTION, {}};
}

Host::Reply Host::Write(const Request& request, Object& object)
{
    Value written;
    if (!ValueFrom(request.payload, object.value, written))
        return {HOST_ERR_DATA, {}};
    object.value = std::move(written);
    object.changed = true;
    NotifyWatchers(request.index, request.name, true);
    return {HOST_OK, {}};
}

Host::Reply Host::EditMap(const Request& request, Object& object)
{
    int32_t words[2];
    if (!ReadRecord(request.payload, 2, words))
        return {HOST_ERR_DATA, {}};
    EditMapRequest edit{request.index, request.name, 0, 0};
    SplitPair(words, edit.vertical, edit.horizontal);
    mapEditRequests_.push_back(edit);
    auto it = mapEdits.find(request.name);
    if (it == mapEdits.end() || it->second.how == MapEdit::Accept)
        return {HOST_OK, Block::Int(1)};
    if (it->second.how == MapEdit::Refuse)
        return {HOST_OK, Block::Int(0)};
    object.value = it->second.replacement;
    object.changed = true;
    NotifyWatchers(request.index, request.name, false);
    return {HOST_OK, Block::Int(1)};
}

// A transmission made during an action is answered for that action, once the export has
// returned; one made outside any action (a connection's sends) is only recorded.
Host::Reply Host::Transmit(const Request& request, Object& object)
{
    if (!request.payload.IsInt())
        return {HOST_ERR_DATA, {}};
    transmissions_.push_back({request.index, request.name, request.payload.integer});
    Module* module = CurrentModule();
    if (!module || module->transmitAnswer != TransmitAnswer::Auto)
        return {HOST_OK, {}};
    std::optional<Module::OpenAction> action = module->RunningAction(static_cast<uint32_t>(request.index));
    if (action)
        Defer(*module, (object.transferError ? "ERR" : "FEM") + action->suffix, request.index, request.name);
    return {HOST_OK, {}};
}

// The action is over for the host; the real host then calls the action's cancel export.
Host::Reply Host::EndAction(const Request& request)
{
    Module* module = CurrentModule();
    uint32_t index = static_cast<uint32_t>(request.index);
    std::optional<std::string> suffix = module ? module->ActionSuffix(index, request.name) : std::nullopt;
    if (!suffix)
        return {HOST_OK, {}};
    module->ForgetAction(index, request.name);
    if (module->cancelAfterEndAction)
        Defer(*module, "RST" + *suffix, request.index, request.name);
    return {HOST_OK, {}};
}

} // namespace host
