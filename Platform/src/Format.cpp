#include "plat/Format.h"

#include "plat/Text.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace plat
{

namespace
{

// Keeps a format built from data ("*" fed by a table) from asking for a huge text.
constexpr int kMaxField = 4096;

struct Directive
{
    std::string flags;
    int width = 0;
    std::optional<int> precision;
    int bits = 32;
    char conversion = 0;

    bool LeftAligned() const { return flags.find('-') != std::string::npos; }
};

template <class Char>
class Formatter
{
public:
    Formatter(const Char* format, std::span<const FormatArg> args) : format_(format), args_(args) {}

    std::basic_string<Char> Run()
    {
        if (!format_)
            return {};
        for (const Char* p = format_; *p;)
            p = (*p == Char('%')) ? Conversion(p) : Literal(p);
        return out_;
    }

private:
    const Char* Literal(const Char* p)
    {
        out_ += *p;
        return p + 1;
    }

    const Char* Conversion(const Char* start)
    {
        const Char* p = start + 1;
        if (*p == Char('%'))
        {
            out_ += Char('%');
            return p + 1;
        }
        Directive directive;
        p = ParseFlags(p, directive);
        p = ParseWidth(p, directive);
        p = ParsePrecision(p, directive);
        p = ParseLength(p, directive);
        if (!Emit(static_cast<char>(*p), directive))
        {
            out_.append(start, p);
            return p;
        }
        return p + 1;
    }

    static const Char* ParseFlags(const Char* p, Directive& directive)
    {
        for (; *p && std::string_view("-+ #0").find(static_cast<char>(*p)) != std::string_view::npos; ++p)
            directive.flags += static_cast<char>(*p);
        return p;
    }

    static const Char* ParseNumber(const Char* p, int& value)
    {
        value = 0;
        for (; *p >= Char('0') && *p <= Char('9'); ++p)
            value = std::min(value * 10 + static_cast<int>(*p - Char('0')), kMaxField);
        return p;
    }

    const Char* ParseWidth(const Char* p, Directive& directive)
    {
        if (*p != Char('*'))
            return ParseNumber(p, directive.width);
        const int64_t width = static_cast<int32_t>(NextInteger());
        if (width < 0)
            directive.flags += '-';
        directive.width = static_cast<int>(std::min<int64_t>(width < 0 ? -width : width, kMaxField));
        return p + 1;
    }

    const Char* ParsePrecision(const Char* p, Directive& directive)
    {
        if (*p != Char('.'))
            return p;
        ++p;
        if (*p != Char('*'))
        {
            int precision = 0;
            p = ParseNumber(p, precision);
            directive.precision = precision;
            return p;
        }
        const int32_t precision = static_cast<int32_t>(NextInteger());
        if (precision >= 0)
            directive.precision = std::min(precision, kMaxField);
        return p + 1;
    }

    static bool Starts(const Char* p, std::string_view prefix)
    {
        for (char c : prefix)
            if (*p++ != Char(c))
                return false;
        return true;
    }

    static const Char* ParseLength(const Char* p, Directive& directive)
    {
        struct Length
        {
            std::string_view text;
            int bits;
        };
        static constexpr Length lengths[] = {{"I64", 64}, {"I32", 32}, {"ll", 64}, {"hh", 8}, {"h", 16},
                                             {"l", 32},   {"w", 32},   {"j", 64},  {"z", 64}, {"t", 64}};
        for (const Length& length : lengths)
            if (Starts(p, length.text))
            {
                directive.bits = length.bits;
                return p + length.text.size();
            }
        return p;
    }

    uint64_t NextInteger()
    {
        if (next_ >= args_.size())
            return 0;
        const FormatArg& arg = args_[next_++];
        return arg.kind() == FormatArg::Kind::Integer ? arg.bits() : 0;
    }

    std::basic_string<Char> NextText()
    {
        if (next_ >= args_.size())
            return {};
        const FormatArg& arg = args_[next_++];
        if (arg.kind() == FormatArg::Kind::Narrow)
            return Widen(arg.narrow());
        if (arg.kind() == FormatArg::Kind::Wide)
            return Narrow(arg.wide());
        return {};
    }

    static std::basic_string<Char> Widen(const char* text);
    static std::basic_string<Char> Narrow(const wchar_t* text);

    bool Emit(char conversion, Directive& directive)
    {
        directive.conversion = conversion;
        switch (conversion)
        {
        case 'd':
        case 'i':
            EmitInteger(directive, true);
            return true;
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            EmitInteger(directive, false);
            return true;
        case 'c':
            Pad(std::basic_string<Char>(1, static_cast<Char>(NextInteger())), directive);
            return true;
        case 's':
            EmitText(directive);
            return true;
        default:
            return false;
        }
    }

    void EmitInteger(Directive& directive, bool isSigned)
    {
        const uint64_t bits = NextInteger();
        const int shift = 64 - directive.bits;
        std::string format = "%";
        for (char flag : directive.flags)
            if (isSigned || (flag != '+' && flag != ' '))
                format += flag;
        format += std::to_string(directive.width);
        if (directive.precision)
            format += "." + std::to_string(*directive.precision);
        format += "ll";
        format += directive.conversion;

        char buffer[2 * kMaxField + 64];
        if (isSigned)
        {
            const long long value = static_cast<long long>(bits << shift) >> shift;
            std::snprintf(buffer, sizeof buffer, format.c_str(), value);
        }
        else
        {
            const unsigned long long value = (bits << shift) >> shift;
            std::snprintf(buffer, sizeof buffer, format.c_str(), value);
        }
        for (const char* c = buffer; *c; ++c)
            out_ += static_cast<Char>(*c);
    }

    void EmitText(const Directive& directive)
    {
        std::basic_string<Char> text = NextText();
        if (directive.precision && text.size() > static_cast<size_t>(*directive.precision))
            text.resize(static_cast<size_t>(*directive.precision));
        Pad(text, directive);
    }

    void Pad(const std::basic_string<Char>& text, const Directive& directive)
    {
        const size_t fill =
            text.size() < static_cast<size_t>(directive.width) ? directive.width - text.size() : 0;
        if (!directive.LeftAligned())
            out_.append(fill, Char(' '));
        out_ += text;
        if (directive.LeftAligned())
            out_.append(fill, Char(' '));
    }

    const Char* format_;
    std::span<const FormatArg> args_;
    size_t next_ = 0;
    std::basic_string<Char> out_;
};

template <>
std::string Formatter<char>::Widen(const char* text)
{
    return text ? std::string(text) : std::string("(null)");
}

template <>
std::string Formatter<char>::Narrow(const wchar_t* text)
{
    return text ? WideToAnsi(text) : std::string("(null)");
}

template <>
std::wstring Formatter<wchar_t>::Widen(const char* text)
{
    return text ? AnsiToWide(text) : std::wstring(L"(null)");
}

template <>
std::wstring Formatter<wchar_t>::Narrow(const wchar_t* text)
{
    return text ? std::wstring(text) : std::wstring(L"(null)");
}

} // namespace

std::string FormatListA(const char* format, std::span<const FormatArg> args)
{
    return Formatter<char>(format, args).Run();
}

std::wstring FormatListW(const wchar_t* format, std::span<const FormatArg> args)
{
    return Formatter<wchar_t>(format, args).Run();
}

std::wstring InsertText(const std::wstring& pattern, const std::wstring& insert)
{
    std::wstring out;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern.compare(i, 2, L"%1") == 0)
        {
            out += insert;
            ++i;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

} // namespace plat
