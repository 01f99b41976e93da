#include "Framework/Host/TextListRequests.h"

#include "Framework/Host/HostRequests.h"

namespace
{

RequestCode WriteCode(TextListWrite write)
{
    switch (write)
    {
    case TextListWrite::A:
        return ACT_SET_TEXTS_A;
    case TextListWrite::B:
        return ACT_SET_TEXTS_B;
    case TextListWrite::ValueTexts:
        return ACT_SET_VALUE_TEXTS;
    case TextListWrite::All:
        break;
    }
    return ACT_SET_TEXTS_ALL;
}

bool IsSlotList(const HostBuffer& reply)
{
    return reply.data && reply.size > 0 && reply.size % 4 == 0;
}

} // namespace

bool GetAllTexts(CModuleInstance& inst, const std::string& name, int32_t selector,
                 std::vector<std::string>& texts, TextList list)
{
    const RequestCode code = list == TextList::B ? ACT_GET_TEXTS_B : ACT_GET_TEXTS_A;
    return AskHostReplyWith(inst, code, name, IntPayload(selector), IsTextReply,
                            [&](const HostBuffer& reply) { texts = ReplyTextList(reply); });
}

bool SetAllTexts(CModuleInstance& inst, const std::string& name, const std::vector<std::string>& texts,
                 TextListWrite write)
{
    return TellHost(inst, WriteCode(write), name, TextListPayload(texts));
}

bool TagAllTexts(CModuleInstance& inst, const std::string& name, const std::string& tag)
{
    std::vector<std::string> texts;
    if (!GetAllTexts(inst, name, -1, texts))
        return false;
    texts.assign(texts.size(), tag);
    return SetAllTexts(inst, name, texts);
}

bool ClearValueTexts(CModuleInstance& inst, const std::string& name)
{
    return TellHostInt(inst, ACT_CLEAR_VALUE_TEXTS, name, -1);
}

bool GetTextSlots(CModuleInstance& inst, std::vector<int32_t>& slots)
{
    return AskHostReply(
        inst, ACT_GET_TEXT_SLOTS, "", IsSlotList,
        [&](const HostBuffer& reply)
        {
            slots.clear();
            for (int32_t offset = 0; offset < reply.size; offset += 4)
                slots.push_back(ReplyWordAt(reply, static_cast<std::size_t>(offset)));
        });
}

bool GetCurrentTextSlot(CModuleInstance& inst, int32_t& slot)
{
    return AskHostInt(inst, ACT_GET_CURRENT_TEXT_SLOT, "", slot);
}
