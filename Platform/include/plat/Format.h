#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace plat
{

// One argument of FormatA/FormatW, kept with its kind so that a format can never read an
// argument as something it is not.
class FormatArg
{
public:
    enum class Kind
    {
        Integer,
        Narrow,
        Wide,
    };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T value)
        : kind_(Kind::Integer), bits_(static_cast<uint64_t>(static_cast<int64_t>(value)))
    {
    }
    FormatArg(const char* text) : kind_(Kind::Narrow), narrow_(text) {}
    FormatArg(const wchar_t* text) : kind_(Kind::Wide), wide_(text) {}
    FormatArg(const std::string& text) : FormatArg(text.c_str()) {}
    FormatArg(const std::wstring& text) : FormatArg(text.c_str()) {}

    Kind kind() const { return kind_; }
    uint64_t bits() const { return bits_; }
    const char* narrow() const { return narrow_; }
    const wchar_t* wide() const { return wide_; }

private:
    Kind kind_;
    uint64_t bits_ = 0;
    const char* narrow_ = nullptr;
    const wchar_t* wide_ = nullptr;
};

// printf-style formatting with the output of the Windows C runtime for the conversions the
// modules use: d, i, u, x, X, o, c, s and %%, with flags, width, precision and "*". Integers
// are 32-bit unless "ll" or "I64" says 64 ("h" 16, "hh" 8), as on Windows. "%s" takes a narrow
// or a wide text in either form and converts it through Windows-1252 when the widths differ.
// An argument missing or of the wrong kind formats as 0 or as an empty text.
std::string FormatListA(const char* format, std::span<const FormatArg> args);
std::wstring FormatListW(const wchar_t* format, std::span<const FormatArg> args);

template <class... Args>
std::string FormatA(const char* format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatListA(format, list);
}

template <class... Args>
std::wstring FormatW(const wchar_t* format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatListW(format, list);
}

// The one-argument message format: every "%1" of pattern is replaced by insert; all other
// characters are kept as they stand.
std::wstring InsertText(const std::wstring& pattern, const std::wstring& insert);

} // namespace plat
