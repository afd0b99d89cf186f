#include "measurement/TouchstoneReader.h"

#include "measurement/FileIO.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumo {
namespace {

constexpr std::size_t maxFrequencies = 1u << 20;
constexpr int maxPorts = 99;

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> tokens(std::string_view s)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && !isSpace(s[i]))
            ++i;
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::optional<double> number(std::string_view s)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string quoted(std::string_view s)
{
    constexpr std::size_t most = 24;
    std::string out = "'";
    for (const char c : s.substr(0, most))
        out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    if (s.size() > most)
        out += "...";
    return out + "'";
}

// Lines of the text with comments ("!" to the end of the line) removed and blanks trimmed.
class Lines {
public:
    explicit Lines(std::string_view text) : m_text(text) {}

    // The next line that holds anything; false at the end of the text.
    bool next(std::string_view &line)
    {
        while (m_pos < m_text.size()) {
            std::size_t end = m_text.find_first_of("\r\n", m_pos);
            if (end == std::string_view::npos)
                end = m_text.size();
            std::string_view raw = m_text.substr(m_pos, end - m_pos);
            m_pos = end;
            if (m_pos < m_text.size())
                m_pos += m_text.compare(m_pos, 2, "\r\n") == 0 ? 2 : 1;
            ++m_number;
            if (const std::size_t bang = raw.find('!'); bang != std::string_view::npos)
                raw = raw.substr(0, bang);
            line = trim(raw);
            if (!line.empty())
                return true;
        }
        return false;
    }
    int number() const { return m_number; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_number = 0;
};

struct Failure {
    int line;
    std::string message;
};

enum class MatrixFormat { Full, Lower, Upper };

class Parser {
public:
    Parser(std::string_view text, int portsFromName) : m_lines(text), m_portsFromName(portsFromName) {}

    TouchstoneResult run()
    {
        TouchstoneResult result;
        try {
            parse();
            result.data = std::move(m_data);
        } catch (const Failure &f) {
            result.errorLine = f.line;
            result.error = f.message;
        }
        return result;
    }

private:
    [[noreturn]] void fail(std::string message) const { throw Failure{m_lines.number(), std::move(message)}; }
    [[noreturn]] static void failWhole(std::string message) { throw Failure{0, std::move(message)}; }

    void parse()
    {
        std::string_view line;
        if (!m_lines.next(line))
            failWhole("the file holds no network data");
        if (line.front() == '[' && keyword(line).first == "version")
            parseVersion2(line);
        else
            parseVersion1(line);
        if (m_data.frequencyHz.empty())
            failWhole("the file holds no network data");
    }

    // "[Number of Ports] 2" → {"number of ports", "2"}.
    std::pair<std::string, std::string_view> keyword(std::string_view line) const
    {
        const std::size_t close = line.find(']');
        if (line.front() != '[' || close == std::string_view::npos)
            fail("a keyword line lacks its closing ']'");
        std::string name;
        for (const char c : trim(line.substr(1, close - 1))) {
            if (isSpace(c)) {
                if (!name.empty() && name.back() != ' ')
                    name += ' ';
            } else {
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        return {name, trim(line.substr(close + 1))};
    }

    void parseVersion1(std::string_view line)
    {
        m_data.version = 1;
        if (m_portsFromName < 1)
            failWhole("a version 1 file needs a name ending in .s<ports>p (such as .s1p) to tell its ports");
        setPorts(m_portsFromName);
        bool haveOptions = false;
        do {
            if (line.front() == '#') {
                if (!haveOptions) // later option lines are ignored, as the format says
                    parseOptions(line);
                haveOptions = true;
            } else if (line.front() == '[') {
                fail("keyword " + quoted(line) + " in a version 1 file");
            } else {
                if (!dataLine(line))
                    return; // noise parameters follow; they are not shown
            }
        } while (m_lines.next(line));
        finishRecords();
    }

    void parseVersion2(std::string_view line)
    {
        m_data.version = 2;
        const std::string_view version = keyword(line).second;
        if (version != "2.0" && version != "2.1")
            fail("version " + quoted(version) + " is not read (2.0 and 2.1 are)");
        bool haveOptions = false;
        bool inInformation = false;
        int ports = 0;
        long long frequencies = -1;
        bool haveOrder = false;
        while (m_lines.next(line)) {
            if (inInformation) {
                if (line.front() == '[' && keyword(line).first == "end information")
                    inInformation = false;
                continue;
            }
            if (line.front() == '#') {
                if (haveOptions)
                    fail("a second option line");
                parseOptions(line);
                haveOptions = true;
                continue;
            }
            if (line.front() != '[')
                fail("data before [Network Data]: " + quoted(line));
            const auto [name, argument] = keyword(line);
            if (name == "number of ports") {
                ports = static_cast<int>(wholeNumber(argument, name, 1, maxPorts));
                setPorts(ports);
            } else if (name == "two-port data order") {
                const std::string order = lower(argument);
                if (order != "12_21" && order != "21_12")
                    fail("[Two-Port Data Order] must be 12_21 or 21_12, not " + quoted(argument));
                haveOrder = true;
            } else if (name == "number of frequencies") {
                frequencies = wholeNumber(argument, name, 1, static_cast<long long>(maxFrequencies));
            } else if (name == "number of noise frequencies") {
                wholeNumber(argument, name, 0, static_cast<long long>(maxFrequencies));
            } else if (name == "reference") {
                readReference(argument, ports);
            } else if (name == "matrix format") {
                const std::string format = lower(argument);
                if (format == "full")
                    m_matrix = MatrixFormat::Full;
                else if (format == "lower")
                    m_matrix = MatrixFormat::Lower;
                else if (format == "upper")
                    m_matrix = MatrixFormat::Upper;
                else
                    fail("[Matrix Format] must be Full, Lower or Upper, not " + quoted(argument));
                setPorts(m_data.ports);
            } else if (name == "mixed-mode order") {
                fail("mixed-mode parameters are not read");
            } else if (name == "begin information") {
                inInformation = true;
            } else if (name == "network data") {
                if (!haveOptions)
                    fail("[Network Data] before the option line");
                if (ports == 0)
                    fail("[Network Data] before [Number of Ports]");
                if (ports == 2 && !haveOrder)
                    fail("a two-port file needs [Two-Port Data Order]");
                if (frequencies < 0)
                    fail("[Network Data] before [Number of Frequencies]");
                readNetworkData(frequencies);
                return;
            } else {
                fail("unknown keyword [" + name + "]");
            }
        }
        failWhole("the file has no [Network Data]");
    }

    void readNetworkData(long long frequencies)
    {
        std::string_view line;
        bool ended = false;
        while (m_lines.next(line)) {
            if (line.front() == '[') {
                const std::string name = keyword(line).first;
                if (name == "noise data" || name == "end") {
                    ended = true;
                    break;
                }
                fail("keyword [" + name + "] inside the network data");
            }
            if (line.front() == '#')
                fail("an option line inside the network data");
            dataLine(line);
        }
        finishRecords();
        if (!ended)
            failWhole("the file ends without [End]");
        if (static_cast<long long>(m_data.frequencyHz.size()) != frequencies)
            fail(std::to_string(m_data.frequencyHz.size()) +
                 " frequencies where [Number of Frequencies] says " + std::to_string(frequencies));
    }

    long long wholeNumber(std::string_view text, const std::string &name, long long least,
                          long long most) const
    {
        long long value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < least || value > most)
            fail("[" + name + "] needs a whole number from " + std::to_string(least) + " to " +
                 std::to_string(most) + ", not " + quoted(text));
        return value;
    }

    void readReference(std::string_view argument, int ports)
    {
        if (ports == 0)
            fail("[Reference] before [Number of Ports]");
        std::vector<double> values;
        std::string_view line = argument;
        for (;;) {
            for (const std::string_view token : tokens(line)) {
                const std::optional<double> v = number(token);
                if (!v || *v <= 0)
                    fail("a reference impedance must be a positive number, not " + quoted(token));
                values.push_back(*v);
            }
            if (static_cast<int>(values.size()) >= ports)
                break;
            if (!m_lines.next(line))
                failWhole("the file ends inside [Reference]");
            if (line.front() == '[' || line.front() == '#')
                fail("[Reference] needs one impedance for each of the " + std::to_string(ports) + " ports");
        }
        if (static_cast<int>(values.size()) > ports)
            fail("[Reference] gives more impedances than there are ports");
        m_data.z0 = values.front();
    }

    void parseOptions(std::string_view line)
    {
        const std::vector<std::string_view> words = tokens(line.substr(1));
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string w = lower(words[i]);
            if (w == "hz" || w == "khz" || w == "mhz" || w == "ghz") {
                m_unit = w == "hz" ? 1.0 : w == "khz" ? 1e3 : w == "mhz" ? 1e6 : 1e9;
            } else if (w == "s" || w == "y" || w == "z" || w == "h" || w == "g") {
                if (w != "s")
                    fail("only S parameters are read; the option line names " + std::string(words[i]));
            } else if (w == "ri" || w == "ma" || w == "db") {
                m_data.format = lower(w) == "ri" ? "RI" : lower(w) == "ma" ? "MA" : "DB";
            } else if (w == "r") {
                if (i + 1 >= words.size())
                    fail("the option line's R needs an impedance");
                const std::optional<double> z0 = number(words[++i]);
                if (!z0 || *z0 <= 0)
                    fail("the reference impedance must be a positive number, not " + quoted(words[i]));
                m_data.z0 = *z0;
            } else {
                fail("unknown word " + quoted(words[i]) + " in the option line");
            }
        }
    }

    void setPorts(int ports)
    {
        m_data.ports = ports;
        const int pairs = m_matrix == MatrixFormat::Full ? ports * ports : ports * (ports + 1) / 2;
        m_recordSize = 1 + 2 * pairs;
        // S22 of a two-port file: the last pair in every order and matrix form.
        m_s22Pair = ports == 2 ? pairs - 1 : -1;
    }

    // Takes one line of numbers; false when it starts the noise parameters of a version 1 two-port file.
    bool dataLine(std::string_view line)
    {
        const std::vector<std::string_view> words = tokens(line);
        if (m_fill == 0 && m_data.version == 1 && m_data.ports == 2 && words.size() == 5 &&
            !m_data.frequencyHz.empty()) {
            const std::optional<double> f = number(words.front());
            if (f && *f * m_unit <= m_data.frequencyHz.back())
                return false;
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (m_fill == 0 && i > 0)
                fail("more values on the line than one record holds (" + std::to_string(m_recordSize) + ")");
            const std::optional<double> v = number(words[i]);
            if (!v)
                fail("not a number: " + quoted(words[i]));
            take(*v);
        }
        return true;
    }

    void take(double v)
    {
        const int index = m_fill++;
        if (index == 0) {
            m_frequency = v * m_unit;
        } else {
            const int pair = (index - 1) / 2;
            const bool first = (index - 1) % 2 == 0;
            if (pair == 0)
                (first ? m_s11a : m_s11b) = v;
            if (pair == m_s22Pair)
                (first ? m_s22a : m_s22b) = v;
        }
        if (m_fill == m_recordSize)
            finishRecord();
    }

    std::complex<double> parameter(double a, double b) const
    {
        if (m_data.format == "RI")
            return {a, b};
        const double magnitude = m_data.format == "DB" ? std::pow(10.0, a / 20) : a;
        const double angle = b * std::numbers::pi / 180;
        return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
    }

    void finishRecord()
    {
        m_fill = 0;
        if (!std::isfinite(m_frequency) || m_frequency < 0)
            fail("a frequency must be a number not below 0");
        if (!m_data.frequencyHz.empty() && !(m_frequency > m_data.frequencyHz.back()))
            fail("frequency " + shortNumber(m_frequency) + " Hz does not lie above the one before (" +
                 shortNumber(m_data.frequencyHz.back()) + " Hz)");
        if (m_data.frequencyHz.size() >= maxFrequencies)
            fail("more than " + std::to_string(maxFrequencies) + " frequencies");
        const std::complex<double> s11 = parameter(m_s11a, m_s11b);
        if (!std::isfinite(s11.real()) || !std::isfinite(s11.imag()))
            fail("S11 is out of range");
        m_data.frequencyHz.push_back(m_frequency);
        m_data.s11.push_back(s11);
        if (m_s22Pair >= 0)
            m_data.s22.push_back(parameter(m_s22a, m_s22b));
    }

    void finishRecords() const
    {
        if (m_fill != 0)
            fail("the last record holds " + std::to_string(m_fill) + " of its " +
                 std::to_string(m_recordSize) + " values");
    }

    static std::string shortNumber(double v)
    {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return ec == std::errc() ? std::string(buffer, end) : std::string("?");
    }

    // Without an option line: GHz, S, MA, 50 ohms.
    static TouchstoneData defaultData()
    {
        TouchstoneData data;
        data.format = "MA";
        return data;
    }

    Lines m_lines;
    int m_portsFromName;
    TouchstoneData m_data = defaultData();
    MatrixFormat m_matrix = MatrixFormat::Full;
    double m_unit = 1e9;
    int m_recordSize = 3;
    int m_s22Pair = -1;
    int m_fill = 0;
    double m_frequency = 0;
    double m_s11a = 0, m_s11b = 0, m_s22a = 0, m_s22b = 0;
};

} // namespace

std::string TouchstoneResult::message() const
{
    return errorLine > 0 ? "line " + std::to_string(errorLine) + ": " + error : error;
}

int touchstonePortsFromName(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return 0;
    const std::string ext = lower(fileName.substr(dot + 1));
    if (ext.size() < 3 || ext.front() != 's' || ext.back() != 'p')
        return 0;
    int ports = 0;
    const std::string_view digits(ext.data() + 1, ext.size() - 2);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ports);
    if (ec != std::errc() || end != digits.data() + digits.size() || ports < 1 || ports > maxPorts)
        return 0;
    return ports;
}

bool isTouchstoneName(std::string_view fileName)
{
    if (touchstonePortsFromName(fileName) > 0)
        return true;
    return fileName.size() > 3 && lower(fileName.substr(fileName.size() - 3)) == ".ts";
}

TouchstoneResult parseTouchstone(std::string_view text, int portsFromName)
{
    return Parser(text, portsFromName).run();
}

TouchstoneResult readTouchstoneFile(const std::string &path)
{
    std::uint64_t total = 0;
    const std::vector<std::uint8_t> bytes = readFilePrefix(path, maxTouchstoneBytes + 1, total);
    if (total > maxTouchstoneBytes) {
        TouchstoneResult result;
        result.error = "the file is larger than " + std::to_string(maxTouchstoneBytes >> 20) + " MiB";
        return result;
    }
    const std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    return parseTouchstone(text, touchstonePortsFromName(path));
}

} // namespace lumo
