#include "OutputDescription.h"

#include "ConfigurationCodes.h"
#include "StringIds.h"

namespace vyrcmd
{
namespace
{

class Describer
{
public:
    Describer(size_t output, const OutputsView& outputs, const TextLoaderA& loadText)
        : i_(output), outputs_(outputs), load_(loadText), code_(outputs.CodeOf(output)),
          twin_(outputs.TwinOf(output))
    {
    }

    std::string Text() const
    {
        if (outputs_.ResultOf(i_) != 1)
            return load_(IDS_ERROR_CONFIGURATION) + "\n";
        if (code_ == CODE_NOT_USED || (TwinValid() && TwinRole(code_) >= ROLE_NEGATIVE_OPTIONAL))
            return TwinSideText();
        return NamedText();
    }

private:
    bool TwinValid() const { return twin_ != NO_TWIN && outputs_.ResultOf(twin_) == 1; }
    uint16_t TwinCode() const { return outputs_.CodeOf(twin_); }
    uint16_t Word(size_t w) const { return outputs_.WordOf(i_, w); }
    std::string Property(int property, uint32_t code) const
    {
        return load_(GetCommandConfigurationProperty(property, code, {}));
    }

    // An unused output, or the negative side of a twin: named after the pair when it is one.
    std::string TwinSideText() const
    {
        if (!TwinValid() || TwinRole(TwinCode()) != ROLE_POSITIVE)
            return Property(PROP_FULL_NAME, CODE_NOT_USED) + "\n";
        if (TwinRole(code_) >= ROLE_NEGATIVE_OPTIONAL)
            return Property(PROP_FULL_NAME, code_);
        return Property(PROP_PAIRED_FULL_NAME, TwinCode());
    }

    std::string Name() const
    {
        const bool pairedWithNegative = TwinRole(code_) == ROLE_POSITIVE && twin_ != NO_TWIN &&
                                        outputs_.ResultOf(twin_) == 1 &&
                                        TwinRole(TwinCode()) >= ROLE_NEGATIVE_OPTIONAL;
        return pairedWithNegative ? Property(PROP_PAIRED_FULL_NAME, TwinCode())
                                  : Property(PROP_FULL_NAME, code_);
    }

    std::string NamedText() const
    {
        const bool inverted = (Word(REC_MODE) & MODE_INVERTED) != 0;
        const std::string inv = inverted ? load_(IDS_INVERTED) : std::string();
        const std::string parameter = std::to_string(Word(REC_PARAMETER));
        std::string text;
        if (code_ >= 0x2000)
            text = Name() + inv + " (" + parameter + (code_ > 0x281F ? " Pls)" : " Hz)");
        else if (code_ > 0x1000)
            text = Name() + inv;
        else
            text = Name() + " (" + load_(inverted ? IDS_TO_GROUND : IDS_NOT_TO_GROUND) + ")";
        return text + "\n" + load_(ModeLine());
    }

    uint32_t ModeLine() const
    {
        const uint16_t mode = Word(REC_MODE);
        if (mode & (MODE_PUSH_PULL | MODE_PUSH_PULL_FIXED))
            return IDS_MODE_PUSH_PULL;
        if (mode & (MODE_PEAK_HOLD | MODE_PEAK_HOLD_FIXED))
            return IDS_MODE_PEAK_HOLD;
        return IDS_MODE_STANDARD;
    }

    size_t i_;
    const OutputsView& outputs_;
    const TextLoaderA& load_;
    uint16_t code_;
    uint32_t twin_;
};

} // namespace

std::string DescribeOutput(size_t output, const OutputsView& outputs, const TextLoaderA& loadText)
{
    return Describer(output, outputs, loadText).Text();
}

} // namespace vyrcmd
