/*
 * Turns Touchstone text into frequencies in Hz plus S11 and, for two-port files, S22, or into one
 * error with its line. Lines cuts the text or file into comment-free lines, and Parser picks the
 * version 1 or version 2 path from the first of them. Both paths hand number lines to dataLine,
 * which feeds take one value at a time until finishRecord checks and stores a complete record. The
 * record size must be set through setPorts before the first number arrives. Errors in the content
 * are thrown as Failure from any depth and caught in Parser::run, so no partly read data leaves
 * the parser.
 */
#include "measurement/TouchstoneReader.h"

#include "measurement/FileReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumo {
namespace {

// Caps both the counts a version 2 file may declare and the records stored from any file.
constexpr std::size_t maxFrequencies = 1u << 20;
// At 99 ports a full matrix has 9801 pairs, so a record holds 1 + 2 * 9801 = 19603 values.
constexpr int maxPorts = 99;

std::string lower(std::string_view s)
{
    std::string out(s);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // plain char can give for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Line ends are not listed because Lines cuts the text at them before any word is split.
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

// The blank-separated words of a line, one at a time: a line of millions of numbers costs nothing more than
// the line itself.
class Words {
public:
    explicit Words(std::string_view s) : m_rest(s) {}

    // The word is a view into the line given to the constructor, so it lasts no longer than that
    // line. An empty word can arise only at the end, which is why it serves as the end signal.
    bool next(std::string_view &word)
    {
        std::size_t i = 0;
        while (i < m_rest.size() && isSpace(m_rest[i]))
            ++i;
        const std::size_t start = i;
        while (i < m_rest.size() && !isSpace(m_rest[i]))
            ++i;
        word = m_rest.substr(start, i - start);
        m_rest.remove_prefix(i);
        return !word.empty();
    }

private:
    std::string_view m_rest;
};

// How many words the line holds, counted up to `most`.
std::size_t wordCount(std::string_view line, std::size_t most)
{
    Words words(line);
    std::size_t count = 0;
    for (std::string_view word; count < most && words.next(word);)
        ++count;
    return count;
}

std::string tooLargeMessage()
{
    return "the file is larger than " + std::to_string(maxTouchstoneBytes >> 20) + " MiB";
}

// Accepts a word only when all of it is one finite number: "1e3x", "1,5", "nan" and "1e999" give
// nullopt. The leading '+' is dropped first because std::from_chars does not take one.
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

// Shows at most 24 bytes of file content in a message and replaces unprintable ones with '?', so a
// huge or binary line cannot flood the error text.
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

struct Failure {
    int line;
    std::string message;
};

// Lines of the text with comments ("!" to the end of the line) removed and blanks trimmed, taken from the
// text in memory or read from a file in chunks. A line keeps at most maxTouchstoneLineBytes bytes outside
// its comment (one record of the largest network needs far less), so reading never holds more than one
// line and one chunk. A UTF-8 byte-order mark before the first line is skipped.
class Lines {
public:
    // The text is viewed, not copied, so it must outlive this object.
    explicit Lines(std::string_view text) : m_chunk(text) {}
    // The chunk starts out empty, so the first readLine goes straight to refill. The reader is
    // kept by address and must outlive this object.
    explicit Lines(FileReader &file) : m_file(&file), m_buffer(chunkBytes) {}

    // The next line that holds anything; false at the end of the text.
    bool next(std::string_view &line)
    {
        // Lines that are blank or hold just a comment are passed over here but still counted, so
        // number() agrees with what an editor shows. The returned view points into m_line and is
        // overwritten by the next call.
        while (readLine()) {
            line = trim(m_line);
            if (!line.empty())
                return true;
        }
        return false;
    }
    int number() const { return m_number; }

private:
    static constexpr std::size_t chunkBytes = 1 << 16;

    // Reads the next raw line (without its comment) into m_line; false at the end of the text.
    bool readLine()
    {
        m_line.clear();
        bool inComment = false;
        bool any = false;
        for (;;) {
            // A line may run over several chunks: m_line gathers the pieces while the chunk is
            // replaced. After a successful refill the chunk is not empty, so reading
            // m_chunk[m_pos] below is in range.
            if (m_pos == m_chunk.size() && !refill())
                break;
            // Makes "\r\n" count as one line end even when the two bytes fall into different
            // chunks. The loop starts over after the skip because the line feed may have been the
            // chunk's last byte.
            if (m_skipLineFeed) {
                m_skipLineFeed = false;
                if (m_chunk[m_pos] == '\n') {
                    ++m_pos;
                    continue;
                }
            }
            // Set only after a pending line feed is skipped, so a text ending in "\r\n" does not
            // yield one more empty line.
            any = true;
            const std::size_t end = m_chunk.find_first_of("\r\n", m_pos);
            const std::size_t stop = end == std::string_view::npos ? m_chunk.size() : end;
            // The flag outlives a chunk change, so the rest of a long comment is dropped without
            // being stored or counted towards the line limit.
            if (!inComment) {
                std::string_view piece = m_chunk.substr(m_pos, stop - m_pos);
                if (const std::size_t bang = piece.find('!'); bang != std::string_view::npos) {
                    piece = piece.substr(0, bang);
                    inComment = true;
                }
                // The length is checked before appending, so m_line cannot grow past the limit.
                // The extra three bytes leave room for a byte-order mark, which is removed only
                // once the first line is complete. The line number is one ahead of m_number, which
                // counts finished lines.
                if (m_line.size() + piece.size() > maxTouchstoneLineBytes + byteOrderMark.size())
                    throw Failure{m_number + 1, "the line is longer than " +
                                                    std::to_string(maxTouchstoneLineBytes >> 20) + " MiB"};
                m_line.append(piece);
            }
            m_pos = stop;
            if (end != std::string_view::npos) {
                m_skipLineFeed = m_chunk[m_pos] == '\r';
                ++m_pos;
                break;
            }
        }
        if (!any)
            return false;
        // The count rises once the line is complete, so number() names the line last handed out.
        if (++m_number == 1 && m_line.starts_with(byteOrderMark))
            m_line.erase(0, byteOrderMark.size());
        return true;
    }

    // Reads the next chunk of the file; false at its end (and always for text in memory).
    bool refill()
    {
        if (!m_file)
            return false;
        // This overwrites the buffer that the old chunk viewed; nothing is lost because readLine
        // has already copied the wanted part into m_line.
        const std::size_t got =
            m_file->readInto(std::span(reinterpret_cast<std::uint8_t *>(m_buffer.data()), m_buffer.size()));
        // The running total enforces the size limit on the bytes really delivered, which also
        // covers a file that grows after readTouchstoneFile looked at its size.
        m_read += got;
        if (m_read > maxTouchstoneBytes)
            throw Failure{0, tooLargeMessage()};
        m_chunk = std::string_view(m_buffer.data(), got);
        m_pos = 0;
        return got > 0;
    }

    static constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

    // Null for text in memory, where the first chunk is the whole text.
    FileReader *m_file = nullptr;
    std::vector<char> m_buffer;
    std::uint64_t m_read = 0;
    std::string_view m_chunk;
    std::size_t m_pos = 0;
    bool m_skipLineFeed = false;
    std::string m_line;
    int m_number = 0;
};

// Which pairs of the matrix a record lists: all of them, or one triangle with the diagonal. For
// three ports that is 9 pairs or 6.
enum class MatrixFormat { Full, Lower, Upper };

// Serves for one run, since run moves the collected data out. Between lines, m_fill tells how much
// of the current record has been taken, so a record may be spread over several lines.
class Parser {
public:
    Parser(Lines lines, int portsFromName) : m_lines(std::move(lines)), m_portsFromName(portsFromName) {}

    TouchstoneResult run()
    {
        TouchstoneResult result;
        // The data is moved into the result only after parse returns, so a Failure leaves
        // result.data empty even if records were already stored. Exceptions of other types pass
        // through to the caller.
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
        // A first line with some other keyword goes to parseVersion1, which refuses keywords.
        if (line.front() == '[' && keyword(line).first == "version")
            parseVersion2(line);
        else
            parseVersion1(line);
        // Catches a version 1 file that has an option line but no records.
        if (m_data.frequencyHz.empty())
            failWhole("the file holds no network data");
    }

    // "[Number of Ports] 2" → {"number of ports", "2"}.
    std::pair<std::string, std::string_view> keyword(std::string_view line) const
    {
        // Expects a line that is not empty. The name is lowered and each run of blanks becomes
        // one, so "[ Number  OF Ports ]" matches "number of ports". The argument is a view into
        // the current line and must be used before the next line is read.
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
        // The first line was already fetched by parse, so it is handled before another is read.
        do {
            if (line.front() == '#') {
                // The option line comes before the data; later option lines are ignored, as the format says.
                if (!haveOptions && !m_data.frequencyHz.empty())
                    fail("the option line comes after the data it describes");
                if (!haveOptions)
                    parseOptions(line);
                haveOptions = true;
            } else if (line.front() == '[') {
                fail("keyword " + quoted(line) + " in a version 1 file");
            } else {
                // False comes back only between records, so returning without finishRecords cannot
                // hide a partial one.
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
        // The starting values 0 and -1 mean "not given yet"; the accepted ranges both begin at 1,
        // so they cannot be mistaken for values from the file.
        int ports = 0;
        long long frequencies = -1;
        bool haveOrder = false;
        while (m_lines.next(line)) {
            // Lines of the information block are skipped unparsed, apart from looking for the
            // keyword that closes it.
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
                // The order is checked but not kept: it swaps S12 and S21, while S11 stays first
                // and S22 last either way.
                const std::string order = lower(argument);
                if (order != "12_21" && order != "21_12")
                    fail("[Two-Port Data Order] must be 12_21 or 21_12, not " + quoted(argument));
                haveOrder = true;
            } else if (name == "number of frequencies") {
                frequencies = wholeNumber(argument, name, 1, static_cast<long long>(maxFrequencies));
            } else if (name == "number of noise frequencies") {
                // Called for its check alone; the noise data that the number describes is not
                // read.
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
                // The record size depends on both port count and matrix form, which may come in
                // either order. Whichever keyword comes second brings the size up to date through
                // setPorts.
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
                // Either keyword closes the network data, and nothing after it is read.
                if (name == "noise data" || name == "end") {
                    ended = true;
                    break;
                }
                fail("keyword [" + name + "] inside the network data");
            }
            if (line.front() == '#')
                fail("an option line inside the network data");
            // The result can be ignored because dataLine returns false for version 1 files only.
            dataLine(line);
        }
        // Checked before the missing [End], so a file cut off within a record is reported as such,
        // with its line.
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
        // The whole argument must be digits with at most a minus sign: "2.0", "+2", an empty
        // argument and a number too big for long long are all refused.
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
        // The impedances may start on the keyword's line and go on over the following ones. With
        // two ports, "[Reference] 50" followed by a line "75" is complete; a keyword or option
        // line before the second value is an error.
        for (;;) {
            Words words(line);
            for (std::string_view token; words.next(token);) {
                const std::optional<double> v = number(token);
                if (!v || *v <= 0)
                    fail("a reference impedance must be a positive number, not " + quoted(token));
                if (static_cast<int>(values.size()) == ports)
                    fail("[Reference] gives more impedances than there are ports");
                values.push_back(*v);
            }
            if (static_cast<int>(values.size()) == ports)
                break;
            if (!m_lines.next(line))
                failWhole("the file ends inside [Reference]");
            if (line.front() == '[' || line.front() == '#')
                fail("[Reference] needs one impedance for each of the " + std::to_string(ports) + " ports");
        }
        // Of all the impedances only the first port's is kept. The list cannot be empty here, as
        // the port count is at least 1.
        m_data.z0 = values.front();
    }

    void parseOptions(std::string_view line)
    {
        // The words may come in any order and case, and a setting not named keeps its earlier
        // value. "# MHz S RI R 75" sets the unit to 1e6, the format to RI and z0 to 75.
        Words words(line.substr(1));
        for (std::string_view word; words.next(word);) {
            const std::string w = lower(word);
            if (w == "hz" || w == "khz" || w == "mhz" || w == "ghz") {
                m_unit = w == "hz" ? 1.0 : w == "khz" ? 1e3 : w == "mhz" ? 1e6 : 1e9;
            } else if (w == "s" || w == "y" || w == "z" || w == "h" || w == "g") {
                if (w != "s")
                    fail("only S parameters are read; the option line names " + std::string(word));
            } else if (w == "ri" || w == "ma" || w == "db") {
                m_data.format = lower(w) == "ri" ? "RI" : lower(w) == "ma" ? "MA" : "DB";
            } else if (w == "r") {
                std::string_view impedance;
                // R takes the following word as its value, so the loop does not see that word
                // again.
                if (!words.next(impedance))
                    fail("the option line's R needs an impedance");
                const std::optional<double> z0 = number(impedance);
                if (!z0 || *z0 <= 0)
                    fail("the reference impedance must be a positive number, not " + quoted(impedance));
                m_data.z0 = *z0;
            } else {
                fail("unknown word " + quoted(word) + " in the option line");
            }
        }
    }

    void setPorts(int ports)
    {
        m_data.ports = ports;
        // A record is one frequency and two numbers per pair. Two ports in full form give 4 pairs,
        // 9 values and S22 at pair 3; in a triangle, 3 pairs, 7 values and S22 at pair 2. One port
        // gives 3 values and no S22.
        const int pairs = m_matrix == MatrixFormat::Full ? ports * ports : ports * (ports + 1) / 2;
        m_recordSize = 1 + 2 * pairs;
        // S22 of a two-port file: the last pair in every order and matrix form.
        m_s22Pair = ports == 2 ? pairs - 1 : -1;
    }

    // Takes one line of numbers; false when it starts the noise parameters of a version 1 two-port file.
    bool dataLine(std::string_view line)
    {
        // A version 1 two-port record has nine values, so a line of exactly five whose frequency
        // does not rise is taken as noise. After data up to 2 GHz, a five-word line starting with
        // 0.5 (in GHz) ends the data, while one starting with 3 opens a record continued on the
        // next line. Counting stops at six words, enough to rule out five.
        if (m_fill == 0 && m_data.version == 1 && m_data.ports == 2 && !m_data.frequencyHz.empty() &&
            wordCount(line, 6) == 5) {
            std::string_view first;
            Words(line).next(first);
            const std::optional<double> f = number(first);
            if (f && *f * m_unit <= m_data.frequencyHz.back())
                return false;
        }
        Words words(line);
        bool firstWord = true;
        for (std::string_view word; words.next(word); firstWord = false) {
            // An empty record after the first word means a record was completed on this very line.
            // Each record must start on a new line, so "1 0.5 0 2" fails for one port at the 2.
            if (m_fill == 0 && !firstWord)
                fail("more values on the line than one record holds (" + std::to_string(m_recordSize) + ")");
            const std::optional<double> v = number(word);
            if (!v)
                fail("not a number: " + quoted(word));
            take(*v);
        }
        return true;
    }

    void take(double v)
    {
        // Index 0 is the frequency; after it, values 1 and 2 form pair 0, 3 and 4 pair 1, and so
        // on. In a full two-port record, 7 and 8 are pair 3, which is S22. Values of other pairs
        // must be valid numbers but are then dropped. With m_s22Pair at -1 no pair matches.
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
        // Decibels become a magnitude first: -20 gives 10^(-1) = 0.1. The angle is in degrees for
        // both MA and DB.
        const double magnitude = m_data.format == "DB" ? std::pow(10.0, a / 20) : a;
        const double angle = b * std::numbers::pi / 180;
        return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
    }

    // A reflection parameter of the record; refused when it is not a finite number of at most
    // maxTouchstoneMagnitude, so that nothing computed from it overflows.
    std::complex<double> sample(const char *name, double a, double b) const
    {
        const std::complex<double> s = parameter(a, b);
        const double magnitude = std::abs(s);
        // The negated comparison also refuses a magnitude that is not a number. Infinite parts can
        // arise from finite input, such as a huge decibel value.
        if (!std::isfinite(s.real()) || !std::isfinite(s.imag()) || !(magnitude <= maxTouchstoneMagnitude))
            fail(std::string(name) + " is out of range (its magnitude must be at most " +
                 shortNumber(maxTouchstoneMagnitude) + ")");
        return s;
    }

    void finishRecord()
    {
        // Emptying the record here lets the next value be taken as a frequency. All checks come
        // before the first push_back, so the frequency and parameter lists stay equally long.
        m_fill = 0;
        // The words were finite, but multiplying by the unit can still overflow to infinity.
        if (!std::isfinite(m_frequency) || m_frequency < 0)
            fail("a frequency must be a number not below 0");
        // Frequencies must rise strictly, so a repeated one is refused too. The noise test in
        // dataLine relies on the last stored frequency being the highest.
        if (!m_data.frequencyHz.empty() && !(m_frequency > m_data.frequencyHz.back()))
            fail("frequency " + shortNumber(m_frequency) + " Hz does not lie above the one before (" +
                 shortNumber(m_data.frequencyHz.back()) + " Hz)");
        if (m_data.frequencyHz.size() >= maxFrequencies)
            fail("more than " + std::to_string(maxFrequencies) + " frequencies");
        const std::complex<double> s11 = sample("S11", m_s11a, m_s11b);
        // The zero stands in when there is no S22 and is not stored; s22 then gets no entries.
        const std::complex<double> s22 = m_s22Pair >= 0 ? sample("S22", m_s22a, m_s22b) : 0.0;
        m_data.frequencyHz.push_back(m_frequency);
        m_data.s11.push_back(s11);
        if (m_s22Pair >= 0)
            m_data.s22.push_back(s22);
    }

    // Called where the data ends, to refuse a record that was begun but not filled.
    void finishRecords() const
    {
        if (m_fill != 0)
            fail("the last record holds " + std::to_string(m_fill) + " of its " +
                 std::to_string(m_recordSize) + " values");
    }

    static std::string shortNumber(double v)
    {
        char buffer[32];
        // Without a precision, std::to_chars writes the shortest text that reads back as the same
        // double, so 1e5 appears as "1e+05". The buffer is large enough for any double in that
        // form.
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
    // Factor from the file's frequency unit to Hz.
    double m_unit = 1e9;
    int m_recordSize = 3;
    int m_s22Pair = -1;
    // Number of values taken for the current record; 0 between records.
    int m_fill = 0;
    double m_frequency = 0;
    // The two numbers of S11 and S22 as the file gives them. Their meaning, real and imaginary
    // part or magnitude and angle, is settled in parameter.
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
    // Three characters at least means there is one or more between 's' and 'p', so digits.front()
    // below is valid. "s12p" gives 12, while "sp", "s2xp" and "s100p" give 0.
    if (ext.size() < 3 || ext.front() != 's' || ext.back() != 'p')
        return 0;
    int ports = 0;
    const std::string_view digits(ext.data() + 1, ext.size() - 2);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ports);
    // The count is written as it is said: "s01p" names no port count.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.front() == '0' || ports < 1 ||
        ports > maxPorts)
        return 0;
    return ports;
}

bool isTouchstoneName(std::string_view fileName)
{
    if (touchstonePortsFromName(fileName) > 0)
        return true;
    // Something must stand before ".ts". Such a name tells no port count, so a version 1 file
    // under it is refused by parseVersion1.
    return fileName.size() > 3 && lower(fileName.substr(fileName.size() - 3)) == ".ts";
}

TouchstoneResult parseTouchstone(std::string_view text, int portsFromName)
{
    return Parser(Lines(text), portsFromName).run();
}

TouchstoneResult readTouchstoneFile(const std::string &path)
{
    FileReader file(path);
    // Turns an oversized file away before any chunk is read; refill keeps to the same limit while
    // reading.
    if (file.sizeAtOpen() > maxTouchstoneBytes) {
        TouchstoneResult result;
        result.error = tooLargeMessage();
        return result;
    }
    // The parser is a temporary that ends with this statement, so it does not outlive the reader
    // it points to.
    return Parser(Lines(file), touchstonePortsFromName(path)).run();
}

} // namespace lumo
