// The full JSON helpers, for .cpp files only (this header brings in the whole JSON library): ReadJson
// and WriteJson for every kind of member a record may hold, and JSON_RECORD, which defines a record's
// JSON form from the list of its members. Reading ignores unknown keys and leaves absent members as
// the constructor made them; anything else that does not fit fails the read with a JsonException.
#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/DateTime.h"
#include "foundation/json/JsonConverters.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonFwd.h"
#include "platform/rx/ReactiveProperty.h"

namespace game {

// Builds every value a read creates. A record whose parameterless constructor is not public declares
// `friend class game::JsonAccess;`.
class JsonAccess {
public:
    template <class T>
    static T Construct() {
        return T{};
    }
};

// Kinds: bool, integers (a read outside the target type fails; only JSON integers), float and double,
// std::string (UTF-8), enumerations with JSON_ENUM, DateTime, the observables of JsonConverters.h,
// std::optional (empty as null), std::vector, std::map with text keys, Json itself (kept as it is)
// and records. Null for text, a list, a map or a record, where the server means "none", leaves it
// empty (a record as its constructor makes it); null for a number, boolean, enumeration or date-time
// fails, and for an observable fails with "Value is null".
template <class T>
void ReadJson(const Json& in, T& out);
template <class T>
void WriteJson(Json& out, const T& value);

// Reads the members of a record from a JSON object; readMember(index, item) reads the member
// names[index]. A failure inside a member gains the member's key in its path.
template <class ReadMember>
void ReadRecord(const Json& in, std::string_view typeName, std::span<const std::string_view> names,
                ReadMember&& readMember);

// ---- Implementation details only below ----

namespace detail {

[[noreturn]] void ThrowWrongKind(const Json& in, std::string_view expected, std::string_view typeName);
std::int64_t ReadSigned(const Json& in, std::string_view typeName, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& in, std::string_view typeName, std::uint64_t max);
// Any JSON number whose magnitude is at most limit, clamped to ±clamp.
double ReadNumber(const Json& in, std::string_view typeName, double limit, double clamp);
bool ReadBool(const Json& in);
void ReadText(const Json& in, std::string& out);
void WriteFloat(Json& out, float value);
void RequireObject(const Json& in, std::string_view typeName);
void RequireArray(const Json& in);
// names.size() when no member matches.
std::size_t FindMember(std::span<const std::string_view> names, std::string_view key);
void BeginObject(Json& out, std::size_t members);
// Appends without looking for the key first: a record's member names are distinct.
Json& AppendMember(Json& object, std::string_view key);

// The largest magnitude a float member accepts: the printed maximum of single precision, which lies
// just above FLT_MAX; values between the two become FLT_MAX.
inline constexpr double kFloatLimit = 3.4028235e38;

template <class T, template <class...> class Template>
inline constexpr bool IsSpecializationOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsSpecializationOf<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool IsReactiveProperty = false;
template <class T>
inline constexpr bool IsReactiveProperty<platform::ReactiveProperty<T>> = true;

template <class T>
using ReactiveValueOf = std::remove_cvref_t<decltype(std::declval<const T&>().Value())>;

template <class T>
inline constexpr bool AlwaysFalse = false;

template <class T>
concept JsonRecordType = requires(const Json& in, Json& out, T& value, const T& constValue) {
    from_json(in, value);
    to_json(out, constValue);
};

template <class T>
constexpr std::string_view IntegerTypeName() {
    constexpr bool kSigned = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1) return kSigned ? "SByte" : "Byte";
    else if constexpr (sizeof(T) == 2) return kSigned ? "Int16" : "UInt16";
    else if constexpr (sizeof(T) == 4) return kSigned ? "Int32" : "UInt32";
    else return kSigned ? "Int64" : "UInt64";
}

}  // namespace detail

template <class T>
void ReadJson(const Json& in, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out = in;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = detail::ReadBool(in);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<T>(detail::ReadSigned(in, detail::IntegerTypeName<T>(), std::numeric_limits<T>::min(),
                                                    std::numeric_limits<T>::max()));
        else
            out = static_cast<T>(detail::ReadUnsigned(in, detail::IntegerTypeName<T>(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        out = static_cast<float>(detail::ReadNumber(in, "Single", detail::kFloatLimit, FLT_MAX));
    } else if constexpr (std::is_same_v<T, double>) {
        out = detail::ReadNumber(in, "Double", DBL_MAX, DBL_MAX);
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::ReadText(in, out);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "declare the enumeration's names with JSON_ENUM");
        out = EnumConverter::Read<T>(in);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out = DateTimeConverter::Read(in);
    } else if constexpr (detail::IsReactiveProperty<T>) {
        static_assert(JsonObservableType<detail::ReactiveValueOf<T>>,
                      "only observable int32_t, int64_t, std::string, bool, float and double have a JSON form");
        out = ReactivePropertyConverter<detail::ReactiveValueOf<T>>::Read(in);
    } else if constexpr (detail::IsSpecializationOf<T, std::optional>) {
        if (in.is_null()) {
            out.reset();
        } else {
            auto value = JsonAccess::Construct<typename T::value_type>();
            ReadJson(in, value);
            out = std::move(value);
        }
    } else if constexpr (detail::IsSpecializationOf<T, std::vector>) {
        T items;
        if (!in.is_null()) {
            detail::RequireArray(in);
            const auto& elements = in.get_ref<const Json::array_t&>();
            items.reserve(elements.size());
            for (std::size_t i = 0; i < elements.size(); ++i) {
                auto item = JsonAccess::Construct<typename T::value_type>();
                try {
                    ReadJson(elements[i], item);
                } catch (JsonException& e) {
                    e.PrependIndex(i);
                    throw;
                }
                items.push_back(std::move(item));
            }
        }
        out = std::move(items);
    } else if constexpr (detail::IsSpecializationOf<T, std::map>) {
        static_assert(std::is_same_v<typename T::key_type, std::string>, "JSON objects map text keys only");
        T entries;
        if (!in.is_null()) {
            detail::RequireObject(in, "a map");
            for (const auto& [key, element] : in.get_ref<const Json::object_t&>()) {
                auto item = JsonAccess::Construct<typename T::mapped_type>();
                try {
                    ReadJson(element, item);
                } catch (JsonException& e) {
                    e.PrependKey(key);
                    throw;
                }
                entries.insert_or_assign(key, std::move(item));
            }
        }
        out = std::move(entries);
    } else if constexpr (detail::JsonRecordType<T>) {
        if (in.is_null())
            out = JsonAccess::Construct<T>();
        else
            from_json(in, out);
    } else {
        static_assert(detail::AlwaysFalse<T>,
                      "no JSON form: declare the record with JSON_DECLARE and define it with JSON_RECORD");
    }
}

template <class T>
void WriteJson(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        detail::WriteFloat(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "declare the enumeration's names with JSON_ENUM");
        EnumConverter::Write(out, value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        DateTimeConverter::Write(out, value);
    } else if constexpr (detail::IsReactiveProperty<T>) {
        static_assert(JsonObservableType<detail::ReactiveValueOf<T>>,
                      "only observable int32_t, int64_t, std::string, bool, float and double have a JSON form");
        ReactivePropertyConverter<detail::ReactiveValueOf<T>>::Write(out, value);
    } else if constexpr (detail::IsSpecializationOf<T, std::optional>) {
        if (value)
            WriteJson(out, *value);
        else
            out = nullptr;
    } else if constexpr (detail::IsSpecializationOf<T, std::vector>) {
        out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        elements.reserve(value.size());
        for (const auto& item : value) WriteJson(elements.emplace_back(), item);
    } else if constexpr (detail::IsSpecializationOf<T, std::map>) {
        static_assert(std::is_same_v<typename T::key_type, std::string>, "JSON objects map text keys only");
        detail::BeginObject(out, value.size());
        for (const auto& [key, item] : value) WriteJson(detail::AppendMember(out, key), item);
    } else if constexpr (detail::JsonRecordType<T>) {
        to_json(out, value);
    } else {
        static_assert(detail::AlwaysFalse<T>,
                      "no JSON form: declare the record with JSON_DECLARE and define it with JSON_RECORD");
    }
}

template <class ReadMember>
void ReadRecord(const Json& in, std::string_view typeName, std::span<const std::string_view> names,
                ReadMember&& readMember) {
    detail::RequireObject(in, typeName);
    for (const auto& [key, item] : in.get_ref<const Json::object_t&>()) {
        const std::size_t index = detail::FindMember(names, key);
        if (index == names.size()) continue;
        try {
            readMember(index, item);
        } catch (JsonException& e) {
            e.PrependKey(key);
            throw;
        }
    }
}

}  // namespace game

// Defines the JSON form that JSON_DECLARE declared, in the record's namespace (a record private to one
// .cpp needs no JSON_DECLARE). Keys are the member names as listed; writing follows the list's order.
// A key is matched to the member of that exact name, else to the first member whose name differs only
// in ASCII letter case.
//
//     JSON_RECORD(Reward, coins, type)
//
// The list of names ends in an empty sentinel, so that a record without members compiles too.
#define JSON_RECORD(Type, ...)                                                                               \
    [[maybe_unused]] void to_json(::game::Json& json, [[maybe_unused]] const Type& value) {                   \
        ::game::detail::BeginObject(json, 0 KV_DETAIL_FOR_EACH(KV_DETAIL_JSON_COUNT_MEMBER, _, __VA_ARGS__)); \
        KV_DETAIL_FOR_EACH(KV_DETAIL_JSON_WRITE_MEMBER, value, __VA_ARGS__)                                  \
    }                                                                                                        \
    [[maybe_unused]] void from_json(const ::game::Json& json, [[maybe_unused]] Type& value) {                 \
        static constexpr ::std::string_view kvNames[] = {                                                    \
            KV_DETAIL_FOR_EACH(KV_DETAIL_JSON_MEMBER_NAME, _, __VA_ARGS__) ""};                              \
        ::game::ReadRecord(json, #Type, ::std::span(kvNames).first(::std::size(kvNames) - 1),                \
                           [&value](::std::size_t kvIndex, const ::game::Json& kvItem) {                     \
                               [[maybe_unused]] ::std::size_t kvMember = 0;                                  \
                               (void)kvIndex;                                                                \
                               (void)kvItem;                                                                 \
                               (void)value; /* a record without members reads none (clang warns) */        \
                               KV_DETAIL_FOR_EACH(KV_DETAIL_JSON_READ_MEMBER, value, __VA_ARGS__)            \
                           });                                                                               \
    }
#define KV_DETAIL_JSON_COUNT_MEMBER(context, member) +1
#define KV_DETAIL_JSON_MEMBER_NAME(context, member) #member,
#define KV_DETAIL_JSON_WRITE_MEMBER(value, member) \
    ::game::WriteJson(::game::detail::AppendMember(json, #member), value.member);
#define KV_DETAIL_JSON_READ_MEMBER(value, member) \
    if (kvIndex == kvMember++) {                  \
        ::game::ReadJson(kvItem, value.member);   \
        return;                                   \
    }
