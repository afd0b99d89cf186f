#pragma once
// A small JSON writer that keeps keys in the order they are written. Doubles are written in the shortest
// form that reads back to the same double; non-finite numbers as null.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lumo::cli {

class JsonWriter {
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(std::string_view name);

    JsonWriter &value(double number);
    JsonWriter &value(std::int64_t number);
    JsonWriter &value(std::string_view utf8);
    JsonWriter &value(bool flag);
    JsonWriter &nullValue();
    JsonWriter &array(std::span<const double> numbers);
    JsonWriter &array(std::span<const float> numbers);

    // Shortcuts for key + value.
    template <typename T>
    JsonWriter &field(std::string_view name, T v)
    {
        key(name);
        if constexpr (std::is_floating_point_v<T>)
            return value(static_cast<double>(v));
        else if constexpr (std::is_same_v<T, bool>)
            return value(v);
        else if constexpr (std::is_integral_v<T>)
            return value(static_cast<std::int64_t>(v));
        else
            return value(std::string_view(v));
    }

    const std::string &text() const { return m_text; }

    static std::string formatNumber(double number);
    static std::string quote(std::string_view utf8);

private:
    void separate();

    std::string m_text;
    std::vector<bool> m_first; // per open container: no element written yet
    bool m_afterKey = false;
};

} // namespace lumo::cli
